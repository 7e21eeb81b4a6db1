; SPDX-License-Identifier: GPL-3.0-or-later
; The estimate files (.qtv) open in Quintavo with the program's icon. Included by the installer's install and
; uninstall sections.
!ifndef QUINTAVO_ASSOCIAZIONE
!define QUINTAVO_ASSOCIAZIONE
!define TIPO_COMPUTO "Quintavo.Computo"

!macro AssociaComputi
  WriteRegStr SHCTX "Software\Classes\.qtv" "" "${TIPO_COMPUTO}"
  WriteRegStr SHCTX "Software\Classes\${TIPO_COMPUTO}" "" "Computo Quintavo"
  WriteRegStr SHCTX "Software\Classes\${TIPO_COMPUTO}\DefaultIcon" "" "$INSTDIR\quintavo.exe,0"
  WriteRegStr SHCTX "Software\Classes\${TIPO_COMPUTO}\shell\open\command" "" '"$INSTDIR\quintavo.exe" "%1"'
  ; The Explorer shows the new icon without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

!macro DissociaComputi
  DeleteRegKey SHCTX "Software\Classes\${TIPO_COMPUTO}"
  ; .qtv is left alone if another program has taken it since.
  ReadRegStr $0 SHCTX "Software\Classes\.qtv" ""
  StrCmp $0 "${TIPO_COMPUTO}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.qtv"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend
!endif
