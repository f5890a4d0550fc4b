#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it. In a fresh prefix and
# home on an X display of its own with a window manager: installs silently;
# starts the installed program with nothing on its search path but its own
# folder; reads the terms off the terms window and accepts them by keyboard;
# opens the drill, starts a test round and answers four problems, the third
# wrongly; checks the faces on screen; ends the program through "Exit" and
# uninstalls silently. Wine runs programs as an administrator, so the program
# folder's agreement file is made read-only to stand in for the refusal a
# standard user meets under Program Files: the acceptance must go to the
# user's AppData folder, and stay there after the uninstall.
# Usage: installer-wine.sh INSTALLER [SCREENSHOT of the drill in test mode]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

source "$here/wine-desktop.sh"

# The drill by keyboard, as a child works it: Space on "Next Problem" puts up
# a problem with the focus in the product's box, and Enter there checks the
# answer and hands the focus back to "Next Problem".
answer() {
    keys space                      # Next Problem: the focus moves to the product box
    xdotool type --delay 80 "$1"
    keys Return                     # Check Answer; the focus goes to Next Problem
}

wine "$installer" /S >/dev/null 2>&1
wineserver -w
step "installed silently: $(du -sk "$folder" | cut -f1) KiB in Program Files/Numbrook"
for file in Uninstall.exe "${numbrook_files[@]}"; do
    [ -f "$folder/$file" ] || fail "the installer left out $file"
done
installed=$(cd "$folder" && find . -type f | sort)
[ "$(tr -d '\r' <"$folder/agree.dat")" = "no" ] || fail "agree.dat is not installed holding \"no\""
shortcut=$(find "$drive" -path '*Start Menu*' -name 'Numbrook.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
step "every file in place, agree.dat holds \"no\", Start-menu shortcut ${shortcut#"$drive"/}"

wine attrib +r 'C:\Program Files\Numbrook\agree.dat' >/dev/null 2>&1
cd "$work"
wine 'C:\Program Files\Numbrook\numbrook.exe' >"$work/program.log" 2>&1 &
program=$!
terms=$(wait_for_window '^License$')
step "terms window shown"
xdotool windowactivate --sync "$terms" 2>/dev/null || true
sleep 1
keys ctrl+a ctrl+c
shown=$(xclip -o -selection clipboard | tr -d '\r' | sed -e 's/[[:space:]]*$//')
wanted=$(tr -d '\r' <"$folder/license.txt" | sed -e 's/[[:space:]]*$//')
[ "$shown" = "$wanted" ] || fail "the terms window does not show license.txt (shows: ${shown:0:80}...)"
step "the terms window shows the whole of license.txt"
# "I accept", then "Next >": on Windows, Tab leaves a group of options from
# the one selected, so "I do not accept" is passed over.
keys Tab space Tab space

main=$(wait_for_window '^Numbrook')
appdata=$(find "$drive/users" -path '*AppData/Roaming/numbrook/agree.dat' | head -n1)
[ -n "$appdata" ] && [ "$(tr -d '\r' <"$appdata")" = "yes" ] || fail "the acceptance is not recorded in AppData"
[ "$(tr -d '\r' <"$folder/agree.dat")" = "no" ] || fail "the read-only agree.dat was changed"
step "accepted; main window shown; acceptance recorded in ${appdata#"$drive"/}"

xdotool windowactivate --sync "$main" 2>/dev/null || true
keys alt
keys Right Return                   # Help, Start
wait_for_window 'Multiplication' >/dev/null
step "drill window open"
sleep 1
keys shift+Tab shift+Tab space      # from the product box back to "Test Me"
keys Tab Tab Tab                    # Don't Test Me, the product box, Next Problem
for product in 1 2 4 4; do          # 1x1, 1x2, 1x3 (wrong), 1x4
    answer "$product"
done
sleep 1
import -window root "$work/drill.png"
[ -n "$screenshot" ] && cp "$work/drill.png" "$screenshot"
happy=$(python3 "$here/count_faces.py" "$work/drill.png" "$folder/gsmile.bmp")
sad=$(python3 "$here/count_faces.py" "$work/drill.png" "$folder/bsmile.bmp")
[ "$happy" = 4 ] && [ "$sad" = 1 ] || fail "faces on screen: $happy happy, $sad sad; wanted 4 and 1"
step "test round: three right, one wrong; 4 happy faces and 1 sad on screen"

keys alt
keys Right Return                   # the drill's Help, Exit: back to the main window's menu
sleep 1
keys alt
keys Right Right Right Return       # Help, Start, About, Exit
expect_ended "$program" '"Exit"'
step "\"Exit\" ended the program"

wine attrib -r 'C:\Program Files\Numbrook\agree.dat' >/dev/null 2>&1
wine 'C:\Program Files\Numbrook\Uninstall.exe' /S >/dev/null 2>&1
wineserver -w
if [ -e "$folder" ]; then
    left=$(cd "$folder" && find . | sort | tr '\n' ' ')
    fail "the uninstaller left $left"
fi
[ -z "$(find "$drive" -path '*Start Menu*' -name 'Numbrook*')" ] || fail "the Start-menu entry is left"
[ "$(tr -d '\r' <"$appdata")" = "yes" ] || fail "the user's own acceptance went with the uninstall"
step "uninstalled silently: no program file left, the user's acceptance kept"
echo "$(echo "$installed" | wc -l) files installed; all checks passed"
