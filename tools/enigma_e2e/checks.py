#!/usr/bin/python3
"""The checks of the ENiGMA½ end-to-end run, over what run.sh recorded.

Prints one line per check, "PASS …" or "FAIL …", and notes; the status is 0
when every check passed, 1 otherwise.
"""

import argparse
import json
import os
import re
import sys

results = []


def check(ok, text):
    results.append(ok)
    print(("PASS " if ok else "FAIL ") + text)


def note(text):
    print(text)


def as_sent(bulletin):
    """The bytes ENiGMA½ sends for an art file: cut at its end-of-file byte
    (only when it stands in the last 256 bytes), each bare LF as CR LF."""
    eof = bulletin.rfind(b"\x1a", max(len(bulletin) - 256, 0))
    if eof > 0:
        bulletin = bulletin[:eof]
    return re.sub(rb"(?<!\r)\n", b"\r\n", bulletin)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def log_entries(path):
    entries = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                entries.append(json.loads(line))
            except ValueError:
                pass
    return entries


def screens(path):
    """The screen snapshots a caller recorded: a list of (header, text)."""
    parts = re.split(r"(?m)^(=== screen at .*===)\n", open(path, encoding="utf-8").read())
    return list(zip(parts[1::2], parts[2::2]))


def main():
    ap = argparse.ArgumentParser()
    for name in ("out", "log", "board", "warn_board", "enigma", "board_name"):
        ap.add_argument("--" + name.replace("_", "-"), required=True)
    a = ap.parse_args()

    yesterday_ans = read(os.path.join(a.out, "yesterday.ANS"))
    yesterday_asc = read(os.path.join(a.out, "yesterday.ASC"))
    today_ans = read(os.path.join(a.board, "bulletins", "DAILY.ANS"))
    today_asc = read(os.path.join(a.board, "bulletins", "DAILY.ASC"))
    caller1 = read(os.path.join(a.out, "caller1.data"))
    caller2 = read(os.path.join(a.out, "caller2.data"))
    entries = log_entries(a.log)

    # What the callers received.
    check(b"\n" in yesterday_ans.replace(b"\r\n", b""),
          "yesterday's countdown bulletin has bare LFs (so the CR LF check means something)")
    check(as_sent(yesterday_ans) in caller1,
          "caller 1 received yesterday's DAILY.ANS byte for byte, each bare LF as CR LF "
          f"({len(yesterday_ans)} bytes in the file, {len(as_sent(yesterday_ans))} sent)")
    check(yesterday_ans not in caller1,
          "caller 1 did not receive the bare LFs as they are in the file")
    check(today_ans != yesterday_ans, "the event replaced DAILY.ANS")
    check(today_ans.rstrip(b"\r\n").endswith(b"Thanks for calling, and enjoy the holidays!"),
          "today's DAILY.ANS is a holiday bulletin ending in the trailer line")
    check(b"\x1a" not in today_ans and b"SAUCE00" not in today_ans,
          "the holiday bulletin holds no end-of-file byte and no SAUCE record of its screens")
    check(as_sent(today_ans) in caller2,
          f"caller 2 received today's DAILY.ANS byte for byte ({len(today_ans)} bytes)")
    check(as_sent(yesterday_ans) not in caller2, "caller 2 did not receive yesterday's bulletin")

    # The bare name: which form a caller got, on the second screen of each call.
    for name, data, ans, asc in (("caller 1", caller1, yesterday_ans, yesterday_asc),
                                 ("caller 2", caller2, today_ans, today_asc)):
        got_ans = data.count(as_sent(ans))
        got_asc = data.count(as_sent(asc))
        note(f"note: {name}: a bare art name ({os.path.join(a.board, 'bulletins', 'DAILY')}) "
             f"brought {'DAILY.ASC' if got_asc else 'DAILY.ANS' if got_ans > 1 else 'neither form'}"
             f" (DAILY.ANS seen {got_ans} times, DAILY.ASC {got_asc} times in the call)")

    # MCI codes in the trailer of the second board.
    warn_ans = read(os.path.join(a.warn_board, "bulletins", "DAILY.ANS"))
    check(b"%BN" in warn_ans and b"100%OK" in warn_ans,
          "the second board's bulletin holds the trailer 'Greetings from %BN, 100%OK' as written")
    seen = [text for _, text in screens(os.path.join(a.out, "caller2.screens"))
            if "Greetings from" in text]
    line = next((l for l in seen[-1].splitlines() if "Greetings from" in l), "") if seen else ""
    note(f"note: caller 2's screen shows the trailer as: {line!r}")
    check(f"Greetings from {a.board_name}" in line and "%BN" not in line,
          "%BN reached the caller as the board's name")
    i = caller2.find(b"Greetings from ")
    sent = caller2[i:caller2.find(b"\r\n", i)] if i >= 0 else b""
    note(f"note: caller 2 received the trailer line as {sent!r}")
    check(i >= 0 and b"%" not in sent and re.search(rb"from (\x1b\[0m)?   , 100(\x1b\[0m)?   $", sent),
          "both codes reached the caller as three blanks each, the board's name then written over "
          "the line from %BN on")

    # The events, as ENiGMA½'s log tells them.
    ran = [e for e in entries if str(e.get("msg", "")).startswith("Executing scheduled event")]
    for e in ran:
        note(f"note: log {e.get('time')}: {e.get('msg')}")
    daily = [e for e in ran if e.get("eventName") == "feastelDaily"]
    check(len(daily) == 1 and str(daily[0].get("time", "")).startswith("2026-12-24T00:01:00"),
          "the README's event ran once, at 00:01:00 by the board's clock")
    bad = {e.get("eventName"): e for e in entries
           if e.get("msg") == "Bad exit code while performing scheduled event action"}
    for name, e in sorted(bad.items()):
        note(f"note: log {e.get('time')} level {e.get('level')} (40 = warn): "
             f"{e.get('msg')}, eventName {name}, exitCode {e.get('exitCode')}")
    check("feastelDaily" not in bad, "status 0 left no warning in the board's log")
    check(bad.get("feastelWarn", {}).get("exitCode") == 2 and bad["feastelWarn"].get("level") == 40,
          "status 2 is logged as a warning with exitCode 2")
    check(bad.get("feastelNoCd", {}).get("exitCode") == 1 and bad["feastelNoCd"].get("level") == 40,
          "status 1 is logged the same way, with exitCode 1")

    # feastel's own lines, where the recipe keeps them.
    for label, path in (("README's event", os.path.join(a.board, "feastel.log")),
                        ("status 2 board", os.path.join(a.warn_board, "feastel.log")),
                        ("without the cd", os.path.join(a.enigma, "feastel.log"))):
        text = open(path, encoding="utf-8", errors="replace").read() if os.path.exists(path) else ""
        last = text.rstrip("\n").splitlines()[-1] if text.strip() else "(nothing)"
        note(f"note: {label}: {path} ends with: {last}")
    log_daily = open(os.path.join(a.board, "feastel.log"), encoding="utf-8").read()
    check("Done!" in log_daily and "feastel: 2026-12-24  holiday XMEV" in log_daily
          and "; done; bulletins written:" in log_daily,
          "feastel.log beside the board keeps the status screen's lines and the summary (status 0)")
    log_warn = open(os.path.join(a.warn_board, "feastel.log"), encoding="utf-8").read()
    check("Missing screen" in log_warn and "done with 2 problems; bulletins written:" in log_warn,
          "feastel.log of the status 2 board names the problems and the bulletins written")
    nocd = os.path.join(a.enigma, "feastel.log")
    log_nocd = open(nocd, encoding="utf-8").read() if os.path.exists(nocd) else ""
    check(f"No FEASTEL.CFG in {a.enigma}" in log_nocd and "bulletins written: none" in log_nocd,
          "without the cd feastel ran in ENiGMA½'s directory and stopped: no FEASTEL.CFG")

    return 0 if all(results) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as e:  # a missing recording is a failed check, not a crash
        print(f"FAIL the checks stopped: {type(e).__name__}: {e}")
        sys.exit(2)
