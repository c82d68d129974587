"""A private X server for the real-window checks and measurements, and the
programs they run on it, each in a scratch copy of an installation:

    with XSession("1024x768x24", wm=False) as x:   # falsy when no server came up
        work = scratch_copy(casino, "my-check-", roster=roster([("ANN", 1000.0)], 13))
        p = x.start(work, "drawhand.ahp", env={"SDL_AUDIODRIVER": "dummy"})
        win = x.window_of(p)              # polled for, never a fixed wait
        x.xdotool("key", "--window", win, "o")
        code, out, err = ended(p, 10)

Imported by tools/*.py and tests/xwindow/*.py (which put tools/ on sys.path).
"""
import ctypes, ctypes.util, os, shutil, subprocess, tempfile, threading, time

SKIP = 77  # the exit code of a check that cannot run on this machine (ctest's SKIP_RETURN_CODE)

# What a program says when it cannot reach its X server: with several private
# servers starting at once, one now and then loses that race.
NO_DISPLAY = "No display found"


def start_xvfb(screen="1600x1200x24", extra=()):
    """Starts Xvfb on a display it picks itself. Returns (process, ":N"), or
    (None, None) when no server came up within 20 seconds."""
    rfd, wfd = os.pipe()
    xv = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", screen, *extra, "-nolisten", "tcp"],
                          pass_fds=[wfd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    num = b""
    end = time.time() + 20
    while not num.endswith(b"\n") and time.time() < end:
        chunk = os.read(rfd, 16)
        if not chunk:
            break
        num += chunk
    os.close(rfd)
    if not num.strip():
        xv.kill()
        return None, None
    return xv, ":" + num.decode().strip()


def until(pred, timeout=10.0, step=0.1):
    """Polls pred until it holds or timeout seconds pass; its last value.
    The checks wait for a state this way, never for a fixed time: a loaded
    machine may take seconds for what an idle one does at once."""
    end = time.time() + timeout
    while True:
        v = pred()
        if v or time.time() >= end:
            return v
        time.sleep(step)


class XSession:
    """Xvfb on a display of its own and, with wm=True, an openbox window
    manager on it (waited for until it manages windows), until close()."""

    def __init__(self, screen="1600x1200x24", extra=(), wm=False):
        self.xv, self.display = start_xvfb(screen, extra)
        self.wm = None
        if self.xv and wm:
            env = self.env()
            self.wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if shutil.which("xprop"):
                until(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                            capture_output=True, text=True).stdout, 5.0, 0.1)
            else:
                time.sleep(1.0)

    def __bool__(self):
        return self.xv is not None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def env(self, **extra):
        """The environment of a program on this display (not on another
        display server, nor on the video library's dummy driver)."""
        env = dict(os.environ, **extra)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        return env

    def start(self, work, program, args=(), env=None, **popen):
        """start() on this display, with env added to the environment."""
        return start(work, program, args, self.env(**(env or {})), **popen)

    def xdotool(self, *args):
        """xdotool on this display; what it printed."""
        return subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True, text=True).stdout

    def window_of(self, p, timeout=20.0, step=0.05, focus=False):
        """The id of the latest visible window of p (a Popen, or a process id),
        looked for every `step` seconds for `timeout` seconds; None when none
        showed, or at once when the Popen has ended. With focus, the window
        gets the keyboard first."""
        pid = p if isinstance(p, int) else p.pid
        end = time.time() + timeout
        while True:
            ids = self.xdotool("search", "--onlyvisible", "--pid", pid).split()
            if ids:
                if focus:
                    self.xdotool("windowfocus", "--sync", ids[-1])
                return ids[-1]
            if time.time() >= end or (not isinstance(p, int) and p.poll() is not None):
                return None
            time.sleep(step)  # each look is a new connection to the X server

    def close(self):
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait(5)
        if self.xv and self.xv.poll() is None:
            self.xv.terminate()
            self.xv.wait(5)


def again_if_no_display(attempt, retried=None):
    """attempt() returns (result, why), why None when all went well. When why
    says the program found no display, retried(result) is called (to clean
    up) and attempt() runs once more, on a fresh X server of its own; the
    program's own failures are not retried."""
    result, why = attempt()
    if why and NO_DISPLAY in why:
        if retried:
            retried(result)
        result, why = attempt()
    return result, why


