#!/usr/bin/env python3
"""Runs one end-to-end case of the Windows program under Wine:
run_wine_e2e.py <topic>.<case> <vintrale.exe>

The case is the function `<case>` of `<topic>_cases.py` beside this file; it runs as the Linux
cases do (../run_e2e.py), with the Linux harness and this folder's Wine layer both importable.
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path[0:0] = [here, os.path.dirname(here)]

import run_e2e  # noqa: E402

if __name__ == "__main__":
    sys.exit(run_e2e.main(sys.argv))
