#!/usr/bin/env bash
# Installs the Debian packages that are missing, using sudo when not root.
#   tools/install_packages.sh play   what building and playing needs
#   tools/install_packages.sh        that and what the tests, the real-window
#                                    checks and the fuzzers need
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev googletest
          libbenchmark-dev hershey-fonts-data console-data)
if [ "${1:-all}" != play ]; then
  packages+=(xvfb xdotool python3 python3-pil clang-14 clang-tidy-14 libfuzzer-14-dev libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
