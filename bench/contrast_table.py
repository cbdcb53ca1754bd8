#!/usr/bin/env python3
"""The contrast of every text of the window against its background, read from a picture of the
window's client area at 96 dpi (as `import -window` takes it on Linux, or the Win32 test's
screenshot), with a run's tickets in the results box.

    bench/contrast_table.py [--scale N] picture.png [picture.png ...]

A picture at 96 dpi holds few pixels wholly inside a stroke of a 9-point face, so most of a
text's pixels are blends with its background and its own colour may not show at all: take the
pictures at a scale of 2 (QT_SCALE_FACTOR=2 on Linux, a prefix at 192 dpi under Wine), where the
strokes are wide enough to hold it, and give that scale.

For each control it prints the text's colour, its background and their contrast ratio as WCAG 2
defines it (4.5:1 is the floor for body text, 7:1 the enhanced one). A control's background is
its most common colour; its text is, of the colours drawn at least a few times, the one that
stands out most from that background: the solid middle of the strokes, not their antialiased
edges. The results box has two texts: the blue numbers and everything else.
"""
import subprocess
import sys

# Where each text lies in the client area at 96 dpi: the declared places, less a few pixels of
# frame, so that borders and focus frames are not taken for text.
REGIONS = [
    ("按钮1 开始算号", (287, 22, 90, 32)),
    ("按钮2 复制到剪辑板", (287, 68, 90, 32)),
    ("按钮3 逛“乐和彩”", (287, 112, 90, 32)),
    ("标签1 注数", (296, 170, 32, 24)),
    ("编辑框2 (count)", (328, 173, 40, 20)),
    ("选择框1 定时", (288, 208, 56, 24)),
    ("透明标签1 秒后停止", (322, 231, 48, 24)),
    ("超级编辑框1 (results)", (2, 10, 264, 254)),
]
INSET = 4
LEAST_PIXELS = 4


def read_pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return width, height, raw


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def histogram(width, raw, region, scale):
    x0, y0, w, h = (scale * length for length in region)
    inset = scale * INSET
    counts = {}
    for y in range(y0 + inset, y0 + h - inset):
        for x in range(x0 + inset, x0 + w - inset):
            i = 3 * (y * width + x)
            colour = (raw[i], raw[i + 1], raw[i + 2])
            counts[colour] = counts.get(colour, 0) + 1
    return counts


def text_against(counts, background, keep):
    candidates = [c for c, n in counts.items()
                  if c != background and n >= LEAST_PIXELS and keep(c)]
    if not candidates:
        return None
    return max(candidates, key=lambda c: ratio(c, background))


def blueish(c):
    return c[2] > c[0] + 60 and c[2] > c[1] + 60


def hexed(c):
    return "#%02X%02X%02X" % c


def rows(path, scale):
    width, _, raw = read_pixels(path)
    for name, region in REGIONS:
        counts = histogram(width, raw, region, scale)
        background = max(counts, key=counts.get)
        texts = [(name, lambda c: True)]
        if "results" in name:
            texts = [(name + ", blue numbers", blueish),
                     (name + ", other numbers", lambda c: not blueish(c))]
        for label, keep in texts:
            text = text_against(counts, background, keep)
            if text is not None:
                yield label, text, background, ratio(text, background)


def main():
    arguments = sys.argv[1:]
    scale = 1
    if arguments[:1] == ["--scale"]:
        scale = int(arguments[1])
        arguments = arguments[2:]
    for path in arguments:
        print(f"\n{path}\n\n| text | colour | background | ratio |\n|---|---|---|---|")
        for label, text, background, value in rows(path, scale):
            flag = "" if value >= 4.5 else " (below 4.5)"
            print(f"| {label} | {hexed(text)} | {hexed(background)} | {value:.2f}:1{flag} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
