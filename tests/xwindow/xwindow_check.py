#!/usr/bin/python3
"""Checks the real backend: the text screen and starting programs without a
display, the "no display" report, and, under a private Xvfb, the window
itself: its size, shape and title, the picture in it, keys and clicks as the
program sees them, F12 screenshots, full screen, hiding while another program
runs, and closing.

  xwindow_check.py PROGRAM      (PROGRAM: the built xwindow_check)

Exit code 0 when every check passed, 77 (skipped) when Xvfb, xdotool or PIL
is missing, 1 otherwise.
"""
import os, queue, shutil, signal, subprocess, sys, tempfile, threading, time
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from xsession import SKIP, Checks, XSession, until, waited  # noqa: E402

check = Checks()
failures = check.failures


# The hardware colours of the default palette, with entry 2 set to 36 (bright red).
DEFAULT_PALETTE = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63]


def hardware_rgb(h):
    r = ((h >> 2) & 1) * 0xAA + ((h >> 5) & 1) * 0x55
    g = ((h >> 1) & 1) * 0xAA + ((h >> 4) & 1) * 0x55
    b = (h & 1) * 0xAA + ((h >> 3) & 1) * 0x55
    return (r, g, b)


def expected_picture(entry2=36):
    """The screen pixels the program draws, as (x, y) -> RGB at a few points."""
    pal = list(DEFAULT_PALETTE)
    pal[2] = entry2
    pts = {}
    for i in range(16):
        pts[(i * 40 + 20, 87)] = hardware_rgb(pal[i])
    pts[(120, 220)] = hardware_rgb(pal[15])
    pts[(300, 300)] = hardware_rgb(pal[1])
    for c in [(0, 0), (639, 0), (0, 349), (639, 349)]:
        pts[c] = hardware_rgb(pal[14])
    pts[(1, 1)] = hardware_rgb(pal[0])
    pts[(638, 348)] = hardware_rgb(pal[1])
    return pts


class Program:
    """A running xwindow_check with its output read line by line."""

    def __init__(self, args, cwd, env):
        self.p = subprocess.Popen(args, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.p.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, pred, timeout=5.0):
        """The first new line for which pred holds, or None."""
        end = time.time() + timeout
        while time.time() < end:
            try:
                line = self.lines.get(timeout=max(0.01, end - time.time()))
            except queue.Empty:
                break
            self.seen.append(line)
            if pred(line):
                return line
        return None

    def drain(self, seconds=0.3):
        time.sleep(seconds)
        out = []
        while True:
            try:
                line = self.lines.get_nowait()
            except queue.Empty:
                return out
            self.seen.append(line)
            out.append(line)

    def kill(self):
        if self.p.poll() is None:
            self.p.kill()
            self.p.wait()


def console_checks(prog, work):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    with open(os.path.join(work, "exit5.sh"), "w") as f:
        f.write("#!/bin/sh\nexit 5\n")
    os.chmod(os.path.join(work, "exit5.sh"), 0o755)

    r = subprocess.run([prog, "console"], input="42\n  -7 \n", cwd=work, env=env,
                       capture_output=True, text=True, timeout=20)
    out = r.stdout
    check("number 42" in out and "number -7" in out, "numbers read from the terminal")
    check("\033[" not in out, "no terminal codes when the output is not a terminal")
    check("run exit5.sh 5" in out, "a program of the current directory runs and gives its exit code")
    for name in ["missing.sh", "../exit5.sh", "./exit5.sh", "(empty)"]:
        check(f"run {name} -1" in out, f"RunProgram({name}) is refused with -1")
    rnd = [l for l in out.splitlines() if l.startswith("random ")]
    check(len(rnd) == 1 and rnd[0].split()[1] != rnd[0].split()[2], "two seeds in a row differ")
    check(r.returncode == 4, f"Exit(4) ends with code 4 (got {r.returncode})")

    for label, kw in [("at end of input", dict(stdin=subprocess.DEVNULL)),
                      ("with stdin closed", dict(stdin=subprocess.DEVNULL, preexec_fn=lambda: os.close(0)))]:
        try:
            r = subprocess.run([prog, "console"], cwd=work, env=env, capture_output=True,
                               text=True, timeout=20, **kw)
            check(r.stdout.count("number 0") == 2, f"reading a number {label} gives 0")
        except subprocess.TimeoutExpired:
            check(False, f"reading a number {label} does not hang")

    r = subprocess.run([prog, "window"], cwd=work, env=env, capture_output=True, text=True,
                       timeout=20, stdin=subprocess.DEVNULL)
    err = [l for l in r.stderr.splitlines() if l.strip()]
    check("errorcode = -2" in r.stdout, f"without a display graphics reports error -2 ({r.stdout.strip()!r})")
    check(len(err) == 1 and "no display" in err[0].lower(), f"one plain line says no display was found ({err!r})")


