# Sourced first by the scripts in this folder, as their opening: stops the
# script at the first failing command, unset variable or failing pipe, and
# sets
#   top    the repository's top folder
#   build  the ordinary build folder: $NUMBROOK_BUILD_DIR, or build/ at the top
#   cache  the user's Numbrook cache, which holds the Qt builds for other
#          platforms and the Debian 13 root
#   sudo   "sudo" when not run as root, for the commands that need root
# shellcheck shell=bash disable=SC2034
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${NUMBROOK_BUILD_DIR:-$top/build}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/numbrook"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
