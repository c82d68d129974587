#!/usr/bin/python3
"""The real programs against every end a round can meet, under a private X
server: a round is played to its commit (the journal notes it), then ended by

  close        the window's close button (WM_DELETE_WINDOW): the reference
  sigkill      SIGKILL at a random moment after the commit
  windowkill   xdotool windowkill (the display connection cut)
  xkill        the X server killed
  before       SIGKILL before the commit (coins or chips down, nothing shown)

and the game is then started again by hand, which finishes what the journal
holds. Every end after the commit must leave the banks a close at that moment
leaves (the same deal: the same seed, CASINO_SEED, and the same keys); an end
before it the banks the players had. Then a finishing is killed again and
again at random moments, and the start after it must pay the round once.

  journal_check.py CASINO_DIR [--kills N] [--seeds N] [--games 13,22,...] [--jobs N]

By hand: the defaults (20 kills per game, 4 seeds, every game). CI runs a
few (--kills 2 --seeds 1 --games 13,22). Exit 0 when every check passed, 77
when Xvfb or xdotool is missing, 1 otherwise.
"""
import argparse, os, random, shutil, signal, subprocess, sys, threading, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (SKIP, Checks, XSession, again_if_no_display, ended, read_bytes as read, real48,  # noqa: E402
                      roster as roster_of, scratch_copy, send_delete, start, stop, until)

# game number: (program, keys to the commit, keys before them that commit nothing)
# A key is an xdotool key name; ("click", x, y) clicks at 640x350 coordinates.
GAMES = {
    11: ("cardshoe.ahp", ["o", "o"], ["p"]),
    12: ("ballpick.ahp", ["Return", "o", "o"], ["p"]),
    13: ("drawhand.ahp", ["o", "o"], ["p"]),
    21: ("baccarat.ahp", ["1", "p", "q"], ["d"]),
    22: ("craps.ahp", ["1", "p", "q"], ["s"]),
    23: ("roulette.ahp", ["1", ("click", 410, 178), "q"], ["s"]),
    31: ("cardshoe.ahp", ["1", "1", "0", "Return"], ["d"]),
    32: ("cardroom.ahp", ["1", "1", "0", "Return"], ["d"]),
    33: ("cardroom.ahp", ["1", "1", "0", "Return"], ["d"]),
    41: ("slots.ahp", ["o", "o"], ["p"]),
    42: ("slots.ahp", ["o", "o"], ["p"]),
    43: ("slots.ahp", ["o", "o"], ["p"]),
}

lock = threading.Lock()
check = Checks()
failures = check.failures
counts = {}


def money(data):
    """Each seat's bank and bet, or None for no whole roster."""
    if len(data) != 100:
        return None
    return [(real48(data[48 + 6 * k:54 + 6 * k]), real48(data[72 + 6 * k:78 + 6 * k])) for k in range(data[0])]


def committed(journal):
    """Whether the journal notes a round committed (and not yet settled)."""
    at, open_ = 152, False
    while at + 11 <= len(journal):
        n = int.from_bytes(journal[at + 5:at + 7], "little")
        if journal[at] == 7 and n >= 1:
            if journal[at + 7] == 1:
                open_ = True
            elif journal[at + 7] == 2:
                open_ = False
        at += 11 + n
    return open_


def fresh(casino, game):
    return scratch_copy(casino, "journal-check-", roster=roster_of([("ANN", 1000.0), ("BOB", 500.0)], game),
                        leave=("iddata.jnl", "iddata.jnl.bad", "history.csv"))


