#!/usr/bin/python3
"""Ends a program of an installation many times under Xvfb and checks that
every normal end is clean: exit status 0 and no output (an X error or any
other message).

  exit_check.py DIR PROGRAM --roster FILE [--runs N] [--settle S] [--wm] [--fullscreen K]

Each run copies DIR to a scratch directory (with FILE as iddata.dat), starts
PROGRAM with the audio library's file output (SDL_AUDIODRIVER=disk, so a
sound device is open as on a real machine), waits for its window (and S seconds more, default 0.3) and ends it
in turn by the key Q (the program's own quit) and by a close request
(WM_DELETE_WINDOW, as a window manager's close button sends). With --wm an
openbox window manager runs on the X server. Prints every run that ended
otherwise and a summary; exit code 0 when all runs were clean. With
--fullscreen K each run first goes in and out of full screen (Alt+Enter) K
times, 0.8 s apart.
"""
import os, shutil, subprocess, sys, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, scratch_copy, send_delete, start  # noqa: E402


def one_run(src, prog, roster, x, how, settle, toggles):
    work = scratch_copy(src, "exit-check-", roster=roster)
    try:
        p = start(work, prog, env=x.env(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.path.join(work, "audio.raw")),
                  stderr=subprocess.STDOUT)
        win = x.window_of(p, 10.0, 0.2)
        if not win:
            if p.poll() is None:
                p.kill()
            err, _ = p.communicate()
            return f"no window (exit {p.returncode})" + (f", output: {err.strip()[-300:]!r}" if err.strip() else "")
        time.sleep(settle)
        if toggles:
            x.xdotool("windowfocus", "--sync", win)
        for _ in range(toggles):
            x.xdotool("key", "alt+Return")
            time.sleep(0.8)
        if how == "quit":
            # Typed as from the keyboard (the X test extension) into the focused window.
            x.xdotool("windowfocus", "--sync", win)
            x.xdotool("key", "q")
        else:
            send_delete(x.display, win)
        try:
            err, _ = p.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            return "did not end within 10 s"
        err = err.strip()
        if p.returncode != 0 or err:
            return f"exit {p.returncode}" + (f", output: {err[-300:]!r}" if err else "")
        return None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        print(__doc__)
        return 2
    src, prog, rest = args[0], args[1], args[2:]
    roster, runs, wm, settle, toggles = None, 200, False, 0.3, 0
    while rest:
        if rest[0] == "--roster":
            roster, rest = rest[1], rest[2:]
        elif rest[0] == "--runs":
            runs, rest = int(rest[1]), rest[2:]
        elif rest[0] == "--settle":
            settle, rest = float(rest[1]), rest[2:]
        elif rest[0] == "--fullscreen":
            toggles, rest = int(rest[1]), rest[2:]
        elif rest[0] == "--wm":
            wm, rest = True, rest[1:]
        else:
            print("unknown option:", rest[0])
            return 2
    if not roster:
        print("needs --roster FILE: a game program with nobody seated does not start")
        return 2
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("needs Xvfb and xdotool")
        return 77
    x = XSession(wm=wm)
    if not x:
        sys.exit("exit_check: no X server could be started")
    try:
        bad = 0
        for r in range(runs):
            how = "quit" if r % 2 == 0 else "close"
            why = one_run(src, prog, roster, x, how, settle, toggles)
            if why:
                bad += 1
                print(f"run {r + 1} ({how}): {why}", flush=True)
        print(f"{runs - bad} of {runs} ends clean (exit 0, no output)")
        return 0 if bad == 0 else 1
    finally:
        x.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
