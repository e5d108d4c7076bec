#!/usr/bin/env python3
# Writes the example board's starter holiday screens: for every built-in
# holiday code (and the example's two operator holidays) an ANSI, a plain-text
# and a RIPscrip screen in examples/board/screens/. Run it from anywhere:
#
#     python3 tools/make_starter_screens.py [SCREEN_DIR]
#
# The output is the same bytes on every run, so the screens can be committed.
import pathlib
import struct
import sys

# (code, title, colours) - the title is what the screen says the day is.
# Colours are PC palette numbers: frame, title, panel background.
BUILT_IN = [
    ("NEWY", "New Year's Day", (14, 15, 1)),
    ("FULL", "Full Moon", (7, 15, 1)),
    ("FR13", "Friday the 13th", (4, 12, 0)),
    ("KING", "Martin Luther King Day", (11, 15, 1)),
    ("GROU", "Groundhog Day", (6, 14, 0)),
    ("LEAP", "Leap Day", (10, 15, 2)),
    ("LINC", "Lincoln's Birthday", (11, 15, 1)),
    ("ASHW", "Ash Wednesday", (8, 7, 0)),
    ("VALE", "Valentine's Day", (12, 15, 4)),
    ("PRES", "Presidents' Day", (9, 15, 1)),
    ("WASH", "Washington's Birthday", (11, 15, 1)),
    ("STPA", "St. Patrick's Day", (10, 15, 2)),
    ("SPRI", "First Day of Spring", (10, 14, 2)),
    ("PALM", "Palm Sunday", (10, 15, 2)),
    ("GOOD", "Good Friday", (13, 15, 5)),
    ("EAST", "Easter Sunday", (14, 15, 5)),
    ("FOOL", "April Fools' Day", (13, 14, 0)),
    ("PASS", "First Day of Passover", (11, 15, 1)),
    ("DLSS", "Daylight Saving Time Begins", (14, 15, 1)),
    ("IRS2", "Tax Day", (10, 15, 0)),
    ("DDAY", "May 5", (12, 15, 0)),
    ("MOTH", "Mother's Day", (13, 15, 5)),
    ("ARME", "Armed Forces Day", (10, 15, 2)),
    ("MEMO", "Memorial Day", (12, 15, 1)),
    ("FLAG", "Flag Day", (12, 15, 1)),
    ("SUMM", "First Day of Summer", (14, 15, 6)),
    ("FATH", "Father's Day", (11, 15, 1)),
    ("INDE", "Independence Day", (12, 15, 1)),
    ("LABO", "Labor Day", (14, 15, 1)),
    ("AUTU", "First Day of Autumn", (6, 14, 0)),
    ("ROSH", "Rosh Hashanah", (14, 15, 1)),
    ("YOMK", "Yom Kippur", (15, 7, 1)),
    ("HALL", "Halloween", (6, 14, 0)),
    ("COLU", "Columbus Day", (11, 15, 1)),
    ("DLSF", "Daylight Saving Time Ends", (14, 15, 1)),
    ("ELEC", "Election Day", (12, 15, 1)),
    ("VETS", "Veterans Day", (12, 15, 1)),
    ("THAN", "Thanksgiving Day", (6, 14, 0)),
    ("WINT", "First Day of Winter", (11, 15, 1)),
    ("HANU", "Hanukkah", (9, 15, 1)),
    ("XMEV", "Christmas Eve", (12, 15, 2)),
    ("XMAS", "Christmas Day", (10, 15, 4)),
    ("NYEV", "New Year's Eve", (14, 15, 1)),
]

# The operator holidays of the example FEASTEL.CFG (lines 6 to 9).
EXAMPLE_OPERATOR = [
    ("ANNV", "Our Board's Anniversary", (14, 15, 5)),
    ("BDAY", "The Sysop's Birthday", (13, 15, 5)),
]

ESC = "\x1b"
INDENT = 9  # columns left of the frame
INNER = 60  # columns inside the frame
SAUCE_DATE = "19941224"  # fixed, so that a rerun writes the same bytes

# Code page 437 glyphs.
TOP_LEFT, TOP_RIGHT = b"\xc9", b"\xbb"
BOTTOM_LEFT, BOTTOM_RIGHT = b"\xc8", b"\xbc"
HORIZONTAL, VERTICAL = b"\xcd", b"\xba"
SHADE, FULL_BLOCK, UPPER_HALF = b"\xb0", b"\xdb", b"\xdf"

# PC palette number to ECMA-48 colour digit.
ANSI_DIGIT = [0, 4, 2, 6, 1, 5, 3, 7]


def sgr(foreground, background):
    """The select-graphic-rendition sequence for a PC palette pair."""
    bold = "1" if foreground >= 8 else "0"
    return f"{ESC}[{bold};3{ANSI_DIGIT[foreground % 8]};4{ANSI_DIGIT[background % 8]}m".encode()


def spaced(title):
    """The title letter-spaced when that still fits the frame comfortably."""
    wide = " ".join(title)
    return wide if len(wide) <= INNER - 8 else title


def centred(text):
    left = (INNER - len(text)) // 2
    return " " * left, " " * (INNER - len(text) - left)


def body_rows(title):
    """The frame's inner rows as (text, is_title) pairs."""
    return [
        ("", False),
        ("T o d a y   i s", False),
        ("", False),
        (spaced(title), True),
        ("", False),
    ]


