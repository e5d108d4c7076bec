#!/usr/bin/env python3
"""Counts the skipped tests of one suite run from ctest's JUnit file.

Usage: skipped_tests.py SUITE JUNIT.xml [--allow REGEX ...]
Prints "SUITE: N skipped" and each reason with its count. Fails (status 1)
when a test skipped for a reason the machine should have provided: a
missing package or tool, no root, a user who cannot reach the build. Reasons
that are facts of the platform (Wine, Windows, a sanitizer) are listed with
--allow and only counted.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree
from collections import Counter

# What CI installs or is: a test skipped for one of these is a CI fault.
PROVIDED = re.compile(
    r"faketime|tmux|setpriv|tzdata|needs root|cannot reach|is missing|"
    r"not installed|^no |no reason given")


def skip_reason(case):
  output = "".join(case.itertext())
  found = re.search(r"Skipped\s*\n(.+)", output)
  if found and not found.group(1).startswith("["):
    return found.group(1).strip()
  skipped = case.find("skipped")
  if (skipped is not None and skipped.get("message") and
      "\n" in skipped.get("message").strip()):
    # GoogleTest's own report: "file:line", then the reason.
    return skipped.get("message").strip().splitlines()[-1].strip()
  return "(no reason given)"


def main(argv):
  parser = argparse.ArgumentParser(usage=__doc__)
  parser.add_argument("suite")
  parser.add_argument("junit")
  parser.add_argument("--allow", action="append", default=[])
  args = parser.parse_args(argv[1:])
  suite, junit = args.suite, args.junit
  allowed = [re.compile(a) for a in args.allow]
  reasons = Counter()
  for case in ElementTree.parse(junit).getroot().iter("testcase"):
    status = case.get("status", "")
    if status in ("skipped", "notrun", "disabled") or \
        case.find("skipped") is not None:
      reasons[skip_reason(case)] += 1
  print(f"{suite}: {sum(reasons.values())} skipped")
  faults = 0
  for reason, count in sorted(reasons.items()):
    fault = PROVIDED.search(reason) and not any(a.search(reason)
                                                for a in allowed)
    faults += count if fault else 0
    print(f"  {count:4} {reason}{'  <- CI should provide this' if fault else ''}")
  return 1 if faults else 0


if __name__ == "__main__":
  sys.exit(main(sys.argv))
