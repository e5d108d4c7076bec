#!/usr/bin/python3
"""Writes the reference table of time zones that the calendar is checked against.

For each zone: its hemisphere, from the latitude that the tz database's own
zone1970.tab gives it; every change of its UTC offset, read with zdump (the
tz database's own dump tool, Debian package libc-bin), and for a zone that
does not change in its span, the offset Python's zoneinfo gives; and the local dates
of its daylight-saving clock changes. Nothing here comes from this program.
Run it once from the top of the source tree; it rewrites
tests/reference/zones.tsv.

A clock change counts as daylight saving when the offset changes by at most
two hours and daylight-saving time is in force on at least one side (zdump's
isdst; Europe/Dublin's winter time is daylight-saving time there). It is
DLSS where the offset rises and DLSF where it falls, dated on the local date
of the last second before the change.

Usage: tools/make_zone_reference.py
"""
import datetime
import os
import re
import subprocess
import zoneinfo

OUT = os.path.join("tests", "reference", "zones.tsv")
ZONE_TABLE = "/usr/share/zoneinfo/zone1970.tab"

# (zone, first year, last year)
ZONES = (
    ("America/New_York", 1900, 2099),
    ("Australia/Sydney", 1900, 2099),
    ("America/Phoenix", 2020, 2060),
    ("Pacific/Honolulu", 2020, 2060),
    ("Europe/London", 2020, 2060),
    ("Europe/Berlin", 2020, 2060),
    ("Europe/Dublin", 2020, 2060),
    ("Pacific/Auckland", 2020, 2060),
    ("Pacific/Chatham", 2020, 2060),
    ("Asia/Kolkata", 2020, 2060),
    ("Asia/Tokyo", 2020, 2060),
    ("Pacific/Kiritimati", 1990, 2000),
    ("Etc/UTC", 2020, 2060),
)

LINE = re.compile(r"^\S+\s+\w{3} (\w{3})\s+(\d+) (\d\d):(\d\d):(\d\d) (\d+) UT = "
                  r".* isdst=(\d) gmtoff=(-?\d+)$")
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
          "Oct", "Nov", "Dec"]


def latitude(zone):
    with open(ZONE_TABLE, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) < 3 or fields[2] != zone:
                continue
            match = re.match(r"([+-])(\d\d)(\d\d)", fields[1])
            sign = -1 if match.group(1) == "-" else 1
            return sign * (int(match.group(2)) + int(match.group(3)) / 60)
    return None


def states(zone, first, last):
    """(UTC instant, offset, isdst) pairs as zdump lists them."""
    output = subprocess.run(
        ["zdump", "-v", "-c", "%d,%d" % (first - 1, last + 2), zone],
        check=True, capture_output=True, text=True).stdout
    found = []
    for line in output.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        month, day, hour, minute, second, year, isdst, gmtoff = match.groups()
        instant = datetime.datetime(int(year), MONTHS.index(month) + 1,
                                    int(day), int(hour), int(minute),
                                    int(second))
        found.append((instant, int(gmtoff), isdst == "1"))
    return found


def main():
    rows = []
    for zone, first, last in ZONES:
        lat = latitude(zone)
        hemisphere = "north" if lat is None or lat >= 0 else "south"
        rows.append((zone, "YEARS", "%d-%d" % (first, last)))
        rows.append((zone, "HEMISPHERE", hemisphere))
        listed = states(zone, first, last)
        # zdump lists each change as the last second before it and the
        # first second after it.
        # Before the first change listed, or all along for a zone without
        # changes in the span: the offset zoneinfo gives the span's start.
        if listed:
            initial = listed[0][1]
        else:
            start = datetime.datetime(first, 1, 1, tzinfo=zoneinfo.ZoneInfo(zone))
            initial = int(start.utcoffset().total_seconds())
        rows.append((zone, "OFFSET", "0000-01-01 00:00:00", str(initial)))
        for before, after in zip(listed[0::2], listed[1::2]):
            change = after[0]
            rows.append((zone, "OFFSET", change.strftime("%Y-%m-%d %H:%M:%S"),
                         str(after[1])))
            shift = after[1] - before[1]
            if shift == 0 or abs(shift) > 7200:
                continue
            if not before[2] and not after[2]:
                continue
            local = before[0] + datetime.timedelta(seconds=before[1])
            if not first <= local.year <= last:
                continue
            rows.append((zone, "DLSS" if shift > 0 else "DLSF",
                         local.strftime("%Y-%m-%d")))
    with open(OUT, "w", encoding="ascii") as out:
        out.write("# time zones from the tz database: zone1970.tab and zdump "
                  "(%s)\n" % subprocess.run(["zdump", "--version"],
                                           capture_output=True,
                                           text=True).stdout.strip())
        out.write("# ZONE<TAB>YEARS<TAB>FIRST-LAST | HEMISPHERE<TAB>north|south"
                  " | OFFSET<TAB>UTC from<TAB>seconds east"
                  " | DLSS|DLSF<TAB>local date\n")
        for row in rows:
            out.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
