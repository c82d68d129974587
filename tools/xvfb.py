"""A private X server for the real-window checks and measurements."""
import os, subprocess, time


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
