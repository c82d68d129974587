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
import os, shutil, signal, subprocess, sys, tempfile, threading, time
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from xvfb import start_xvfb  # noqa: E402

SKIP = 77
failures = []


def check(ok, what):
    print(("ok:   " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def real48(b):
    e = b[0]
    if e == 0:
        return 0.0
    field = int.from_bytes(b[1:6], "little")
    v = (1 + (field & ((1 << 39) - 1)) / 2 ** 39) * 2.0 ** (e - 129)
    return -v if field >> 39 else v


def encode48(v):
    if v == 0:
        return bytes(6)
    import math
    m, k = math.frexp(abs(v))
    f = round((2 * m - 1) * 2 ** 39)
    return bytes([k + 128]) + (f | ((1 << 39) if v < 0 else 0)).to_bytes(5, "little")


def roster(players, game):
    b = bytearray(100)
    b[0], b[1], b[2], b[3] = len(players), game, 0, 1
    pos = {1: [3], 2: [2, 3], 3: [1, 2, 3], 4: [1, 2, 3, 4]}[len(players)]
    for k, (name, bank) in enumerate(players):
        b[4 + 11 * k] = len(name)
        b[5 + 11 * k:5 + 11 * k + len(name)] = name.encode()
        b[48 + 6 * k:54 + 6 * k] = encode48(bank)
        b[96 + k] = pos[k]
    return bytes(b)


def banks(data):
    return [real48(data[48 + 6 * k:54 + 6 * k]) for k in range(data[0])] if len(data) == 100 else None


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return b""


def fresh(casino, players=(("ANN", 1000.0), ("BOB", 500.0)), game=13):
    work = tempfile.mkdtemp(prefix="durable-check-")
    for name in os.listdir(casino):
        src = os.path.join(casino, name)
        if os.path.isfile(src) and not name.startswith("."):
            shutil.copy2(src, os.path.join(work, name))
    with open(os.path.join(work, "iddata.dat"), "wb") as f:
        f.write(roster(list(players), game))
    return work


def start(work, program, env):
    return subprocess.Popen(["./" + program], cwd=work, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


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


def ended(p, timeout):
    try:
        out, err = p.communicate(timeout=timeout)
        return p.returncode, out, err
    except subprocess.TimeoutExpired:
        p.kill()
        out, err = p.communicate()
        return None, out, err


def lock_checks(casino):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    work = fresh(casino)
    before = read(os.path.join(work, "iddata.dat"))
    first = start(work, "lobby", env)
    try:
        check(holds_lock(first), "the first launcher runs (title screen)")
        for program in ("lobby", "drawhand.ahp", "roulette.ahp"):
            code, out, _ = ended(start(work, program, env), 30)
            check(code == 1 and "already open" in out,
                  f"{program} beside the launcher says the casino is open and ends (exit {code}, {out.strip()!r})")
            check(read(os.path.join(work, "iddata.dat")) == before, f"{program} beside the launcher touched nothing")
        first.send_signal(signal.SIGQUIT)
        code, _, _ = ended(first, 10)
        check(code == 0, f"SIGQUIT ends the launcher by its close path (exit {code})")
        check(read(os.path.join(work, "iddata.dat")) == before, "the first launcher's players are intact")
        # Once it has gone, a game may open the casino.
        p = start(work, "roulette.ahp", env)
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
            p = start(work, program, env)
            lines = []
            reader = threading.Thread(target=lambda: lines.extend(p.stderr), daemon=True)
            reader.start()
            want = [f"{name}: is not a regular file" for name in files[:first]]
            end = time.time() + 15
            while time.time() < end and not all(any(w in l for l in lines) for w in want):
                time.sleep(0.1)
            if ends:
                try:
                    code = p.wait(15)
                except subprocess.TimeoutExpired:
                    p.kill()
                    code = None
                reader.join(5)
                err = "".join(lines)
                named = all(w in err for w in want)
                check(code == 1 and named,
                      f"{program} with a {kind} for {', '.join(files)}: ends by itself (exit {code}), "
                      f"names them ({named})")
                check(banks(read(os.path.join(work, "iddata.dat"))) == banks(before),
                      f"{program} with a {kind}: the roster is whole")
                shutil.rmtree(work, ignore_errors=True)
                continue
            time.sleep(0.3)
            alive = p.poll() is None
            p.send_signal(signal.SIGTERM)
            try:
                code = p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                code = None
            reader.join(5)
            err = "".join(lines)
            named = all(w in err for w in want)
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
        xv, display = start_xvfb("1280x1024x24")
        if not xv:
            check(False, "Xvfb starts")
            return
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        work = fresh(casino, players=(("ANN", 1000.0),))
        p = start(work, "drawhand.ahp", env)
        try:
            win = None
            for _ in range(300):  # a loaded machine may take its time
                ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], env=env,
                                     capture_output=True, text=True).stdout.split()
                if ids:
                    win = ids[-1]
                    break
                time.sleep(0.1)
            if not win:
                check(False, f"{ending}: the video poker window shows")
                continue
            time.sleep(0.5)

            def keys(*names):
                for n in names:
                    subprocess.run(["xdotool", "windowfocus", "--sync", win], env=env, capture_output=True)
                    subprocess.run(["xdotool", "key", n], env=env, capture_output=True)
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
                xv.kill()
                xv.wait(5)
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
            if xv.poll() is None:
                xv.terminate()
                xv.wait(5)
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
