#!/usr/bin/python3
"""Writes the reference tables that the calendar generator is checked against.

The dates come from tools that know nothing of this program: python3-ephem
for full moons, equinoxes and solstices, hebcal for the Jewish holidays and
ncal -e for Easter (Debian packages python3-ephem, hebcal and ncal). Run it
once from the top of the source tree; it rewrites tests/reference/*.tsv.
Instants are UTC, to the minute; dates are civil dates.

Usage: tools/make_calendar_reference.py
"""
import os
import subprocess

import ephem

FIRST_YEAR = 1900
LAST_YEAR = 2099
OUT_DIR = os.path.join("tests", "reference")


def minute(date):
    """An ephem date as YYYY-MM-DD HH:MM UTC, rounded to the nearest minute."""
    rounded = ephem.Date(round(float(date) * 1440) / 1440)
    year, month, day, hour, mins, _ = rounded.tuple()
    return "%04d-%02d-%02d %02d:%02d" % (year, month, day, hour, mins)


def write(name, header, rows):
    with open(os.path.join(OUT_DIR, name), "w", encoding="ascii") as out:
        out.write("# " + header + "\n")
        for row in rows:
            out.write("\t".join(row) + "\n")


def full_moons():
    rows = []
    date = ephem.Date("%d/1/1" % (FIRST_YEAR - 1))
    while True:
        date = ephem.next_full_moon(date)
        if date.tuple()[0] > LAST_YEAR + 1:
            return rows
        if FIRST_YEAR - 1 <= date.tuple()[0]:
            rows.append(("FULL", minute(date)))


def seasons():
    rows = []
    finders = (("SPRI", ephem.next_vernal_equinox),
               ("SUMM", ephem.next_summer_solstice),
               ("AUTU", ephem.next_autumnal_equinox),
               ("WINT", ephem.next_winter_solstice))
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for code, finder in finders:
            rows.append((code, minute(finder("%d/1/1" % year))))
    return rows


HEBCAL_NAMES = {
    "Pesach I": "PASS",
    "Yom Kippur": "YOMK",
    "Chanukah: 2 Candles": "HANU",
}


def jewish_holidays():
    rows = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        text = subprocess.run(["hebcal", "-g", str(year)], check=True,
                              capture_output=True, text=True).stdout
        for line in text.splitlines():
            date, _, name = line.partition(" ")
            code = HEBCAL_NAMES.get(name)
            if name.startswith("Rosh Hashana ") and name[13:].isdigit():
                code = "ROSH"
            if code:
                rows.append((code, date))
    return rows


def easter():
    rows = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        text = subprocess.run(["ncal", "-e", str(year)], check=True,
                              capture_output=True, text=True,
                              env={"LC_ALL": "C"}).stdout.split()
        month, day, _ = text[0].split("/")
        rows.append(("EAST", "%04d-%s-%s" % (year, month, day)))
    return rows


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write("full_moons.tsv",
          "full-moon instants, UTC to the minute, from python3-ephem %s"
          % ephem.__version__, full_moons())
    write("seasons.tsv",
          "equinox and solstice instants, UTC to the minute, from "
          "python3-ephem %s" % ephem.__version__, seasons())
    write("jewish_holidays.tsv",
          "first full day of Passover, Rosh Hashanah, Yom Kippur and "
          "Hanukkah, from hebcal -g", jewish_holidays())
    write("easter.tsv", "Easter Sunday (Gregorian), from ncal -e", easter())


if __name__ == "__main__":
    main()
