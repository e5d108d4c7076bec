#!/usr/bin/python3
"""One telnet caller for the end-to-end checks of the board recipes
(tools/enigma_e2e, tools/wwiv_e2e).

Connects to HOST:PORT, answers the board's telnet negotiation as an 80x25
ANSI terminal (terminal type "ansi", window size by NAWS), answers cursor
position queries from its own screen, types what --step says when the
board has shown what it waits for, and records:

  OUT.raw    every byte received, telnet commands included
  OUT.data   the bytes the terminal was given (telnet commands removed,
             IAC IAC as one 0xFF byte)
  OUT.screens  the 80x25 screen, as text, each time the board fell silent
             for half a second, and once more at the end

--step REGEX TEXT (repeatable, in order): once the text shown since the
previous step matches REGEX (the bytes read as code page 437), TEXT is
typed, with \r for the Enter key. --hang-up REGEX: once the text shown
since the last step matches it and the board has been silent for
--quiet-gap seconds, the caller hangs up.

It stops when it hangs up or the board does; after --timeout seconds it
gives up (status 3). Needs python3-pyte (Debian's package).
"""

import argparse
import re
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
        self.ours, self.theirs = {}, {}  # option: enabled, for each side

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
        # Answer a request only when it changes an option's state, so that a
        # board repeating WILL SGA is not answered forever (RFC 1143).
        if cmd == DO:
            if self.ours.get(opt):
                return
            self.ours[opt] = opt in (TTYPE, NAWS)
            self._send([IAC, WILL if self.ours[opt] else WONT, opt])
            if opt == NAWS:
                self._naws()
        elif cmd == DONT:
            if self.ours.get(opt):
                self._send([IAC, WONT, opt])
            self.ours[opt] = False
        elif cmd == WILL:
            if self.theirs.get(opt):
                return
            self.theirs[opt] = opt in (ECHO, SGA)
            self._send([IAC, DO if self.theirs[opt] else DONT, opt])
        elif cmd == WONT:
            if self.theirs.get(opt):
                self._send([IAC, DONT, opt])
            self.theirs[opt] = False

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
    ap.add_argument("--step", nargs=2, action="append", default=[], metavar=("REGEX", "TEXT"))
    ap.add_argument("--hang-up", metavar="REGEX")
    args = ap.parse_args()
    steps = [(re.compile(r), t.replace("\\r", "\r")) for r, t in args.step]

    deadline = time.monotonic() + args.timeout
    sock = socket.create_connection((args.host, args.port), timeout=10)
    sock.setblocking(False)
    caller = Caller(sock, args.term, 80, 25)
    snapshots = []
    started = time.monotonic()
    last_data = None
    snapped = True
    hung_up = we_hung_up = False
    step_from = 0  # where the text the next step looks at starts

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
            shown = bytes(caller.data[step_from:]).decode("cp437")
            if steps and steps[0][0].search(shown):
                time.sleep(0.2)  # let the prompt finish before typing
                caller._send(steps.pop(0)[1].encode("cp437"))
                step_from = len(caller.data)
        elif not snapped and last_data is not None and now - last_data >= args.quiet_gap:
            snapshots.append((now - started, len(caller.data), caller.render()))
            snapped = True
            shown = bytes(caller.data[step_from:]).decode("cp437")
            if not steps and args.hang_up and re.search(args.hang_up, shown):
                we_hung_up = True
                break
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
        f"{'hung up by the board' if hung_up else 'hung up' if we_hung_up else 'timed out'} after "
        f"{time.monotonic() - started:.1f}s"
        + (f", {len(steps)} steps not reached" if steps else "")
    )
    return 0 if (hung_up or we_hung_up) and not steps else 3


if __name__ == "__main__":
    sys.exit(main())
