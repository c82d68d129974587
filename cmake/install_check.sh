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
[ -x "$prefix/games/royale-casino" ] || fail "no games/royale-casino"
[ -x "$prefix/lib/royale-casino/lobby" ] || fail "no launcher program"
for f in iddata.dat ballpick.dat royale.grf; do
  [ -f "$prefix/share/royale-casino/$f" ] || fail "no data file $f"
done
[ ! -e "$prefix/share/royale-casino/lobby" ] || fail "a program among the data files"
"$prefix/lib/royale-casino/royale-odds" "$prefix/share/royale-casino" roulette --tsv | grep -q "^roulette	straight-up	" ||
  fail "the odds book does not read the installed data"

# No display: the launcher reports that graphics cannot start and ends.
mkdir "$tmp/home"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$tmp/home" SDL_VIDEODRIVER=x11 \
  "$prefix/games/royale-casino" </dev/null >"$tmp/out1" 2>&1 || true
game="$tmp/home/.local/share/royale-casino"
[ -d "$game" ] || fail "no game directory made"
[ -f "$game/iddata.dat" ] && [ ! -L "$game/iddata.dat" ] || fail "iddata.dat is not a copy of its own"
[ -w "$game/iddata.dat" ] || fail "iddata.dat is not writable"
[ -f "$game/ballpick.dat" ] && [ ! -L "$game/ballpick.dat" ] || fail "ballpick.dat is not a copy of its own"
[ -w "$game/ballpick.dat" ] || fail "ballpick.dat is not writable"
cmp -s "$game/ballpick.dat" "$prefix/share/royale-casino/ballpick.dat" || fail "ballpick.dat is not the installation's"
[ -L "$game/royale.grf" ] || fail "royale.grf is not linked"
[ -L "$game/lobby" ] || fail "the launcher is not linked"
grep -q "errorcode" "$tmp/out1" || fail "the launcher did not run: $(cat "$tmp/out1")"

# What a game wrote stays for the next start.
printf 'played' >"$game/iddata.dat"
printf 'counted' >"$game/ballpick.dat"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" \
  SDL_VIDEODRIVER=x11 "$prefix/games/royale-casino" </dev/null >/dev/null 2>&1 || true
[ "$(cat "$game/iddata.dat")" = played ] || fail "the player's roster was replaced"
[ "$(cat "$game/ballpick.dat")" = counted ] || fail "the player's keno statistics were replaced"

# House rules of the player's own replace the link and survive the next start
# and a fresh installation over the old one; the odds book reads them there.
rm "$game/standard.cfg"
cp "$prefix/share/royale-casino/standard.cfg" "$game/standard.cfg"
printf 'mine' >>"$game/standard.cfg"
cp "$game/standard.cfg" "$tmp/own.cfg"
cmake --install "$build" --prefix "$prefix" >/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" \
  SDL_VIDEODRIVER=x11 "$prefix/games/royale-casino" </dev/null >/dev/null 2>&1 || true
[ ! -L "$game/standard.cfg" ] && cmp -s "$game/standard.cfg" "$tmp/own.cfg" ||
  fail "the player's own standard.cfg was replaced"
[ -L "$game/cards.grf" ] || fail "the other links were not renewed"
"$prefix/games/royale-odds" "$game" poker --tsv | grep -q "^poker	1 coin	" ||
  fail "the odds book does not run in the game directory"

# The evening's history through the start script: the table in the terminal,
# the chart as a picture where the player asked for it.
printf 'time,round,game,seat,name,stake,win,bank,outcome\n' >"$game/history.csv"
printf '2027-01-02 21:00:00,0,Casino Setup,1,ANN,0.00,0.00,1000.00,seated\n' >>"$game/history.csv"
printf '2027-01-02 21:01:00,1,Craps,1,ANN,10.00,10.00,1010.00,dice 3+4\n' >>"$game/history.csv"
(cd "$tmp" && HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" \
  "$prefix/games/royale-casino" --history chart.png >"$tmp/history.out" 2>&1) ||
  fail "--history failed: $(cat "$tmp/history.out")"
grep -q "^ANN .* 1,010.00 .*+10.00" "$tmp/history.out" || fail "--history printed no table: $(cat "$tmp/history.out")"
[ -s "$tmp/chart.png" ] || fail "--history wrote no picture beside the caller"
echo "install check: ok"
