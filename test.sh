#!/usr/bin/env bash
# Sets up a fresh machine, builds the normal and the sanitizer configurations,
# runs every test in both, then runs each fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_packages.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCASINO_SANITIZE=ON -DCASINO_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure

if [ -x tools/run_fuzzers.sh ]; then
  tools/run_fuzzers.sh
fi
