#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quintavo for 64-bit Windows on this Debian machine and proves it under Wine:
#   scripts/windows.sh
# Installs the Debian packages it needs (only those missing), builds Qt for Windows from Debian's own qtbase
# source the first time (one to two hours on two cores; kept in build/windows/qt afterwards), cross-builds the
# program, quintavo-export and the test suites, runs the suites under Wine, compares quintavo-export.exe's files
# with the Linux program's, builds the installer build/windows/package/quintavo-<version>-win64.exe and installs,
# starts and uninstalls it under Wine. The last line counts the tests and checks: N passed, N failed.
set -euo pipefail

QUINTAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WINDOWS="$QUINTAVO_ROOT/build/windows"
QT_PREFIX="$WINDOWS/qt"
mkdir -p "$WINDOWS"
source "$QUINTAVO_ROOT/scripts/packages.sh"

packages=(
    cmake ninja-build dpkg-dev g++ help2man
    g++-mingw-w64-x86-64-posix googletest pkg-config libxlsxwriter-dev libdxflib-dev libz-mingw-w64-dev unzip
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    wine64 nsis
    fonts-liberation xvfb xauth x11-utils imagemagick poppler-utils
)

install_missing_packages "${packages[@]}"

# Qt for Windows: the same version as the host's Qt, whose moc, rcc and uic serve the cross build.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_stamp="$QT_PREFIX/debian-version"

# Fetches a Debian source package through a private source list and apt state under build/windows/apt, so the
# system's apt configuration stays as it is, and unpacks it with Debian's patches applied.
#   fetch_debian_source <source package> <version> <folder>
fetch_debian_source() {
    local package="$1" version="$2" folder="$3" apt="$WINDOWS/apt"
    mkdir -p "$apt/sources.list.d" "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/source"
    # A deb-src copy of the system's Debian entries, one-line and deb822 alike.
    : >"$apt/sources.list"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && grep -E '^deb\s.*debian' "$list" | sed 's/^deb /deb-src /' >>"$apt/sources.list"
    done
    rm -f "$apt"/sources.list.d/*
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian/ && /Types:[^\n]*deb/' "$sources" |
            sed -E 's/^Types:.*/Types: deb-src/' >"$apt/sources.list.d/$(basename "$sources")"
    done
    local options=(
        -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State="$apt/state" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)"
    )
    apt-get "${options[@]}" update -qq
    (cd "$apt/source" && apt-get "${options[@]}" source --download-only -qq "$package=$version")
    rm -rf "$folder"
    dpkg-source --no-check -x "$apt/source/${package}_${version#*:}.dsc" "$folder" >/dev/null 2>&1
    # dpkg-source leaves a copy of the upstream tarball beside the unpacked tree.
    rm -f "$(dirname "$folder")/${package}"_*.orig.tar.*
}

# Static, Release, only the modules the program and its tests use; Qt's bundled third-party libraries.
build_qt() {
    local build="$WINDOWS/qtbase-build" log="$WINDOWS/qt-build.log"
    echo "Compilo Qt $qt_version per Windows (la prima volta, circa un'ora; registro in $log)"
    fetch_debian_source qt6-base "$qt_version" "$WINDOWS/qtbase"
    rm -rf "$build" "$QT_PREFIX"
    {
        cmake -S "$WINDOWS/qtbase" -B "$build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$QUINTAVO_ROOT/cmake/mingw-w64.cmake" \
            -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
            -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
            -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
            -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
            -DFEATURE_system_doubleconversion=OFF
        # Other work shares the machine's cores: Qt builds at a lower priority.
        nice -n 10 cmake --build "$build" --parallel 2
        cmake --install "$build"
    } >"$log" 2>&1 || {
        tail -n 40 "$log"
        echo "La compilazione di Qt per Windows non è riuscita: vedi $log"
        exit 1
    }
    echo "$qt_version" >"$qt_stamp"
    # The sources and the build tree take several gigabytes and are not needed once Qt is installed.
    rm -rf "$build" "$WINDOWS/qtbase"
}

