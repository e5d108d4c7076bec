#!/usr/bin/python3
"""One telnet caller for the ENiGMA½ end-to-end check.

Connects to HOST:PORT, answers the board's telnet negotiation as an 80x25
ANSI terminal (terminal type "ansi", window size by NAWS), answers cursor
position queries from its own screen, and records:

  OUT.raw    every byte received, telnet commands included
  OUT.data   the bytes the terminal was given (telnet commands removed,
             IAC IAC as one 0xFF byte)
  OUT.screens  the 80x25 screen, as text, each time the board fell silent
             for half a second, and once more at the end

It stops when the board hangs up, or after --timeout seconds (status 3).
Needs python3-pyte (Debian's package).
"""

import argparse
import select
import socket
import sys
import time

import pyte

IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
ECHO, SGA, TTYPE, NAWS = 1, 3, 24, 31
TTYPE_IS, TTYPE_SEND = 0, 1


class Screen(pyte.Screen):
    """pyte's screen, taking the cursor movements with a parameter too many
    (a font selection, CSI 0;0 SP D, arrives as CSI 0;0 D) as it would one."""

    def cursor_back(self, count=None, *_):
        super().cursor_back(count)

    def cursor_forward(self, count=None, *_):
        super().cursor_forward(count)

    def cursor_up(self, count=None, *_):
        super().cursor_up(count)

    def cursor_down(self, count=None, *_):
        super().cursor_down(count)


class Caller:
    def __init__(self, sock, term_type, cols, rows):
        self.sock = sock
        self.term_type = term_type.encode("ascii")
        self.cols, self.rows = cols, rows
        self.screen = Screen(cols, rows)
        self.screen.write_process_input = self._reply_to_query
        self.stream = pyte.Stream(self.screen)
        self.raw = bytearray()
        self.data = bytearray()
        self.state = "data"
        self.sb = bytearray()
        self.option_cmd = 0

    def _send(self, b):
        self.sock.sendall(bytes(b))

    def _reply_to_query(self, text):
        # Cursor position and status reports go back to the board as typed.
        self._send(text.encode("ascii").replace(b"\xff", b"\xff\xff"))

    def _naws(self):
        body = bytes([self.cols >> 8, self.cols & 255, self.rows >> 8, self.rows & 255])
        body = body.replace(b"\xff", b"\xff\xff")
        self._send(bytes([IAC, SB, NAWS]) + body + bytes([IAC, SE]))

    def _option(self, cmd, opt):
        if cmd == DO:
            if opt in (TTYPE, NAWS):
                self._send([IAC, WILL, opt])
                if opt == NAWS:
                    self._naws()
            else:
                self._send([IAC, WONT, opt])
        elif cmd == WILL:
            self._send([IAC, DO if opt in (ECHO, SGA) else DONT, opt])
        # DONT and WONT need no answer.

    def _subnegotiation(self):
        if len(self.sb) >= 2 and self.sb[0] == TTYPE and self.sb[1] == TTYPE_SEND:
            self._send(bytes([IAC, SB, TTYPE, TTYPE_IS]) + self.term_type + bytes([IAC, SE]))

    def feed(self, chunk):
        self.raw += chunk
        shown = bytearray()
        for b in chunk:
            if self.state == "data":
                if b == IAC:
                    self.state = "iac"
                else:
                    shown.append(b)
            elif self.state == "iac":
                if b == IAC:
                    shown.append(IAC)
                    self.state = "data"
                elif b in (DO, DONT, WILL, WONT):
                    self.option_cmd = b
                    self.state = "option"
                elif b == SB:
                    self.sb = bytearray()
                    self.state = "sb"
                else:
                    self.state = "data"
            elif self.state == "option":
                self._option(self.option_cmd, b)
                self.state = "data"
            elif self.state == "sb":
                if b == IAC:
                    self.state = "sb_iac"
                else:
                    self.sb.append(b)
            elif self.state == "sb_iac":
                if b == SE:
                    self._subnegotiation()
                    self.state = "data"
                else:
                    self.sb.append(b)
                    self.state = "sb"
        if shown:
            self.data += shown
            # The terminal is a code page 437 one: each byte is one character.
            self.stream.feed(bytes(shown).decode("cp437"))

    def render(self):
        return "\n".join(line.rstrip() for line in self.screen.display)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, required=True)
    ap.add_argument("--out", required=True, help="prefix of the recorded files")
    ap.add_argument("--term", default="ansi", help="terminal type sent to the board")
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--quiet-gap", type=float, default=0.5)
    args = ap.parse_args()

    deadline = time.monotonic() + args.timeout
    sock = socket.create_connection((args.host, args.port), timeout=10)
    sock.setblocking(False)
    caller = Caller(sock, args.term, 80, 25)
    snapshots = []
    started = time.monotonic()
    last_data = None
    snapped = True
    hung_up = False

    while time.monotonic() < deadline:
        ready, _, _ = select.select([sock], [], [], 0.1)
        now = time.monotonic()
        if ready:
            chunk = sock.recv(65536)
            if not chunk:
                hung_up = True
                break
            caller.feed(chunk)
            last_data, snapped = now, False
        elif not snapped and last_data is not None and now - last_data >= args.quiet_gap:
            snapshots.append((now - started, len(caller.data), caller.render()))
            snapped = True
    sock.close()
    snapshots.append((time.monotonic() - started, len(caller.data), caller.render()))

    with open(args.out + ".raw", "wb") as f:
        f.write(caller.raw)
    with open(args.out + ".data", "wb") as f:
        f.write(caller.data)
    with open(args.out + ".screens", "w", encoding="utf-8") as f:
        for t, offset, text in snapshots:
            f.write(f"=== screen at {t:.1f}s, after {offset} bytes ===\n")
            f.write(text + "\n")
    print(
        f"caller: {len(caller.raw)} bytes received, {len(caller.data)} shown, "
        f"{'hung up by the board' if hung_up else 'timed out'} after "
        f"{time.monotonic() - started:.1f}s"
    )
    return 0 if hung_up else 3


if __name__ == "__main__":
    sys.exit(main())
