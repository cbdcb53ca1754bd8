#!/usr/bin/env python3
"""pack_skin_data.py SHEET OUT: the skin data the program carries, the header ".SHE" and a zero
byte followed by the style sheet. A sheet the engine would refuse (not UTF-8, or holding a zero
byte) fails the build instead of a start."""

import sys


def main() -> int:
    if len(sys.argv) != 3:
        print("usage: pack_skin_data.py <style sheet> <skin data>", file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as source:
        sheet = source.read()
    try:
        sheet.decode("utf-8", errors="strict")
    except UnicodeDecodeError as error:
        print(f"{sys.argv[1]}: not UTF-8: {error}", file=sys.stderr)
        return 1
    if len(sheet) + 5 > 1 << 20:
        print(f"{sys.argv[1]}: too large for a skin", file=sys.stderr)
        return 1
    if b"\0" in sheet:
        print(f"{sys.argv[1]}: holds a zero byte", file=sys.stderr)
        return 1
    with open(sys.argv[2], "wb") as target:
        target.write(b".SHE\0" + sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