def check_tone(path):
    """Sound(440), Delay(100), NoSound as written by the audio output: 16-bit mono at 48 kHz."""
    import array
    try:
        a = array.array("h", open(path, "rb").read())
    except OSError:
        check(False, "the tone was written to the audio file")
        return
    nz = [i for i, v in enumerate(a) if v]
    if not nz:
        check(False, "the tone was heard (audio file silent)")
        return
    ms = (nz[-1] - nz[0]) / 48.0
    peak = max(abs(v) for v in a)
    mid = a[nz[0] + 480:nz[-1] - 480]  # past the fades
    rising = sum(1 for i in range(1, len(mid)) if mid[i - 1] < 0 <= mid[i])
    hz = rising / (len(mid) / 48000.0) if len(mid) else 0
    # The file is written by the audio library's own thread in real time: on
    # a loaded machine the tone's length in it is off by some tens of ms.
    # A tone left on, or cut off at once, is far outside.
    check(80 <= ms <= 200, f"a 100 ms tone lasts about 100 ms ({ms:.1f} ms)")
    check(425 <= hz <= 455, f"the tone is 440 Hz ({hz:.0f} Hz)")
    check(1000 <= peak <= 0.25 * 32767, f"at a modest level ({peak} of 32767)")
    check(abs(a[nz[0]]) < 0.05 * peak and abs(a[nz[-1]]) < 0.05 * peak,
          f"it fades in and out (first {a[nz[0]]}, last {a[nz[-1]]})")




