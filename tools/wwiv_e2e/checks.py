#!/usr/bin/python3
"""The checks of the WWIV end-to-end run, over what run.sh recorded.

Prints one line per check, "PASS …" or "FAIL …", and notes; the status is 0
when every check passed, 1 otherwise.
"""

import argparse
import glob
import os
import re
import sys

results = []


def check(ok, text):
    results.append(bool(ok))
    print(("PASS " if ok else "FAIL ") + text)


def note(text):
    print(text)


def fgets_lines(data):
    """Lines as C's fgets reads them: each up to and including its LF."""
    return [l for l in re.split(rb"(?<=\n)", data) if l]


def as_sent(bulletin):
    """The bytes WWIV sends for a display file without codes in it
    (common/printfile.cpp): read line by line, each line's end (CR LF or a
    bare LF) dropped and the line followed by WWIV's own newline, CR CR LF
    (common/output.cpp sends CR, then LF as CR LF); the line holding an
    end-of-file byte (0x1A) is the last."""
    out = bytearray()
    for line in fgets_lines(bulletin):
        out += line.rstrip(b"\r\n") + b"\r\r\n"
        if b"\x1a" in line:
            break
    return bytes(out)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def text_of(path):
    return read(path).decode("utf-8", "replace") if os.path.exists(path) else ""


def main():
    ap = argparse.ArgumentParser()
    for name in ("out", "board", "codes_board", "wwiv"):
        ap.add_argument("--" + name.replace("_", "-"), required=True)
    a = ap.parse_args()

    gfiles = os.path.join(a.wwiv, "gfiles")
    yesterday = read(os.path.join(a.out, "yesterday.ans"))
    yesterday_msg = read(os.path.join(a.out, "yesterday.msg"))
    today = read(os.path.join(gfiles, "logon.ans"))
    today_msg = read(os.path.join(gfiles, "logon.msg"))
    caller1 = read(os.path.join(a.out, "caller1.data"))
    caller2 = read(os.path.join(a.out, "caller2.data"))

    # What the callers received after logging on.
    check(b"\n" in yesterday.replace(b"\r\n", b""),
          "yesterday's countdown bulletin has bare LFs (so the line-end check means something)")
    sent = as_sent(yesterday)
    check(sent in caller1,
          "caller 1 received yesterday's logon.ans line by line, each line's end (CR LF or bare LF) "
          f"as CR CR LF ({len(yesterday)} bytes in the file, {len(sent)} sent)")
    check(yesterday not in caller1, "caller 1 did not receive the file's line ends as they are")
    check(today != yesterday, "the begin-day event replaced logon.ans")
    check(today_msg != yesterday_msg, "the begin-day event replaced logon.msg")
    check(today.rstrip(b"\r\n").endswith(b"Thanks for calling, and enjoy the holidays!"),
          "today's logon.ans is a holiday bulletin ending in the trailer line")
    sent = as_sent(today)
    check(sent in caller2, f"caller 2 received today's logon.ans the same way ({len(today)} bytes)")
    check(as_sent(yesterday) not in caller2, "caller 2 did not receive yesterday's bulletin")
    check(as_sent(today_msg) not in caller2 and as_sent(yesterday_msg) not in caller1,
          "an ANSI caller got logon.ans, not logon.msg")

    # The welcome screen of the second board: its trailer holds WWIV codes.
    welcome = read(os.path.join(gfiles, "welcome.ans"))
    check(b"|15white |#5five |@Nname \x033heart 100|%" in welcome,
          "the second board's welcome.ans holds its trailer with the codes as written")
    i = caller1.find(b"Codes ")
    line = caller1[i:caller1.find(b"\r\n", i)] if i >= 0 else b""
    note(f"note: caller 1 received the trailer as {line!r}")
    m = re.search(rb"five (.*)name", line)
    note(f"note: |@N, on the welcome screen before the caller gave a name, became "
         f"{m.group(1).decode('cp437') if m else '?'!r}")
    check(i >= 0 and not re.search(rb"\|15|\|#5|\|@N|\x03", line)
          and re.search(rb"\x1b\[[0-9;]*mwhite", line) and re.search(rb"\x1b\[[0-9;]*mfive", line)
          and re.search(rb" \x1b\[[0-9;]*mheart", line) and b"100|%" in line,
          "pipe codes, the |@ macro and the heart code became colours or vanished; "
          "'|' before another character stayed")

    # The begin-day event, as WWIV's logs and feastel.log tell it.
    logs = {os.path.basename(p): text_of(p) for p in glob.glob(os.path.join(a.wwiv, "logs", "*.log"))}
    for name, text in sorted(logs.items()):
        for l in text.splitlines():
            if re.search(r"beginday|Beginday|BeginDay", l):
                note(f"note: {name}: {l.strip()[:160]}")
    wwivd_log = "".join(t for n, t in logs.items() if n.startswith("wwivd"))
    bbs_log = "".join(t for n, t in logs.items() if n.startswith("bbs"))
    check("Executing beginday event" in wwivd_log, "wwivd ran its begin-day event (bbs -e)")
    check(f"cd {a.board} && " in bbs_log and "Beginday command not empty" in bbs_log,
          "bbs -e ran BEGINDAY_CMD")
    log = text_of(os.path.join(a.board, "feastel.log"))
    last = log.rstrip("\n").splitlines()[-1] if log.strip() else "(nothing)"
    note(f"note: {a.board}/feastel.log ends with: {last}")
    check("Done!" in log and "feastel: 2026-12-24  holiday XMEV" in log
          and "; done; bulletins written:" in log,
          "feastel.log beside the board keeps the status screen's lines and the summary (status 0)")
    return 0 if all(results) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as e:  # a missing recording is a failed check, not a crash
        print(f"FAIL the checks stopped: {type(e).__name__}: {e}")
        sys.exit(2)
