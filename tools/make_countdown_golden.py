#!/usr/bin/env python3
# Writes the countdown bulletin fixtures in tests/golden/countdown/ straight
# from the bulletin tables, line by line, without using the program's code.
"""Usage: tools/make_countdown_golden.py [output directory]

Each case is one countdown day at one layout; for each it writes NAME.ANS,
NAME.ASC and NAME.RIP as code page 437 bytes with CR LF line ends.
"""

import os
import sys

ESC = b"\x1b"
CREDIT = b"Daily bulletins by Feastel v4.42"
TITLE = b"Feastel v4.42"

RIP_SCENE = [
    b"!|*|1K|S0107|B0K0GH87C|S010F|p040K7C0A7K0A080K0G|p040K0G0A08HI08H80G|S0108",
    b"!|p04HI08H80GH87CHI7K|p04HI7KH87C0K7C0A7K|S0100|B0U0OGY74|c08|LH80GGY0O",
    b"!|L0K0G0U0O|L0K7C0U74|LH87CGY74|LH87CHI7K|LH87CHI7K|c0F|LH87CHI7K",
    b"!|1B00000200LC030F000F080700000F07000000|Y00000100|1U0B7RHJ8N0000<><>|c01|W0",
    b"!|Y02000500|c04",
    b"!|w05042D0U11|#|#|#",
]

# (file stem, days, countdown name, line feeds above the box, box column,
#  trailer line)
CASES = [
    ("ten_days", 10, b"  Christmas Day  ", 4, 18,
     b'Thanks for calling, and "Happy Holidays"!'),
    ("nine_days", 9, b"St. Patrick's Day", 1, 16,
     b"Thanks for calling, and enjoy the holidays!"),
    ("tomorrow", 1, b"  New Years Day  ", 2, 17, b""),
]


def sp(n):
    return b" " * n


def esc(seq):
    return ESC + b"[" + seq


def column_prefix(n):
    assert 16 <= n <= 22
    return esc(b"%02dC" % n)


def countdown_line(days):
    if days == 1:
        return sp(13) + b"Tomorrow is" + sp(9)
    return sp(6) + b"There are only" + b" %d" % days + b" days until"


def two_digit(days):
    return days >= 10


def message_pad(days):
    return sp(5) if two_digit(days) else sp(6)


D5, CD, B8 = b"\xd5", b"\xcd", b"\xb8"
B3, C6, B5, D4, BE = b"\xb3", b"\xc6", b"\xb5", b"\xd4", b"\xbe"
D6, C4, B7 = b"\xd6", b"\xc4", b"\xb7"


def ansi_box_lines(case, rip):
    """ANSI lines 3 to 18, which are RIP lines 8 to 23."""
    _, days, name, _, col, trailer = case
    p = column_prefix(col)
    blank = p + esc(b"44m") + B3 + sp(39) + B3 + esc(b"40m")
    if rip and not two_digit(days):
        top = p + esc(b"1;33;44m") + D6 + C4 * 39 + B7 + esc(b"40m")
    else:
        top = p + esc(b"1;33;44m") + D5 + CD * 39 + B8 + esc(b"40m")
    if two_digit(days) or rip:
        message = (p + esc(b"44m") + B3 + esc(b"1;33m") + countdown_line(days)
                   + message_pad(days) + esc(b"1;33;44m") + B3 + esc(b"40m"))
    else:
        message = (p + esc(b"44m") + B3 + countdown_line(days) + sp(6)
                   + esc(b"1;33;44m") + B3 + esc(b"40m"))
    return [
        top,
        p + esc(b"44m") + B3 + esc(b"1;36;44m") + sp(13) + TITLE + sp(13)
        + esc(b"1;33;44m") + B3 + esc(b"40m"),
        p + esc(b"44m") + B3 + esc(b"1;36;44m") + sp(39) + esc(b"1;33;44m")
        + B3 + esc(b"40m"),
        p + esc(b"44m") + C6 + CD * 39 + B5 + esc(b"40m"),
        blank,
        message,
        blank,
        p + esc(b"44m") + B3 + sp(11) + esc(b"1;37m") + name + sp(11)
        + esc(b"1;33;44m") + B3 + esc(b"40m"),
        blank,
        p + esc(b"44m") + D4 + CD * 39 + BE + esc(b"40m"),
        column_prefix(col + 4) + esc(b"1;35;40m") + b" " + CREDIT,
        esc(b"0m") + esc(b"255D"),
        b"",
        b"",
        b"",
        trailer,
    ]


def ansi_form(case):
    _, days, _, feeds, _, _ = case
    if two_digit(days):
        head = esc(b"40m") + esc(b"2J")
    else:
        head = esc(b"40m") + esc(b"2J") + esc(b"40m")
    return [head, b"\n" * feeds] + ansi_box_lines(case, rip=False)


def ascii_form(case):
    _, days, name, feeds, col, trailer = case
    indent = sp(col - 1)
    blank = indent + b" " + B3 + sp(39) + B3
    return [
        b"\n" * feeds,
        indent + b" " + D5 + CD * 39 + B8,
        indent + b" " + B3 + sp(13) + TITLE + sp(13) + B3,
        indent + b" " + B3 + sp(39) + B3,
        indent + b" " + C6 + CD * 39 + B5,
        blank,
        indent + b" " + B3 + countdown_line(days) + message_pad(days) + B3,
        blank,
        indent + b" " + B3 + sp(11) + name + sp(11) + B3,
        blank,
        indent + b" " + D4 + CD * 39 + BE,
        indent + sp(5) + CREDIT,
        b"",
        b"",
        b"",
        trailer,
    ]


def rip_form(case):
    _, _, _, feeds, _, _ = case
    return RIP_SCENE + [b"\n" * feeds] + ansi_box_lines(case, rip=True)


def write(path, lines):
    with open(path, "wb") as out:
        out.write(b"".join(line + b"\r\n" for line in lines))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "tests", "golden", "countdown")
    out_dir = sys.argv[1] if len(sys.argv) > 1 else default
    os.makedirs(out_dir, exist_ok=True)
    assert len(CREDIT) == 32
    for case in CASES:
        stem = case[0]
        assert len(case[2]) == 17
        write(os.path.join(out_dir, stem + ".ANS"), ansi_form(case))
        write(os.path.join(out_dir, stem + ".ASC"), ascii_form(case))
        write(os.path.join(out_dir, stem + ".RIP"), rip_form(case))


if __name__ == "__main__":
    main()
