/*
 * Checks the skin data format end to end. packSkinData puts a five-byte header before a style
 * sheet, and readSkinData takes a byte pointer, a length and a password and returns a status with
 * the sheet. The helpers bytes and sizeOf turn a std::string into that pointer and an int length,
 * so test data with embedded zero bytes keeps its full size. isWellFormedUtf8 is checked on its
 * own against well-formed and malformed byte sequences.
 */
#include "common/skin_format/skin_format.h"

#include <gtest/gtest.h>
#include <string>

namespace vintrale {
namespace {

const unsigned char* bytes(const std::string& data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

int sizeOf(const std::string& data) {
    return static_cast<int>(data.size());
}

// The comment holds non-ASCII text, so a round trip must keep multi-byte UTF-8 intact; the same
// sheet is the well-formed payload in the refusal cases.
const std::string sheet = "QPushButton { background-color: #2563eb; } /* 双色球 */";

TEST(SkinData, PackedSheetReadsBackUnchanged) {
    const std::string packed = packSkinData(sheet);
    // The header is four signature bytes followed by a zero byte; the explicit length of 5 is
    // needed so the literal's zero is counted rather than ending the string.
    ASSERT_EQ(packed.substr(0, 5), std::string(".SHE\0", 5));
    // An empty password reads an unencrypted skin, as nullptr does in the next test.
    const SkinSheet read = readSkinData(bytes(packed), sizeOf(packed), "");
    EXPECT_EQ(read.status, SkinStatus::attached);
    EXPECT_EQ(read.styleSheet, sheet);
}

TEST(SkinData, AHeaderAloneIsAnEmptySkin) {
    const std::string packed = packSkinData("");
    const SkinSheet read = readSkinData(bytes(packed), sizeOf(packed), nullptr);
    EXPECT_EQ(read.status, SkinStatus::attached);
    EXPECT_TRUE(read.styleSheet.empty());
}

TEST(SkinData, RefusesWhatIsNoSkinOfOurs) {
    const std::string good = packSkinData(sheet);
    struct Case {
        const char* description;
        std::string data;
        // Lets a case claim a length other than its buffer's, to probe zero, negative and
        // oversized lengths against the same well-formed data.
        int size; // -1: the data's own size
        const char* password;
        SkinStatus expected;
    };
    const Case cases[] = {
        {"shorter than the header", std::string(".SHE", 4), -1, "", SkinStatus::noData},
        {"length zero", good, 0, "", SkinStatus::noData},
        {"negative length", good, -7, "", SkinStatus::noData},
        {"beyond the size limit", good, maxSkinDataSize + 1, "", SkinStatus::noData},
        {"another signature", std::string(".SHF\0", 5) + sheet, -1, "", SkinStatus::wrongHeader},
        {"header without its zero", ".SHE " + sheet, -1, "", SkinStatus::wrongHeader},
        {"a plain style sheet", sheet, -1, "", SkinStatus::wrongHeader},
        {"a zero byte in the sheet", packSkinData(std::string("a {}\0b {}", 9)), -1, "",
         SkinStatus::unreadableText},
        {"code page 936 bytes", packSkinData("/* \xCB\xAB\xC9\xAB\xC7\xF2 */"), -1, "",
         SkinStatus::unreadableText},
        {"a cut-off character", packSkinData("/* \xE5\x8F */"), -1, "", SkinStatus::unreadableText},
        {"a password", good, -1, "secret", SkinStatus::encryptedSkin},
    };
    for (const Case& c : cases) {
        const int size = c.size == -1 ? sizeOf(c.data) : c.size;
        const SkinSheet read = readSkinData(bytes(c.data), size, c.password);
        EXPECT_EQ(read.status, c.expected) << c.description;
        // Whatever the status, a refused read carries no partial sheet.
        EXPECT_TRUE(read.styleSheet.empty()) << c.description;
    }
    // A null pointer is refused as noData even with a positive length.
    EXPECT_EQ(readSkinData(nullptr, 100, "").status, SkinStatus::noData);
}

TEST(SkinData, ReadsNoByteBeyondTheGivenLength) {
    // The length says the data ends inside the header; the bytes after it must not count.
    const std::string packed = packSkinData(sheet);
    // Four bytes cut the header short, so the read is noData although the buffer goes on.
    EXPECT_EQ(readSkinData(bytes(packed), 4, "").status, SkinStatus::noData);
    // 5 + 11 is the header plus exactly the eleven characters of QPushButton, so the sheet read
    // back stops there instead of running on to the buffer's real end.
    const SkinSheet read = readSkinData(bytes(packed), 5 + 11, "");
    EXPECT_EQ(read.status, SkinStatus::attached);
    EXPECT_EQ(read.styleSheet, "QPushButton");
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* description;
        std::string text;
        bool expected;
    };
    // The last case splits its literal because a single "\xE5ab" would be read as one hex escape
    // taking in the a and b; split, it is a three-byte lead followed by two ASCII letters.
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII", "QLabel { color: #1e293b; }", true},
        {"two-byte", "\xC3\xA9", true},
        {"three-byte Chinese", "双色球", true},
        {"four-byte", "\xF0\x9F\x8E\xB1", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation byte", "\x80", false},
        {"overlong two-byte slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate half", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"truncated at the end", "ab\xE5\x8F", false},
        {"lead followed by ASCII",
         "\xE5"
         "a"
         "b",
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWellFormedUtf8(c.text), c.expected) << c.description;
    }
}

} // namespace
} // namespace vintrale
