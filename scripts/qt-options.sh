# Reads how Qt for one platform is built: `source scripts/qt-options.sh KIND`
# sources scripts/qt-KIND-options.sh, which sets
#   qt_label, qt_cache_name, qt_cache_variable (the variable that moves the
#   cache), qt_packages (Debian packages the build needs), qt_toolchain (a
#   CMake toolchain file's text) and qt_toolchain_name (its name in the
#   cache), qt_options (Qt's configure options),
# and may set qt_build_root (the script of a root to build in) and define
# qt_before_configure WORK and qt_after_install PREFIX.
# Any change to the toolchain or the options makes an existing cache stale.
qt_before_configure() { :; }
qt_after_install() { :; }
qt_build_root=""
source "$(dirname "${BASH_SOURCE[0]}")/qt-$1-options.sh"

# One line that names this way of building; numbrook-complete holds it.
qt_stamp() {
    echo "options $(printf '%s\n' "$qt_toolchain" "${qt_options[@]}" | sha256sum | cut -c1-64)"
}
