# Installs the Debian packages that are missing. Sourced by play.sh, test.sh and .ci/run.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libegl1 libgl1-mesa-dri
    libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libimgui-dev
    libsqlite3-dev libssl-dev libcurl4-openssl-dev libzip-dev libzstd-dev
    librsvg2-bin libstb-dev sox ca-certificates
    libgtest-dev libgmock-dev
)
# Node.js from elsewhere brings its own npm, and then conflicts with Debian's.
command -v npm >/dev/null || BUILD_PACKAGES+=(npm)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
