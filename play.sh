#!/usr/bin/env bash
# Builds the casino and starts it: installs the Debian packages the build
# needs when any is missing (with sudo when not root), configures and builds
# into build/, and runs the launcher in the ready installation build/casino/.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh play

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

cd build/casino
exec ./lobby
