# Sourced by ./run and ./test: installs what is missing and configures a build folder.
# Usage: prepare <preset> <build folder>

missing_packages() {
    grep -v '^#' "$ROOT/packages.txt" | while read -r package; do
        [ -n "$package" ] || continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
    done
}

install_packages() {
    local missing
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Install the equivalents of these Debian 12 packages, then run again:" >&2
        grep -v '^#' "$ROOT/packages.txt" | tr '\n' ' ' >&2
        echo >&2
        return 1
    fi
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0
    echo "Installing: $(echo $missing)"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

prepare() {
    local preset=$1 folder=$2
    install_packages
    if [ ! -f "$ROOT/$folder/build.ninja" ]; then
        cmake --preset "$preset" -S "$ROOT" >/dev/null
    fi
}
