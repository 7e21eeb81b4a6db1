#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the sanitizers' build of the program under a virtual display with random menu commands, keys, typed texts,
# clicks and pastes for the given minutes, saving now and then, and reports any crash, sanitizer finding or hang (no
# answer from the program's window for 10 s) with the seed and the last 50 actions:
#   scripts/monkey.sh [minutes] [seed]
# The same seed gives the same actions. Not part of ./test.sh.
#
# Random keys reach the file dialogs too, whose Delete key removes files and whole folders: the program runs as the
# user nobody, in a folder of its own, so that it can delete nothing but what it wrote. Started as root therefore.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "monkey: va avviato come root, perché il programma giri come utente nobody e non possa cancellare file altrui"
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-30}"
seed="${2:-$(date +%s)}"
source "$root/scripts/packages.sh"
install_missing_packages xvfb xdotool xclip python3-xlib

sanitized="$root/build/sanitize"
if [ ! -f "$sanitized/build.ninja" ]; then
    # Configured as ./test.sh configures it, which shares the folder.
    cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTAVO_SANITIZE=ON \
        -DQUINTAVO_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$sanitized" --target quintavo

work="$(mktemp -d /tmp/quintavo-monkey-XXXXXX)"
chown nobody:nogroup "$work"
display=":$((100 + seed % 400))"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display" HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sleep 1

echo "monkey: seme $seed, $minutes minuti, cartella $work"
RANDOM=$seed
actions=()
count=0
log="$work/programma.log"
program=0

act() {
    actions+=("$*")
    if [ ${#actions[@]} -gt 50 ]; then
        actions=("${actions[@]:1}")
    fi
    count=$((count + 1))
    "$@" >/dev/null 2>&1 || true
}

report() {
    echo "monkey: $1 dopo $count azioni (seme $seed). Ultime azioni:"
    printf '  %s\n' "${actions[@]}"
    echo "monkey: uscita del programma in $log:"
    tail -n 60 "$log"
    exit 1
}

start_program() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$sanitized/bin/quintavo" >>"$log" 2>&1 &
    program=$!
    for _ in $(seq 50); do
        if xdotool search --pid "$program" --onlyvisible --name "Quintavo -" >/dev/null 2>&1; then
            return
        fi
        sleep 0.2
    done
}

keys=(Return Return Escape Escape Tab Tab shift+Tab Up Down Left Right Home End Delete BackSpace space ctrl+z ctrl+y
    ctrl+c ctrl+v ctrl+x ctrl+a ctrl+d ctrl+n ctrl+o ctrl+s ctrl+shift+s ctrl+p alt+f alt+m alt+t alt+p alt+v alt+Up
    alt+Down alt+o alt+r alt+c alt+s alt+d F1 Page_Down Page_Up)
texts=("500" "1.200" "-5" "abc" "1,5" "2,75" "0" "3000" "1e3" "R" "C" "Uffici Roma" "Caffè «Po»" "99999999999"
    "12,5" "  7 " "\"" "Senza Nome")
tables=($'Tipo;Larghezza;Altezza;Diametro;Lunghezza\r\nR;500;300;;2\r\nC;;;250;1,5'
    $'R\t600\t400\t\t3\nC\t\t\t315\t2,5' $'1\t2\t3\n;;;' "solo testo")

start_program
end=$((SECONDS + minutes * 60))
while [ $SECONDS -lt $end ]; do
    if ! kill -0 "$program" 2>/dev/null; then
        set +e
        wait "$program"
        status=$?
        set -e
        [ "$status" -eq 0 ] || report "il programma è terminato con lo stato $status"
        grep -qE "ERROR: AddressSanitizer|runtime error:" "$log" && report "il sanitizer ha trovato un errore"
        act echo "(il programma è uscito normalmente: riavvio)"
        start_program
    fi
    grep -qE "ERROR: AddressSanitizer|runtime error:" "$log" && report "il sanitizer ha trovato un errore"
    top="$(xdotool search --pid "$program" --onlyvisible "" 2>/dev/null | tail -n 1 || true)"
    [ -n "$top" ] && xdotool windowfocus "$top" >/dev/null 2>&1 || true
    case $((RANDOM % 10)) in
    0 | 1 | 2 | 3) act xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
    4 | 5) act xdotool type -- "${texts[RANDOM % ${#texts[@]}]}" ;;
    6 | 7) act xdotool mousemove $((RANDOM % 900)) $((RANDOM % 700)) click 1 ;;
    8) act xdotool mousemove $((RANDOM % 900)) $((RANDOM % 700)) click --repeat 2 1 ;;
    9)
        if [ $((RANDOM % 3)) -eq 0 ]; then
            # A save, to a file of the run's folder when the dialog asks for a name.
            act xdotool key ctrl+shift+s
            sleep 0.3
            act xdotool type -- "$work/computo-$((RANDOM % 5)).qtv"
            act xdotool key Return
        else
            printf '%s' "${tables[RANDOM % ${#tables[@]}]}" | xclip -selection clipboard
            act xdotool key ctrl+v
        fi
        ;;
    esac
    sleep 0.05
    # The main window answers whatever dialog is open over it, as long as the program's event loop runs.
    main="$(xdotool search --pid "$program" --name "Quintavo -" 2>/dev/null | head -n 1 || true)"
    if [ $((count % 20)) -eq 0 ] && [ -n "$main" ] && kill -0 "$program" 2>/dev/null; then
        "$root/scripts/monkey_ping.py" "$main" 10 || {
            kill -0 "$program" 2>/dev/null && report "il programma non risponde da 10 s"
        }
    fi
done
echo "monkey: nessun errore in $minutes minuti, $count azioni (seme $seed)"
