#!/usr/bin/python3
"""Checks that the real programs keep the players' money whatever ends them,
and that only one program uses a roster at a time:

- two launchers on one directory: the second says the casino is already
  open and ends with status 1, touching nothing; a game started by hand
  while the launcher runs does the same;
- SIGHUP and SIGQUIT end a program by its close path (status 0), with the
  banks of the last settled round;
- the X server killed in the middle of a play: the program ends, and the
  roster holds the banks of the last settled round;
- hostile files in place of the data files (FIFOs, a directory): the
  programs start without blocking and name the file.

  durable_check.py CASINO_DIR     (the built installation directory)

Exit code 0 when every check passed, 77 (skipped) when Xvfb or xdotool is
missing, 1 otherwise.
"""
import os, shutil, signal, sys, threading, time
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from xsession import (SKIP, Checks, XSession, banks, ended, read_bytes as read, roster, scratch_copy,  # noqa: E402
                      start, until, waited)

check = Checks()
failures = check.failures


def fresh(casino, players=(("ANN", 1000.0), ("BOB", 500.0)), game=13):
    return scratch_copy(casino, "durable-check-", roster=roster(list(players), game))


def holds_lock(p, timeout=15.0):
    """Waits until the program holds its roster lock (and so has also set up
    its signal handlers, which come first); False if it ended or never did.
    A loaded machine may take seconds to start a program."""
    end = time.time() + timeout
    while time.time() < end and p.poll() is None:
        try:
            with open("/proc/locks") as f:
                if any(l.split()[1:2] == ["FLOCK"] and l.split()[4:5] == [str(p.pid)] for l in f):
                    return True
        except OSError:
            return p.poll() is None  # nothing to look at: as before, running is enough
        time.sleep(0.05)
    return False


def lock_checks(casino):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    work = fresh(casino)
    before = read(os.path.join(work, "iddata.dat"))
    first = start(work, "lobby", env=env)
    try:
        check(holds_lock(first), "the first launcher runs (title screen)")
        for program in ("lobby", "drawhand.ahp", "roulette.ahp"):
            code, out, _ = ended(start(work, program, env=env), 30)
            check(code == 1 and "already open" in out,
                  f"{program} beside the launcher says the casino is open and ends (exit {code}, {out.strip()!r})")
            check(read(os.path.join(work, "iddata.dat")) == before, f"{program} beside the launcher touched nothing")
        first.send_signal(signal.SIGQUIT)
        code, _, _ = ended(first, 10)
        check(code == 0, f"SIGQUIT ends the launcher by its close path (exit {code})")
        check(read(os.path.join(work, "iddata.dat")) == before, "the first launcher's players are intact")
        # Once it has gone, a game may open the casino.
        p = start(work, "roulette.ahp", env=env)
        check(holds_lock(p), "a game starts once the launcher has ended")
        p.send_signal(signal.SIGHUP)
        code, _, _ = ended(p, 10)
        check(code == 0, f"SIGHUP ends roulette by its close path (exit {code})")
        check(banks(read(os.path.join(work, "iddata.dat"))) == [1000, 500], "and the banks are as they were")
    finally:
        if first.poll() is None:
            first.kill()
    shutil.rmtree(work, ignore_errors=True)


