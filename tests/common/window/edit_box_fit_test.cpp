// How tall a single-line edit box is for its font, and where it goes when it must grow.
#include "common/window/edit_box_fit.h"

#include <gtest/gtest.h>

namespace vintrale {
namespace {

TEST(EditBoxFit, GrowsOnlyForAFontThatNeedsItAndStaysInItsParent) {
    // The count box as declared: 40 × 20 at (48, 13) in a group box 40 high.
    const ControlBox declared{{48, 13}, {40, 20}};
    struct Case {
        const char* what;
        int parentHeight;
        int lineHeight;
        int edge;
        ControlBox fitted;
    };
    const Case cases[] = {
        {"the usual font keeps the declaration", 40, 15, 2, declared},
        {"a line exactly filling the box", 40, 16, 2, declared},
        {"one pixel more grows downward", 40, 17, 2, {{48, 13}, {40, 21}}},
        {"as far as the parent's bottom", 40, 23, 2, {{48, 13}, {40, 27}}},
        {"beyond it, moved up", 40, 26, 2, {{48, 10}, {40, 30}}},
        {"never above the parent's top", 40, 50, 2, {{48, 0}, {40, 54}}},
        {"wider edges count twice", 40, 14, 4, {{48, 13}, {40, 22}}},
        {"a parent of unknown height", 0, 40, 2, {{48, 13}, {40, 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedEditBox(declared, c.parentHeight, c.lineHeight, c.edge), c.fitted);
    }
}

TEST(EditBoxFit, TheEditBoxesParentsAreTheirGroupBoxes) {
    for (const ControlDeclaration& declared : mainWindowControls) {
        if (declared.kind == ControlKind::lineEdit) {
            SCOPED_TRACE(std::string(declared.name));
            EXPECT_GE(declaredParentHeight(declared), declared.place.y + declared.size.height);
        }
    }
    EXPECT_EQ(declaredParentHeight(mainWindowControls[4]), 0); // the results box, top level
}

} // namespace
} // namespace vintrale
