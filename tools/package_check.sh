#!/usr/bin/env bash
# The Debian package as a player gets it: built by CPack from BUILD_DIR,
# validated (desktop entry, AppStream metainfo, lintian), installed with dpkg
# (apt-get fetching its dependencies), started through its menu entry's Exec
# under a private X server for a scratch player (the title screen must show),
# and removed again, leaving nothing behind under /usr. Needs root.
#   usage: tools/package_check.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
fail() { echo "package check: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "package check: skipped (needs root)"; exit 0; }

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  dpkg --purge royale-casino >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

(cd "$build" && rm -f royale-casino_*.deb && cpack -G DEB >"$tmp/cpack" 2>&1) || fail "cpack: $(cat "$tmp/cpack")"
deb=$(ls "$build"/royale-casino_*.deb)

desktop-file-validate "$here/../desktop/royale-casino.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$here/../desktop/"*.metainfo.xml >/dev/null || fail "metainfo"
lintian --fail-on error "$deb" >"$tmp/lintian" 2>&1 ||
  fail "lintian: $(cat "$tmp/lintian")"

find /usr -xdev 2>/dev/null | sort >"$tmp/before"
if ! dpkg -i "$deb" >"$tmp/dpkg" 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -f -y >>"$tmp/dpkg" 2>&1 || fail "install: $(cat "$tmp/dpkg")"
fi
dpkg -s royale-casino | grep -q '^Status: install ok installed' || fail "not installed"
for f in /usr/games/royale-casino /usr/games/royale-odds /usr/lib/royale-casino/lobby \
         /usr/share/applications/royale-casino.desktop /usr/share/icons/hicolor/256x256/apps/royale-casino.png \
         /usr/share/man/man6/royale-casino.6.gz /usr/share/doc/royale-casino/copyright; do
  [ -e "$f" ] || fail "$f is missing"
done
/usr/games/royale-odds /usr/share/royale-casino roulette --tsv | grep -q '^roulette	' || fail "the odds book"

# The menu entry's command, for a scratch player on a private X server.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/royale-casino.desktop)
display=""
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
mkdir "$tmp/home"
(cd "$tmp" && env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$tmp/home" DISPLAY="$display" \
   SDL_AUDIODRIVER=dummy sh -c "exec $exec_line" >"$tmp/game.log" 2>&1) &
game_pid=$!
/usr/bin/python3 - "$display" <<'PY' || fail "the title screen did not show: $(cat "$tmp/game.log")"
import sys, time
from PIL import ImageGrab
display = sys.argv[1]
# The title screen is mostly the EGA blue (0, 0, 170) of its background.
for _ in range(60):
    time.sleep(0.25)
    try:
        img = ImageGrab.grab(xdisplay=display).convert("RGB")
    except Exception:
        continue
    colours = img.getcolors(1 << 20) or []
    blue = sum(n for n, c in colours if c == (0, 0, 170))
    if blue > img.width * img.height // 4:
        sys.exit(0)
sys.exit(1)
PY
kill -TERM "$game_pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
[ -f "$tmp/home/.local/share/royale-casino/iddata.dat" ] || fail "no game directory for the player"

dpkg --purge royale-casino >/dev/null || fail "removal"
find /usr -xdev 2>/dev/null | sort >"$tmp/after"
left=$(comm -13 "$tmp/before" "$tmp/after")
[ -z "$left" ] || fail "left behind after removal: $left"
echo "package check: ok"
