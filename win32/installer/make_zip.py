#!/usr/bin/env python3
"""Zips a folder the same way every time.

  make_zip.py <date> <zip> <folder>

The folder goes into the zip under its own name, its entries in sorted order, each with <date>
(seconds since 1970, the source date) as its time and fixed permissions: two builds of one
commit give the same zip, whenever and wherever they ran. A zip records no owner, and the date
goes in as UTC, so neither the builder's account nor their time zone shows either.
"""

import os
import sys
import time
import zipfile

# The oldest date a zip entry can hold.
ZIP_EPOCH = (1980, 1, 1, 0, 0, 0)


def entry(name, date, mode):
    info = zipfile.ZipInfo(name, date_time=date)
    info.create_system = 3  # Unix, so that the permissions below are read as such
    info.external_attr = mode << 16
    return info


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    date = max(time.gmtime(int(argv[1]))[:6], ZIP_EPOCH)
    archive, folder = argv[2], argv[3].rstrip("/")
    with zipfile.ZipFile(archive + ".part", "w", zipfile.ZIP_DEFLATED) as out:
        for here, folders, files in os.walk(folder):
            folders.sort()
            inside = os.path.relpath(here, os.path.dirname(folder))
            directory = entry(inside + "/", date, 0o40755)
            directory.external_attr |= 0x10  # the MS-DOS directory flag
            out.writestr(directory, b"")
            for name in sorted(files):
                with open(os.path.join(here, name), "rb") as source:
                    out.writestr(entry(f"{inside}/{name}", date, 0o100644), source.read(),
                                 zipfile.ZIP_DEFLATED)
    # A build stopped half-way leaves no zip that looks whole.
    os.replace(archive + ".part", archive)


if __name__ == "__main__":
    main(sys.argv)
