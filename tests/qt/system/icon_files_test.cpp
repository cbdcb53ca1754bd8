/*
 * Reads the window and tray icons as raw bytes and checks them against one fixed layout: a
 * single-entry icon directory for 32 by 32 pixels at 32 bits, a 40-byte bitmap header, the pixels
 * stored bottom row first, then a one-bit mask. The constants fix the offsets into the byte vector
 * that readFile returns. le reads a little-endian field, and pixelAt and maskSaysTransparent turn
 * top-left coordinates into stored offsets. Further tests check the tray icon's four balls by
 * colour, rerun the Python generator into a temporary folder for a byte comparison, and require
 * the two icons to differ.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdlib.h> // NOLINT(modernize-deprecated-headers): mkdtemp is POSIX, not <cstdlib>
#include <string>
#include <vector>

// The committed icon files, checked byte by byte: the layout the notification area and the
// window frame read, the all-or-nothing transparency, and that the generator still writes them.
namespace vintrale::qt {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

constexpr int side = 32;
// The size adds up as a 6-byte header, a 16-byte directory entry, a 40-byte bitmap header, 4096
// bytes of pixels (32*32*4) and 128 bytes of mask (32 rows of 4 bytes), giving 4286.
constexpr std::size_t fileSize = 4286;
// The image starts right after the 6-byte header and the single 16-byte directory entry.
constexpr std::size_t imageOffset = 22;
constexpr std::size_t pixelOffset = imageOffset + 40;
// The pixels take 32*32*4 = 4096 bytes, so the mask starts at 62 + 4096 = 4158.
constexpr std::size_t maskOffset = pixelOffset + 4096;

// A missing or unreadable file gives an empty vector, which the size assertions then catch.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the value from its highest byte down, so the byte at `at` ends up lowest. For example,
// bytes A8 10 00 00 with width 4 give 0x10A8 = 4264. data.at throws on a read past the end.
std::uint32_t le(const Bytes& data, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | data.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

struct Pixel {
    unsigned blue, green, red, alpha;
    // Only fully opaque, strongly coloured pixels count. isRed bounds both other channels, while
    // isBlue ignores green.
    bool isRed() const { return alpha == 255 && red >= 0xC0 && green < 0x60 && blue < 0x60; }
    bool isBlue() const { return alpha == 255 && blue >= 0xC0 && red < 0x60; }
};

// x from the left, y from the top; the file stores the bottom row first.
Pixel pixelAt(const Bytes& data, int x, int y) {
    // Rows are stored bottom first, so y = 0 is stored row 31. For x = 0, y = 0 the offset is 62 +
    // (31*32)*4 = 4030.
    const std::size_t at = pixelOffset + static_cast<std::size_t>(((side - 1 - y) * side + x) * 4);
    return {data.at(at), data.at(at + 1), data.at(at + 2), data.at(at + 3)};
}

bool maskSaysTransparent(const Bytes& data, int x, int y) {
    // Each mask row is 32 bits, which is 4 bytes with no further padding, and mask rows are also
    // stored bottom first.
    const std::size_t row = maskOffset + static_cast<std::size_t>((side - 1 - y) * 4);
    const unsigned char bits = data.at(row + static_cast<std::size_t>(x / 8));
    // The leftmost pixel of each byte is its top bit, and a set bit means transparent. For
    // example, x = 9 reads byte 1 of the row with the mask 0x80 >> 1 = 0x40.
    return (bits & (0x80u >> (x % 8))) != 0;
}

const char* const iconNames[] = {"window.ico", "tray.ico"};

TEST(IconFiles, HaveTheOneImageLayout) {
    for (const char* name : iconNames) {
        SCOPED_TRACE(name);
        const Bytes data = readFile(fs::path(VINTRALE_RESOURCE_DIR) / name);
        // Checking the size first ensures that every field offset below lies inside the data.
        ASSERT_EQ(data.size(), fileSize);

        struct Field {
            const char* what;
            std::size_t at;
            int width;
            std::uint32_t expected;
        };
        // Offsets 0 to 21 hold the file header and its one directory entry, and offset 22 onwards
        // holds the bitmap header. The bitmap height is 64 because it counts the colour image and
        // the mask stacked, and the image size 4264 is the file size less the 22 leading bytes.
        const Field fields[] = {
            {"reserved", 0, 2, 0},         {"type icon", 2, 2, 1},
            {"image count", 4, 2, 1},      {"entry width", 6, 1, 32},
            {"entry height", 7, 1, 32},    {"colour count", 8, 1, 0},
            {"entry reserved", 9, 1, 0},   {"planes", 10, 2, 1},
            {"bits per pixel", 12, 2, 32}, {"image size", 14, 4, 4264},
            {"image offset", 18, 4, 22},   {"bitmap header size", 22, 4, 40},
            {"bitmap width", 26, 4, 32},   {"bitmap height, image and mask", 30, 4, 64},
            {"bitmap planes", 34, 2, 1},   {"bitmap bits per pixel", 36, 2, 32},
            {"no compression", 38, 4, 0},
        };
        for (const Field& field : fields) {
            EXPECT_EQ(le(data, field.at, field.width), field.expected) << field.what;
        }
    }
}

TEST(IconFiles, EveryPixelIsOpaqueOrTransparentAndTheMaskAgrees) {
    for (const char* name : iconNames) {
        SCOPED_TRACE(name);
        const Bytes data = readFile(fs::path(VINTRALE_RESOURCE_DIR) / name);
        ASSERT_EQ(data.size(), fileSize);
        bool anyOpaque = false;
        bool anyTransparent = false;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Pixel p = pixelAt(data, x, y);
                // A partly transparent pixel ends the whole test at once, without checking the
                // remaining pixels.
                ASSERT_TRUE(p.alpha == 0 || p.alpha == 255) << x << "," << y;
                // The mask bit must be set exactly where alpha is 0.
                EXPECT_EQ(maskSaysTransparent(data, x, y), p.alpha == 0) << x << "," << y;
                anyOpaque = anyOpaque || p.alpha == 255;
                anyTransparent = anyTransparent || p.alpha == 0;
            }
        }
        // Both kinds of pixel must occur, so an icon that is blank or fully filled fails.
        EXPECT_TRUE(anyOpaque);
        EXPECT_TRUE(anyTransparent);
    }
}

TEST(IconFiles, TrayIconShowsRedBallsLeftAndBlueBallsRightWithTheOtherColourInside) {
    const Bytes data = readFile(fs::path(VINTRALE_RESOURCE_DIR) / "tray.ico");
    ASSERT_EQ(data.size(), fileSize);
    // The 32 by 32 image splits into four 16 by 16 quarters with one ball each. Column 0 holds the
    // red balls and column 1 the blue ones.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE("ball in row " + std::to_string(row) + ", column " +
                         std::to_string(column));
            const bool leftBall = column == 0;
            const int left = column * 16;
            const int top = row * 16;
            bool figureSeen = false;
            for (int y = top; y < top + 16; ++y) {
                for (int x = left; x < left + 16; ++x) {
                    const Pixel p = pixelAt(data, x, y);
                    if (p.alpha == 0) {
                        continue;
                    }
                    ASSERT_TRUE(p.isRed() || p.isBlue()) << x << "," << y;
                    // Every drawn pixel must be red or blue, and at least one must be the other
                    // colour, forming the figure inside the ball: blue in a left ball, red in a
                    // right one.
                    figureSeen = figureSeen || (leftBall ? p.isBlue() : p.isRed());
                }
            }
            EXPECT_TRUE(figureSeen);
            // The rim of the ball, left and right of its middle, is the ball's own colour.
            for (int x : {left + 1, left + 14}) {
                // Row top + 8 is the middle of the quarter, and columns 1 and 14 lie just inside
                // its left and right edges.
                const Pixel rim = pixelAt(data, x, top + 8);
                EXPECT_TRUE(leftBall ? rim.isRed() : rim.isBlue()) << x;
            }
            // Corners between the balls stay clear.
            EXPECT_EQ(pixelAt(data, left, top).alpha, 0u);
        }
    }
}

TEST(IconFiles, GeneratorWritesExactlyTheCommittedFiles) {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's writable buffer is
    // passed.
    std::string folder = (fs::temp_directory_path() / "vintrale-icons-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path out(folder);
    // Each path is quoted so that spaces survive the shell. The script gets the output folder as
    // its one argument.
    const std::string command = std::string("\"") + VINTRALE_PYTHON + "\" \"" +
                                VINTRALE_RESOURCE_DIR + "/make_icons.py\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : iconNames) {
        SCOPED_TRACE(name);
        const Bytes made = readFile(out / name);
        const Bytes committed = readFile(fs::path(VINTRALE_RESOURCE_DIR) / name);
        ASSERT_EQ(made.size(), fileSize);
        // The whole byte vectors are compared, so any change to the generator or to a committed
        // file makes the test fail.
        EXPECT_TRUE(made == committed);
    }
    fs::remove_all(out);
}

TEST(IconFiles, WindowAndTrayIconsDiffer) {
    EXPECT_NE(readFile(fs::path(VINTRALE_RESOURCE_DIR) / "window.ico"),
              readFile(fs::path(VINTRALE_RESOURCE_DIR) / "tray.ico"));
}

} // namespace
} // namespace vintrale::qt
