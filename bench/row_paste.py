#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A huge paste into the row dialog of the real game on an X display: the game's peak memory
and the longest time it leaves an event unhandled.

The text (MEGABYTES million digits "1") is put on the clipboard by xclip, as the X target
given (UTF8_STRING, as xclip offers it, or text/plain;charset=utf-8, as most programs do). Keys
are sent with xdotool: Ctrl+E, then Ctrl+V, Enter and Escape at once; then Ctrl+E, Ctrl+V, Enter
and a wait until the dialog shows its red reason (seen in screenshots, so to within about a
tenth of a second), two seconds more with the dialog open, Escape; Ctrl+Q. All the while a
second connection pings the main window (_NET_WM_PING, which the toolkit answers from its event
loop) every 5 ms; the longest wait for an answer is the longest event gap. Peak memory is VmHWM
from /proc: the peak so far.

With --drop the text comes from another program's drag instead (tests/gui/x_source.py, which
serves it in pieces of 64 KiB as INCR): it is dropped onto the dialog's text box, and the
figures are taken until the dialog shows its reason. With --endless the clipboard's owner is
x_source.py with a text that never ends: Ctrl+V, a second, Escape, and the share of a core
that the game then uses, over the next seconds.

usage: row_paste.py QUILLOT [MEGABYTES] [--target=X_TARGET | --drop | --endless]
       (under xvfb-run; needs xclip, xdotool, python3-xlib)"""

import os
import select
import subprocess
import sys
import threading
import time

from Xlib import X, display, protocol

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import xwd2png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
X_SOURCE = os.path.join(HERE, "..", "tests", "gui", "x_source.py")
DIALOG = "Въвеждане на ред"  # the row dialog's title

CLEAN_ENV = {k: v for k, v in os.environ.items()
             if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                          "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE")}


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def visible_window(name, pid):
    found = xdotool("search", "--all", "--onlyvisible", "--pid", pid, "--name", name).split()
    return found[0] if found else None


def wait_until(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.005)
    return None


def memory(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024  # MiB
    return 0.0


class Pinger(threading.Thread):
    """Pings a window over its own connection and keeps the longest wait for an answer."""

    def __init__(self, window):
        super().__init__(daemon=True)
        self.longest = 0.0
        self.longest_at = 0.0
        self.answers = 0
        self.stop = threading.Event()
        self.x = display.Display()
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)  # where the answers go
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.ping = self.x.intern_atom("_NET_WM_PING")
        self.window = self.x.create_resource_object("window", int(window, 0))
        self.started = time.monotonic()

    def answer(self, serial, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if (event.type == X.ClientMessage and event.window == self.root
                        and event.data[1][0] == self.ping and event.data[1][1] == serial):
                    return True
            select.select([self.x.fileno()], [], [], 0.01)
        return False

    def run(self):
        serial = 0
        while not self.stop.is_set():
            serial += 1
            event = protocol.event.ClientMessage(
                window=self.window, client_type=self.protocols,
                data=(32, [self.ping, serial, self.window.id, 0, 0]))
            sent = time.monotonic()
            self.window.send_event(event, event_mask=0)
            self.x.flush()
            if not self.answer(serial, 120):
                return
            waited = time.monotonic() - sent
            self.answers += 1
            if waited > self.longest:
                self.longest, self.longest_at = waited, sent - self.started
            time.sleep(0.005)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime


def open_dialog(game):
    xdotool("key", "ctrl+e")
    dialog = wait_until(lambda: visible_window(DIALOG, game.pid), 10)
    if dialog is None:
        raise SystemExit("the row dialog did not open")
    time.sleep(0.3)
    return dialog


def red_pixels(dialog):
    """How much of the dialog is in the red of its reasons (and of its Cancel icon)."""
    shot = subprocess.run(["xwd", "-id", dialog, "-silent"], capture_output=True).stdout
    if not shot:
        return 0
    _, _, rows = xwd2png.convert(shot)
    return sum(1 for i in range(1, len(rows) - 2, 3)
               if rows[i] > 120 and rows[i + 1] < 40 and rows[i + 2] < 40)


def close_dialog(game):
    """Sends Escape; the time until the dialog is gone, or None."""
    sent = time.monotonic()
    xdotool("key", "Escape")
    if wait_until(lambda: visible_window(DIALOG, game.pid) is None, 300) is None:
        return None
    return time.monotonic() - sent


def x_source(*options, text=b"1"):
    source = subprocess.Popen(["/usr/bin/python3", X_SOURCE, *map(str, options)],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    source.stdin.write(text)
    source.stdin.close()
    return source


def report(game, pinger):
    print(f"peak so far {memory(game.pid, 'VmHWM'):.1f} MiB, resident after "
          f"{memory(game.pid, 'VmRSS'):.1f} MiB; longest event gap "
          f"{pinger.longest * 1000:.0f} ms")


def drop(game, pinger, megabytes):
    """Drops the digits onto the text box and waits for the reason."""
    dialog = open_dialog(game)
    red = red_pixels(dialog)
    print(f"{megabytes:g} MB of digits dragged by another program onto the text box")
    print(f"before the drop: peak {memory(game.pid, 'VmHWM'):.1f} MiB, resident "
          f"{memory(game.pid, 'VmRSS'):.1f} MiB")
    pinger.longest = 0.0
    start = time.monotonic()
    source = x_source("--drop", dialog, "--times", int(megabytes * 1_000_000))
    shown = wait_until(lambda: red_pixels(dialog) > red + 50, 120)
    judged = time.monotonic() - start
    print(f"the reason shown {judged * 1000:.0f} ms after the drag began" if shown
          else "no reason shown within 120 s")
    report(game, pinger)
    source.wait(60)
    close_dialog(game)


def core_share(game, seconds):
    used = cpu_seconds(game.pid)
    time.sleep(seconds)
    return (cpu_seconds(game.pid) - used) / seconds * 100


def endless(game, pinger):
    """Ctrl+V from an owner that never ends, Escape, and the game's work after it."""
    owner = x_source("--clipboard", "--endless")
    owner.stdout.readline()  # ready
    try:
        open_dialog(game)
        print("an endless text on the clipboard")
        print(f"before Ctrl+V: {core_share(game, 2):.0f}% of a core (answering the pings)")
        xdotool("key", "ctrl+v")
        time.sleep(1.0)
        closed = close_dialog(game)
        print(f"Ctrl+V, a second, Escape: the dialog "
              f"{'closed' if closed is not None else 'still open'}")
        for start, end in ((0, 2), (2, 5), (5, 10)):
            print(f"{start}-{end} s after Escape: {core_share(game, end - start):.0f}% of a core")
        report(game, pinger)
    finally:
        owner.terminate()
        owner.wait(10)