if [ "$(cat "$qt_stamp" 2>/dev/null)" != "$qt_version" ]; then
    build_qt
fi

# libxlsxwriter for Windows, the same version as the host's, from Debian's own source package: static, with the
# minizip it bundles and MinGW's zlib, installed with its pkg-config file into build/windows/libxlsxwriter, where
# the cross build finds it. Its source names the version the binaries were built from.
xlsxwriter_version="$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)"
XLSXWRITER_PREFIX="$WINDOWS/libxlsxwriter"
xlsxwriter_stamp="$XLSXWRITER_PREFIX/debian-version"
build_xlsxwriter() {
    local build="$WINDOWS/libxlsxwriter-build" log="$WINDOWS/libxlsxwriter-build.log"
    echo "Compilo libxlsxwriter $xlsxwriter_version per Windows (registro in $log)"
    fetch_debian_source libxlsxwriter "$xlsxwriter_version" "$WINDOWS/libxlsxwriter-src"
    rm -rf "$build" "$XLSXWRITER_PREFIX"
    {
        cmake -S "$WINDOWS/libxlsxwriter-src" -B "$build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$QUINTAVO_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$XLSXWRITER_PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
        nice -n 10 cmake --build "$build" --parallel 2
        cmake --install "$build"
    } >"$log" 2>&1 || {
        tail -n 40 "$log"
        echo "La compilazione di libxlsxwriter per Windows non è riuscita: vedi $log"
        exit 1
    }
    echo "$xlsxwriter_version" >"$xlsxwriter_stamp"
    rm -rf "$build" "$WINDOWS/libxlsxwriter-src"
}

if [ "$(cat "$xlsxwriter_stamp" 2>/dev/null)" != "$xlsxwriter_version" ]; then
    build_xlsxwriter
fi