def window_checks(prog, work, display):
    from PIL import Image, ImageGrab
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    xdo = lambda *a: subprocess.run(["xdotool", *map(str, a)], env=env, capture_output=True, text=True).stdout
    with open(os.path.join(work, "child.sh"), "w") as f:
        f.write("#!/bin/sh\nsleep 3\nexit 5\n")
    os.chmod(os.path.join(work, "child.sh"), 0o755)

    # The sound goes to a file instead of a sound card (the audio library's
    # own file output), so the tone itself can be checked.
    audio = os.path.join(work, "audio.raw")
    pr = Program([prog, "window"], work, dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio))
    try:
        check(pr.wait_for(lambda l: l == "ready", 10) is not None, "the program starts and draws")

        def window():
            ids = xdo("search", "--onlyvisible", "--pid", pr.p.pid).split()
            return ids[-1] if ids else None

        win = until(window)
        check(win is not None, "the window is shown")
        if not win:
            return

        def geometry():
            g = dict(l.split("=") for l in xdo("getwindowgeometry", "--shell", win).split() if "=" in l)
            return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

        x0, y0, w, h = geometry()
        check((w, h) == (1280, 960), f"default window 1280x960 on a 1600x1200 desktop (got {w}x{h})")
        name = xdo("getwindowname", win).strip()
        check(name == "Window check", f"the title names the program (got {name!r})")

        def to_root(x, y):
            """Screen pixel -> root window position of its centre."""
            X, Y, W, H = geometry()
            cw, ch = (W, W * 3 // 4) if W * 3 <= H * 4 else (H * 4 // 3, H)
            return (X + (W - cw) // 2 + int((x + 0.5) * cw / 640),
                    Y + (H - ch) // 2 + int((y + 0.5) * ch / 350))

        def grab():
            return ImageGrab.grab(xdisplay=display).convert("RGB")

        def window_matches(expected, what, timeout=10.0):
            """Grabs the screen until the window shows the expected pixels."""
            shot = {}

            def matches():
                img = grab()
                shot["img"] = img
                shot["bad"] = [(p, img.getpixel(to_root(*p)), c) for p, c in expected.items()
                               if img.getpixel(to_root(*p)) != c]
                return not shot["bad"]

            until(matches, timeout, 0.05)
            bad = shot["bad"]
            check(not bad, what + (f" (first mismatches: {bad[:3]})" if bad else ""))
            return shot["img"]

        img = window_matches(expected_picture(), "the window shows the screen through the palette, 4:3, edge to edge")
        img.save(os.path.join(work, "window.png"))

        # Keys go in through the X test extension, as from a keyboard.
        xdo("windowfocus", "--sync", win)
        time.sleep(0.2)
        keys = ["a", "Z", "space", "Return", "KP_Enter", "BackSpace", "Escape", "Tab", "Up", "Down",
                "Left", "Right", "Home", "End", "Prior", "Next", "Insert", "Delete", "F1", "F10",
                "shift+Tab", "KP_Up", "KP_8", "F12", "1"]
        want = [97, 90, 32, 13, 13, 8, 27, 9, 0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81,
                0, 82, 0, 83, 0, 59, 0, 68, 0, 15, 0, 72, 56, 49]
        def key_codes(n):
            """The codes of the next n keys the program reports, and of any after them."""
            got = []
            while len(got) < n:
                line = pr.wait_for(lambda l: l.startswith("key "), 10)
                if line is None:
                    break
                got.append(int(line.split()[1]))
            return got + [int(l.split()[1]) for l in pr.drain() if l.startswith("key ")]

        xdo("key", "--delay", "40", *keys)
        got = key_codes(len(want))
        check(got == want, f"each key gives its one code, F12 none (got {got})")

        # Dead keys, as keyboards with accents type the ASCII signs: the dead
        # key and the space bar make the sign.
        xdo("key", "--delay", "40", "dead_acute", "space", "dead_circumflex", "space", "dead_diaeresis", "space",
            "dead_grave", "space", "dead_tilde", "space")
        want = [39, 94, 34, 96, 126]
        got = key_codes(len(want))
        check(got == want, f"a dead key and the space bar make the ASCII sign (got {got})")

        shot = os.path.join(work, "screen001.png")
        check(until(lambda: os.path.exists(shot)), "F12 writes screen001.png")
        if os.path.exists(shot):
            def whole_png():
                try:
                    return Image.open(shot).convert("RGB")
                except Exception:  # still being written
                    return None
            s = until(whole_png)
            check(s is not None and s.size == (640, 350),
                  f"the screenshot is 640x350 (got {s.size if s else None})")
            bad = [(p, s.getpixel(p), c) for p, c in expected_picture().items() if s and s.getpixel(p) != c]
            check(not bad, "the screenshot shows the screen through the palette" + (f" {bad[:3]}" if bad else ""))
        xdo("key", "F12")
        check(until(lambda: os.path.exists(os.path.join(work, "screen002.png"))),
              "the next F12 writes screen002.png")

        def click(x, y, button, expect):
            X, Y = to_root(x, y)
            xdo("mousemove", "--sync", X, Y)
            xdo("click", button)
            down = pr.wait_for(lambda l: l.startswith("mouse ") and not l.endswith(" 0"), 10)
            up = pr.wait_for(lambda l: l.startswith("mouse ") and l.endswith(" 0"), 10)
            check(down == f"mouse {expect[0]} {expect[1]} {expect[2]}" and up is not None,
                  f"click {button} at ({x},{y}) reads as {expect} (got {down!r}, then {up!r})")

        click(100, 50, 1, (100, 50, 1))
        click(639, 349, 3, (639, 349, 2))
        click(0, 0, 1, (0, 0, 1))
        click(321, 174, 1, (321, 174, 1))

        # A quick click while the program is between pauses is not lost.
        xdo("key", "m")
        check(pr.wait_for(lambda l: l == "polling", 10) is not None, "polling mode")
        X, Y = to_root(400, 300)
        xdo("mousemove", "--sync", X, Y)
        time.sleep(0.2)
        xdo("click", 1)
        line = pr.wait_for(lambda l: l.startswith("pressed ") or l == "polled", 10)
        check(line == "pressed 400 300 1", f"a quick click during pauses is seen (got {line!r})")
        pr.wait_for(lambda l: l == "polled", 10)
        pr.drain()

        # Both buttons together read as 3.
        X, Y = to_root(200, 100)
        xdo("mousemove", "--sync", X, Y)
        xdo("mousedown", 1)
        xdo("mousedown", 3)
        both = pr.wait_for(lambda l: l == "mouse 200 100 3", 10)
        xdo("mouseup", 1)
        xdo("mouseup", 3)
        pr.wait_for(lambda l: l.endswith(" 0"), 10)
        check(both is not None, "both buttons read as 3")

        # A wider window: bars left and right, clicks on a bar clamp to the edge.
        xdo("windowmove", "--sync", win, 0, 100)
        xdo("windowsize", "--sync", win, 1600, 900)
        img = window_matches(expected_picture(), "a resized window letterboxes the 4:3 picture")
        X, Y, W, H = geometry()
        check(img.getpixel((X + 50, Y + 450)) == (0, 0, 0) and img.getpixel((X + W - 50, Y + 450)) == (0, 0, 0),
              "the bars are black")
        img.save(os.path.join(work, "window-wide.png"))
        xdo("mousemove", "--sync", X + 20, Y + 450)
        xdo("click", 1)
        line = pr.wait_for(lambda l: l.startswith("mouse ") and not l.endswith(" 0"), 10)
        check(line is not None and line.startswith("mouse 0 "), f"a click on the left bar reads x = 0 (got {line!r})")
        pr.drain()

        # A palette change alone reaches the window.
        xdo("key", "p")
        check(pr.wait_for(lambda l: l == "palette", 10) is not None, "palette key seen")
        window_matches(expected_picture(entry2=9), "a palette change alone shows in the window")

        # Delays are never short and never far off: the best of three within
        # 50 ms, none twice as long. How close to the millisecond they come is
        # measured by the benchmarks on an idle machine; a shared one cannot
        # promise it.
        took = []
        for _ in range(3):
            xdo("key", "d")
            line = pr.wait_for(lambda l: l.startswith("delay "), 10)
            took.append(int(line.split()[3]) if line else -1)
        check(min(took) >= 500000 and min(took) <= 550000 and max(took) < 1000000,
              f"Delay(500) takes 500 ms (took {took} us)")

        xdo("key", "s")
        check(pr.wait_for(lambda l: l == "sound done", 10) is not None, "a tone plays and returns")
        time.sleep(0.4)  # the fade-out reaches the file
        check_tone(audio)

        # Closing graphics hides the window; opening it again shows it.
        xdo("key", "c")
        check(pr.wait_for(lambda l: l == "hidden", 10) is not None, "graphics closed")
        check(until(lambda: window() is None, 2.5), "closed graphics hides the window")
        check(pr.wait_for(lambda l: l == "shown", 10) is not None, "graphics opened again")
        win = until(window) or win
        check(window() is not None, "opened graphics shows the window again")
        window_matches(expected_picture(), "the reopened window shows the new screen")

        # The window shows what was drawn last while another program starts,
        # then steps aside while it runs. It stays up for the hand-over time
        # only: the picture is looked for at once, and the window is hidden
        # well before the other program (3 s) ends.
        xdo("windowfocus", "--sync", win)
        xdo("key", "r")
        check(pr.wait_for(lambda l: l == "starting", 10) is not None, "the other program is being started")
        check(window() is not None, "the window stays up while the other program starts")
        want = dict(expected_picture())
        want[(300, 300)] = want[(320, 320)] = hardware_rgb(DEFAULT_PALETTE[14])
        window_matches(want, "what was drawn just before starting the program is shown", 0.7)
        check(until(lambda: window() is None, 2.0), "the window is hidden while another program runs")
        line = pr.wait_for(lambda l: l.startswith("run "), 10)
        check(line == "run 5", f"RunProgram returns the program's exit code (got {line!r})")
        xdo("key", "a")  # the next poll shows the window again
        check(until(lambda: window() is not None), "the window comes back after the other program ends")

        # Full screen and back; Alt+Enter gives the program no key. Going full
        # screen is the window manager's job: a bare X server has none, and
        # then only the key is checked (last, as the window is left confused).
        has_wm = "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                              capture_output=True, text=True).stdout \
            if shutil.which("xprop") else False
        xdo("windowfocus", "--sync", win)
        pr.drain()
        xdo("key", "alt+Return")
        time.sleep(0.6)
        if has_wm:
            _, _, fw, fh = geometry()
            check((fw, fh) == (1600, 1200), f"Alt+Enter goes full screen (got {fw}x{fh})")
            window_matches(expected_picture(), "full screen shows the picture letterboxed")
        xdo("key", "alt+Return")
        time.sleep(0.6)
        if has_wm:
            _, _, bw, bh = geometry()
            check((bw, bh) != (1600, 1200), f"Alt+Enter again leaves full screen (got {bw}x{bh})")
        else:
            print("skipped: full-screen size (no window manager)")
        check(not [l for l in pr.drain() if l.startswith("key ")], "Alt+Enter is not passed to the program")

        # Closing the window goes through the close handler.
        pr.p.send_signal(signal.SIGTERM)
        check(pr.wait_for(lambda l: l == "close handler", 10) is not None, "closing calls the close handler")
        code = waited(pr.p, 10)
        check(code == 3, f"the close handler's Exit(3) ends the program (got {code})")
    finally:
        pr.kill()

    # The program's own end: Run's return value is the exit code.
    pr = Program([prog, "window"], work, env)
    try:
        pr.wait_for(lambda l: l == "ready", 10)
        ids = until(lambda: xdo("search", "--onlyvisible", "--pid", pr.p.pid).split())
        if ids:
            xdo("windowfocus", "--sync", ids[-1])
            xdo("key", "q")
        code = waited(pr.p, 10)
        check(code == 7, f"a program that returns 7 ends with exit code 7 (got {code})")
    finally:
        pr.kill()


# Asks a window to close as a window manager's close button does.
WMCLOSE_C = r"""
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc < 2) return 1;
  Window w = (Window)strtoul(argv[1], NULL, 0);
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
"""


def close_checks(prog, work, display):
    """The window's close button, during a pause and during an idle wait."""
    cc = shutil.which("cc")
    if not cc or not os.path.exists("/usr/include/X11/Xlib.h"):
        print("skipped: closing by the window's close button (needs cc and libx11-dev)")
        return
    src, exe = os.path.join(work, "wmclose.c"), os.path.join(work, "wmclose")
    with open(src, "w") as f:
        f.write(WMCLOSE_C)
    if subprocess.run([cc, "-o", exe, src, "-lX11"], capture_output=True).returncode != 0:
        print("skipped: closing by the window's close button (could not build the helper)")
        return
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    for during in ("idle", "delay"):
        pr = Program([prog, "window"], work, env)
        try:
            pr.wait_for(lambda l: l == "ready", 10)
            ids = until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pr.p.pid)],
                                               env=env, capture_output=True, text=True).stdout.split())
            if not ids:
                check(False, f"window found to close during {during}")
                continue
            if during == "delay":
                subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=env)
                subprocess.run(["xdotool", "key", "w"], env=env)
                pr.wait_for(lambda l: l == "key 119", 10)
                time.sleep(0.1)  # well inside the 5 s pause
            subprocess.run([exe, ids[-1]], env=env)
            seen = pr.wait_for(lambda l: l == "close handler" or l == "long delay over", 10)
            code = waited(pr.p, 10)
            check(seen == "close handler" and code == 3,
                  f"the close button during {during} calls the close handler and ends (saw {seen!r}, exit {code})")
        finally:
            pr.kill()


