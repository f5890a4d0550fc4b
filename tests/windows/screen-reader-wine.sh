#!/usr/bin/env bash
# What a Windows screen reader finds and hears of the program, through UI
# Automation under Wine 10 (Debian 13's, in the Debian 13 root; Debian 12's
# Wine 8 has no UI Automation client, and its first walk of a Qt program's
# tree deadlocks the program). In a fresh prefix on an X display of its own
# with a window manager, the program starts at its terms window, and
# uia_reader.exe, a UI Automation client, walks the tree of every window as
# the keyboard opens it: the terms, the welcome screen, the general help, the
# About box, the drill and its multiplication help, with each control's type
# and name, and follows the focus through the drill with Tab. The drill is
# then worked by keyboard, and each announcement (a problem, a result, the
# mode, a help window's texts) must have been raised as a UI Automation
# notification, "action completed" and queued (kind 2, processing 2), once
# and in order. Wine 10 delivers no notification to a client, so the
# program's calls are read from Wine's trace of UI Automation.
# Usage: screen-reader-wine.sh PROGRAM_FOLDER UIA_READER WORK_FOLDER
#   (the work folder must lie inside the repository or the user's cache,
#   which the root sees at the same paths)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --inside ]; then
    program=$(realpath "$1")
    reader=$(realpath "$2")
    work=$(realpath -m "$3")
    bash "$top/scripts/deps.sh" xvfb openbox
    rm -rf "$work"
    mkdir -p "$work/program"
    # The program as installed, with the terms not yet accepted.
    (cd "$program" && cp -r numbrook.exe ./*.dll platforms styles ./*.bmp license.txt "$work/program/")
    rm -f "$work/program/Qt6Test.dll"
    printf 'no\r\n' >"$work/program/agree.dat"
    cp "$reader" "$work/uia_reader.exe"
    # The display is reached inside the root through its abstract socket.
    for number in $(seq $((200 + $$ % 300)) 600); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
    done
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" "${wm:-}" 2>/dev/null || true' EXIT
    for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
    DISPLAY=":$number" openbox >/dev/null 2>&1 &
    wm=$!
    bash "$top/scripts/web-root.sh" run --wine bash "$0" --inside ":$number" "$work"
    exit
fi

export DISPLAY=$2
work=$3
export WINEPREFIX="$work/prefix" HOME="$work/home" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
mkdir -p "$HOME"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
started=$(date +%s)
step() { echo "[$(( $(date +%s) - started ))s] $*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
keys() { xdotool key --delay 100 "$@"; sleep 1; }
# tree TITLE: the elements of the window so titled as a screen reader finds
# them, into a file of its own, checked to hold each line given after the
# title.
walks=0
tree() {
    local title=$1 file line
    walks=$((walks + 1))
    file="$work/tree-$walks.txt"
    shift
    wine "$work/uia_reader.exe" tree "$title" >"$file" 2>&1 || fail "no UI Automation tree for '$title': $(cat "$file")"
    for line in "$@"; do
        grep -qF -- "$line" "$file" || fail "the tree of '$title' has no element: $line
$(cat "$file")"
    done
    step "'$title': $(wc -l <"$file") elements, each expected one with its type and name"
}

wine wineboot --init >/dev/null 2>&1
wineserver -w
step "fresh Wine $(wine --version | cut -d' ' -f1) prefix made"
cd "$work/program"
# Wine's UI Automation traces each notification it is handed.
WINEDEBUG=-all,fixme+uiautomation wine numbrook.exe >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 1 60); do xdotool search --onlyvisible --name '^License$' >/dev/null 2>&1 && break; sleep 0.5; done
sleep 1

tree License 'Window "License"' 'RadioButton "I accept terms of the  License."' \
    'RadioButton "I do not accept terms of the  License."' 'Button "Next >"' 'Button "Cancel"'
keys Tab space Tab space            # "I accept", then "Next >"
sleep 2
tree Numbrook 'Window "Welcome"' 'Text "Version 2.0.0"' 'MenuItem "Start"' 'MenuItem "About"'

keys alt Return                     # Help
tree Numbrook 'Window "Help 1 -- General Information"' 'Hyperlink "http://' 'MenuItem "Exit"'
keys alt Return                     # its Exit
keys alt Right Right Return         # Help, Start, About
tree Numbrook 'Window "About Numbrook"' 'Text "Version 2.0.0"' 'Button "OK"' 'Button "System Info..."'
keys Return                         # OK
keys alt Right Return               # Help, Start
tree Numbrook 'Window "Multiplication"' 'Edit "Product"' 'Text "Multiplicand"' \
    'Text "times"' 'Group "Select Mode"' 'RadioButton "Sequential"' 'Group "Select Table"' 'RadioButton "0-12"' \
    'Button "Next Problem"' 'Button "Check Answer"' 'Button "Start Over"' 'Button "Test Me"' 'Button "Don'"'"'t Test Me"' \
    'MenuItem "Help"' 'MenuItem "Exit"'
if grep -qF -- '------------------' "$work/tree-$walks.txt"; then
    fail "the rule under the problem, a decoration, is in the screen reader's view"
fi

# The keyboard's way through the drill, from the product's box: the
# disabled "Check Answer" and the hidden answer box are passed over, and a
# group of options is entered at its selected one.
: >"$work/focus.txt"
for _ in 1 2 3 4 5 6 7; do
    keys Tab
    wine "$work/uia_reader.exe" focus Numbrook >>"$work/focus.txt" 2>&1 || fail "focus order: $(cat "$work/focus.txt")"
done
expected_focus='Button "Next Problem" frmMultiply.cmdNext
Button "Start Over" frmMultiply.cmdStartOver
RadioButton "1" frmMultiply.Frame1.Option1
RadioButton "Sequential" frmMultiply.Frame2.Option15
Button "Test Me" frmMultiply.Command1
Button "Don'"'"'t Test Me" frmMultiply.Command2
Edit "Product" frmMultiply.txtDiff'
[ "$(tr -d '\r' <"$work/focus.txt")" = "$expected_focus" ] ||
    fail "the focus went another way through the drill:
$(cat "$work/focus.txt")"
step "the focus goes through the drill in the design's order"

keys alt Return                     # the drill's Help
tree Numbrook 'Window "Help 4 Multiplication"' 'Text "Mulltiplication Help"'
keys alt Return                     # its Exit, back to the drill with the focus in the product's box
keys Return                         # Next Problem: 1 times 1
xdotool type --delay 100 1
keys Return                         # Check Answer: right
keys Return                         # Next Problem: 1 times 2
xdotool type --delay 100 5
keys Return                         # Check Answer: wrong
keys shift+Tab shift+Tab shift+Tab space   # from "Next Problem" back to "Test Me"
sleep 2
kill "$program" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true

# Wine's trace line of a notification: (provider, kind, processing, text,
# activity), read as "KIND PROCESSING TEXT"; a text as Wine writes it, with
# characters beyond ASCII as \ and their code.
grep -a 'UiaRaiseNotificationEvent' "$work/program.log" | tr -d '\r' |
    sed -E 's/.*UiaRaiseNotificationEvent \([0-9A-Fa-f]+, ([0-9]+), ([0-9]+), L"(.*)", L"[^"]*"\): stub$/\1 \2 \3/' \
    >"$work/notifications.txt" || true
# Each announcement once, in the order said, action completed (2) and
# queued behind what is being said (2); long texts whole, from their first
# words to their last.
expected=(
    '2 2 3. Other software is available at: http://*'
    '2 2 Numbrook Version 2.0.0 *It comes with no warranty of any kind.'
    '2 2 1 times 0'
    '2 2 Mulltiplication Help 1. Select the number range *to clear your score and reset the system.'
    '2 2 1 times 1'
    '2 2 Right: 1 times 1 is 1.'
    '2 2 1 times 2'
    '2 2 Wrong: 1 times 2 is 2.'
    '2 2 Test mode: the score is shown.'
)
mapfile -t raised <"$work/notifications.txt"
for i in "${!expected[@]}"; do
    # shellcheck disable=SC2053 # the expected texts are patterns
    [[ "${raised[$i]:-}" == ${expected[$i]} ]] ||
        fail "notification $((i + 1)) is not \"${expected[$i]}\"; the notifications raised:
$(cat "$work/notifications.txt")"
done
[ "${#raised[@]}" = "${#expected[@]}" ] || fail "${#raised[@]} notifications raised, not ${#expected[@]}:
$(cat "$work/notifications.txt")"
step "each of the ${#expected[@]} announcements raised as a notification, in order"
echo "1 passed, 0 failed"