# dxflib for Windows, the same version as the host's, from Debian's own source package: its two sources compiled
# by the cross compiler into a static library, installed with its headers and its pkg-config file into
# build/windows/dxflib as Debian installs them.
dxflib_version="$(dpkg-query -W -f='${source:Version}' libdxflib-dev)"
DXFLIB_PREFIX="$WINDOWS/dxflib"
dxflib_stamp="$DXFLIB_PREFIX/debian-version"
build_dxflib() {
    local source="$WINDOWS/dxflib-src" build="$WINDOWS/dxflib-build"
    echo "Compilo dxflib $dxflib_version per Windows"
    fetch_debian_source dxflib "$dxflib_version" "$source"
    rm -rf "$build" "$DXFLIB_PREFIX"
    mkdir -p "$build" "$DXFLIB_PREFIX/lib/pkgconfig" "$DXFLIB_PREFIX/include/dxflib"
    local file
    for file in dl_dxf dl_writer_ascii; do
        x86_64-w64-mingw32-g++-posix -O2 -c "$source/src/$file.cpp" -o "$build/$file.o"
    done
    x86_64-w64-mingw32-ar rcs "$DXFLIB_PREFIX/lib/libdxflib.a" "$build"/*.o
    cp "$source"/src/*.h "$DXFLIB_PREFIX/include/dxflib/"
    sed -e "s|@prefix@|$DXFLIB_PREFIX|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${prefix}/lib|" \
        -e "s|@includedir@|\${prefix}/include|; s|@PACKAGE_VERSION@|${dxflib_version%-*}|" \
        "$source/dxflib.pc.in" >"$DXFLIB_PREFIX/lib/pkgconfig/dxflib.pc"
    echo "$dxflib_version" >"$dxflib_stamp"
    rm -rf "$build" "$source"
}

if [ "$(cat "$dxflib_stamp" 2>/dev/null)" != "$dxflib_version" ]; then
    build_dxflib
fi

# GoogleTest for Windows, from Debian's googletest sources, built once with the cross compiler.
gtest_prefix="$WINDOWS/googletest"
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    echo "Compilo GoogleTest per Windows"
    cmake -S /usr/src/googletest -B "$WINDOWS/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$QUINTAVO_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
    cmake --build "$WINDOWS/googletest-build" >/dev/null
    cmake --install "$WINDOWS/googletest-build" >/dev/null
    rm -rf "$WINDOWS/googletest-build"
fi

# Wine runs the Windows programs in a prefix of its own, without Mono and Gecko, which nothing here needs. Wine
# keeps the QT_ variables of Linux from Windows programs: those meant for them go in as WINEQT_.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$WINDOWS/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparo Wine in $WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    # Windows has Arial, Times New Roman and Courier New, which the reports and the windows name; Wine has none of
    # them. Without them Wine hands Qt a mathematical font whose glyph boxes are taller than a text box, and the
    # boxes look empty; their metric twins, the Liberation fonts, stand in for them.
    for font in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f >/dev/null
    done
    "$wineserver" -w
fi

# Quintavo for Windows, configured through Qt's own wrapper, which brings the cross toolchain. Test discovery
# waits for ctest, so that no Windows program runs during the build. pkg-config looks for the Windows libraries
# only, in libxlsxwriter's prefix, both when configuring and when a change makes the build configure again; that
# prefix is one more root of the target's files, where the libraries it names are found.
build="$WINDOWS/build"
windows_pkg_config=(env PKG_CONFIG_LIBDIR="$XLSXWRITER_PREFIX/lib/pkgconfig:$DXFLIB_PREFIX/lib/pkgconfig" PKG_CONFIG_PATH=)
if [ ! -f "$build/build.ninja" ]; then
    "${windows_pkg_config[@]}" "$QT_PREFIX/bin/qt-cmake" -S "$QUINTAVO_ROOT" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DQUINTAVO_BUILD_TESTS=ON -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
        -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$XLSXWRITER_PREFIX;$DXFLIB_PREFIX" \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
fi
"${windows_pkg_config[@]}" cmake --build "$build"

passed=0
failed=0

# Runs one test program under Wine, without a display, and adds its counts to the totals; a program that does
# not finish its run counts as one failure. The rest of the arguments leave tests out by name.
run_suite() {
    local suite="$1" log="$WINDOWS/$1.log" filter="-"
    shift
    local left_out
    for left_out in "$@"; do
        filter="$filter$left_out:"
    done
    echo "== $suite"
    # Windows ends its lines with a carriage return, which would stick to the counts.
    "$wine" "$build/bin/$suite.exe" --gtest_filter="$filter" 2>&1 | tr -d '\r' >"$log" || true
    local ran fails
    ran="$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log")"
    fails="$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:/\1/p' "$log")"
    if [ -z "$ran" ]; then
        tail -n 20 "$log"
        echo "$suite non ha finito le prove: vedi $log"
        failed=$((failed + 1))
        return
    fi
    fails="${fails:-0}"
    grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u || true
    echo "$((ran - fails)) passate, $fails fallite"
    passed=$((passed + ran - fails))
    failed=$((failed + fails))
}

# The screenless platform of Windows knows only the font files in QT_QPA_FONTDIR; the suites map the Windows
# font names onto these.
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation'
echo "Lasciate fuori sotto Wine, perché valgono solo per Linux: quintavo_disk_tests (salvataggi su file system"
echo "guasti montati in uno spazio di montaggio di Linux) e"
echo "install.InstalledProgramStartsFromItsFolder (l'installazione su Linux; qui la sostituisce la prova"
echo "dell'installatore). Lasciate fuori anche le prove che rileggono i PDF con pdfinfo e pdftotext e i DXF con"
echo "ezdxf, programmi Linux che un programma Windows sotto Wine non può avviare sui suoi file: i PDF e i DXF di"
echo "quintavo-export.exe sono confrontati qui sotto con quelli di Linux. quintavo_workbook_tests per Windows"
echo "non ha le prove che fanno ricalcolare la cartella Excel a LibreOffice, che qui non c'è: la cartella di"
echo "quintavo-export.exe è confrontata qui sotto con quella di Linux."
pdf_readers=(PdfOutput.SectionsReportPrintsEveryPageWithItsHeaderAndTheTotals
    PdfOutput.ParameterReportsFitOnePageWithTheValuesLinedUp PdfOutput.ThicknessSummaryLinesUpUnderItsHeadings
    PdfOutput.QuoteLinesUpItsAmountsUnderTheirHeadings PdfOutput.TextFlowContinuesOnANewPage
    QuintavoExport.GoodFileGivesTheSectionsReportAndTheCsv QuintavoExport.ParametersFollowTheSectionsInTheSamePdf
    QuintavoExport.TheQuoteFollowsTheOtherReportsInTheSamePdf PdfOutput.TheTotalsOfTheWidestEstimateFitTheirColumns
    Stampa.WithoutPrinterTheChosenReportsAreSavedInOnePdf QuintavoExport.TotalsAreTenths
    PdfOutput.TheWidestFittingRowOfEachKindPrintsWhole PdfOutput.ARowSavedPastTheBoundsPrintsItsWeightWhole
    QuintavoExport.TotalsStoredWithBinaryRemaindersPrintAsTenths SviluppiDxf.EveryKindIsReadBackByAnIndependentReader
    Esportazione.TheFlatPatternsGoToAPdfAndToDxfFiles)
for suite in quintavo_core_tests quintavo_reports_tests quintavo_printing_tests quintavo_preview_tests \
    quintavo_forms_tests quintavo_processes_tests quintavo_export_tests quintavo_workbook_tests; do
    run_suite "$suite" "${pdf_readers[@]}"
done
unset WINEQT_QPA_FONTDIR

# One check of the script: its name, then the command that passes or fails it.
check() {
    local name="$1"
    shift
    if "$@"; then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FALLITA: $name"
        failed=$((failed + 1))
    fi
}

pages() { pdfinfo "$1" 2>/dev/null | sed -nE 's/^Pages:\s+//p'; }

# quintavo-export.exe against the Linux quintavo-export on the same estimate of 45 sections, whose name and
# outputs carry accents (Ł is beyond the ANSI code page): the CSV byte for byte, the PDF page for page with the
# same text, the Excel workbook by the XML files inside it (the zip around them depends on each zlib). Both run
# under neutral regional settings, which give the PDF's numbers a decimal point.
echo "== quintavo-export.exe e quintavo-export per Linux"
linux="$WINDOWS/linux"
if [ ! -f "$linux/build.ninja" ]; then
    cmake -S "$QUINTAVO_ROOT" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTAVO_BUILD_TESTS=OFF \
        -DQUINTAVO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$linux" --target quintavo-export >/dev/null
export_dir="$WINDOWS/export"
rm -rf "$export_dir"
mkdir -p "$export_dir"
fixture="$export_dir/Società Perù.qtv"
three="$QUINTAVO_ROOT/fuzz/corpus/estimate_file/three_sections.qtv"
{
    sed -n '1,5p' "$three"
    sed -n '6s/,3,/,45,/p' "$three"
    sed -n '7p' "$three"
    for _ in $(seq 15); do sed -n '8,10p' "$three"; done
} >"$fixture"
LC_ALL=C.UTF-8 "$linux/bin/quintavo-export" "$fixture" --pdf "$export_dir/linux.pdf" --csv "$export_dir/linux.csv" \
    --xlsx "$export_dir/linux.xlsx"
windows_output="$export_dir/Società Perù Łódź"
check "quintavo-export.exe scrive PDF, CSV e cartella Excel" \
    "$wine" "$build/bin/quintavo-export.exe" "$fixture" --pdf "$windows_output.pdf" --csv "$windows_output.csv" \
    --xlsx "$windows_output.xlsx"
check "il CSV è identico byte per byte a quello di Linux" cmp "$export_dir/linux.csv" "$windows_output.csv"
same_workbook_xml() {
    rm -rf "$export_dir/xlsx-linux" "$export_dir/xlsx-windows"
    unzip -q "$export_dir/linux.xlsx" -d "$export_dir/xlsx-linux" &&
        unzip -q "$windows_output.xlsx" -d "$export_dir/xlsx-windows" &&
        diff -r "$export_dir/xlsx-linux" "$export_dir/xlsx-windows" &&
        [ -s "$export_dir/xlsx-linux/xl/worksheets/sheet3.xml" ]
}
check "la cartella Excel ha i file XML di quella di Linux" same_workbook_xml
if cmp -s "$export_dir/linux.xlsx" "$windows_output.xlsx"; then
    echo "   (la cartella Excel è identica anche byte per byte)"
fi
check "il PDF ha le pagine di quello di Linux ($(pages "$export_dir/linux.pdf"))" \
    test "$(pages "$windows_output.pdf")" = "$(pages "$export_dir/linux.pdf")"
check "il PDF ha il testo di quello di Linux" \
    cmp <(pdftotext -layout "$export_dir/linux.pdf" -) <(pdftotext -layout "$windows_output.pdf" -)
fonts_embedded() {
    local fonts
    fonts="$(pdffonts "$windows_output.pdf")"
    echo "$fonts" | grep -q "^Arial" && echo "$fonts" | grep -q "^CourierNew"
}
check "il PDF contiene Arial e Courier New" fonts_embedded
graphics_fail_in_italian() {
    local status=0 message
    message="$(WINEQT_QPA_PLATFORM=nessuna "$wine" "$build/bin/quintavo-export.exe" "$fixture" \
        --pdf "$export_dir/nessuna.pdf" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}")" || status=$?
    [ "$status" -eq 4 ] &&
        [ "$message" = "quintavo-export: Impossibile avviare la grafica di Qt, che serve per scrivere il PDF." ]
}
check "una grafica che non si avvia lo dice in italiano, con lo stato 4" graphics_fail_in_italian
# The flat patterns of the sample estimate of fittings, as DXF files: the same files, byte for byte.
same_patterns() {
    local fittings="$QUINTAVO_ROOT/fuzz/corpus/estimate_file/pezzi_speciali.qtv"
    "$linux/bin/quintavo-export" "$fittings" --dxf "$export_dir/dxf-linux" &&
        "$wine" "$build/bin/quintavo-export.exe" "$fittings" --dxf "$export_dir/dxf-windows" &&
        [ -n "$(ls "$export_dir/dxf-linux")" ] && diff -r "$export_dir/dxf-linux" "$export_dir/dxf-windows"
}
check "gli sviluppi DXF sono identici byte per byte a quelli di Linux" same_patterns

# The installer, then what it does on Wine's Windows: a silent install, the installed program's main window on a
# virtual display (a screenshot), the same beside a read-only program folder, the installed quintavo-export
# writing a PDF, and the uninstaller, which takes away what it installed and leaves the user's estimates and own
# COSTANTI.INI where they are.
echo "== Installatore"
cpack --config "$build/CPackConfig.cmake" -B "$WINDOWS/package" >/dev/null
installer="$(ls "$WINDOWS"/package/quintavo-*-win64.exe)"
echo "$installer: $(du -h "$installer" | cut -f1)"
program_folder='C:\Program Files\Quintavo'
folder="$WINEPREFIX/drive_c/Program Files/Quintavo"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quintavo"
user_folder="$WINEPREFIX/drive_c/users/$(id -un)"
user_copy="$user_folder/AppData/Local/Quintavo/COSTANTI.INI"

display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=":$(cat "$display_file")"

# Runs a Windows program and waits for every process it started, as an uninstaller that copies itself away.
run_windows() {
    "$wine" "$@"
    "$wineserver" -w
}
association() { "$wine" reg query 'HKLM\Software\Classes\Quintavo.Computo\shell\open\command' 2>/dev/null; }

installs_silently() {
    run_windows "$installer" /S || return 1
    local f
    for f in quintavo.exe quintavo-export.exe COSTANTI.INI "RIPRISTINA COSTANTI.INI" LICENSE.txt LICENSE-Qt-LGPL.txt \
        LICENSE-libxlsxwriter.txt LICENSE-dxflib.txt LICENSE-zlib.txt qt.conf translations/qtbase_it.qm Uninstall.exe; do
        [ -f "$folder/$f" ] || { echo "manca $f"; return 1; }
    done
    [ -f "$menu/Quintavo.lnk" ] || { echo "manca la voce del menu Start"; return 1; }
    association | grep -qF "\"$program_folder\quintavo.exe\" \"%1\"" || { echo "manca l'associazione .qtv"; return 1; }
}

# Starts a command on the virtual display and takes a picture of the main window, found by its title once the
# splash has gone. Wine's FreeType hinting loses the capital I of Liberation Sans at 8 points; the older hinting
# keeps it, as Windows' own Arial would.
shows_main_window() {
    local shot="$1" app window=""
    shift
    # Wine's desktop belongs to the session: the session must start on the display.
    "$wineserver" -w
    DISPLAY="$display" FREETYPE_PROPERTIES=truetype:interpreter-version=35 WINEDEBUG=err+all "$@" \
        >"${shot%.png}.log" 2>&1 &
    app=$!
    for _ in $(seq 120); do
        window="$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | awk '/"Quintavo - / {print $1; exit}')"
        [ -n "$window" ] && break
        sleep 0.5
    done
    if [ -n "$window" ]; then
        sleep 2
        DISPLAY="$display" import -window root "$shot"
        DISPLAY="$display" xwininfo -id "$window" | sed -nE 's/.*Window id: [^ ]+ "(.*)"$/Titolo: \1/p'
    else
        echo "La finestra principale non è comparsa; le ultime righe di ${shot%.png}.log:"
        tail -n 20 "${shot%.png}.log"
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    "$wineserver" -w
    [ -n "$window" ]
}

# The program in a Program Files it may not write, as for a user who is no administrator: a private mount makes
# the folder read-only and its COSTANTI.INI empty. The main window appears only if the program reads the user's
# copy in AppData instead, with no warning first.
reads_the_users_copy_beside_a_read_only_folder() {
    mkdir -p "$(dirname "$user_copy")"
    sed '$s/.*/"Copia in AppData"\r/' "$QUINTAVO_ROOT/src/resources/COSTANTI.INI" >"$user_copy"
    : >"$WINDOWS/vuoto"
    shows_main_window "$WINDOWS/quintavo-sola-lettura.png" unshare --mount sh -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && mount --bind "$2" "$1/COSTANTI.INI" &&
         exec "$3" "$4"' - "$folder" "$WINDOWS/vuoto" "$wine" "$program_folder\quintavo.exe"
}