def main():
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    targets = [a.split("=", 1)[1] for a in options if a.startswith("--target=")]
    program = arguments[0]
    megabytes = float(arguments[1]) if len(arguments) > 1 else 50
    target = targets[0] if targets else "UTF8_STRING"
    owner = None
    if "--drop" not in options and "--endless" not in options:
        text = b"1" * int(megabytes * 1_000_000)
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", target,
                                  "-i"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        owner.stdin.write(text)
        owner.stdin.close()
        del text
        time.sleep(0.5)  # xclip owns the clipboard once it has read all of its input

    game = subprocess.Popen([program], env=dict(CLEAN_ENV, QT_QPA_PLATFORM="xcb"))
    try:
        window = wait_until(lambda: visible_window("Quillot", game.pid), 20)
        if window is None:
            raise SystemExit("the game window did not appear")
        xdotool("windowfocus", "--sync", window)
        time.sleep(0.5)
        pinger = Pinger(window)
        pinger.start()
        if "--drop" in options:
            drop(game, pinger, megabytes)
        elif "--endless" in options:
            endless(game, pinger)
        else:
            paste(game, window, pinger, megabytes, target)
        pinger.stop.set()
        pinger.join(130)
        quit_game(game, window)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(30)
        if owner is not None:
            owner.terminate()
            owner.wait(10)


def paste(game, window, pinger, megabytes, target):
    """Ctrl+V, Enter, Escape at once; then Ctrl+V, Enter and a wait for the reason."""
    open_dialog(game)
    print(f"{megabytes:g} MB of digits on the clipboard as {target}")
    print(f"before the paste: peak {memory(game.pid, 'VmHWM'):.1f} MiB, resident "
          f"{memory(game.pid, 'VmRSS'):.1f} MiB")
    pinger.longest = 0.0
    start = time.monotonic()
    xdotool("key", "ctrl+v")
    xdotool("key", "Return")
    closed = close_dialog(game)
    print(f"Ctrl+V, Enter, Escape: the dialog "
          f"{'closed' if closed is not None else 'still open'} "
          f"{(time.monotonic() - start) * 1000:.0f} ms after Ctrl+V")
    time.sleep(0.5)
    report(game, pinger)

    # Ctrl+V and Enter, and the dialog left open until it gives the reason.
    xdotool("windowfocus", "--sync", window)  # no window manager gives it back
    dialog = open_dialog(game)
    red = red_pixels(dialog)
    pinger.longest = 0.0
    start = time.monotonic()
    xdotool("key", "ctrl+v")
    xdotool("key", "Return")
    shown = wait_until(lambda: red_pixels(dialog) > red + 50, 120)
    judged = time.monotonic() - start
    used = cpu_seconds(game.pid)
    time.sleep(2.0)
    used = cpu_seconds(game.pid) - used
    closed = close_dialog(game)
    print(f"Ctrl+V, Enter: the reason shown {judged * 1000:.0f} ms after Ctrl+V" if shown
          else "Ctrl+V, Enter: no reason shown within 120 s")
    print(f"then {used / 2 * 100:.0f}% of a core while the dialog stays open; Escape closed "
          f"it in {closed * 1000:.0f} ms" if closed is not None else "Escape did not close it")
    report(game, pinger)


def quit_game(game, window):
    xdotool("windowfocus", "--sync", window)
    quitting = time.monotonic()
    xdotool("key", "ctrl+q")
    try:
        game.wait(60)
        print(f"Ctrl+Q quit the game in {(time.monotonic() - quitting) * 1000:.0f} ms")
    except subprocess.TimeoutExpired:
        print("Ctrl+Q did not quit the game within 60 s")


if __name__ == "__main__":
    main()
