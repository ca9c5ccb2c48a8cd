#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another program's text on an X display: it owns the clipboard with the text, or drags it
onto a window and drops it there, and serves it in UTF-8 as any owner does, in pieces (INCR)
when it is long.

The text is standard input, repeated --times times. It prints "ready" once it owns the
clipboard, "dropped" once the drop is sent, "piece N" for every piece sent, "finished" when
the drop target says it is done, and "stalled after N pieces" when a requestor stops taking
pieces for a second.

usage: x_source.py (--clipboard | --drop WINDOW [X Y]) [--times N] [--endless]
                   [--die-after PIECES] [--stop-after PIECES] [--piece BYTES]
  --drop: WINDOW is the X window to drop onto, X Y the point in root coordinates; without
          them the drag goes down the window's middle until the window takes it
  --endless: a text that never ends
  --die-after: the program ends abruptly after sending that many pieces
  --stop-after: the program sends no more after that many pieces, and goes on running"""

import argparse
import os
import sys
import time

from Xlib import X, display, error, protocol


def say(line):
    print(line, flush=True)


class Source:
    def __init__(self, text, times, endless, die_after, stop_after, piece):
        self.text, self.times, self.endless = text, times, endless
        self.die_after, self.stop_after, self.piece = die_after, stop_after, piece
        self.block = text * (piece // len(text) + 2)  # any piece is a slice of it
        self.x = display.Display()
        self.x.set_error_handler(lambda *_: None)  # a requestor may vanish at any time
        self.window = self.x.screen().root.create_window(
            0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
            event_mask=X.PropertyChangeMask)
        atom = self.x.intern_atom
        self.utf8 = [atom("UTF8_STRING"), atom("text/plain;charset=utf-8")]
        self.targets, self.incr = atom("TARGETS"), atom("INCR")
        self.sent = 0          # pieces sent, over all transfers
        self.transfers = {}    # (requestor id, property): [requestor, type, offset, last sent]
        self.finished = False

    def size(self):
        return len(self.text) * self.times

    def chunk(self, offset):
        """The piece of the text from offset, empty at its end."""
        size = self.piece if self.endless else max(0, min(self.piece, self.size() - offset))
        start = offset % len(self.text)
        return self.block[start:start + size]

    def timestamp(self):
        """The server's time now, from a change to a property of our own window."""
        self.window.change_property(self.targets, self.targets, 32, [])
        while True:
            event = self.x.next_event()
            if event.type == X.PropertyNotify and event.window == self.window:
                return event.time

    def own(self, selection, time_):
        self.window.set_selection_owner(selection, time_)
        self.x.flush()

    def answer(self, request):
        requestor, prop = request.requestor, request.property or request.target
        if request.target == self.targets:
            requestor.change_property(prop, self.x.intern_atom("ATOM"), 32,
                                      [self.targets] + self.utf8)
        elif request.target in self.utf8:
            if not self.endless and self.size() <= self.piece:
                requestor.change_property(prop, request.target, 8, self.chunk(0))
            else:
                requestor.change_attributes(event_mask=X.PropertyChangeMask)
                requestor.change_property(prop, self.incr, 32, [self.size()])
                self.transfers[(requestor.id, prop)] = [requestor, request.target, 0,
                                                        time.monotonic()]
        else:
            prop = X.NONE
        requestor.send_event(protocol.event.SelectionNotify(
            time=request.time, requestor=requestor, selection=request.selection,
            target=request.target, property=prop), event_mask=0)
        self.x.flush()

    def next_piece(self, key):
        requestor, kind, offset, _ = self.transfers[key]
        if self.stop_after is not None and self.sent >= self.stop_after:
            return
        data = self.chunk(offset)
        requestor.change_property(key[1], kind, 8, data)
        self.x.flush()
        if not data:
            del self.transfers[key]
            return
        self.transfers[key] = [requestor, kind, offset + len(data), time.monotonic()]
        self.sent += 1
        say(f"piece {self.sent}")
        if self.die_after is not None and self.sent >= self.die_after:
            os._exit(0)

    def handle(self, event):
        if event.type == X.SelectionRequest:
            self.answer(event)
        elif event.type == X.PropertyNotify and event.state == X.PropertyDelete:
            key = (event.window.id, event.atom)
            if key in self.transfers:
                self.next_piece(key)
        elif event.type == X.ClientMessage and event.client_type == self.x.intern_atom(
                "XdndFinished"):
            self.finished = True
            say("finished")

    def serve(self, until=lambda: False):
        while not until():
            while self.x.pending_events():
                self.handle(self.x.next_event())
            for key, (_, _, _, last) in list(self.transfers.items()):
                if time.monotonic() - last > 1.0:
                    say(f"stalled after {self.sent} pieces")
                    del self.transfers[key]
            self.x.flush()
            os.sched_yield()
            time.sleep(0.001)

    def drop(self, target_id, points):
        atom = self.x.intern_atom
        target = self.x.create_resource_object("window", target_id)
        if not points:
            geometry = target.get_geometry()
            at = self.x.screen().root.translate_coords(target, 0, 0)
            points = [(at.x + geometry.width // 2, at.y + y) for y in range(0, geometry.height, 4)]
        now = self.timestamp()
        self.own(atom("XdndSelection"), now)

        def send(kind, *data):
            target.send_event(protocol.event.ClientMessage(
                window=target, client_type=atom(kind),
                data=(32, [self.window.id, *data] + [0] * (4 - len(data)))), event_mask=0)
            self.x.flush()

        send("XdndEnter", 5 << 24, *self.utf8)
        accepted = False
        deadline = time.monotonic() + 10
        while not accepted and time.monotonic() < deadline:
            x, y = points[0]
            points = points[1:] or points
            send("XdndPosition", 0, (x << 16) | y, now, atom("XdndActionCopy"))
            answered = time.monotonic() + 0.5
            status = False
            while time.monotonic() < answered and not status:
                if not self.x.pending_events():
                    time.sleep(0.005)
                    continue
                event = self.x.next_event()
                if event.type == X.ClientMessage and event.client_type == atom("XdndStatus"):
                    status, accepted = True, bool(event.data[1][1] & 1)
                else:
                    self.handle(event)
        if not accepted:
            send("XdndLeave")
            sys.exit("the target does not take the drop")
        send("XdndDrop", 0, now)
        say("dropped")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clipboard", action="store_true")
    parser.add_argument("--drop", nargs="+", type=lambda v: int(v, 0))
    parser.add_argument("--times", type=int, default=1)
    parser.add_argument("--endless", action="store_true")
    parser.add_argument("--die-after", type=int)
    parser.add_argument("--stop-after", type=int)
    parser.add_argument("--piece", type=int, default=1 << 16)
    options = parser.parse_args()
    text = sys.stdin.buffer.read()
    source = Source(text, options.times, options.endless, options.die_after, options.stop_after,
                    options.piece)
    try:
        if options.clipboard:
            source.own(source.x.intern_atom("CLIPBOARD"), source.timestamp())
            say("ready")
            source.serve()
        else:
            window, *point = options.drop
            source.drop(window, [tuple(point)] if point else [])
            # Serves until the target is done and every transfer has ended.
            source.serve(lambda: source.finished and not source.transfers)
    except (KeyboardInterrupt, BrokenPipeError, error.ConnectionClosedError):
        pass


if __name__ == "__main__":
    main()
