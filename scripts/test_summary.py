#!/usr/bin/env python3
"""Closing summary of scripts/test: each failed test by name with the lines that say why, each
skipped test with its reason, and the counts, from the JUnit files that ctest wrote (--output-junit).

usage: test_summary.py STAGE=FILE...   exits 1 when a test failed.
"""
import re
import sys
import xml.etree.ElementTree as ET

# GoogleTest writes "<file>:<line>: Skipped" and then the message, up to the closing
# "[  SKIPPED ]" line of the case.
SKIPPED_AT = re.compile(r"^.*: Skipped$")
SKIPPED_END = re.compile(r"^\[  SKIPPED \]")
# A failed assertion starts "<file>:<line>: Failure"; a sanitizer's report starts with its name.
FAILURE_AT = re.compile(r"^.*:\d+: Failure$|^(==\d+==)?(ERROR|WARNING): (Address|Leak|Thread|UndefinedBehavior)Sanitizer|runtime error:")
CASE_END = re.compile(r"^\[ +(FAILED|OK) +\]")
# Enough to tell why on a CI page that shows only the end of the run, short enough to read.
MAX_FAILURE_LINES = 40


def skip_reason(output):
    """The message of the first GTEST_SKIP in the output, on one line."""
    lines = output.splitlines()
    for i, line in enumerate(lines):
        if SKIPPED_AT.match(line):
            reason = []
            for rest in lines[i + 1:]:
                if SKIPPED_END.match(rest):
                    break
                if rest.strip():
                    reason.append(rest.strip())
            return " ".join(reason) or "(no reason given)"
    return "(no reason in the output)"


def failure_lines(output):
    """The assertions and sanitizer reports of a failed case, at most MAX_FAILURE_LINES lines;
    without any, the end of its output (a crash or a time-out)."""
    lines = output.splitlines()
    picked = []
    taking = False
    for line in lines:
        if FAILURE_AT.search(line):
            taking = True
        elif CASE_END.match(line):
            taking = False
        if taking:
            picked.append(line)
    return (picked or lines[-MAX_FAILURE_LINES:])[:MAX_FAILURE_LINES]


def main(args):
    passed = failed = skipped = 0
    failures = []
    skips = []
    for arg in args:
        stage, _, path = arg.partition("=")
        try:
            cases = ET.parse(path).getroot().iter("testcase")
        except (OSError, ET.ParseError) as error:
            print(f"   {stage}: no test results ({error})")
            failures.append((stage, f"(results unreadable: {path})", []))
            failed += 1
            continue
        for case in cases:
            name = case.get("name", "?")
            out = case.findtext("system-out") or ""
            if case.find("failure") is not None or case.get("status") == "fail":
                failed += 1
                failures.append((stage, name, failure_lines(out)))
            elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
                skipped += 1
                skips.append((stage, name, skip_reason(out)))
            else:
                passed += 1
    if failures:
        print(f"== failed tests ({len(failures)}):")
        for stage, name, why in failures:
            print(f"   [{stage}] {name}")
            for line in why:
                print(f"      {line}")
    if skips:
        print(f"== skipped tests ({len(skips)}):")
        for stage, name, reason in skips:
            print(f"   [{stage}] {name}: {reason}")
    print(f"tests: {passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