def ansi_screen(title, colours):
    frame, bright, panel = colours
    pad = b" " * INDENT
    shadow = sgr(8, 0) + FULL_BLOCK
    lines = [ESC.encode() + b"[0m"]
    lines.append(pad + sgr(frame, panel) + TOP_LEFT + HORIZONTAL * INNER + TOP_RIGHT)
    for text, is_title in body_rows(title):
        left, right = centred(text)
        colour = sgr(bright, panel) if is_title else sgr(7, panel)
        lines.append(
            pad + sgr(frame, panel) + VERTICAL + colour + left.encode() + text.encode("cp437")
            + right.encode() + sgr(frame, panel) + VERTICAL + shadow)
    lines.append(pad + sgr(frame, panel) + BOTTOM_LEFT + HORIZONTAL * INNER + BOTTOM_RIGHT + shadow)
    lines.append(pad + b" " + sgr(8, 0) + UPPER_HALF * (INNER + 2))
    # Every line ends with the attributes reset, so that no colour runs into
    # the next line's margin (or into whatever follows the screen).
    reset = ESC.encode() + b"[0m"
    head, *rows = lines
    return head + b"\r\n" + b"".join(row + reset + b"\r\n" for row in rows)


def ascii_screen(title):
    pad = b" " * INDENT
    lines = [b"", pad + TOP_LEFT + HORIZONTAL * INNER + TOP_RIGHT]
    for text, _ in body_rows(title):
        left, right = centred(text)
        lines.append(pad + VERTICAL + left.encode() + text.encode("cp437") + right.encode() + VERTICAL + SHADE)
    lines.append(pad + BOTTOM_LEFT + HORIZONTAL * INNER + BOTTOM_RIGHT + SHADE)
    lines.append(pad + b" " + SHADE * (INNER + 2))
    return b"\r\n".join(lines) + b"\r\n"


def sauce(title, data):
    """The 128-byte SAUCE record of an 80-column ANSI screen of `data`."""
    def text(value, width):
        return value.encode("cp437")[:width].ljust(width, b" ")

    record = (
        b"SAUCE" + b"00"
        + text(title, 35)              # Title
        + text("Feastel", 20)          # Author
        + text("", 20)                 # Group
        + SAUCE_DATE.encode()          # Date, CCYYMMDD
        + struct.pack("<I", len(data))  # FileSize, without EOF and SAUCE
        + bytes([1, 1])                # DataType Character, FileType ANSi
        + struct.pack("<HHHH", 80, data.count(b"\r\n"), 0, 0)  # TInfo1-4
        + bytes([0])                   # Comments: none
        + bytes([0])                   # TFlags: no preferences
        + b"IBM VGA".ljust(22, b"\0")   # TInfoS: font name
    )
    assert len(record) == 128
    return record


def meganum(value):
    """A RIPscrip two-digit base-36 number."""
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    return digits[value // 36] + digits[value % 36]


def rip_text(text):
    """Text as a RIPscrip argument: !, | and \\ are escaped."""
    for special in "\\|!":
        text = text.replace(special, "\\" + special)
    return text


def rip_screen(title, colours):
    frame, bright, panel = colours
    m = meganum
    scale = 3 if len(title) * 24 <= 560 else 2  # 8 x 8 font, 8 px per size
    title_x = (640 - len(title) * 8 * scale) // 2
    caption = "Today is"
    caption_x = (640 - len(caption) * 16) // 2
    lines = [
        # Reset windows and screen, remove mouse fields.
        "!|*|1K",
        # The panel, solid fill, with a bevel: bright top and left, dark
        # bottom and right.
        f"!|S01{m(panel)}|B{m(30)}{m(24)}{m(610)}{m(200)}"
        f"|c{m(frame)}|R{m(24)}{m(18)}{m(616)}{m(206)}"
        f"|c0F|L{m(20)}{m(14)}{m(620)}{m(14)}|L{m(20)}{m(14)}{m(20)}{m(210)}"
        f"|c08|L{m(20)}{m(210)}{m(620)}{m(210)}|L{m(620)}{m(14)}{m(620)}{m(210)}",
        # The caption and the title in the 8 x 8 font.
        f"!|c07|Y00000200|@{m(caption_x)}{m(60)}{rip_text(caption)}",
        f"!|c{m(bright)}|Y0000{m(scale)}00|@{m(title_x)}{m(110)}{rip_text(title)}",
        # Text that follows (the trailer line) goes to a window below the panel.
        f"!|w{m(1)}{m(28)}{m(89)}{m(42)}11|#|#|#",
    ]
    return ("\r\n".join(lines) + "\r\n").encode("cp437")


def write(directory, code, title, colours):
    ansi = ansi_screen(title, colours)
    (directory / f"{code}.ANS").write_bytes(ansi + b"\x1a" + sauce(title, ansi))
    (directory / f"{code}.ASC").write_bytes(ascii_screen(title))
    (directory / f"{code}.RIP").write_bytes(rip_screen(title, colours))


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    default = here / "examples" / "board" / "screens"
    directory = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    directory.mkdir(parents=True, exist_ok=True)
    for code, title, colours in BUILT_IN + EXAMPLE_OPERATOR:
        write(directory, code, title, colours)
    print(f"{len(BUILT_IN + EXAMPLE_OPERATOR) * 3} screens written to {directory}")


if __name__ == "__main__":
    main()
