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
import ctypes, ctypes.util, os, shutil, subprocess, sys, tempfile, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb import start_xvfb  # noqa: E402




def send_delete(display, win):
    """WM_DELETE_WINDOW client message, as a window manager sends on close."""
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    d = x.XOpenDisplay(display.encode())
    if not d:
        return False
    e = XEvent()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = win
    e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.xclient.format = 32
    e.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    ok = x.XSendEvent(d, win, 0, 0, ctypes.byref(e)) != 0
    x.XFlush(d)
    x.XCloseDisplay(d)
    return ok


def one_run(src, prog, roster, env, display, how, settle, toggles):
    work = tempfile.mkdtemp(prefix="exit-check-")
    try:
        for f in os.listdir(src):
            path = os.path.join(src, f)
            (shutil.copytree if os.path.isdir(path) else shutil.copy2)(path, os.path.join(work, f))
        shutil.copy(roster, os.path.join(work, "iddata.dat"))
        runenv = dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.path.join(work, "audio.raw"))
        p = subprocess.Popen([os.path.join(work, prog)], cwd=work, env=runenv, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        win = None
        end = time.time() + 10
        while not win and time.time() < end and p.poll() is None:
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], env=env,
                                 capture_output=True, text=True).stdout.split()
            win = ids[-1] if ids else None
            if not win:
                time.sleep(0.2)  # each look is a new connection to the X server
        if not win:
            if p.poll() is None:
                p.kill()
            err, _ = p.communicate()
            return f"no window (exit {p.returncode})" + (f", output: {err.strip()[-300:]!r}" if err.strip() else "")
        time.sleep(settle)
        if toggles:
            subprocess.run(["xdotool", "windowfocus", "--sync", win], env=env, capture_output=True)
        for _ in range(toggles):
            subprocess.run(["xdotool", "key", "alt+Return"], env=env, capture_output=True)
            time.sleep(0.8)
        if how == "quit":
            # Typed as from the keyboard (the X test extension) into the focused window.
            subprocess.run(["xdotool", "windowfocus", "--sync", win], env=env, capture_output=True)
            subprocess.run(["xdotool", "key", "q"], env=env, capture_output=True)
        else:
            send_delete(display, int(win))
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
    xv, display = start_xvfb()
    if xv is None:
        sys.exit("exit_check: no X server could be started")
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    wmp = None
    if wm:
        wmp = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
    try:
        bad = 0
        for r in range(runs):
            how = "quit" if r % 2 == 0 else "close"
            why = one_run(src, prog, roster, env, display, how, settle, toggles)
            if why:
                bad += 1
                print(f"run {r + 1} ({how}): {why}", flush=True)
        print(f"{runs - bad} of {runs} ends clean (exit 0, no output)")
        return 0 if bad == 0 else 1
    finally:
        if wmp:
            wmp.terminate()
            wmp.wait(5)
        xv.terminate()
        xv.wait(5)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
