#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command and passes when it ends with the expected status and its output holds
the expected text, so a test can show that the validators reject a broken book for the
right reason.

    expect_status.py STATUS TEXT -- COMMAND...

A command that was expected to fail but skipped (status 77: a tool is missing) is
skipped too.
"""

import subprocess
import sys

SKIP = 77


def main():
    if len(sys.argv) < 5 or sys.argv[3] != "--":
        sys.exit("usage: expect_status.py STATUS TEXT -- COMMAND...")
    status, text, command = int(sys.argv[1]), sys.argv[2], sys.argv[4:]
    run = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True)
    print(run.stdout, end="")
    if run.returncode == SKIP and status != SKIP:
        return SKIP
    if run.returncode != status:
        print(f"expect_status: status {run.returncode}, expected {status}")
        return 1
    if text not in run.stdout:
        print(f"expect_status: the output does not say {text!r}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
