#!/usr/bin/env bash
# Checks the naming style (.clang-tidy) of common/, lobby/, games/ and
# platform/ with clang-tidy, one process per source file on every core.
#   tools/tidy_check.sh [BUILD_DIR]   (default: build; configured and built,
#                                      so that compile_commands.json and the
#                                      generated headers are there)
# Prints each finding once (a header is seen from many files) and exits 1 when
# there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tidy=${CLANG_TIDY:-clang-tidy-14}
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
  echo "tidy_check: $db is missing: configure and build $build first" >&2
  exit 2
fi
command -v "$tidy" >/dev/null || { echo "tidy_check: $tidy is not installed" >&2; exit 2; }

root=$(pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$db" "$root" > "$out/files" <<'PY'
import json, os, sys
db, root = sys.argv[1], sys.argv[2]
dirs = tuple(os.path.join(root, d) + os.sep for d in ("common", "lobby", "games", "platform"))
seen = set()
for entry in json.load(open(db)):
    f = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if f.startswith(dirs) and f not in seen:
        seen.add(f)
        print(f)
PY
count=$(wc -l < "$out/files")
[ "$count" -gt 0 ] || { echo "tidy_check: no sources of common/ lobby/ games/ platform/ in $db" >&2; exit 2; }

# Each file's diagnostics go to a file of their own, so that parallel runs do
# not interleave their lines.
status=0
xargs -P"$(nproc)" -I{} sh -c '"$0" -p "$1" --quiet "$2" > "$3/$(echo "$2" | tr / _).log" 2>&1' \
  "$tidy" "$build" {} "$out" < "$out/files" || status=$?

findings=$(cat "$out"/*.log | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sed "s#^$root/##" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy_check: $(echo "$findings" | wc -l) finding(s) in $count files" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$out"/*.log >&2
  echo "tidy_check: clang-tidy failed" >&2
  exit 1
fi
echo "tidy_check: $count files, naming clean"