installed_export_writes_pdf() {
    "$wine" "$program_folder\quintavo-export.exe" "$fixture" --pdf "$export_dir/installato.pdf" &&
        [ "$(pages "$export_dir/installato.pdf")" = "$(pages "$export_dir/linux.pdf")" ]
}

uninstalls_leaving_the_users_files() {
    mkdir -p "$user_folder/Documents"
    cp "$fixture" "$user_folder/Documents/"
    run_windows "$program_folder\Uninstall.exe" /S || return 1
    [ ! -e "$folder" ] || { echo "resta $folder"; return 1; }
    [ ! -e "$menu" ] || { echo "resta la voce del menu Start"; return 1; }
    ! association >/dev/null || { echo "resta l'associazione .qtv"; return 1; }
    [ -f "$user_copy" ] && [ -f "$user_folder/Documents/$(basename "$fixture")" ] ||
        { echo "i file dell'utente sono spariti"; return 1; }
}

check "l'installazione silenziosa (/S) mette programmi, file, menu Start e associazione .qtv" installs_silently
check "quintavo.exe installato mostra la finestra principale ($WINDOWS/quintavo-installato.png)" \
    shows_main_window "$WINDOWS/quintavo-installato.png" "$wine" "$program_folder\quintavo.exe"
if unshare --mount true 2>/dev/null; then
    check "con la cartella del programma in sola lettura legge la copia in AppData ($WINDOWS/quintavo-sola-lettura.png)" \
        reads_the_users_copy_beside_a_read_only_folder
else
    echo "Non provata: la cartella del programma in sola lettura, che chiede un mount privato (unshare, da root)."
fi
check "quintavo-export.exe installato scrive un PDF" installed_export_writes_pdf
check "la disinstallazione toglie ciò che ha installato e lascia i file dell'utente" \
    uninstalls_leaving_the_users_files

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
