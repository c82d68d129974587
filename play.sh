#!/usr/bin/env bash
# Builds the casino and starts it: installs the Debian packages the build
# needs when any is missing (with sudo when not root), configures and builds
# into build/ what the launcher needs (the programs and their data), and runs
# the launcher in the ready installation build/casino/.
#
# Each step is skipped when nothing it depends on changed since it last
# succeeded, so an up-to-date casino starts at once: the package check when
# no package was installed or removed since, the configuring when build/ is
# configured, the build when no file of the repository is newer than the
# last build (and no package changed, which may bring other headers or
# libraries). A changed file is always built before the launcher starts.
set -euo pipefail
cd "$(dirname "$0")"

packages_stamp=build/.play-packages
built_stamp=build/.play-built
dpkg_status=/var/lib/dpkg/status

# True when the stamp exists and is newer than each file given.
newer_than() {
  local stamp=$1
  shift
  [ -e "$stamp" ] || return 1
  for f in "$@"; do
    [ -e "$f" ] && [ ! "$stamp" -nt "$f" ] && return 1
  done
  return 0
}

if ! newer_than "$packages_stamp" "$dpkg_status" tools/install_packages.sh; then
  tools/install_packages.sh play
  mkdir -p build
  touch "$packages_stamp"
fi

if ! { [ -f build/CMakeCache.txt ] && { [ -f build/Makefile ] || [ -f build/build.ninja ]; } &&
       grep -qx 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo' build/CMakeCache.txt; }; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  rm -f "$built_stamp"
fi

# Any file of the repository (not the build directories, not git's own)
# newer than the last build, a program missing or a package changed: build.
changed() {
  newer_than "$built_stamp" "$dpkg_status" || return 0
  [ -x build/casino/lobby ] && [ -e build/casino/.data-stamp ] || return 0
  [ -n "$(find . \( -path ./.git -o -path './build*' \) -prune -o -newer "$built_stamp" -print -quit)" ]
}

if changed; then
  # Stamped with the time the build began: a file changed while it ran is
  # built the next time.
  touch "$built_stamp.new"
  cmake --build build -j"$(nproc)" --target casino_play
  mv "$built_stamp.new" "$built_stamp"
fi

cd build/casino
exec ./lobby
