#!/usr/bin/python3
"""Measures a program of an installation on the real window, under Xvfb:

  measure_idle.py DIR PROGRAM [--roster FILE] [--seconds N] [--runs R]

- start to first frame: from starting the program until its first screen
  is on the display (five thin lines across the X server's black root show
  anything else; a first screen black along all of them is not seen);
- idle CPU: the processor time the program uses over N seconds (default 10)
  while it waits for input on its first screen, as % of one core.

DIR is copied to a scratch directory first, so the installation is not
touched (a roster FILE, if given, becomes iddata.dat there). The screen is
watched by a small Xlib program built on the fly, polling every half
millisecond over one connection. Needs Debian's xvfb, a C compiler and
libx11-dev.
"""
import os, shutil, subprocess, sys, tempfile, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, scratch_copy, start, stop  # noqa: E402

# Watches the screen over one X connection (a new connection per grab costs
# tens of milliseconds, more than what is measured): prints the monotonic
# time in seconds at which any of five thin strips across the screen first
# shows something other than black.
WATCHER_C = r"""
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <time.h>
int main(void) {
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  Window root = DefaultRootWindow(d);
  int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
  printf("ready\n");
  fflush(stdout);
  for (;;) {
    for (int k = 1; k <= 5; ++k) {
      XImage* im = XGetImage(d, root, 0, h * k / 6, w, 2, AllPlanes, ZPixmap);
      if (!im) continue;
      int lit = 0;
      for (int y = 0; y < 2 && !lit; ++y)
        for (int x = 0; x < w && !lit; ++x) lit = (XGetPixel(im, x, y) & 0xFFFFFF) != 0;
      XDestroyImage(im);
      if (lit) {
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        printf("%.6f\n", t.tv_sec + t.tv_nsec / 1e9);
        return 0;
      }
    }
    struct timespec nap = {0, 500000};
    nanosleep(&nap, NULL);
  }
}
"""


def build_watcher(tmp):
    src, exe = os.path.join(tmp, "watch.c"), os.path.join(tmp, "watch")
    with open(src, "w") as f:
        f.write(WATCHER_C)
    r = subprocess.run(["cc", "-O2", "-o", exe, src, "-lX11"], capture_output=True, text=True)
    return exe if r.returncode == 0 else None


def watched_display(tool):
    """What a measurement needs: the screen watcher, built in a new scratch
    directory, and an X server with a black root for it. Returns (scratch
    directory, watcher, XSession), or an exit code once it has said what is
    missing."""
    if not shutil.which("Xvfb"):
        print("needs Xvfb")
        return 2
    tmp = tempfile.mkdtemp(prefix=tool.replace("_", "-") + "-")
    watcher = build_watcher(tmp)
    if not watcher:
        print("needs a C compiler and the X11 headers (libx11-dev) for the screen watcher")
        shutil.rmtree(tmp, ignore_errors=True)
        return 2
    x = XSession(extra=("-br",))
    if not x:
        shutil.rmtree(tmp, ignore_errors=True)
        sys.exit(f"{tool}: no X server could be started")
    return tmp, watcher, x


def first_frame(watcher, env, start_program, timeout):
    """Starts the watcher on the display of env, then the program
    (start_program() gives its Popen). Returns (the program, milliseconds from
    its start to the first lit pixel, or None when nothing was shown within
    timeout seconds)."""
    w = subprocess.Popen([watcher], env=env, stdout=subprocess.PIPE, text=True)
    w.stdout.readline()  # connected and watching
    t0 = time.monotonic()  # the same clock as the watcher's
    p = start_program()
    try:
        line, _ = w.communicate(timeout=timeout)
        return p, (float(line) - t0) * 1000
    except (subprocess.TimeoutExpired, ValueError):
        w.kill()
        w.wait()
        return p, None


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def one_run(work, prog, x, seconds, watcher):
    out = open(os.path.join(work, "output.txt"), "w")
    p, ms = first_frame(watcher, x.env(), lambda: start(work, prog, env=x.env(), stdout=out, stderr=subprocess.STDOUT,
                                                        text=False), 10)
    res = {}
    try:
        if ms is None:
            res["error"] = f"nothing shown within 10 s (exit {p.poll()})"
            return res
        res["frame_ms"] = ms
        time.sleep(1.0)  # let it settle at its wait
        a = cpu_seconds(p.pid)
        t = time.monotonic()
        time.sleep(seconds)
        if p.poll() is not None:
            res["error"] = f"the program ended while it should have waited (exit {p.poll()})"
            return res
        b = cpu_seconds(p.pid)
        res["idle_cpu"] = (b - a) / (time.monotonic() - t) * 100
        return res
    finally:
        stop(p)


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        print(__doc__)
        return 2
    src, prog, rest = args[0], args[1], args[2:]
    roster, seconds, runs = None, 10.0, 3
    while rest:
        if rest[0] == "--roster":
            roster, rest = rest[1], rest[2:]
        elif rest[0] == "--seconds":
            seconds, rest = float(rest[1]), rest[2:]
        elif rest[0] == "--runs":
            runs, rest = int(rest[1]), rest[2:]
        else:
            print("unknown option:", rest[0])
            return 2
    ready = watched_display("measure_idle")
    if isinstance(ready, int):
        return ready
    tmp, watcher, x = ready
    try:
        worst = {}
        for r in range(runs):
            work = scratch_copy(src, "measure-", roster=roster)
            # Only the last run waits out the idle measurement; the others time the start.
            res = one_run(work, prog, x, seconds if r == runs - 1 else 0.0, watcher)
            if "error" in res:
                print(f"run {r + 1}: {res['error']}; output: {open(os.path.join(work, 'output.txt')).read()[-300:]}")
                shutil.rmtree(work, ignore_errors=True)
                return 1
            line = f"run {r + 1}: start to first frame {res['frame_ms']:.1f} ms"
            if r == runs - 1:
                line += f", idle CPU {res['idle_cpu']:.2f}% of a core over {seconds:g} s"
            print(line)
            worst.setdefault("frames", []).append(res["frame_ms"])
            shutil.rmtree(work, ignore_errors=True)
        f = sorted(worst["frames"])
        print(f"first frame over {runs} runs: best {f[0]:.0f} ms, median {f[len(f) // 2]:.0f} ms, worst {f[-1]:.0f} ms; "
              f"goals: first frame within 100 ms, idle under 1% of a core")
        return 0
    finally:
        x.close()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
