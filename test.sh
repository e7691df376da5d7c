#!/usr/bin/env bash
# Builds the whole suite and runs every test. Installs the Debian packages the build
# needs when they are missing (apt-get, with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
kvp_install_packages
kvp_configure_and_build
cd build
QT_QPA_PLATFORM=offscreen LC_ALL=C ctest --output-on-failure -j "$(nproc)" --timeout 600