def play(casino, game, seed, end, delay):
    """One round to its commit (or to just before it), ended by `end`.
    Returns (work dir, what went wrong or None)."""
    program, to_commit, commit = GAMES[game]
    work = fresh(casino, game)
    x = XSession("1024x768x24")
    if not x:
        return work, "Xvfb did not start"
    p = x.start(work, program, env={"SDL_AUDIODRIVER": "dummy", "CASINO_SEED": str(seed)})
    try:
        win = x.window_of(p)
        if not win:
            code, out, err = ended(p, 5)
            return work, f"no window (exit {code}; {(out + err).strip()[-300:]!r})"
        time.sleep(0.6)
        x.xdotool("windowfocus", "--sync", win)

        def press(k):
            if isinstance(k, tuple):
                g = dict(l.split("=") for l in x.xdotool("getwindowgeometry", "--shell", win).split() if "=" in l)
                ww, hh = int(g["WIDTH"]), int(g["HEIGHT"])
                cw, ch = (ww, ww * 3 / 4) if ww * 3 / 4 <= hh else (hh * 4 / 3, hh)
                cx = int((ww - cw) / 2 + (k[1] + 0.5) * cw / 640)
                cy = int((hh - ch) / 2 + (k[2] + 0.5) * ch / 350)
                x.xdotool("mousemove", "--window", win, cx, cy, "click", "1")
            else:
                x.xdotool("key", k)
            time.sleep(0.3)

        for k in to_commit:
            press(k)
        jnl = os.path.join(work, "iddata.jnl")
        if end != "before":
            for k in commit:
                press(k)
            if not until(lambda: committed(read(jnl)), 2.0, 0.02):
                return work, "the journal never noted the commit"
        time.sleep(delay)
        if end == "close":
            send_delete(x.display, win)
        elif end in ("sigkill", "before"):
            p.kill()
        elif end == "windowkill":
            x.xdotool("windowkill", win)
        elif end == "xkill":
            x.xv.kill()
        code, _, err = ended(p, 20)
        if code is None:
            return work, "the program did not end"
        if end == "close" and code != 0:
            return work, f"the close ended with {code}: {err.strip()[-200:]}"
        # After windowkill or xkill the lost display hands the play to a copy
        # without a window; should it not have run, the next start finishes it.
        return work, None
    finally:
        stop(p)
        x.close()


def play_again_if_no_display(casino, game, seed, end, delay):
    """play(), once more with a fresh X server when the program could not
    reach the one started for it."""
    def retried(work):
        shutil.rmtree(work, ignore_errors=True)
        with lock:
            counts[("x server", "retried")] = counts.get(("x server", "retried"), 0) + 1

    return again_if_no_display(lambda: play(casino, game, seed, end, delay), retried)


