#!/usr/bin/env bash
# Numbrook deployed as a school's administrator does it, under Wine, in a
# fresh prefix: silent installs with the terms accepted for every user, or
# not; the installed program's first window for a user who has never run
# it; the entry in Add/Remove Programs; an uninstall or upgrade while the
# program runs, which must stop and change nothing; and an uninstall that
# leaves no program file behind.
#
#   deploy-wine.sh msi MAKER NUMBROOK.msi EARLIER.msi   # EARLIER: a lower version of the same package
#   deploy-wine.sh nsis MAKER NUMBROOK.exe
#
# MAKER is the publisher the entry in Add/Remove Programs must name.
#
# msi: the earlier version installed without ACCEPTTERMS shows the terms;
# an upgrade while the program runs is refused; the upgrade with
# ACCEPTTERMS=yes replaces it (one entry, the new version) and opens at the
# main window; an uninstall while the program runs is refused; the
# uninstall removes everything; ACCEPTTERMS=maybe counts as not accepted.
# nsis: /ACCEPTTERMS=maybe counts as not accepted; /ACCEPTTERMS=yes opens at
# the main window; an uninstall, or an install over it, while the program
# runs is refused; the uninstall removes everything.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=$1
maker=$2
package=$(realpath "$3")
earlier=${4:+$(realpath "$4")}
screenshot=

