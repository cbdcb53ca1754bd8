// The results box's text as a refresh fills it: ticket pieces on the narrow ASCII road, and the
// formats kept from one refresh to the next.
#include "code_units.h"

#include <vector>

namespace vintrale {
namespace {

template <typename Char> class TextModelTest : public testing::Test {};
TYPED_TEST_SUITE(TextModelTest, CodeUnits, CodeUnitNames);

using ModelRun = FormatRun;

// The narrow road a ticket's pieces take settles breaks as the wide one does, and a piece with
// anything beyond ASCII is refused whole, wherever that character sits.
TYPED_TEST(TextModelTest, AsciiPiecesSettleBreaksAsWideOnesAndOthersAreRefusedWhole) {
    struct Case {
        const char* written;
        bool taken;
        const char16_t* kept; // after "z" written before
        std::vector<int> lineStarts;
    };
    const Case cases[] = {
        {"ab", true, u"zab", {0}},
        {"a\r\nb", true, u"za\nb", {0, 3}},
        {"a\rb\nc\t", true, u"za\nb\nc\t", {0, 3, 5}},
        {"\r\n\r\n", true, u"z\n\n", {0, 2, 3}},
        {"a\n\rb", true, u"za\n\nb", {0, 3, 4}},
        {"a\r\nb\xe4\xb8\xad", false, u"z", {0}},
        {"\xe4\xb8\xad\n", false, u"z", {0}},
    };
    using Model = TestModel<TypeParam>;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Model model;
        const int r = model.formatIndex(red);
        model.append(unitsOf<TypeParam>(u"z"), Model::defaultFormat);
        EXPECT_EQ(model.appendAscii(c.written, r), c.taken);
        EXPECT_EQ(model.text(), unitsOf<TypeParam>(c.kept));
        EXPECT_EQ(lineStartsOf(model), c.lineStarts);
        const std::vector<ModelRun> runs =
            c.taken ? std::vector<ModelRun>{{0, 0}, {1, r}} : std::vector<ModelRun>{{0, 0}};
        EXPECT_EQ(model.runs(), runs);
    }
}

TYPED_TEST(TextModelTest, TicketPiecesMakeOneRunPerPieceAndOneLinePerTicket) {
    TestModel<TypeParam> model;
    const int r = model.formatIndex(red);
    const int b = model.formatIndex(blue);
    EXPECT_EQ(model.formatIndex(red), r); // found again, not added
    for (int ticket = 0; ticket < 3; ++ticket) {
        model.appendAscii("01 02 03 04 05 06 ", r);
        model.appendAscii("+07\r\n", b);
    }
    EXPECT_EQ(model.length(), 3 * 22);
    EXPECT_EQ(model.lineCount(), 4); // the last, empty line after the final break
    EXPECT_EQ(model.lineEnd(0), 21);
    EXPECT_EQ(model.lineAt(22), 1);
    EXPECT_EQ(model.lineAt(model.length()), 3);
    EXPECT_EQ(model.runs(),
              (std::vector<ModelRun>{{0, r}, {18, b}, {22, r}, {40, b}, {44, r}, {62, b}}));
    EXPECT_EQ(model.formatIndexAt(17), r);
    EXPECT_EQ(model.formatIndexAt(21), b); // the break is blue
}

TYPED_TEST(TextModelTest, ClearEmptiesTheTextButKeepsTheFormatsIndexes) {
    using Model = TestModel<TypeParam>;
    Model model;
    const int r = model.formatIndex(red);
    model.append(unitsOf<TypeParam>(u"x\ny"), r);
    model.clear();
    EXPECT_EQ(model.text(), unitsOf<TypeParam>(u""));
    EXPECT_EQ(model.lineCount(), 1);
    EXPECT_TRUE(model.runs().empty());
    EXPECT_EQ(model.formatIndexAt(0), Model::defaultFormat);
    EXPECT_EQ(model.formatIndex(red), r);
}

TYPED_TEST(TextModelTest, ManyFormatsAreForgottenAtAClearAndTheGenerationSaysSo) {
    TestModel<TypeParam> model;
    for (unsigned rgb = 1; rgb <= 100; ++rgb) {
        model.formatIndex({rgb});
    }
    const int generation = model.formatsGeneration();
    model.clear();
    EXPECT_NE(model.formatsGeneration(), generation);
    EXPECT_EQ(model.formatCount(), 1);
}

} // namespace
} // namespace vintrale