def fullscreen_checks(prog, work, with_wm):
    """Alt+Enter in and out of full screen, three times, on an X server of
    its own with or without a window manager: whatever size the window
    really has, the whole picture is inside it."""
    from PIL import ImageGrab
    label = "with a window manager" if with_wm else "without a window manager"
    if with_wm and not shutil.which("openbox"):
        print(f"skipped: full screen {label} (needs openbox)")
        return
    if not shutil.which("xwininfo"):
        print(f"skipped: full screen {label} (needs xwininfo)")
        return
    x = XSession(wm=with_wm)
    if not x:
        print(f"skipped: full screen {label} (Xvfb did not start)")
        return
    display, env, xdo = x.display, x.env(), x.xdotool
    pr = None
    try:
        pr = Program([prog, "window"], work, env)
        if pr.wait_for(lambda l: l == "ready", 10) is None:
            pr.kill()
            said = " / ".join(pr.seen + pr.p.stderr.read().splitlines()[-3:])
            check(False, f"the program starts {label} (it said: {said or 'nothing'})")
            return
        ids = until(lambda: xdo("search", "--onlyvisible", "--pid", pr.p.pid).split())
        win = ids[-1] if ids else None
        if not win:
            check(False, f"the window is shown {label}")
            return

        def geometry():
            """The window's own area on the screen (inside any frame a window manager adds)."""
            info = subprocess.run(["xwininfo", "-id", win], env=env, capture_output=True, text=True).stdout
            g = {}
            for line in info.splitlines():
                k, _, v = line.strip().partition(":")
                g[k] = v.strip()
            return (int(g["Absolute upper-left X"]), int(g["Absolute upper-left Y"]), int(g["Width"]),
                    int(g["Height"]))

        def picture_inside(what, size=None):
            """Waits for the window to settle (at the size given, if one is)
            with the whole picture inside it; its size."""
            seen = {}

            def settled():
                X, Y, W, H = geometry()
                img = ImageGrab.grab(xdisplay=display).convert("RGB")
                cw, ch = (W, W * 3 // 4) if W * 3 <= H * 4 else (H * 4 // 3, H)
                ox, oy = X + (W - cw) // 2, Y + (H - ch) // 2
                bad = []
                for (x, y), c in expected_picture().items():
                    p = (ox + int((x + 0.5) * cw / 640), oy + int((y + 0.5) * ch / 350))
                    got = img.getpixel(p) if 0 <= p[0] < img.width and 0 <= p[1] < img.height else None
                    if got != c:
                        bad.append(((x, y), got, c))
                seen.update(W=W, H=H, bad=bad)
                return not bad and (size is None or (W, H) == size)

            time.sleep(0.3)
            until(settled, 10.0, 0.2)
            W, H, bad = seen["W"], seen["H"], seen["bad"]
            check(not bad, f"{what} {label}: the whole picture fits the {W}x{H} window"
                  + (f" (first mismatches: {bad[:3]})" if bad else ""))
            return W, H

        xdo("windowfocus", "--sync", win)
        w0, h0 = picture_inside("at the start")
        for round in range(1, 4):
            xdo("key", "alt+Return")
            fw, fh = picture_inside(f"full screen, round {round},", (1600, 1200))
            check((fw, fh) == (1600, 1200), f"full screen {label} covers the 1600x1200 display (got {fw}x{fh})")
            xdo("key", "alt+Return")
            bw, bh = picture_inside(f"back from full screen, round {round},", (w0, h0))
            check((bw, bh) == (w0, h0), f"back from full screen {label} the window has its size again "
                  f"({w0}x{h0}, got {bw}x{bh})")
        xdo("key", "q")
        code = waited(pr.p, 10)
        check(code == 7, f"the program ends normally after the round trips {label} (got {code})")
    finally:
        if pr:
            pr.kill()
        x.close()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    prog = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="xwindow-check-")
    console_checks(prog, work)
    have_x = shutil.which("Xvfb") and shutil.which("xdotool")
    try:
        import PIL.ImageGrab  # noqa: F401
    except ImportError:
        have_x = False
    if not have_x:
        print("skipped: the window checks need Xvfb, xdotool and python3-pil")
        return 1 if failures else SKIP
    with XSession() as x:
        if not x:
            print("skipped: Xvfb did not start")
            return 1 if failures else SKIP
        window_checks(prog, work, x.display)
        close_checks(prog, work, x.display)
    for with_wm in (False, True):
        fullscreen_checks(prog, work, with_wm)
    print(f"{len(failures)} failed" if failures else "all passed", "- files in", work)
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
