#!/usr/bin/python3
"""Writes the reference tables that the country sets are checked against.

The public holidays come from python3-holidays (Debian package
python3-holidays), which knows nothing of this program; this script never
reads the country sets' rules. For each set, years 2000 to 2060, in the
set's scope:

  CA  Canada, national: holidays.Canada with prov=None (the federal days)
  GB  England and Wales: the dates that holidays.England and holidays.Wales
      both give
  IE  Ireland: holidays.Ireland
  AU  Australia, national: holidays.Australia with prov=None
  NZ  New Zealand, national: holidays.NewZealand with prov=None
  DE  Germany, national: holidays.Germany with prov=None

It writes three tables, tab-separated, '#' lines being comments:

  tests/reference/countries.tsv            CC  YYYY-MM-DD  CODE  python-name
      every public holiday python3-holidays gives (the day itself, as with
      observed=False), under the set's code for it, less those listed as
      omitted below;
  tests/reference/country_differences.tsv  CC  YYYY-MM-DD  CODE-or-dash
                                           omitted|added  reason
      the deliberate differences: every substitute day that python3-holidays
      adds with observed=True (the sets mark the day itself), the holidays
      it gives on a date the set does not (omitted), and the public
      holidays the set marks on a date python3-holidays lacks (added), each
      with its reason;
  tests/reference/country_codes.tsv        CC  CODE  public|observance
      every code each set writes, public where it is a public holiday in
      the set's scope.

The codes, the differences and the dates of days the law sets year by year
(Matariki) are this script's own tables, written from the laws cited.

Usage: tools/make_country_reference.py   (from the top of the source tree)
"""
import datetime
import os
import subprocess

import holidays

FIRST_YEAR = 2000
LAST_YEAR = 2060
OUT_DIR = os.path.join("tests", "reference")
SETS = ("AU", "CA", "DE", "GB", "IE", "NZ")

SCOPES = {
    "AU": "national (holidays.Australia, prov=None)",
    "CA": "national (holidays.Canada, prov=None)",
    "DE": "national (holidays.Germany, prov=None)",
    "GB": "England and Wales (dates both holidays.England and "
          "holidays.Wales give)",
    "IE": "holidays.Ireland",
    "NZ": "national (holidays.NewZealand, prov=None)",
}

# The codes each set writes, and whether each is a public holiday in the
# set's scope (the built-in codes that every set keeps, such as NEWY, GOOD
# and XMAS, are not the sets' own and are not listed).
CODES = {
    "AU": [("AUSD", "public"), ("EMON", "public"), ("ANZA", "public"),
           ("MOTH", "observance"), ("KBDY", "observance"),
           ("QBDY", "observance"), ("FATH", "observance"),
           ("CUP", "observance"), ("REMB", "observance"),
           ("BOXD", "public"), ("MOURN", "public")],
    "CA": [("GROU", "observance"), ("FAMD", "observance"),
           ("VICT", "public"), ("MOTH", "observance"),
           ("FATH", "observance"), ("NIPD", "observance"),
           ("SJBD", "observance"), ("DOMD", "public"), ("CAND", "public"),
           ("CIVI", "observance"), ("LABO", "public"), ("TRUTH", "public"),
           ("THAN", "public"), ("REMB", "public"), ("BOXD", "public"),
           ("MOURN", "observance")],
    "DE": [("EPIP", "observance"), ("ROSE", "observance"),
           ("EMON", "public"), ("MAY1", "public"), ("MOTH", "observance"),
           ("ASCE", "public"), ("FATH", "observance"), ("WHIT", "public"),
           ("CORP", "observance"), ("ASSU", "observance"),
           ("EINH", "public"), ("REFO", "observance"), ("REF500", "public"),
           ("ALLS", "observance"), ("MART", "observance"),
           ("BUSS", "observance"), ("ADV1", "observance"),
           ("NIKO", "observance"), ("XMAS2", "public")],
    "GB": [("EMON", "public"), ("EMAY", "public"), ("WHIT", "public"),
           ("SPRB", "public"), ("AUGB", "public"), ("SUMB", "public"),
           ("BOXD", "public"), ("SJUB", "public"), ("RWED", "public"),
           ("MILL", "public"), ("GJUB", "public"), ("DJUB", "public"),
           ("PJUB", "public"), ("QFUN", "public"), ("CORO", "public"),
           ("DAVI", "observance"), ("SHRV", "observance"),
           ("MOTH", "observance"), ("GEOR", "observance"),
           ("FATH", "observance"), ("GUYF", "observance"),
           ("REMS", "observance")],
    "IE": [("BRIG", "public"), ("SHRV", "observance"),
           ("MOTH", "observance"), ("RECOG", "public"), ("EMON", "public"),
           ("MAYD", "public"), ("WHIT", "public"), ("JUNB", "public"),
           ("FATH", "observance"), ("BLOOM", "observance"),
           ("AUGB", "public"), ("OCTB", "public"), ("STEP", "public")],
    "NZ": [("NEWY2", "public"), ("NZDY", "public"), ("WAIT", "public"),
           ("EMON", "public"), ("ANZA", "public"), ("MOTH", "observance"),
           ("KBDY", "public"), ("QBDY", "public"), ("MATA", "public"),
           ("FATH", "observance"), ("LABR", "public"),
           ("GUYF", "observance"), ("BOXD", "public"), ("QEMD", "public")],
}

