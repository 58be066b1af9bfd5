#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target tarnwick)
exec "$root/build/release/bin/tarnwick" "$@"
