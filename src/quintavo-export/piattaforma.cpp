// SPDX-License-Identifier: GPL-3.0-or-later
#include "quintavo-export/piattaforma.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace quintavo {

#ifdef Q_OS_WIN

// The arguments main() receives are in the ANSI code page, which cannot spell every file name: the wide command
// line can.
QStringList rigaDiComando(int, char*[]) {
    int quanti = 0;
    wchar_t** argomenti = CommandLineToArgvW(GetCommandLineW(), &quanti);
    QStringList linea;
    for (int i = 0; i < quanti; ++i)
        linea << QString::fromWCharArray(argomenti[i]);
    LocalFree(argomenti);
    return linea;
}

// A console shows its own code page, not UTF-8: the text goes there wide. Redirected to a file it stays UTF-8.
void scrivi(std::FILE* dove, const QString& testo) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(dove)));
    DWORD modo = 0;
    if (GetConsoleMode(handle, &modo)) {
        DWORD scritti = 0;
        WriteConsoleW(handle, testo.utf16(), DWORD(testo.size()), &scritti, nullptr);
        return;
    }
    std::fputs(testo.toUtf8().constData(), dove);
}

// Windows' own platform draws without a window too, and takes the fonts the reports name from the system. Qt's
// offscreen platform there would only know the fonts in a folder of Qt's own.
void scegliPiattaformaSenzaFinestre() {}

#else

QStringList rigaDiComando(int argc, char* argv[]) {
    QStringList linea;
    for (int i = 0; i < argc; ++i)
        linea << QString::fromLocal8Bit(argv[i]);
    return linea;
}

void scrivi(std::FILE* dove, const QString& testo) { std::fputs(testo.toUtf8().constData(), dove); }

// The offscreen platform needs no display and finds the fonts through fontconfig.
void scegliPiattaformaSenzaFinestre() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

#endif

} // namespace quintavo
