#!/usr/bin/env python3
"""Writes the program's two icon files: window.ico and tray.ico.

Each is one 32 x 32 image at 32 bits per pixel, stored the classic way: a bitmap header of
doubled height, the colour pixels bottom row first, then a one-bit mask. Every pixel is either
fully opaque or fully transparent, so the mask and the alpha channel always agree.

The Windows program carries the same pictures drawn at the sizes Windows asks for at 100 % to
200 % display scale, one image per size in each file, so no size is stretched from another:
the pictures are laid out on a 32-pixel grid and each size samples it at its own pixels' centres
(32 gives the committed files exactly).

Usage: make_icons.py [output folder]   (default: the folder of this script)
       make_icons.py --sizes 16,20,24,32,40,48,64 output-folder
"""

import os
import struct
import sys

SIZE = 32
TRANSPARENT = None
RED = (0xE0, 0x1B, 0x24)
DARK_RED = (0x9B, 0x0E, 0x16)
BLUE = (0x1C, 0x5F, 0xD8)
WHITE = (0xFF, 0xFF, 0xFF)

# A figure 8 in a 4 x 8 pixel font.
FIGURE_EIGHT = [
    ".##.",
    "#..#",
    "#..#",
    ".##.",
    "#..#",
    "#..#",
    "#..#",
    ".##.",
]


def blank(size=SIZE):
    return [[TRANSPARENT] * size for _ in range(size)]


def grid_point(picture, x, y):
    """The centre of pixel x, y on the 32-pixel grid the pictures are laid out on."""
    step = SIZE / len(picture)
    return (x + 0.5) * step, (y + 0.5) * step


def inside_disc(u, v, cx, cy, radius):
    # Pixel centres lie at half steps, so a disc centred on a pixel corner stays symmetric.
    dx = u - cx
    dy = v - cy
    return dx * dx + dy * dy <= radius * radius


def paint_disc(picture, cx, cy, radius, colour):
    for y in range(len(picture)):
        for x in range(len(picture)):
            if inside_disc(*grid_point(picture, x, y), cx, cy, radius):
                picture[y][x] = colour


def paint_glyph(picture, glyph, left, top, colour):
    for y in range(len(picture)):
        for x in range(len(picture)):
            u, v = grid_point(picture, x, y)
            column, row = int(u) - left, int(v) - top
            inside = 0 <= row < len(glyph) and 0 <= column < len(glyph[row])
            if inside and glyph[row][column] == "#":
                picture[y][x] = colour


def window_picture(size=SIZE):
    """One red lottery ball with a light spot, as the window's icon."""
    picture = blank(size)
    paint_disc(picture, 16, 16, 15, DARK_RED)
    paint_disc(picture, 16, 16, 13.5, RED)
    paint_disc(picture, 11, 10, 3, WHITE)
    return picture


def tray_picture(size=SIZE):
    """Four balls in two rows of two: red ones with a blue 8 on the left, blue ones with a red
    8 on the right."""
    picture = blank(size)
    for row in range(2):
        for column in range(2):
            ball, figure = (RED, BLUE) if column == 0 else (BLUE, RED)
            left = column * 16
            top = row * 16
            paint_disc(picture, left + 8, top + 8, 7.5, ball)
            paint_glyph(picture, FIGURE_EIGHT, left + 6, top + 4, figure)
    return picture


def icon_image(picture):
    """One image of an icon file: its bitmap header, the colour pixels, the mask."""
    size = len(picture)
    mask_row = (size + 31) // 32 * 4  # mask rows are whole 4-byte words
    pixels = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):  # bottom row first
        mask_bits = 0
        for x in range(size):
            colour = picture[y][x]
            if colour is TRANSPARENT:
                pixels += bytes((0, 0, 0, 0))
                mask_bits |= 1 << (mask_row * 8 - 1 - x)
            else:
                red, green, blue = colour
                pixels += bytes((blue, green, red, 0xFF))
        mask += mask_bits.to_bytes(mask_row, "big")

    info_header = struct.pack(
        "<IiiHHIIiiII",
        40,  # header size
        size,  # width
        size * 2,  # height: colour image and mask together
        1,  # planes
        32,  # bits per pixel
        0,  # no compression
        len(pixels) + len(mask),
        0,
        0,
        0,
        0,
    )
    return info_header + bytes(pixels) + bytes(mask)


def icon_file(*pictures):
    images = [icon_image(picture) for picture in pictures]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for picture, image in zip(pictures, images):
        size = len(picture)
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main(argv):
    if len(argv) == 4 and argv[1] == "--sizes":
        sizes = [int(size) for size in argv[2].split(",")]
        assert all(0 < size < 256 for size in sizes), sizes
        for name, draw in (("window.ico", window_picture), ("tray.ico", tray_picture)):
            with open(os.path.join(argv[3], name), "wb") as out:
                out.write(icon_file(*(draw(size) for size in sizes)))
        return
    folder = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, picture in (("window.ico", window_picture()), ("tray.ico", tray_picture())):
        data = icon_file(picture)
        assert len(data) == 4286, (name, len(data))
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main(sys.argv)