def next_start(work, program):
    """The game started again by hand (no display needed): it finishes the
    round first and says so; then SIGTERM ends it by its close path."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("CASINO_SEED", None)
    p = start(work, program, env=env)
    # The finishing comes first, before the game's own journal begins.
    old = read(os.path.join(work, "iddata.jnl"))[:152]

    def begun():
        now = read(os.path.join(work, "iddata.jnl"))[:152]
        return (now and now != old) or p.poll() is not None

    until(begun, 4.0, 0.02)
    time.sleep(0.3)
    p.send_signal(signal.SIGTERM)
    code, out, err = ended(p, 20)
    return code, out, err


def one_game(casino, game, seeds, kills, rng):
    program = GAMES[game][0]
    for s in range(seeds):
        seed = 1000 + 17 * game + s
        work, why = play(casino, game, seed, "close", 0.2)
        closed = not os.path.exists(os.path.join(work, "iddata.jnl"))
        # The reference goes through the same start after it as every other end.
        next_start(work, program)
        reference = read(os.path.join(work, "iddata.dat"))
        check(why is None and closed,
              f"{game} seed {seed}: a close after the commit finishes the round ({why}), {money(reference)}")
        shutil.rmtree(work, ignore_errors=True)
        if why:
            continue
        # Before the commit: what a start after the players' first roster gives.
        work = fresh(casino, game)
        next_start(work, program)
        before_round = read(os.path.join(work, "iddata.dat"))
        shutil.rmtree(work, ignore_errors=True)
        ends = ["sigkill"] * kills + ["windowkill", "xkill", "before"]
        for end in ends:
            delay = rng.uniform(0, 2.5) if end == "sigkill" else 0.2
            work, why = play_again_if_no_display(casino, game, seed, end, delay)
            if why:
                check(False, f"{game} seed {seed} {end}: {why}")
                shutil.rmtree(work, ignore_errors=True)
                continue
            code, out, err = next_start(work, program)
            after = read(os.path.join(work, "iddata.dat"))
            want = before_round if end == "before" else reference
            same = money(after) == money(want)
            left = os.path.exists(os.path.join(work, "iddata.jnl"))
            line = out.strip().splitlines()[0] if out.strip() else ""
            with lock:
                counts[(game, end)] = counts.get((game, end), 0) + (1 if same and not left else 0)
            check(same and not left and code == 0,
                  f"{game} seed {seed} {end} after {delay:.2f} s: next start (exit {code}) "
                  f"{money(after)} against {money(want)}; {line!r}")
            if end == "sigkill" and same and not left:
                pass
            shutil.rmtree(work, ignore_errors=True)
        # A kill during the finishing itself, again and again: paid once.
        work, why = play(casino, game, seed, "sigkill", 0.3)
        if why:
            check(False, f"{game} seed {seed}: kill for the finishing check: {why}")
            continue
        journal, before = read(os.path.join(work, "iddata.jnl")), read(os.path.join(work, "iddata.dat"))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        killed_at = []
        for _ in range(kills):
            if not os.path.exists(os.path.join(work, "iddata.jnl")):
                break
            p = start(work, program, ["--finish-round"], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            t = rng.uniform(0, 0.015)
            time.sleep(t)
            p.kill()
            p.wait()
            killed_at.append(round(t * 1000, 1))
        code, out, _ = next_start(work, program)
        after = read(os.path.join(work, "iddata.dat"))
        check(money(after) == money(reference) and journal and before,
              f"{game} seed {seed}: the finishing killed at {killed_at} ms, then a start: "
              f"{money(after)} against {money(reference)}")
        shutil.rmtree(work, ignore_errors=True)


def launcher_check(casino):
    """The launcher starts draw poker, whose process is killed after the deal:
    back at the index, the launcher finishes the round and says so."""
    work = fresh(casino, 13)
    os.remove(os.path.join(work, "iddata.dat"))
    x = XSession("1024x768x24")
    if not x:
        check(False, "Xvfb starts")
        return
    p = x.start(work, "lobby", env={"SDL_AUDIODRIVER": "dummy", "CASINO_SEED": "77"})
    try:
        def keys(*names):
            for n in names:
                x.xdotool("key", n)
                time.sleep(0.35)

        if not x.window_of(p, 15.0, focus=True):
            check(False, "the launcher shows its window")
            return
        time.sleep(0.5)
        keys("space", "A", "N", "N", "Return", "Return", "c", "c")
        time.sleep(0.5)
        keys("c")
        kids = until(lambda: subprocess.run(["pgrep", "-P", str(p.pid)], capture_output=True,
                                            text=True).stdout.split(), 7.0, 0.05)
        game = int(kids[0]) if kids else None
        if not game or not x.window_of(game, 15.0, focus=True):
            check(False, "the launcher starts draw poker")
            return
        time.sleep(0.6)
        keys("o", "o", "p")
        until(lambda: committed(read(os.path.join(work, "iddata.jnl"))), 2.0, 0.02)
        time.sleep(0.5)
        os.kill(game, signal.SIGKILL)
        time.sleep(1.5)
        p.send_signal(signal.SIGTERM)
        code, _, err = ended(p, 20)
        after = money(read(os.path.join(work, "iddata.dat")))
        said = [l for l in err.splitlines() if "cut short has been finished" in l]
        check(code == 0 and said and not os.path.exists(os.path.join(work, "iddata.jnl")) and after,
              f"the launcher, back from a killed draw poker, finished the round: {said} {after} (exit {code})")
    finally:
        stop(p)
        x.close()
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("casino")
    ap.add_argument("--kills", type=int, default=20)
    ap.add_argument("--seeds", type=int, default=1)
    ap.add_argument("--games", default=",".join(str(g) for g in GAMES))
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    if not (shutil.which("Xvfb") and shutil.which("xdotool")):
        print("skipped: needs Xvfb and xdotool")
        return SKIP
    casino = os.path.abspath(a.casino)
    games = [int(g) for g in a.games.split(",")]
    rng = random.Random(23)
    pending = list(games)
    threads = []

    def worker():
        while True:
            with lock:
                if not pending:
                    return
                g = pending.pop(0)
            one_game(casino, g, a.seeds, a.kills, random.Random(rng.random()))

    for _ in range(min(a.jobs, len(games))):
        t = threading.Thread(target=worker)
        t.start()
        threads.append(t)
    for t in threads:
        t.join()
    launcher_check(casino)
    for (game, end), n in sorted(counts.items(), key=str):
        print(f"game {game} {end}: {n} finished as closed")
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
