#!/usr/bin/env bash
# Installs what is missing, builds the tests with the sanitizers and runs them. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}"
cmake --preset check --log-level=WARNING
cmake --build --preset check --target tests
ctest --preset check --parallel "$(nproc)" "$@"