source "$here/wine-desktop.sh"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# reg_value KEY NAME: a registry value's data, or nothing.
reg_value() {
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# keys_named PARENT NAME-VALUE: the keys below PARENT whose value
# NAME-VALUE is "Numbrook", one a line.
keys_named() {
    local key
    { wine reg query "$1" 2>/dev/null || true; } | tr -d '\r' | sed -n '/^HKEY/p' | while read -r key; do
        if [ "$(reg_value "$key" "$2")" = Numbrook ]; then echo "$key"; fi
    done
}
# The Add/Remove Programs entries of Numbrook.
entries() { keys_named "$uninstall_key" DisplayName; }
# check_entry VERSION: exactly one entry, of that version, with the maker.
check_entry() {
    local found
    found=$(entries)
    [ "$(echo "$found" | grep -c .)" = 1 ] || fail "Add/Remove Programs lists Numbrook $(echo "$found" | grep -c .) times"
    [ "$(reg_value "$found" DisplayVersion)" = "$1" ] || fail "the entry's version is not $1"
    [ "$(reg_value "$found" Publisher)" = "$maker" ] || fail "the entry's publisher is not $maker"
    entry=$found
}
agreement() { tr -d '\r' <"$folder/agree.dat"; }
check_files() {
    for file in "${numbrook_files[@]}"; do
        [ -f "$folder/$file" ] || fail "$file is not installed"
    done
}
check_removed() {
    [ ! -e "$folder" ] || fail "the uninstall left $(cd "$folder" && find . | sort | tr '\n' ' ')"
    [ -z "$(entries)" ] || fail "the Add/Remove Programs entry is left"
    [ -z "$(find "$drive" -path '*Start Menu*' -name 'Numbrook*')" ] || fail "the Start-menu entry is left"
}

# start_program: runs the installed program as a user does.
start_program() {
    (cd "$work" && exec wine 'C:\Program Files\Numbrook\numbrook.exe' >>"$work/program.log" 2>&1) &
    program=$!
}
# first_window: "terms" or "main", whichever window the program opens with.
first_window() {
    for _ in $(seq 1 120); do
        if xdotool search --onlyvisible --name '^License$' >/dev/null 2>&1; then
            echo terms; return
        elif xdotool search --onlyvisible --name '^Numbrook' >/dev/null 2>&1; then
            echo main; return
        fi
        sleep 0.5
    done
    fail "the program opened no window"
}
# close_program: closes the program's window as a user does; it ends.
close_program() {
    local id
    id=$(xdotool search --onlyvisible --name '^(License|Numbrook.*)$' | head -n1)
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    keys alt+F4
    expect_ended "$program" "closing the window"
}
# run_program EXPECTED: starts the program, checks its first window, closes it.
run_program() {
    start_program
    [ "$(first_window)" = "$1" ] || fail "the first window is not the $1 window"
    close_program
}
# Still in place after a refused uninstall or upgrade: the same files, the
# same entry, the same agreement.
check_unchanged() {
    check_files
    [ "$(cd "$folder" && find . -type f | sort)" = "$1" ] || fail "$2 changed the installed files"
    check_entry "$3"
    [ "$(agreement)" = "$4" ] || fail "$2 changed agree.dat"
}

msi() { wine msiexec "$@" >/dev/null 2>&1; }

case "$kind" in
msi)
    [ -n "$earlier" ] || fail "no earlier package given"
    msi /i "$earlier" /qn && step "earlier version installed without ACCEPTTERMS" || fail "the earlier version did not install"
    check_files
    [ "$(agreement)" = no ] || fail "agree.dat does not hold \"no\" without ACCEPTTERMS"
    earlier_version=$(reg_value "$(entries)" DisplayVersion)
    check_entry "$earlier_version"
    [ -n "$(find "$drive" -path '*Start Menu*' -name 'Numbrook.lnk')" ] || fail "no Start-menu shortcut"
    run_program terms
    step "agree.dat holds \"no\"; one entry, version $earlier_version; Start-menu shortcut; first start: the terms"

    listing=$(cd "$folder" && find . -type f | sort)
    start_program
    first_window >/dev/null
    if msi /i "$package" /qn ACCEPTTERMS=yes; then fail "the upgrade went on while the program ran"; fi
    check_unchanged "$listing" "an upgrade while the program ran" "$earlier_version" no
    if msi /x "$earlier" /qn; then fail "the uninstall went on while the program ran"; fi
    check_unchanged "$listing" "an uninstall while the program ran" "$earlier_version" no
    close_program
    step "upgrade and uninstall refused while the program ran; nothing changed"

    msi /i "$package" /qn ACCEPTTERMS=yes || fail "the upgrade did not install"
    check_files
    version=$(msiinfo export "$package" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
    check_entry "$version"
    [ "$version" != "$earlier_version" ] || fail "the earlier package has the same version"
    [ "$(agreement)" = yes ] || fail "agree.dat does not hold \"yes\" after ACCEPTTERMS=yes"
    # The icon Add/Remove Programs shows for an installed package. With the
    # machine busy, the product's record was once read without it right after
    # msiexec had returned: it is looked for again for up to 20 s.
    for _ in $(seq 1 40); do
        icon=$(reg_value "$(keys_named 'HKCR\Installer\Products' ProductName)" ProductIcon)
        [ -n "$icon" ] && break
        sleep 0.5
    done
    [ -n "$icon" ] && [ -f "$drive/$(echo "${icon#?:\\}" | tr '\\' '/')" ] || fail "the entry has no icon (ProductIcon: $icon)"
    run_program main
    step "upgraded to $version with ACCEPTTERMS=yes: one entry, with its icon; agree.dat holds \"yes\"; first start: the main window"

    msi /x "$package" /qn || fail "the uninstall failed"
    check_removed
    step "uninstalled: no program file, no entry, no shortcut left"

    msi /i "$package" /qn ACCEPTTERMS=maybe || fail "the install with ACCEPTTERMS=maybe failed"
    [ "$(agreement)" = no ] || fail "ACCEPTTERMS=maybe accepted the terms"
    run_program terms
    msi /x "$package" /qn || fail "the uninstall failed"
    check_removed
    step "ACCEPTTERMS=maybe: agree.dat holds \"no\"; first start: the terms; uninstalled"
    ;;
nsis)
    # The uninstaller hands over to a copy of itself in a temporary folder
    # and returns at once: wait for that copy to end.
    settle() {
        for _ in $(seq 1 120); do
            pgrep -f '~nsu[^ ]*\.tmp' >/dev/null || { sleep 1; return; }
            sleep 0.5
        done
        fail "the installer did not finish"
    }
    nsis() { wine "$@" >/dev/null 2>&1 || true; settle; }
    version=$(basename "$package" | sed -n 's/^numbrook-\(.*\)-win64\.exe$/\1/p')

    nsis "$package" /S /ACCEPTTERMS=maybe
    check_files
    [ "$(agreement)" = no ] || fail "/ACCEPTTERMS=maybe accepted the terms"
    run_program terms
    step "/ACCEPTTERMS=maybe: agree.dat holds \"no\"; first start: the terms"

    nsis "$package" /S /ACCEPTTERMS=yes
    check_files
    check_entry "$version"
    [ -n "$(reg_value "$entry" DisplayIcon)" ] || fail "the entry has no icon"
    [ "$(agreement)" = yes ] || fail "agree.dat does not hold \"yes\" after /ACCEPTTERMS=yes"
    run_program main
    step "installed again with /ACCEPTTERMS=yes: one entry, version $version, with its icon; agree.dat holds \"yes\"; first start: the main window"

    listing=$(cd "$folder" && find . -type f | sort)
    start_program
    first_window >/dev/null
    nsis 'C:\Program Files\Numbrook\Uninstall.exe' /S
    check_unchanged "$listing" "an uninstall while the program ran" "$version" yes
    nsis "$package" /S /ACCEPTTERMS=yes
    check_unchanged "$listing" "an install over it while the program ran" "$version" yes
    close_program
    step "uninstall and install over it refused while the program ran; nothing changed"

    nsis 'C:\Program Files\Numbrook\Uninstall.exe' /S
    check_removed
    step "uninstalled: no program file, no entry, no shortcut left"
    ;;
*)
    fail "usage: $0 msi MAKER NUMBROOK.msi EARLIER.msi | nsis MAKER NUMBROOK.exe"
    ;;
esac
echo "all checks passed"
