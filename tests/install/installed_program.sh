#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the result: every file in its place and nothing else, the
# parameter files and the price list as delivered, a valid menu entry and its icons, and the installed program
# started by its link in bin/ on a virtual display. Its main window takes its title only after COSTANTI.INI has
# been read from the program folder (a missing or unreadable file holds it on a warning first), and the title
# names that folder.
#   installed_program.sh <build folder> <source folder>
set -euo pipefail

build="$1"
sources="$2"
work="$(mktemp -d)"
prefix="$work/prefix"
folder="$prefix/lib/quintavo"
xvfb=""
program=""

finish() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

programs=(quintavo)
if [ -e "$build/bin/quintavo-export" ]; then
    programs+=(quintavo-export)
fi
icons=("$sources"/src/resources/icons/quintavo-*.png)
icon_size() {
    local size="${1##*-}"
    echo "${size%.png}"
}

# Exactly these files and links, nothing more.
{
    for p in "${programs[@]}"; do
        echo "bin/$p"
        echo "lib/quintavo/$p"
        echo "share/man/man1/$p.1.gz"
    done
    echo "share/doc/quintavo/changelog.gz"
    echo "share/doc/quintavo/copyright"
    echo "lib/quintavo/COSTANTI.INI"
    echo "lib/quintavo/PREZZI.INI"
    echo "lib/quintavo/RIPRISTINA COSTANTI.INI"
    echo "share/applications/quintavo.desktop"
    echo "share/mime/packages/quintavo.xml"
    for icon in "${icons[@]}"; do
        size="$(icon_size "$icon")"
        echo "share/icons/hicolor/${size}x${size}/apps/quintavo.png"
    done
} | sort >"$work/expected"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "the installed files are not the expected ones"

for p in "${programs[@]}"; do
    [ -f "$folder/$p" ] && [ -x "$folder/$p" ] || fail "lib/quintavo/$p is no executable file"
    [ -L "$prefix/bin/$p" ] && [ "$(readlink -f "$prefix/bin/$p")" = "$(readlink -f "$folder/$p")" ] ||
        fail "bin/$p is no link to lib/quintavo/$p"
done
for file in "COSTANTI.INI" "RIPRISTINA COSTANTI.INI" "PREZZI.INI"; do
    cmp "$sources/src/resources/$file" "$folder/$file" || fail "$file is not the delivered one"
done
desktop-file-validate "$prefix/share/applications/quintavo.desktop" || fail "quintavo.desktop is not valid"
grep -qx "Icon=quintavo" "$prefix/share/applications/quintavo.desktop" || fail "the menu entry names another icon"
grep -qx "Exec=quintavo %f" "$prefix/share/applications/quintavo.desktop" || fail "the menu entry takes no file"
grep -qx "MimeType=application/x-quintavo-computo;" "$prefix/share/applications/quintavo.desktop" ||
    fail "the menu entry does not open estimate files"
for icon in "${icons[@]}"; do
    size="$(icon_size "$icon")"
    installed="$prefix/share/icons/hicolor/${size}x${size}/apps/quintavo.png"
    [ "$(identify -format '%wx%h' "$installed")" = "${size}x${size}" ] || fail "$installed is not ${size}x${size}"
done

# Estimate files take the program's own type once the installed database is built.
update-mime-database "$prefix/share/mime"
cp "$sources/fuzz/corpus/estimate_file/three_sections.qtv" "$work/Computo Rossi.qtv"
type="$(XDG_DATA_DIRS="$prefix/share" gio info -a standard::content-type "$work/Computo Rossi.qtv" |
    sed -n 's/^ *standard::content-type: //p')"
[ "$type" = "application/x-quintavo-computo" ] || fail "a .qtv file is of type '$type'"

# A display of its own: Xvfb picks a free one and names it once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# Starts the installed program from elsewhere, through its link, with the user's configuration out of the way, and
# waits for its main window's title.
starts_with_title() {
    local title="\"$1\""
    shift
    XDG_CONFIG_HOME="$work/config" env -u QT_QPA_PLATFORM "$prefix/bin/quintavo" "$@" 2>"$work/stderr" &
    program=$!
    for _ in $(seq 300); do
        xwininfo -root -tree | grep -qF "$title" && break
        kill -0 "$program" 2>/dev/null || fail "the program stopped: $(cat "$work/stderr")"
        sleep 0.1
    done
    xwininfo -root -tree | grep -qF "$title" || fail "no main window titled $title"
    kill -0 "$program" 2>/dev/null || fail "the program stopped: $(cat "$work/stderr")"
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
}

cd "$work"
# The program finds its files by its own place.
starts_with_title "Quintavo - [ p.i. Arvenno ] - ( $(readlink -f "$folder")/Senza Nome.qtv )"
# An estimate named on the command line, as a file manager hands it, opens after the splash; only the first.
starts_with_title "Quintavo - [ Arvenno ] - ( $work/Computo Rossi.qtv )" "Computo Rossi.qtv" "altro.qtv"
echo "installed into $prefix; the installed program started, read lib/quintavo/COSTANTI.INI and opened a file"
