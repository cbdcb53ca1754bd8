#pragma once

#include "common/window/window_declaration.h"

#include <algorithm>

namespace vintrale {

// Where a control sits in its parent and how large it is.
struct ControlBox {
    Place place;
    Extent size;
    constexpr bool operator==(const ControlBox& other) const {
        return place.x == other.place.x && place.y == other.place.y &&
               size.width == other.size.width && size.height == other.size.height;
    }
};

// A single-line edit box is at least one line of its font plus the system's two edge widths
// tall, or the font's digits are cut; a box as tall as that already keeps its declared place and
// size. A box that must grow keeps its declared top and left and grows downward, into the free
// part of its group box below it (nothing lies under either edit box of the window); only where
// it would then reach past the parent's bottom does it move up, never above the parent's top.
// All lengths in one unit: device pixels at the window's dpi, or Qt's own.
constexpr ControlBox fittedEditBox(ControlBox declared, int parentHeight, int lineHeight,
                                   int edgeWidth) {
    const int needed = lineHeight + 2 * edgeWidth;
    if (needed <= declared.size.height) {
        return declared;
    }
    ControlBox fitted{declared.place, {declared.size.width, needed}};
    if (parentHeight > 0 && fitted.place.y + needed > parentHeight) {
        fitted.place.y = std::max(parentHeight - needed, 0);
    }
    return fitted;
}

// The declared height of a control's parent (the window's client height for a top-level one,
// which is not declared: 0 then).
constexpr int declaredParentHeight(const ControlDeclaration& declared) {
    for (const ControlDeclaration& parent : mainWindowControls) {
        if (!declared.parent.empty() && parent.name == declared.parent) {
            return parent.size.height;
        }
    }
    return 0;
}

} // namespace vintrale