# python3-holidays' names, as each scope gives them, to the set's codes.
# A name not here stops the script: a newer python3-holidays with a new
# holiday needs a look by hand.
NAMES = {
    "AU": {"New Year's Day": "NEWY", "Australia Day": "AUSD",
           "Good Friday": "GOOD", "Easter Monday": "EMON",
           "Anzac Day": "ANZA", "Christmas Day": "XMAS",
           "Boxing Day": "BOXD"},
    "CA": {"New Year's Day": "NEWY", "Good Friday": "GOOD",
           "Victoria Day": "VICT", "Dominion Day": "DOMD",
           "Canada Day": "CAND", "Labour Day": "LABO",
           "Thanksgiving": "THAN", "Remembrance Day": "REMB",
           "Christmas Day": "XMAS", "Boxing Day": "BOXD"},
    "DE": {"Neujahr": "NEWY", "Karfreitag": "GOOD", "Ostermontag": "EMON",
           "Erster Mai": "MAY1", "Christi Himmelfahrt": "ASCE",
           "Pfingstmontag": "WHIT", "Tag der Deutschen Einheit": "EINH",
           "Reformationstag": "REF500", "Erster Weihnachtstag": "XMAS",
           "Zweiter Weihnachtstag": "XMAS2"},
    "GB": {"New Year's Day": "NEWY", "Good Friday": "GOOD",
           "Easter Monday": "EMON", "May Day": "EMAY",
           "Spring Bank Holiday": "SPRB",
           "Late Summer Bank Holiday": "SUMB", "Christmas Day": "XMAS",
           "Boxing Day": "BOXD",
           "Golden Jubilee of Elizabeth II": "GJUB",
           "Wedding of William and Catherine": "RWED",
           "Diamond Jubilee of Elizabeth II": "DJUB"},
    "IE": {"New Year's Day": "NEWY", "St. Patrick's Day": "STPA",
           "Easter Monday": "EMON", "May Day": "MAYD",
           "June Bank Holiday": "JUNB", "Summer Bank Holiday": "AUGB",
           "October Bank Holiday": "OCTB", "Christmas Day": "XMAS",
           "Boxing Day": "STEP"},
    "NZ": {"New Year's Day": "NEWY", "Day after New Year's Day": "NEWY2",
           "Waitangi Day": "WAIT", "Good Friday": "GOOD",
           "Easter Monday": "EMON", "Anzac Day": "ANZA",
           "Queen's Birthday": "QBDY", "Labour Day": "LABR",
           "Christmas Day": "XMAS", "Boxing Day": "BOXD"},
}


def code_for(cc, name, day):
    """The set's code for python3-holidays' holiday NAME on DAY."""
    if cc == "NZ" and name == "Queen's Birthday" and day.year >= 2023:
        # python3-holidays 0.10.1 predates the King: the day and its rule
        # stay, the set's code from 2023 is the King's Birthday's.
        return "KBDY"
    if cc == "DE" and name == "Reformationstag" and day.year != 2017:
        return "REFO"
    try:
        return NAMES[cc][name]
    except KeyError:
        raise SystemExit("%s %s: no code for python3-holidays' %r"
                         % (cc, day, name))


# Matariki, the Friday set for each year by Schedule 1 of the Te Kahui o
# Matariki Public Holiday Act 2022 (New Zealand).
MATARIKI = (
    "2022-06-24", "2023-07-14", "2024-06-28", "2025-06-20", "2026-07-10",
    "2027-06-25", "2028-07-14", "2029-07-06", "2030-06-21", "2031-07-11",
    "2032-07-02", "2033-06-24", "2034-07-07", "2035-06-29", "2036-07-18",
    "2037-07-10", "2038-06-25", "2039-07-15", "2040-07-06", "2041-07-19",
    "2042-07-11", "2043-07-03", "2044-06-24", "2045-07-07", "2046-06-29",
    "2047-07-19", "2048-07-03", "2049-06-25", "2050-07-15", "2051-06-30",
    "2052-06-21",
)

