#!/usr/bin/python3
"""Times how soon the programs show their first screen, under Xvfb, by hand
(not a test: the figures depend on the machine and what else it runs):

  measure_start.py BUILD [BUILD...] [--runs N] [--only PROGRAM,...] [--play REPO]

- every program of the installation BUILD/casino (the launcher and each
  game, the games with a roster of two players and the game that asks on the
  text screen chosen in the roster): from starting it until its first screen
  is on the display, best and median over N runs (default 15);
- with --play REPO: `REPO/play.sh` with its build up to date, from starting it
  until the launcher's title screen is on the display (N runs; the launcher
  is ended at its title screen each time).

With more than one BUILD the runs of the builds take turns, so that what
else the machine does weighs on each alike (a before-and-after comparison).
The audio driver is the environment's (SDL_AUDIODRIVER=dummy on a machine
without sound). The screen is watched as tools/measure_idle.py does (five thin lines across
the black root, one X connection polled every half millisecond). Needs
Debian's xvfb, a C compiler and libx11-dev.
"""
import os, shutil, signal, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import roster, scratch_copy  # noqa: E402
from measure_idle import first_frame as watch_first_frame, watched_display  # noqa: E402

# Each program with the roster game that lets it start without a question on
# the text screen (0: none needed).
PROGRAMS = [("lobby", 0), ("drawhand.ahp", 0), ("ballpick.ahp", 0), ("roulette.ahp", 0), ("craps.ahp", 0),
            ("cardshoe.ahp", 0), ("cardroom.ahp", 0), ("slots.ahp", 41), ("baccarat.ahp", 21)]


def two_player_roster(game):
    """A 100-byte roster: two players with $1,000 each, sound on, `game` chosen."""
    return roster([("ANN", 1000.0), ("BOB", 1000.0)], game, sound=1)


def first_frame(cmd, cwd, x, watcher, timeout=20):
    """Milliseconds from starting cmd to the first lit pixel; the process
    group is ended afterwards. None when nothing was shown."""
    env = x.env()
    p, ms = watch_first_frame(watcher, env, lambda: subprocess.Popen(
        cmd, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True), timeout)
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    p.wait()
    return ms


def summary(name, times):
    t = sorted(times)
    return f"{name:14s} best {t[0]:6.1f} ms  median {t[len(t) // 2]:6.1f} ms  worst {t[-1]:6.1f} ms  ({len(t)} runs)"


def main(argv):
    args = argv[1:]
    if not args or args[0].startswith("-"):
        print(__doc__)
        return 2
    builds = []
    while args and not args[0].startswith("-"):
        builds.append(os.path.abspath(args.pop(0)))
    rest = args
    runs, only, repo = 15, None, None
    while rest:
        if rest[0] == "--runs":
            runs, rest = int(rest[1]), rest[2:]
        elif rest[0] == "--only":
            only, rest = rest[1].split(","), rest[2:]
        elif rest[0] == "--play":
            repo, rest = os.path.abspath(rest[1]), rest[2:]
        else:
            print("unknown option:", rest[0])
            return 2
    ready = watched_display("measure_start")
    if isinstance(ready, int):
        return ready
    tmp, watcher, x = ready
    try:
        for prog, game in PROGRAMS:
            if only and prog not in only:
                continue
            times = {b: [] for b in builds}
            for _ in range(runs):
                for build in builds:
                    src = os.path.join(build, "casino")
                    work = scratch_copy(src, "run-", roster=two_player_roster(game) if prog != "lobby" else None,
                                        dir=tmp)
                    ms = first_frame([os.path.join(work, prog)], work, x, watcher)
                    shutil.rmtree(work, ignore_errors=True)
                    if ms is None:
                        print(f"{prog} ({build}): nothing shown")
                        return 1
                    times[build].append(ms)
            for build in builds:
                print(summary(prog, times[build]) + (f"  {build}" if len(builds) > 1 else ""), flush=True)
        if repo:
            times = []
            for _ in range(runs):
                ms = first_frame([os.path.join(repo, "play.sh")], repo, x, watcher, timeout=600)
                if ms is None:
                    print("play.sh: nothing shown")
                    return 1
                times.append(ms)
            print(summary("play.sh", times), flush=True)
        return 0
    finally:
        x.close()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
