# Sourced by the Windows tests that install Numbrook under Wine as a user
# meets it: puts the test on an X display of its own with a window manager
# (running the calling script again under xvfb-run), in a fresh Wine prefix
# and home that go when it ends, and gives it the helpers below.
# Before sourcing: set -euo pipefail; optional screenshot= for a failure picture.

if [ -z "${NUMBROOK_OWN_DISPLAY:-}" ]; then
    bash "$(dirname "${BASH_SOURCE[0]}")/../../scripts/deps.sh" wine wine64 xvfb xauth openbox xdotool xclip imagemagick
    exec env NUMBROOK_OWN_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/numbrook-installer.XXXXXX")
mkdir -p "$work/home"
export WINEPREFIX="$work/prefix" HOME="$work/home" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
# The installed program on its own: no search path of ours, the windows platform.
unset WINEPATH QT_QPA_PLATFORM QT_QPA_FONTDIR QT_PLUGIN_PATH
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# What every installer puts into the installation folder (the NSIS
# installer adds its Uninstall.exe).
numbrook_files=(numbrook.exe agree.dat license.txt gsmile.bmp bsmile.bmp gsmile@2x.bmp bsmile@2x.bmp
                Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
                platforms/qwindows.dll styles/qwindowsvistastyle.dll)

started=$(date +%s)
step() { echo "[$(( $(date +%s) - started ))s] $*"; }
fail() {
    echo "FAIL: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && [ -n "${screenshot:-}" ] &&
        cp "$work/failure.png" "${screenshot%.png}-failure.png" 2>/dev/null
    exit 1
}
# wait_for_window TITLE-PATTERN: the id of the first visible window so titled.
wait_for_window() {
    local id
    for _ in $(seq 1 120); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.5
    done
    fail "no window titled like '$1'"
}
keys() { xdotool key --delay 80 "$@"; sleep 0.6; }
# expect_ended PID WHAT: waits up to 20 s for the program to end, or fails
# saying that WHAT did not end it.
expect_ended() {
    for _ in $(seq 1 40); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$1" 2>/dev/null && fail "$2 did not end the program"
    wait "$1" || true
}

openbox >/dev/null 2>&1 &
wm=$!
wine wineboot --init >/dev/null 2>&1
wineserver -w
step "fresh Wine prefix made"
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Numbrook"
