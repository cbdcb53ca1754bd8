"""The Windows program at the display scales players use: 100 %, 150 % and 200 %."""

import re

from harness import HarnessError, wait_until
from wine_desktop import WineDesktop
from program import CAPTION, end_normally

# The window's declaration at 96 dpi, by control id (100 + its place in the declaration): its
# parent's id or None, its place in the parent and its size. The timer 时钟1 is no window.
DECLARED = {
    100: ("透明标签1", 103, (42, 31), (48, 24)),
    101: ("编辑框1", 103, (8, 32), (32, 20)),
    102: ("选择框1", 103, (8, 8), (56, 24)),
    103: ("分组框3", None, (280, 200), (96, 64)),
    104: ("超级编辑框1", None, (2, 10), (264, 254)),
    105: ("标签1", 110, (16, 10), (32, 24)),
    106: ("按钮3", 111, (7, 112), (90, 32)),
    107: ("按钮2", 111, (7, 68), (90, 32)),
    108: ("按钮1", 111, (7, 22), (90, 32)),
    109: ("编辑框2", 110, (48, 13), (40, 20)),
    110: ("分组框2", None, (280, 160), (96, 40)),
    111: ("分组框1", None, (280, 0), (104, 160)),
}
OUTER_SIZE = (384, 303)
CHECK_BOX, COUNT_BOX = 102, 109
BS_TYPEMASK, BS_AUTOCHECKBOX = 0xF, 0x3


def at_dpi(length, dpi):
    """A declared length at that dpi, rounded as Windows' MulDiv rounds (halves up here)."""
    return (length * dpi + 48) // 96


def expected_rect(control, dpi):
    """left, top, right, bottom in the window's client area: every level placed at the dpi."""
    _name, parent, (x, y), (width, height) = DECLARED[control]
    left, top = at_dpi(x, dpi), at_dpi(y, dpi)
    while parent is not None:
        _name, parent_of_parent, (px, py), _size = DECLARED[parent]
        left, top = left + at_dpi(px, dpi), top + at_dpi(py, dpi)
        parent = parent_of_parent
    return left, top, left + at_dpi(width, dpi), top + at_dpi(height, dpi)


def layout(desk):
    """The window (dpi, outer and client size) and its children by id, as the probe reads them."""
    lines = (desk.probe("layout", CAPTION) or "").splitlines()
    assert lines, "Windows knows no visible window captioned 'Vintrale'"
    head = lines[0].split()
    window = {"dpi": int(head[1]), "outer": (int(head[3]), int(head[4])),
              "client": (int(head[6]), int(head[7]))}
    children = {}
    for line in lines[1:]:
        ident, class_name, style, rect, inside, extent, text = (line.split("\t") + [""] * 7)[:7]
        children[int(ident)] = {
            "class": class_name, "style": int(style, 16),
            "rect": tuple(int(v) for v in rect.split()),
            "inside": tuple(int(v) for v in inside.split()),
            "extent": tuple(int(v) for v in extent.split()), "text": text}
    return window, children


def window_icon_sizes(desk, win):
    """The sizes of the window's small and big icons, which Wine hands the window manager."""
    listing = desk._run(["xprop", "-id", str(win), "_NET_WM_ICON"])
    return {int(width) for width, height in re.findall(r"Icon \((\d+) x (\d+)\)", listing)
            if width == height}


def room_for_text(child, dpi):
    """The width a control's text may take: a check box's mark and the gap after it, and a
    button's border on both sides, are not the text's."""
    width = child["inside"][0]
    if child["class"].lower() == "button":
        if child["style"] & BS_TYPEMASK == BS_AUTOCHECKBOX:
            return width - at_dpi(16, dpi)
        return width - 2 * at_dpi(1, dpi)
    return width


def darkest_level(pixels):
    """The darkest pixel of a raw RGB grab, as its brightest channel: 0 is black."""
    return min(max(pixels[i:i + 3]) for i in range(0, len(pixels), 3))


def settled_value(read, good, what):
    """What read() gives once good() holds of it, or, if it never does in the usual wait, what it
    gave last, so the fault names what was there. A busy machine may show the window before
    Wine has set its icons or the box has drawn its digit."""
    seen = []

    def reads_good():
        seen.append(read())
        return good(seen[-1])

    try:
        wait_until(reads_good, what)
    except HarnessError:
        pass
    return seen[-1]


def controls_scale_with_the_display_and_texts_fit(executable):
    # One table: every declared rectangle at the dpi, the window's outer size and icons with it,
    # each caption within its control in the control's own font, and the count box's digit in
    # solid strokes (unsmoothed, its darkest pixel is black; smoothed in grey it is #C7C7C7 at
    # best).
    for dpi in (96, 144, 192):
        with WineDesktop(executable, dpi=dpi) as desk:
            program = desk.start_program()
            win = desk.main_window(program)
            window, children = wait_until(
                lambda: (seen := layout(desk)) and len(seen[1]) >= len(DECLARED) and seen,
                "the window's controls")
            faults = []
            if window["dpi"] != dpi:
                faults.append(f"the window is at {window['dpi']} dpi")
            outer = (at_dpi(OUTER_SIZE[0], dpi), at_dpi(OUTER_SIZE[1], dpi))
            if window["outer"] != outer:
                faults.append(f"outer size {window['outer']}, not {outer}")
            wanted_icons = {at_dpi(16, dpi), at_dpi(32, dpi)}
            icons = settled_value(lambda: window_icon_sizes(desk, win),
                                  lambda sizes: sizes == wanted_icons, "the window's icons")
            if icons != wanted_icons:
                faults.append(f"icons of {sorted(icons)} px, not {at_dpi(16, dpi)} and "
                              f"{at_dpi(32, dpi)}")
            for control, (name, *_declared) in DECLARED.items():
                child = children.get(control)
                if child is None:
                    faults.append(f"{name}: not there")
                    continue
                if child["rect"] != expected_rect(control, dpi):
                    faults.append(f"{name}: at {child['rect']}, not {expected_rect(control, dpi)}")
                text_width, text_height = child["extent"]
                if child["text"] and text_width > room_for_text(child, dpi):
                    faults.append(f"{name}: {child['text']!r} is {text_width} px wide, "
                                  f"room for {room_for_text(child, dpi)}")
                if child["text"] and text_height > child["inside"][1]:
                    faults.append(f"{name}: {child['text']!r} is {text_height} px tall, "
                                  f"room for {child['inside'][1]}")
            left, top, right, bottom = children[COUNT_BOX]["rect"]
            border = at_dpi(2, dpi)
            level = settled_value(
                lambda: darkest_level(desk.settled_grab(win, left + border, top + border,
                                                        right - left - 2 * border,
                                                        bottom - top - 2 * border)),
                lambda darkest: darkest <= 0x40, "the count box's digit")
            if level > 0x40:
                faults.append(f"the count box's digit is #{level:02X}{level:02X}{level:02X} "
                              "at its darkest")
            print(f"{dpi} dpi: outer {window['outer'][0]}x{window['outer'][1]}, "
                  f"client {window['client'][0]}x{window['client'][1]}, icons "
                  f"{sorted(icons)}, darkest digit pixel #{level:02X}")
            assert not faults, f"at {dpi} dpi:\n  " + "\n  ".join(faults)
            end_normally(desk, program)