# --- programs ---------------------------------------------------------------

def scratch_copy(src, prefix, roster=None, leave=(), dir=None):
    """A copy of the installation directory src in a new temporary directory
    (its files and folders, not its hidden files, nor the names in leave).
    roster (the file's bytes, or the path of a file) becomes its iddata.dat."""
    work = tempfile.mkdtemp(prefix=prefix, dir=dir)
    for name in os.listdir(src):
        path = os.path.join(src, name)
        if name.startswith(".") or name in leave:
            continue
        (shutil.copytree if os.path.isdir(path) else shutil.copy2)(path, os.path.join(work, name))
    if isinstance(roster, (bytes, bytearray)):
        with open(os.path.join(work, "iddata.dat"), "wb") as f:
            f.write(roster)
    elif roster:
        shutil.copy(roster, os.path.join(work, "iddata.dat"))
    return work


def start(work, program, args=(), env=None, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **popen):
    """The program of the scratch copy work started there, with no input and
    (unless told otherwise) its output piped as text."""
    return subprocess.Popen([os.path.join(work, program), *args], cwd=work, env=env, stdin=subprocess.DEVNULL,
                            stdout=stdout, stderr=stderr, text=text, **popen)


def ended(p, timeout):
    """(exit code, stdout, stderr) once p has ended; the code is None when it
    had not within timeout seconds and was killed."""
    try:
        out, err = p.communicate(timeout=timeout)
        return p.returncode, out, err
    except subprocess.TimeoutExpired:
        p.kill()
        out, err = p.communicate()
        return None, out, err


def waited(p, timeout):
    """p's exit code once it has ended; None when it had not within timeout
    seconds (it is then killed). For a program whose output is read elsewhere."""
    try:
        return p.wait(timeout)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
        return None


def stop(p):
    """Kills p if it still runs, and waits for it."""
    if p is not None and p.poll() is None:
        p.kill()
        p.wait()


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
    e.xclient.window = int(win)
    e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.xclient.format = 32
    e.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    ok = x.XSendEvent(d, int(win), 0, 0, ctypes.byref(e)) != 0
    x.XFlush(d)
    x.XCloseDisplay(d)
    return ok


# --- the roster file and the checks' report ----------------------------------

def encode48(v):
    """v as the roster's 6-byte real."""
    if v == 0:
        return bytes(6)
    import math
    m, k = math.frexp(abs(v))
    f = round((2 * m - 1) * 2 ** 39)
    return bytes([k + 128]) + (f | ((1 << 39) if v < 0 else 0)).to_bytes(5, "little")


def real48(b):
    """The roster's 6-byte real b as a number."""
    e = b[0]
    if e == 0:
        return 0.0
    field = int.from_bytes(b[1:6], "little")
    v = (1 + (field & ((1 << 39) - 1)) / 2 ** 39) * 2.0 ** (e - 129)
    return -v if field >> 39 else v


def roster(players, game, sound=0):
    """A 100-byte roster: players as (name, bank), `game` chosen, each at the
    table position the launcher gives for that many players."""
    b = bytearray(100)
    b[0], b[1], b[2], b[3] = len(players), game, sound, 1
    pos = {1: [3], 2: [2, 3], 3: [1, 2, 3], 4: [1, 2, 3, 4]}[len(players)]
    for k, (name, bank) in enumerate(players):
        b[4 + 11 * k] = len(name)
        b[5 + 11 * k:5 + 11 * k + len(name)] = name.encode()
        b[48 + 6 * k:54 + 6 * k] = encode48(bank)
        b[96 + k] = pos[k]
    return bytes(b)


def banks(data):
    """Each seat's bank in roster bytes, or None for no whole roster."""
    return [real48(data[48 + 6 * k:54 + 6 * k]) for k in range(data[0])] if len(data) == 100 else None


def read_bytes(path):
    """The file's bytes; none when it cannot be read."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return b""


class Checks:
    """check(ok, what) prints an "ok:" or "FAIL:" line (from any thread) and
    keeps the failures."""

    def __init__(self):
        self.failures = []
        self._lock = threading.Lock()

    def __call__(self, ok, what):
        with self._lock:
            print(("ok:   " if ok else "FAIL: ") + what, flush=True)
            if not ok:
                self.failures.append(what)
