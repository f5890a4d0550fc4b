#!/usr/bin/env bash
# The page for web browsers is built with Debian 13's Emscripten and Qt tools,
# in a Debian 13 root kept in the user's cache beside the Qt caches, so that
# this machine's own Debian stays as it is.
#
#   bash scripts/web-root.sh               # makes the root once (about two minutes), prints it
#   bash scripts/web-root.sh run CMD...    # runs CMD inside it, in the same folder
#   bash scripts/web-root.sh run --wine CMD...
#                                          # the same with Debian 13's Wine 10 in the root,
#                                          # whose UI Automation a Windows screen reader's
#                                          # test reads (Debian 12's Wine 8 has none)
#
# The root comes from the Debian mirror the machine's apt uses, checked with
# Debian's archive keyring. Inside, the repository and the user's Numbrook
# cache appear at the same paths as outside, so paths mean the same on both
# sides. Making the root and entering it need root (sudo when not root).
source "$(dirname "$0")/common.sh"
suite=trixie
root="${NUMBROOK_WEB_ROOT:-$cache/debian13-root}"
packages=(emscripten nodejs cmake ninja-build python3 python3-fonttools dpkg-dev xz-utils
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n fonts-liberation2 fonts-noto-ui-core fonts-noto-cjk fonts-dejavu-core
    python3-brotli)
# The Windows screen reader's test: Wine 10 (64-bit only) and keys for it.
wine_packages=(wine wine64 xdotool)

# Runs a command inside the root, in a mount namespace of its own: the
# binds vanish with the command.
in_root() {
    local binds=("$top" "$cache")
    local qt_wasm
    qt_wasm=$(bash "$top/scripts/qt-cache-path.sh" wasm)
    binds+=("$(dirname "$qt_wasm")")
    # shellcheck disable=SC2016 # expanded by the shell inside
    $sudo unshare --mount --propagation private -- bash -c '
        set -e
        root=$1; shift
        mount --bind /proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        while [ "$1" != -- ]; do
            mkdir -p "$1" "$root$1"
            mount --bind "$1" "$root$1"
            shift
        done
        shift
        cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" env -u NODE_EXTRA_CA_CERTS NUMBROOK_IN_WEB_ROOT=1 LANG=C.UTF-8 bash -c "cd \"\$1\" && shift && exec \"\$@\"" - "$PWD" "$@"
    ' - "$root" "${binds[@]}" -- "$@"
}

# The mirror the machine's own apt uses for Debian.
mirror() {
    local uri
    uri=$(grep -hoE '^URIs:.*' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' |
          grep -E '/debian/?$' | head -n1 || true)
    [ -n "$uri" ] || uri=$(grep -hoE '^deb +[^ ]+/debian/? ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | head -n1 || true)
    echo "${uri:-http://deb.debian.org/debian}"
}

make_root() {
    [ -f "$root/etc/numbrook-root" ] && return 0
    bash "$top/scripts/deps.sh" debootstrap debian-archive-keyring
    local url
    url=$(mirror)
    echo "Making the Debian 13 build root in $root from $url"
    $sudo rm -rf "$root"
    $sudo mkdir -p "$root"
    $sudo debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        "$suite" "$root" "$url"
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$url" "$suite" "$url" "$suite" |
        $sudo tee "$root/etc/apt/sources.list" >/dev/null
    echo "$suite from $url" | $sudo tee "$root/etc/numbrook-root" >/dev/null
}

# Installs what the root lacks of the packages above, and of those named.
fill_root() {
    local missing
    # shellcheck disable=SC2016
    missing=$(in_root bash -c 'for p in "$@"; do dpkg-query -W -f="\${Status}" "$p" 2>/dev/null |
        grep -q "install ok installed" || echo "$p"; done' - "${packages[@]}" "$@")
    [ -z "$missing" ] && return 0
    echo "Installing in the build root: ${missing//$'\n'/ }"
    # shellcheck disable=SC2086
    in_root env DEBIAN_FRONTEND=noninteractive bash -c \
        'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"' - $missing
}

extra=()
if [ "${1:-}" = run ] && [ "${2:-}" = --wine ]; then
    extra=("${wine_packages[@]}")
    set -- run "${@:3}"
fi
if [ "${NUMBROOK_IN_WEB_ROOT:-}" = 1 ]; then
    # Already inside: run the command as it is.
    [ "${1:-}" = run ] && { shift; exec "$@"; }
    echo /
    exit 0
fi
make_root
fill_root "${extra[@]}"
if [ "${1:-}" = run ]; then
    shift
    in_root "$@"
else
    echo "$root"
fi
