#!/usr/bin/env bash
# Makes a fresh Wine prefix and home in FOLDER for the Windows suites, or
# removes them again. Usage: wine-prefix.sh make FOLDER [SCREEN] | remove FOLDER
# SCREEN: the offscreen platform's configuration file of the suites' screen.
set -euo pipefail
folder=${2:?folder}
screen=${3:-}
export WINEPREFIX="$folder/prefix" HOME="$folder/home" WINEDEBUG=-all
# No desktop menus, and no offer to fetch Wine's Mono and Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
case "$1" in
make)
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$folder"
    mkdir -p "$HOME"
    wine wineboot --init >/dev/null 2>&1
    # Wine hands no QT_ variable of this machine to Windows programs, so the
    # suites' platform and fonts are the prefix's own environment: the
    # offscreen platform, which on Windows reads its fonts from one folder
    # rather than from the system, with the fonts the Linux suites use: the
    # Liberation fonts and the Noto fonts of the Arabic and Chinese scripts.
    mkdir -p "$folder/fonts"
    ln -s /usr/share/fonts/truetype/liberation2/*.ttf \
        /usr/share/fonts/truetype/noto/Noto{Sans,Naskh}ArabicUI-{Regular,Bold}.ttf \
        /usr/share/fonts/opentype/noto/Noto{Sans,Serif}CJK-{Regular,Bold}.ttc "$folder/fonts/"
    # The screen's file by a path without a drive, so without a colon, at
    # which Qt splits the platform's options: the suites run from drive Z:.
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d "offscreen${screen:+:configfile=$screen}" /f >/dev/null 2>&1
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "Z:${folder//\//\\}\\fonts" /f >/dev/null 2>&1
    wineserver -w
    ;;
remove)
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 make|remove FOLDER" >&2
    exit 2
    ;;
esac
