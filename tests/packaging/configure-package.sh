#!/usr/bin/env bash
# Configures a Debian package unpacked into ROOT, as dpkg does after it
# unpacks one: runs the package's postinst, which runs its config script
# with its templates first, with ANSWER preseeded to the question whether
# the terms are accepted for every user, or no answer at all. ANSWER is a
# debconf-set-selections line's type and value, such as "boolean true". As
# for any install into another root (DPKG_ROOT), the scripts write under ROOT
# and debconf keeps its database there; the machine's own stays untouched.
# Usage: configure-package.sh DEB ROOT [ANSWER]
set -euo pipefail
deb=$(realpath "$1")
root=$(realpath "$2")
answer=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/numbrook-debconf.XXXXXX")
trap 'rm -rf "$work"' EXIT

# dpkg keeps a package's scripts as PACKAGE.SCRIPT; debconf finds the
# templates and the config script beside the postinst by those names.
package=$(dpkg-deb --field "$deb" Package)
dpkg-deb --control "$deb" "$work/control"
mkdir "$work/info"
for script in config templates postinst; do
    cp "$work/control/$script" "$work/info/$package.$script"
done
mkdir -p "$root/etc" "$root/var/cache/debconf"
cat >"$root/etc/debconf.conf" <<CONF
Config: config
Templates: templates

Name: config
Driver: File
Filename: /var/cache/debconf/config.dat

Name: templates
Driver: File
Filename: /var/cache/debconf/templates.dat
CONF
export DEBIAN_FRONTEND=noninteractive DPKG_ROOT="$root"
if [ -n "$answer" ]; then
    echo "$package numbrook/accept-terms $answer" | debconf-set-selections
fi
"$work/info/$package.postinst" configure ""