OUT_OF_DATE = "python3-holidays %s does not have it" % holidays.__version__


def brigid(year):
    """Ireland's St. Brigid's Day holiday: the first Monday of February,
    or February 1 when that is a Friday."""
    first = datetime.date(year, 2, 1)
    if first.weekday() == 4:
        return first
    return first + datetime.timedelta((0 - first.weekday()) % 7)


def hand_differences():
    """(CC, date, CODE or '-', kind, reason), written from the laws."""
    rows = [
        ("GB", "2002-05-27", "SPRB", "omitted",
         "python3-holidays keeps the last Monday of May in 2002; the "
         "Spring bank holiday was moved to 4 June 2002 by royal "
         "proclamation for the Golden Jubilee"),
        ("GB", "2002-06-04", "SPRB", "added",
         "Spring bank holiday moved to Tuesday 4 June 2002 by royal "
         "proclamation for the Golden Jubilee (python3-holidays keeps "
         "27 May)"),
        ("GB", "2022-05-30", "SPRB", "omitted",
         "python3-holidays keeps the last Monday of May in 2022; the "
         "Spring bank holiday was moved to 2 June 2022 by royal "
         "proclamation for the Platinum Jubilee"),
        ("GB", "2022-06-02", "SPRB", "added",
         "Spring bank holiday moved to Thursday 2 June 2022 by royal "
         "proclamation for the Platinum Jubilee; " + OUT_OF_DATE),
        ("GB", "2022-06-03", "PJUB", "added",
         "Platinum Jubilee bank holiday, Friday 3 June 2022, by royal "
         "proclamation (Banking and Financial Dealings Act 1971); "
         + OUT_OF_DATE),
        ("GB", "2022-09-19", "QFUN", "added",
         "bank holiday for the State Funeral of Queen Elizabeth II, by "
         "royal proclamation of 12 September 2022; " + OUT_OF_DATE),
        ("GB", "2023-05-08", "CORO", "added",
         "bank holiday for the coronation of King Charles III, by royal "
         "proclamation (Banking and Financial Dealings Act 1971); "
         + OUT_OF_DATE),
        ("IE", "2022-03-18", "RECOG", "added",
         "one-off public holiday of remembrance and recognition after the "
         "pandemic, by regulations of 2022 under the Organisation of "
         "Working Time Act 1997; " + OUT_OF_DATE),
        ("AU", "2022-09-22", "MOURN", "added",
         "National Day of Mourning for Queen Elizabeth II, a one-off "
         "public holiday announced by the Prime Minister on 11 September "
         "2022 and proclaimed by every state and territory; " + OUT_OF_DATE),
        ("NZ", "2022-09-26", "QEMD", "added",
         "Queen Elizabeth II Memorial Day, a one-off public holiday "
         "(Queen Elizabeth II Memorial Day Act 2022); " + OUT_OF_DATE),
    ]
    for year in range(max(FIRST_YEAR, 2023), LAST_YEAR + 1):
        rows.append(("IE", brigid(year).isoformat(), "BRIG", "added",
                     "St. Brigid's Day, a public holiday from 2023: the "
                     "first Monday of February, or 1 February when a "
                     "Friday (Organisation of Working Time Act 1997 as "
                     "amended by regulations of 2022); " + OUT_OF_DATE))
    for year in range(max(FIRST_YEAR, 2021), LAST_YEAR + 1):
        rows.append(("CA", "%d-09-30" % year, "TRUTH", "added",
                     "National Day for Truth and Reconciliation, a federal "
                     "general holiday from 2021 (Canada Labour Code as "
                     "amended by S.C. 2021, c. 11, Bill C-5); "
                     + OUT_OF_DATE))
    for day in MATARIKI:
        if FIRST_YEAR <= int(day[:4]) <= LAST_YEAR:
            rows.append(("NZ", day, "MATA", "added",
                         "Matariki, on the date that Schedule 1 of the Te "
                         "Kahui o Matariki Public Holiday Act 2022 sets for "
                         "the year; " + OUT_OF_DATE))
    return rows


