#!/bin/sh
# Installs the build into a scratch prefix and starts the installed launcher
# twice for a scratch player: the first start makes the player's game
# directory, the second keeps what the player's games wrote.
# usage: install_check.sh BUILD_DIR
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
prefix="$tmp/prefix"
[ -x "$prefix/bin/royale-casino" ] || fail "no bin/royale-casino"
[ -x "$prefix/lib/royale-casino/lobby" ] || fail "no launcher program"
for f in iddata.dat royale.grf; do
  [ -f "$prefix/share/royale-casino/$f" ] || fail "no data file $f"
done
[ ! -e "$prefix/share/royale-casino/lobby" ] || fail "a program among the data files"
"$prefix/lib/royale-casino/royale-odds" "$prefix/share/royale-casino" roulette --tsv | grep -q "^roulette	straight-up	" ||
  fail "the odds book does not read the installed data"

# No display: the launcher reports that graphics cannot start and ends.
mkdir "$tmp/home"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$tmp/home" SDL_VIDEODRIVER=x11 \
  "$prefix/bin/royale-casino" </dev/null >"$tmp/out1" 2>&1 || true
game="$tmp/home/.local/share/royale-casino"
[ -d "$game" ] || fail "no game directory made"
[ -f "$game/iddata.dat" ] && [ ! -L "$game/iddata.dat" ] || fail "iddata.dat is not a copy of its own"
[ -w "$game/iddata.dat" ] || fail "iddata.dat is not writable"
[ -L "$game/royale.grf" ] || fail "royale.grf is not linked"
[ -L "$game/lobby" ] || fail "the launcher is not linked"
grep -q "errorcode" "$tmp/out1" || fail "the launcher did not run: $(cat "$tmp/out1")"

# What a game wrote stays for the next start.
printf 'played' >"$game/iddata.dat"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" \
  SDL_VIDEODRIVER=x11 "$prefix/bin/royale-casino" </dev/null >/dev/null 2>&1 || true
[ "$(cat "$game/iddata.dat")" = played ] || fail "the player's roster was replaced"
echo "install check: ok"
