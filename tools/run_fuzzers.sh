#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/ with clang under the address and
# undefined-behaviour sanitizers and runs each for a bounded time. Exits
# non-zero when a target finds a crash (the input is kept under
# build-fuzz/fuzz-out/<target>/) or does not build.
#
#   tools/run_fuzzers.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-20}}
build=${FUZZ_BUILD_DIR:-build-fuzz}
# Absolute paths: the targets of the file readers work in a scratch
# directory of their own.
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
cc=${FUZZ_CC:-clang-14}
cxx=${FUZZ_CXX:-clang++-14}
jobs=$(nproc)

targets=()
for src in fuzz/*.cpp; do
  [ -e "$src" ] || continue
  targets+=("$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "run_fuzzers: no fuzz targets" >&2
  exit 0
fi

# The library is compiled with coverage feedback too, or the fuzzer would be
# blind to the code it is meant to explore.
CC=$cc CXX=$cxx cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCASINO_FUZZ=ON -DCASINO_SANITIZE=ON -DCASINO_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The targets run side by side, as many at once as there are cores.
run_one() {
  local t=$1 out="$build/fuzz-out/$1" corpus="$build/fuzz-corpus/$1"
  mkdir -p "$out" "$corpus"
  # A seed corpus checked in beside the target is read but never written.
  local seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("$PWD/fuzz/corpus/$t")
  if "$build/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$out/" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$out/log.txt" 2>&1; then
    touch "$out/passed"
  fi
}
for t in "${targets[@]}"; do rm -f "$build/fuzz-out/$t/passed"; done
running=0
for t in "${targets[@]}"; do
  echo "== $t for ${seconds}s"
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
failed=()
for t in "${targets[@]}"; do
  out="$build/fuzz-out/$t"
  if [ -e "$out/passed" ]; then
    echo "$t:"
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$out/log.txt" | sed "s/^/  /" || true
  else
    echo "run_fuzzers: $t FAILED; see $out/log.txt" >&2
    tail -n 40 "$out/log.txt" >&2
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "run_fuzzers: failures in ${failed[*]}" >&2
  exit 1
fi
echo "run_fuzzers: all ${#targets[@]} targets ran ${seconds}s without a crash"