def python_days(cc, observed):
    """{date: set of names} in the set's scope."""
    years = list(range(FIRST_YEAR, LAST_YEAR + 1))

    def split(table):
        days = {}
        for day, names in table.items():
            if FIRST_YEAR <= day.year <= LAST_YEAR:
                days[day] = set(names.split(", "))
        return days

    if cc == "GB":
        england = split(holidays.England(years=years, observed=observed))
        wales = split(holidays.Wales(years=years, observed=observed))
        common = {}
        for day in england.keys() & wales.keys():
            names = england[day] & wales[day]
            if names:
                common[day] = names
        return common
    classes = {"AU": holidays.Australia, "CA": holidays.Canada,
               "DE": holidays.Germany, "IE": holidays.Ireland,
               "NZ": holidays.NewZealand}
    kwargs = {"years": years, "observed": observed}
    if cc != "IE":
        kwargs["prov"] = None  # the national days (Canada's default is ON)
    return split(classes[cc](**kwargs))


def package_version():
    try:
        return subprocess.run(
            ["dpkg-query", "-W", "-f=${Version}", "python3-holidays"],
            check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def main():
    reference = []    # (cc, date, code, name)
    differences = []  # (cc, date, code, kind, reason)
    hand = hand_differences()
    omitted = {(cc, day, code) for cc, day, code, kind, _ in hand
               if kind == "omitted"}
    for cc in SETS:
        days = python_days(cc, observed=False)
        with_substitutes = python_days(cc, observed=True)
        for day in sorted(with_substitutes):
            for name in sorted(with_substitutes[day] - days.get(day, set())):
                if not name.endswith(" (Observed)"):
                    raise SystemExit("%s %s: %r appears only with observed"
                                     "=True" % (cc, day, name))
                base = name[:-len(" (Observed)")]
                differences.append((
                    cc, day.isoformat(), code_for(cc, base, day), "omitted",
                    "substitute day for %s (python3-holidays: %s); the set "
                    "marks the day itself, not substitute days"
                    % (base, name)))
        for day in sorted(days):
            for name in sorted(days[day]):
                code = code_for(cc, name, day)
                if (cc, day.isoformat(), code) in omitted:
                    continue
                reference.append((cc, day.isoformat(), code, name))
    differences.extend(hand)
    python_dates = {(cc, day, code) for cc, day, code, _ in reference}
    for cc, day, code, kind, _ in hand:
        if kind == "added" and (cc, day, code) in python_dates:
            raise SystemExit("%s %s %s: python3-holidays has it now; drop it "
                             "from the added lines" % (cc, day, code))
    differences.sort(key=lambda row: (row[0], row[1], row[2], row[3]))
    reference.sort()

    made = ("Made by tools/make_country_reference.py from python3-holidays "
            "%s (Debian package python3-holidays %s), years %d to %d"
            % (holidays.__version__, package_version(), FIRST_YEAR,
               LAST_YEAR))
    scopes = ["#   %s: %s" % (cc, SCOPES[cc]) for cc in SETS]
    write("countries.tsv", [
        "# Public holidays of each country set's scope, from python3-holidays",
        "# " + made,
        "# Scopes:",
    ] + scopes + [
        "# The days themselves (observed=False), less the omitted lines of "
        "country_differences.tsv;",
        "# python3-holidays' substitute days are omitted lines there. NZ's "
        "sovereign's birthday is",
        "# KBDY from 2023, though python3-holidays still calls it Queen's "
        "Birthday.",
        "# CC\tYYYY-MM-DD\tCODE\tpython-name",
    ], reference)
    write("country_differences.tsv", [
        "# Deliberate differences between the country sets and "
        "python3-holidays",
        "# " + made,
        "# omitted: python3-holidays has the holiday on the date and the set "
        "does not mark it there",
        "#   (CODE is the set's code for that holiday, '-' where the set has "
        "none);",
        "# added: the set marks the public-holiday CODE on a date "
        "python3-holidays lacks.",
        "# CC\tYYYY-MM-DD\tCODE-or-dash\tkind\treason",
    ], differences)
    write("country_codes.tsv", [
        "# Every code each country set writes: public where it is a public "
        "holiday in the set's",
        "# scope (checked against countries.tsv both ways), else observance. "
        "The built-in codes",
        "# every set keeps (NEWY, GOOD, EAST, STPA, XMAS, ...) are not "
        "listed.",
        "# " + made,
        "# CC\tCODE\tpublic|observance",
    ], [(cc, code, kind) for cc in SETS for code, kind in CODES[cc]])


def write(name, header, rows):
    with open(os.path.join(OUT_DIR, name), "w", encoding="ascii",
              newline="\n") as out:
        for line in header:
            out.write(line + "\n")
        for row in rows:
            out.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