def hostile_checks(casino):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # The files each program reads, of them those it reads at its start, and
    # whether the program ends without them (nothing can be played without
    # the glyph table or the table's picture) or runs on.
    for program, files, first, ends in (("drawhand.ahp", ["cards.grf", "standard.cfg", "drawhand.dat",
                                                          "trip.jhf", "litt.jhf"], 3, False),
                                        ("drawhand.ahp", ["graphics.dat"], 1, True),
                                        ("roulette.ahp", ["wheel.dat", "trip.jhf"], 1, True),
                                        ("lobby", ["royale.grf", "trip.jhf"], 2, False)):
        for kind in ("fifo", "directory"):
            work = fresh(casino, game=13 if program != "roulette.ahp" else 23)
            before = read(os.path.join(work, "iddata.dat"))
            for name in files:
                path = os.path.join(work, name)
                os.remove(path)
                os.mkfifo(path) if kind == "fifo" else os.mkdir(path)
            p = start(work, program, env=env)
            lines = []
            reader = threading.Thread(target=lambda: lines.extend(p.stderr), daemon=True)
            reader.start()
            want = [f"{name}: is not a regular file" for name in files[:first]]
            until(lambda: all(any(w in l for l in lines) for w in want), 15.0, 0.1)
            if ends:
                code = waited(p, 15)
            else:
                time.sleep(0.3)
                alive = p.poll() is None
                p.send_signal(signal.SIGTERM)
                code = waited(p, 10)
            reader.join(5)
            err = "".join(lines)
            named = all(w in err for w in want)
            if ends:
                check(code == 1 and named,
                      f"{program} with a {kind} for {', '.join(files)}: ends by itself (exit {code}), "
                      f"names them ({named})")
            else:
                check(alive and code == 0 and named,
                      f"{program} with a {kind} for {', '.join(files)}: runs, ends by SIGTERM (exit {code}), "
                      f"names them ({named})")
            check(banks(read(os.path.join(work, "iddata.dat"))) == banks(before),
                  f"{program} with a {kind}: the roster is whole")
            shutil.rmtree(work, ignore_errors=True)




def play_checks(casino):
    """A round of video poker in a real window, then a coin in and the end
    coming from outside: SIGHUP, or the X server killed."""
    for ending in ("SIGHUP", "X server killed"):
        x = XSession("1280x1024x24")
        if not x:
            check(False, "Xvfb starts")
            return
        work = fresh(casino, players=(("ANN", 1000.0),))
        p = x.start(work, "drawhand.ahp", env={"SDL_AUDIODRIVER": "dummy"})
        try:
            win = x.window_of(p, 30.0, 0.1)  # a loaded machine may take its time
            if not win:
                check(False, f"{ending}: the video poker window shows")
                continue
            time.sleep(0.5)

            def keys(*names):
                for n in names:
                    x.xdotool("windowfocus", "--sync", win)
                    x.xdotool("key", n)
                    time.sleep(0.25)

            path = os.path.join(work, "iddata.dat")
            before = read(path)
            keys("o", "p")
            time.sleep(1.5)  # the deal
            keys("1", "2", "3", "4", "5", "d")
            settled = None
            for _ in range(60):  # the win's count-up, if any
                time.sleep(0.25)
                now = read(path)
                if now != before and len(now) == 100:
                    settled = now
                    time.sleep(0.5)
                    settled = read(path)
                    break
            check(settled is not None and banks(settled)[0] <= 999 + 4000,
                  f"{ending}: a paid play writes the roster at once ({banks(settled) if settled else None})")
            if settled is None:
                continue
            keys("n", "o", "o")  # two coins in, nothing settled
            time.sleep(0.5)
            if ending == "SIGHUP":
                p.send_signal(signal.SIGHUP)
            else:
                x.xv.kill()
                x.xv.wait(5)
            code, _, err = ended(p, 10)
            after = read(path)
            if ending == "SIGHUP":
                check(code == 0, f"SIGHUP ends video poker by its close path (exit {code})")
            else:
                check(code is not None and code != 0 and "display was lost" in err,
                      f"the X server killed: the program ends, saying so (exit {code}, {err.strip()[-80:]!r})")
            check(len(after) == 100 and banks(after) == banks(settled),
                  f"{ending}: the roster holds the banks of the last settled round "
                  f"({banks(after)} against {banks(settled)})")
        finally:
            if p.poll() is None:
                p.kill()
            x.close()
            shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    casino = os.path.abspath(sys.argv[1])
    lock_checks(casino)
    hostile_checks(casino)
    if shutil.which("Xvfb") and shutil.which("xdotool"):
        play_checks(casino)
    else:
        print("skipped: the window checks need Xvfb and xdotool")
        return 1 if failures else SKIP
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
