// Icon images: files compared with a hand-made one, a corpus of malformed
// files, drawing read back from a memory canvas, painting with the real
// mouse cursor over a real window.
#include <stdio.h>
#include <string.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "draw/iconfile.h"
#include "draw_support.h"
#include "gdi_count.h"
#include "temp_folder.h"

namespace {

// Pixels hold one value per cell, indexed y * 32 + x with the top row first; Palette holds three
// ints per colour in blue, green, red order, as the palette tests show.
typedef std::array<int, KT_ICON_PIXELS> Pixels;
typedef std::array<int, KT_ICON_PALETTE> Palette;

// The hand-made file's content, as its maker script describes it.
int FixturePixel(int x, int y) {
    // The diagonal is transparent. The other diagonal is transparent but keeps colour bits x % 16.
    // For example, (5, 26) gives 16 + 5 = 21. The rest cycles through the 16 colours. The two
    // diagonals never meet, because x == y and x + y == 31 would need an odd sum to be even.
    if (x == y) return 16;
    if (x + y == 31) return 16 + x % 16;
    return (x + 3 * y) % 16;
}

Pixels FixturePixels() {
    Pixels p;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) p[y * 32 + x] = FixturePixel(x, y);
    return p;
}

Palette FixturePalette() {
    Palette p;
    for (int i = 0; i < 16; ++i) {
        // Entry i is blue 16i, green 255 - 8i, red 3i + 1. Entry 2 is therefore blue 32, green
        // 239, red 7, which the palette test reads back as RGB(7, 239, 32).
        p[i * 3] = 16 * i;
        p[i * 3 + 1] = 255 - 8 * i;
        p[i * 3 + 2] = 3 * i + 1;
    }
    return p;
}

std::string FixtureBytes() {
    // The fixture is a resource of the test executable. A missing resource yields an empty string,
    // and the size assertion in SetUp then stops every IconFiles test.
    HRSRC found = FindResourceA(NULL, "IconFixture", MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!found) return "";
    const char *data = static_cast<const char *>(LockResource(LoadResource(NULL, found)));
    return std::string(data, SizeofResource(NULL, found));
}

// Bytes of one image (its 40-byte header to its last mask byte) in the fixture.
const size_t kImageAt = 22, kImageBytes = 744;

// Little-endian encoders. Le32 splits into two Le16 halves, so Le32(-32) writes the
// two's-complement bytes of -32.
std::string Le16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string Le32(unsigned v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// The string is taken by value, so the caller's copy is unchanged. Exactly with.size() bytes are
// overwritten at the offset, and the length stays the same.
std::string Patched(std::string bytes, size_t at, const std::string &with) {
    return bytes.replace(at, with.size(), with);
}

const int kUntouched = -7777;  // what no read ever stores

// Each test gets its own temporary folder, which TearDown removes. Both arrays are filled with
// kUntouched before the test body runs, so a failed read can be shown to have written nothing.
class IconFiles : public ::testing::Test {
protected:
    std::string folder = MakeTempFolder("icons");
    std::string fixture = FixtureBytes();
    Pixels pixels;
    Palette palette;

    void SetUp() override {
        // 766 = 22 bytes of file header and one directory entry, plus a 744-byte image. That image
        // is a 40-byte header, 64 bytes of palette (16 × 4), 512 colour bytes (32 rows × 16) and
        // 128 mask bytes (32 rows × 4). So the palette starts at 62, the colour bits at 126 and
        // the mask at 638.
        ASSERT_EQ(fixture.size(), 766u);
        Untouch();
    }
    void TearDown() override { RemoveTree(folder); }

    // Loops call this before each read, so that Untouched() describes only the latest call.
    void Untouch() {
        pixels.fill(kUntouched);
        palette.fill(kUntouched);
    }
    bool Untouched() const {
        for (int v : pixels)
            if (v != kUntouched) return false;
        for (int v : palette)
            if (v != kUntouched) return false;
        return true;
    }
    std::string PathOf(const char *name) const { return folder + "\\" + name; }
    std::string Saved(const char *name, const std::string &bytes) const {
        std::string path = PathOf(name);
        WriteBytes(path, bytes);
        return path;
    }
    // The image number n counts from 1. The return codes seen in these tests are 0 for success, 1
    // for no file or no such image, 3 for an image cut short and 4 for a file that is too large.
    int Read(const std::string &path, int n) {
        return kt_IconRead(path.c_str(), palette.data(), pixels.data(), n);
    }
};

// Besides matching the fixture byte for byte, a successful write must leave no ".kt-writing" file
// next to the target.
TEST_F(IconFiles, WritesTheHandMadeFileByteForByte) {
    Pixels p = FixturePixels();
    Palette pal = FixturePalette();
    std::string path = PathOf("written.ico");
    ASSERT_EQ(kt_IconWrite(path.c_str(), pal.data(), p.data()), 0);
    EXPECT_EQ(ReadBytes(path), fixture);
    EXPECT_FALSE(FileExists(path + ".kt-writing"));
}

// Transparent cells come back as 16 plus the colour bits stored under their set mask bit. So the
// file keeps more than the mask alone.
TEST_F(IconFiles, ReadsTheHandMadeFileWithTransparentColourBits) {
    std::string path = Saved("fixture.ico", fixture);
    ASSERT_EQ(Read(path, 1), 0);
    EXPECT_EQ(palette, FixturePalette());
    EXPECT_EQ(pixels, FixturePixels());
    EXPECT_EQ(pixels[0], 16);              // top left, on the diagonal
    EXPECT_EQ(pixels[31 * 32 + 0], 16);    // bottom left: x + y == 31, colour bits 0
    EXPECT_EQ(pixels[26 * 32 + 5], 21);    // colour bits 5 under the mask
    EXPECT_EQ(kt_IconCount(path.c_str()), 1);
}

// No pixel is transparent, so the 128 mask bytes from offset 638 are all zero.
TEST_F(IconFiles, DefaultPaletteAndBlankImageRoundTrip) {
    Palette pal;
    Pixels blank;
    kt_IconDefaultPalette(pal.data());
    kt_IconFill(blank.data(), 0);
    std::string path = PathOf("blank.ico");
    ASSERT_EQ(kt_IconWrite(path.c_str(), pal.data(), blank.data()), 0);
    std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 766u);
    EXPECT_EQ(bytes.substr(638), std::string(128, '\0'));
    // The first 62 bytes (file header, directory entry, bitmap header) must equal the fixture's.
    // The 64 palette bytes are compared with themselves, because the default palette differs from
    // the fixture's.
    EXPECT_EQ(bytes.substr(0, 126), fixture.substr(0, 62) + bytes.substr(62, 64));
    ASSERT_EQ(Read(path, 1), 0);
    EXPECT_EQ(palette, pal);
    EXPECT_EQ(pixels, blank);
}

// Where one pixel's bits land: colour nibble and mask bit, bottom row first.
TEST_F(IconFiles, PixelBitsLandWhereTheLayoutPutsThem) {
    // Rows are stored bottom first: file row 31 - y holds 16 colour bytes and 4 mask bytes. x / 2
    // picks the colour byte, with even x in the high nibble, and x / 8 picks the mask byte, with
    // bit 0x80 >> (x % 8). For example, (10, 9, 255) gives row 22, colour byte 126 + 352 + 5 with
    // colour 15 in the high nibble (0xF0), and mask byte 638 + 88 + 1 with bit 0x80 >> 2 = 0x20.
    struct Case {
        int x, y, value;
        size_t colourByte;
        int nibble;  // expected colour bits
        size_t maskByte;
        int maskBit;
    } cases[] = {
        {0, 0, 21, 126 + 31 * 16, 0x50, 638 + 31 * 4, 0x80},     // top left: last row in the file
        {1, 31, 7, 126 + 0, 0x07, 638 + 0, 0},                    // bottom row first, right nibble
        {31, 5, 16, 126 + 26 * 16 + 15, 0x00, 638 + 26 * 4 + 3, 0x01},
        {10, 9, 255, 126 + 22 * 16 + 5, 0xF0, 638 + 22 * 4 + 1, 0x20},
        {3, 0, -1, 126 + 31 * 16 + 1, 0x0F, 638 + 31 * 4, 0x10},  // outside 0..15: masked
    };
    Palette pal;
    kt_IconDefaultPalette(pal.data());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Pixels p;
        // Every other cell is 0, so the checked colour and mask bytes hold only this cell's bits.
        kt_IconFill(p.data(), 0);
        p[c.y * 32 + c.x] = c.value;
        std::string path = PathOf("bits.ico");
        ASSERT_EQ(kt_IconWrite(path.c_str(), pal.data(), p.data()), 0);
        std::string bytes = ReadBytes(path);
        EXPECT_EQ((unsigned char)bytes[c.colourByte], c.nibble);
        EXPECT_EQ((unsigned char)bytes[c.maskByte], c.maskBit);
        ASSERT_EQ(Read(path, 1), 0);
        // Values 0..31 read back unchanged. Any other value is written as transparent with its low
        // four bits, so -1 reads back as 15 + 16 = 31.
        int expected = c.value >= 0 && c.value < 32 ? c.value : (c.value & 15) + 16;
        EXPECT_EQ(pixels[c.y * 32 + c.x], expected);
    }
}

// A directory of four images: 16 by 16, 32 by 32 4-bit (A), 32 by 32 8-bit,
// 32 by 32 4-bit (B, its pixels all 9).
TEST_F(IconFiles, CountsAndNumbersOnlyThirtyTwoSquareSixteenColourImages) {
    // Offsets are within the 40-byte header: 4 is the width, 8 the height and 14 the bits per
    // pixel. The height field is twice the image height because colour and mask rows are stacked,
    // so 32 makes a 16 by 16 image.
    std::string image = fixture.substr(kImageAt);
    std::string small = Patched(Patched(image, 4, Le32(16)), 8, Le32(32));
    std::string deep = Patched(image, 14, Le16(8));
    Pixels nines;
    kt_IconFill(nines.data(), 9);
    std::string second = PathOf("second.ico");
    ASSERT_EQ(kt_IconWrite(second.c_str(), FixturePalette().data(), nines.data()), 0);
    std::string imageB = ReadBytes(second).substr(kImageAt);
    // Reserved 0, type 1 and four directory entries of 16 zero bytes each. With no usable
    // directory, the images must be found from their own headers. Only A and B qualify, so A is
    // image 1 and B is image 2.
    std::string file = Le16(0) + Le16(1) + Le16(4) + std::string(64, '\0') + small + image + deep + imageB;
    std::string path = Saved("several.ico", file);

    EXPECT_EQ(kt_IconCount(path.c_str()), 2);
    ASSERT_EQ(Read(path, 2), 0);
    EXPECT_EQ(pixels, nines);
    ASSERT_EQ(Read(path, 1), 0);
    EXPECT_EQ(pixels, FixturePixels());
    // The count starts over on every call, a failed one included.
    for (int n : {3, 0, -1}) {
        Untouch();
        EXPECT_EQ(Read(path, n), 1) << n;
        EXPECT_TRUE(Untouched()) << n;
    }
    ASSERT_EQ(Read(path, 2), 0);
    EXPECT_EQ(pixels, nines);
    ASSERT_EQ(Read(path, 1), 0);
    EXPECT_EQ(pixels, FixturePixels());
}

// A drawing whose bottom row spells a 32 by 32 4-bit header in its colour
// bits (2 8 0 0 0 0 0 0 2 0 ...): the file still holds one image.
TEST_F(IconFiles, HeaderSpelledByPixelsIsNoImageOfItsOwn) {
    // Two neighbouring cells make one colour byte, high nibble first. The 32 values of the bottom
    // row are therefore the 16 bytes at offset 126, and the next assertion checks that their first
    // 15 equal those of the fixture's image header.
    const int bottomRow[32] = {2, 8, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                               4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0};
    Pixels drawing;
    kt_IconFill(drawing.data(), 0);
    for (int x = 0; x < 32; ++x) drawing[31 * 32 + x] = bottomRow[x];
    std::string path = PathOf("spelled.ico");
    ASSERT_EQ(kt_IconWrite(path.c_str(), FixturePalette().data(), drawing.data()), 0);
    ASSERT_EQ(ReadBytes(path).substr(126, 15), fixture.substr(kImageAt, 15));

    EXPECT_EQ(kt_IconCount(path.c_str()), 1);
    // Asking for a second image fails: header-like bytes inside an image's colour data are not
    // counted as an image.
    EXPECT_EQ(Read(path, 2), 1);
    EXPECT_TRUE(Untouched());
    ASSERT_EQ(Read(path, 1), 0);
    EXPECT_EQ(pixels, drawing);
}

// A missing file and a NULL path give the same codes: -1 from the count and 1 from the read.
TEST_F(IconFiles, MissingFileIsCannotOpen) {
    std::string path = PathOf("absent.ico");
    EXPECT_EQ(kt_IconCount(path.c_str()), -1);
    EXPECT_EQ(Read(path, 1), 1);
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(kt_IconCount(NULL), -1);
    EXPECT_EQ(kt_IconRead(NULL, palette.data(), pixels.data(), 1), 1);
}

// Extending the file to 16 MiB + 1 is enough to trigger the size check. The count gives -4, the
// read gives 4, and neither array is written.
TEST_F(IconFiles, FileOverSixteenMegabytesIsRefusedUnread) {
    std::string path = Saved("huge.ico", fixture);
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    SetFilePointer(h, 16 * 1024 * 1024 + 1, NULL, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(h));
    CloseHandle(h);
    EXPECT_EQ(kt_IconCount(path.c_str()), -4);
    EXPECT_EQ(Read(path, 1), 4);
    EXPECT_TRUE(Untouched());
}

// ---- Writing leaves the previous file whole when it fails ----------------

TEST_F(IconFiles, FailedWriteLeavesThePreviousFile) {
    // Three targets must each fail with 1: a path that is a folder (which must stay a folder), a
    // read-only file (whose old content must survive, with nothing left beside it) and a path
    // inside a folder that does not exist.
    Pixels p = FixturePixels();
    Palette pal = FixturePalette();
    const std::string previous = "the previous file";
    struct Case {
        const char *name;
        std::function<void(const std::string &)> obstruct;
    } cases[] = {
        // The replacement is refused.
        {"read-only file",
         [](const std::string &path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY); }},
    };
    std::string folderPath = PathOf("a folder.ico");
    CreateDirectoryA(folderPath.c_str(), NULL);
    EXPECT_EQ(kt_IconWrite(folderPath.c_str(), pal.data(), p.data()), 1);
    EXPECT_TRUE(GetFileAttributesA(folderPath.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Saved(c.name, previous);
        c.obstruct(path);
        EXPECT_EQ(kt_IconWrite(path.c_str(), pal.data(), p.data()), 1);
        EXPECT_EQ(ReadBytes(path), previous);
        EXPECT_EQ(StrayBesideFiles(folder), 0) << "a half-written file was left beside";
    }
    std::string nowhere = PathOf("no such folder\\x.ico");
    EXPECT_EQ(kt_IconWrite(nowhere.c_str(), pal.data(), p.data()), 1);
}

// ---- The malformed corpus ------------------------------------------------

// Bytes at the very end of a readable block, the next page inaccessible: a
// read one byte past the data faults.
class GuardedBytes {
public:
    // The pages needed for the bytes are rounded up, plus one extra page marked PAGE_NOACCESS. The
    // data is placed to end exactly where that page begins, taking the page size as 4096. For 766
    // bytes, pages_ = 2 and data_ = base_ + 4096 - 766. With no bytes, data_ points straight at
    // the inaccessible page, so any read at all raises an access violation.
    explicit GuardedBytes(const std::string &bytes) {
        const size_t page = 4096;
        pages_ = (bytes.size() + page - 1) / page + 1;
        base_ = static_cast<unsigned char *>(
            VirtualAlloc(NULL, pages_ * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(base_ + (pages_ - 1) * page, page, PAGE_NOACCESS, &old);
        data_ = base_ + (pages_ - 1) * page - bytes.size();
        memcpy(data_, bytes.data(), bytes.size());
    }
    // A size of 0 with MEM_RELEASE frees the whole region reserved by VirtualAlloc.
    ~GuardedBytes() { VirtualFree(base_, 0, MEM_RELEASE); }
    const unsigned char *data() const { return data_; }

private:
    size_t pages_;
    unsigned char *base_, *data_;
};

// This is a linear congruential step from a fixed seed, so the noise is the same on every run.
// char() keeps bits 23 to 30 of the state for each byte.
std::string Noise(size_t length) {
    std::string bytes(length, '\0');
    unsigned seed = 20261212;
    for (char &c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 23);
    }
    return bytes;
}

// Each case pairs a way of spoiling the fixture with the expected result of reading image 1 and of
// counting the images.
struct MalformedCase {
    const char *name;
    std::function<std::string(const std::string &fixture)> make;
    int read;   // kt_IconRead of image 1
    int count;  // kt_IconCount
};

std::string Cut(const std::string &f, size_t length) { return f.substr(0, length); }

// Images are found by their own headers: a wrong directory sends the reader
// nowhere, and the images really there read as they are.
const MalformedCase kCorpus[] = {
    {"empty", [](const std::string &) { return std::string(); }, 1, 0},
    {"shorter than the header", [](const std::string &f) { return Cut(f, 3); }, 1, 0},
    {"header alone claiming 3000 images",
     [](const std::string &f) { return Cut(f, 4) + Le16(3000); }, 1, 0},
    {"header claiming 3000 images before one whole image",
     [](const std::string &f) { return Patched(f, 4, Le16(3000)); }, 0, 1},
    {"directory entry past the end, image absent",
     [](const std::string &f) { return Patched(Cut(f, 22), 14, Le32(0xFFFFFFFF) + Le32(0x7FFFFFF0)); }, 1, 0},
    {"directory entry past the end before a whole image",
     [](const std::string &f) { return Patched(f, 14, Le32(0xFFFFFFFF) + Le32(0x7FFFFFF0)); }, 0, 1},
    {"two directory entries over the same bytes",
     [](const std::string &f) {
         // The first 8 bytes of the fixture's entry, then size 744 and offset 38, which is 6 + 2 ×
         // 16, where the image begins after two entries. Both entries point at one image, and it
         // is counted once.
         std::string entry = f.substr(6, 8) + Le32(kImageBytes) + Le32(38);
         return Le16(0) + Le16(1) + Le16(2) + entry + entry + f.substr(kImageAt);
     },
     0, 1},
    {"0 bits per pixel", [](const std::string &f) { return Patched(f, 36, Le16(0)); }, 1, 0},
    {"1 bit per pixel", [](const std::string &f) { return Patched(f, 36, Le16(1)); }, 1, 0},
    {"8 bits per pixel", [](const std::string &f) { return Patched(f, 36, Le16(8)); }, 1, 0},
    {"24 bits per pixel", [](const std::string &f) { return Patched(f, 36, Le16(24)); }, 1, 0},
    {"32 bits per pixel", [](const std::string &f) { return Patched(f, 36, Le16(32)); }, 1, 0},
    {"260 bits per pixel (low byte 4)", [](const std::string &f) { return Patched(f, 36, Le16(260)); }, 1, 0},
    {"width 0", [](const std::string &f) { return Patched(f, 26, Le32(0)); }, 1, 0},
    {"width -32", [](const std::string &f) { return Patched(f, 26, Le32(-32)); }, 1, 0},
    {"height 0", [](const std::string &f) { return Patched(f, 30, Le32(0)); }, 1, 0},
    {"height -64 (top-down)", [](const std::string &f) { return Patched(f, 30, Le32(-64)); }, 1, 0},
    {"run-length compressed", [](const std::string &f) { return Patched(f, 38, Le32(2)); }, 1, 0},
    {"header cut before its signature ends", [](const std::string &f) { return Cut(f, 22 + 14); }, 1, 0},
    {"header cut right after its signature", [](const std::string &f) { return Cut(f, 22 + 15); }, 3, 1},
    {"header cut inside the compression", [](const std::string &f) { return Cut(f, 22 + 18); }, 3, 1},
    {"palette cut short", [](const std::string &f) { return Cut(f, 62 + 30); }, 3, 1},
    {"colour bits cut short", [](const std::string &f) { return Cut(f, 126 + 100); }, 3, 1},
    {"mask cut short by one byte", [](const std::string &f) { return Cut(f, 765); }, 3, 1},
    {"image alone, ending at the last byte", [](const std::string &f) { return f.substr(kImageAt); }, 0, 1},
    {"1 MB of noise", [](const std::string &) { return Noise(1 << 20); }, 1, 0},
};

// This lets gtest print a case by its name in failure messages.
std::ostream &operator<<(std::ostream &out, const MalformedCase &c) { return out << c.name; }

class MalformedIconFiles : public IconFiles, public ::testing::WithParamInterface<MalformedCase> {};

// Each case runs twice: once through the file functions, and once directly against the parser over
// guarded memory, where reading one byte past the input stops the process. Reading image count + 1
// must always fail.
TEST_P(MalformedIconFiles, DocumentedCodeArraysUntouchedNoReadPastTheEnd) {
    const MalformedCase &c = GetParam();
    std::string bytes = c.make(fixture);
    std::string path = Saved("malformed.ico", bytes);
    EXPECT_EQ(Read(path, 1), c.read);
    if (c.read != 0) {
        EXPECT_TRUE(Untouched());
    } else {
        EXPECT_EQ(pixels, FixturePixels());
        EXPECT_EQ(palette, FixturePalette());
    }
    EXPECT_EQ(kt_IconCount(path.c_str()), c.count);
    EXPECT_EQ(Read(path, c.count + 1), 1);

    // The parser itself over bytes that end where a page ends.
    GuardedBytes guarded(bytes);
    Untouch();
    EXPECT_EQ(ktIconParse(guarded.data(), bytes.size(), 1, palette.data(), pixels.data()), c.read);
    // The arrays change exactly when the parse succeeds: a failing parse writes neither the
    // palette nor the pixels.
    EXPECT_EQ(c.read == 0, !Untouched());
    EXPECT_EQ(ktIconCountImages(guarded.data(), bytes.size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(Corpus, MalformedIconFiles, ::testing::ValuesIn(kCorpus));

// ---- Palette -------------------------------------------------------------

TEST(IconPalette, DefaultEntriesAreBlueGreenRed) {
    Palette p;
    kt_IconDefaultPalette(p.data());
    COLORREF colours[16];
    kt_IconPaletteColors(colours, p.data());
    const COLORREF expected[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
        RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(colours[i], expected[i]) << i;
        EXPECT_EQ(kt_IconColorIndex(expected[i]), i);
    }
    EXPECT_EQ(p[9 * 3], 0);  // red: blue 0, green 0, red 255
    EXPECT_EQ(p[9 * 3 + 2], 255);
    EXPECT_EQ(p[4 * 3], 128);  // navy: blue first
}

// Any colour not exactly in the default palette maps to 16, the transparent value. This includes
// 0x01000000, whose top byte is set.
TEST(IconPalette, ColoursOutsideThePaletteAreTransparent) {
    for (COLORREF c : {RGB(1, 2, 3), RGB(255, 0, 1), RGB(127, 127, 127), (COLORREF)0x01000000})
        EXPECT_EQ(kt_IconColorIndex(c), 16) << std::hex << c;
    Palette p = FixturePalette();
    COLORREF colours[16];
    kt_IconPaletteColors(colours, p.data());
    EXPECT_EQ(colours[2], RGB(7, 239, 32));
}

// ---- Drawing ---------------------------------------------------------------

const COLORREF kClear = RGB(200, 100, 50);  // the colour for transparent cells
// A nonzero origin shows that drawing is offset by x and y and does not start at the canvas
// corner.
const int kOriginX = 5, kOriginY = 7;

// Red everywhere, but cell (1, 1) transparent, (1, 2) green and (2, 1) blue.
Pixels ProbeImage() {
    Pixels p;
    kt_IconFill(p.data(), 9);
    p[1 * 32 + 1] = 16;
    p[1 * 32 + 2] = 10;
    p[2 * 32 + 1] = 12;
    return p;
}

// The canvas is 360 pixels square, so at size 320 every cell of 10 pixels fits after the origin
// offset.
class IconDrawing : public SizedMemoryDrawing<360, 360> {
protected:
    static constexpr int kSide = kWidth;
    Palette palette;

    void SetUp() override {
        SizedMemoryDrawing::SetUp();
        kt_IconDefaultPalette(palette.data());
    }
    // At size 320 each cell is 10 pixels. For example, Cell(1, 2, 9, 4) reads At(5 + 20 + 9, 7 +
    // 10 + 4), which is At(34, 21).
    COLORREF Cell(int row, int column, int dx, int dy) const {
        return At(kOriginX + column * 10 + dx, kOriginY + row * 10 + dy);
    }
};

// Each case names a style string, possibly NULL, a cell, a pixel within that cell and the colour
// expected there.
struct DrawCase {
    const char *style;
    int row, column, dx, dy;  // a pixel of the cell, from its corner
    COLORREF expected;
};

std::ostream &operator<<(std::ostream &out, const DrawCase &c) {
    return out << (c.style ? c.style : "null") << " cell " << c.row << "," << c.column << " +"
               << c.dx << "," << c.dy;
}

// Size 320: cells of 10. GRID squares of 9 leave lines of paper; NO_STYLE
// squares of 11 overlap, the later covering the earlier; transparent cells
// get a square of cell - 2 + gap + grid and, with dots, black at a third and
// white at a half of the cell.
const DrawCase kDrawCases[] = {
    {"GRID", 1, 2, 0, 0, kGreen},  {"GRID", 1, 2, 8, 8, kGreen},   {"GRID", 1, 2, 9, 4, kPaper},
    {"GRID", 1, 2, 4, 9, kPaper},  {"GRID", 1, 1, 0, 0, kClear},   {"GRID", 1, 1, 8, 8, kClear},
    {"GRID", 1, 1, 9, 9, kPaper},  {"GRID", 1, 1, 3, 3, kClear},   {"GRID", 31, 31, 9, 9, kPaper},
    {"GRID_DOT", 1, 1, 3, 3, kBlack}, {"GRID_DOT", 1, 1, 5, 5, kWhite},
    {"GRID_DOT", 1, 1, 4, 4, kClear}, {"GRID_DOT", 1, 2, 3, 3, kGreen},
    {"NO_STYLE", 1, 2, 0, 0, kGreen}, {"NO_STYLE", 1, 2, 9, 9, kGreen},
    {"NO_STYLE", 1, 2, 10, 4, kRed},  // the next column's square covers the 11th
    {"NO_STYLE", 1, 1, 9, 9, kClear}, {"NO_STYLE", 1, 1, 3, 3, kClear},
    {"NO_STYLE", 1, 1, 9, 10, RGB(0, 0, 255)},  // the cell below covers the black edge
    {"NO_STYLE", 31, 31, 10, 10, kRed},           // the image is 321 wide
    {"NO_STYLE", 31, 31, 11, 11, kPaper},
    {"DOT", 1, 1, 3, 3, kBlack}, {"DOT", 1, 1, 5, 5, kWhite}, {"DOT", 1, 1, 9, 9, kClear},
    {"MASK", 1, 2, 0, 0, kBlack}, {"MASK", 1, 2, 9, 9, kBlack}, {"MASK", 1, 1, 0, 0, kClear},
    {"MASK", 1, 1, 9, 9, kClear}, {"MASK", 31, 31, 10, 10, kBlack},
    {"grid", 1, 2, 9, 9, kGreen},  // keywords are exact: as NO_STYLE
    {NULL, 1, 2, 10, 4, kRed},
};

class IconDrawStyles : public IconDrawing, public ::testing::WithParamInterface<DrawCase> {};

// The image is drawn once per case at size 320, then the single pixel named by the case is read
// back.
TEST_P(IconDrawStyles, CellsAtSize320) {
    const DrawCase &c = GetParam();
    Pixels p = ProbeImage();
    EXPECT_EQ(kt_IconDraw(window, kOriginX, kOriginY, 320.0, p.data(), palette.data(), kClear, c.style), 0);
    EXPECT_EQ(Cell(c.row, c.column, c.dx, c.dy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, IconDrawStyles, ::testing::ValuesIn(kDrawCases));

// At size 32 each cell is exactly one pixel, so the image covers x + 0 to x + 31 and nothing more.
TEST_F(IconDrawing, SizeThirtyTwoAndBelowSetsSinglePixels) {
    Pixels p = ProbeImage();
    kt_IconDraw(window, kOriginX, kOriginY, 32.0, p.data(), palette.data(), kClear, "GRID");
    EXPECT_EQ(At(kOriginX + 1, kOriginY + 1), kClear);
    EXPECT_EQ(At(kOriginX + 2, kOriginY + 1), kGreen);
    EXPECT_EQ(At(kOriginX + 1, kOriginY + 2), RGB(0, 0, 255));
    EXPECT_EQ(At(kOriginX + 31, kOriginY + 31), kRed);
    EXPECT_EQ(At(kOriginX + 32, kOriginY + 31), kPaper);
    EXPECT_EQ(At(kOriginX + 31, kOriginY + 32), kPaper);

    // At 16, columns 2 and 3 and rows 0 and 1 share a screen pixel: the
    // later column's wins, and within it the later row's.
    Pixels q;
    kt_IconFill(q.data(), 9);
    q[0 * 32 + 2] = 12;
    q[0 * 32 + 3] = 12;
    q[1 * 32 + 3] = 10;
    // With cells of 0.5, column 3 lands at int(100 + 1.5) = 101, the same pixel as column 2, and
    // row 1 lands on row 0's pixel. So (101, 100) shows row 1 of column 3.
    kt_IconDraw(window, 100, 100, 16.0, q.data(), palette.data(), kClear, "NO_STYLE");
    EXPECT_EQ(At(101, 100), kGreen);
    EXPECT_EQ(At(100, 100), kRed);
    EXPECT_EQ(At(115, 115), kRed);
    EXPECT_EQ(At(116, 100), kPaper);
}

// The whole canvas as 32-bit pixels, in one call.
std::vector<DWORD> BitsOf(const Canvas &c) {
    const int side = 360;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> bits(side * side);
    GetDIBits(c.dc, c.bitmap, 0, side, bits.data(), &info, DIB_RGB_COLORS);
    return bits;
}

// What a literal reading draws: every cell through its own kt_DrawFillRect or
// kt_DrawPixel call, each with its own device context and protocol bracket.
void DrawCellByCell(HWND w, int x, int y, double size, const int *pixels, const int *palette,
                    COLORREF clear, const char *style) {
    // There are two passes. The first draws every cell's colour column by column, and values
    // outside 0..15 are drawn black. The second goes row by row, adding the transparent square and
    // optional dots, or black under MASK. Sizes above 32 use rectangles; sizes below 33 use single
    // pixels. Between 32 and 33, for example at 32.5, a transparent cell gets both.
    std::string s = style ? style : "";
    bool grid = s == "GRID" || s == "GRID_DOT", dots = s == "DOT" || s == "GRID_DOT", mask = s == "MASK";
    int gap = grid ? 0 : 2;
    double cell = size / 32;
    auto colourOf = [&](int v) {
        return v >= 0 && v < 16 ? RGB(palette[v * 3 + 2], palette[v * 3 + 1], palette[v * 3]) : kBlack;
    };
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r) {
            COLORREF colour = colourOf(pixels[r * 32 + c]);
            if (size <= 32) kt_DrawPixel(w, int(x + c * cell), int(y + r * cell), colour);
            else kt_DrawFillRect(w, int(x + c * cell), int(y + r * cell), int(cell - 1 + gap), int(cell - 1 + gap), colour);
        }
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            int v = pixels[r * 32 + c];
            int cx = int(x + c * cell), cy = int(y + r * cell);
            if (v < 0 || v >= 16) {
                // GRID squares start at cell - 1. For cell 10, the transparent square is 10 - 2 +
                // 0 + 1 = 9 for GRID styles and 10 - 2 + 2 = 10 otherwise.
                int side = int(cell - 2 + gap + (grid ? 1 : 0));
                if (size > 32) kt_DrawFillRect(w, cx, cy, side, side, clear);
                if (size < 33) kt_DrawPixel(w, cx, cy, clear);
                if (dots) {
                    kt_DrawPixel(w, int(x + c * cell + cell / 3), int(y + r * cell + cell / 3), kBlack);
                    kt_DrawPixel(w, int(x + c * cell + cell / 2), int(y + r * cell + cell / 2), kWhite);
                }
            } else if (mask) {
                kt_DrawFillRect(w, cx, cy, int(cell - 1 + gap), int(cell - 1 + gap), kBlack);
            }
        }
}

// One bracket for the whole image draws what a call per cell draws, pixel for
// pixel, and leaves the current point the last of those calls would leave.
TEST_F(IconDrawing, OneBracketDrawsWhatACallPerCellDraws) {
    Pixels p = FixturePixels();
    // This keeps the second pass from ending on the last cell, so the current point is compared
    // after a call somewhere else in the image.
    p[31 * 32 + 31] = 3;  // the last cell opaque: the last call is elsewhere
    Palette pal = FixturePalette();
    const char *styles[] = {"NO_STYLE", "GRID", "DOT", "GRID_DOT", "MASK", "other"};
    const double sizes[] = {320.0, 100.5, 64.0, 32.5, 32.0, 16.0, 7.0};
    Canvas reference = MakeCanvas(kSide, kSide, kPaper);
    // Once first, so that what the platform makes on first use is not counted.
    kt_IconDraw(window, 3, 4, 320.0, p.data(), pal.data(), kClear, "DOT");
    DrawCellByCell(window, 3, 4, 320.0, p.data(), pal.data(), kClear, "DOT");
    BitsOf(reference);
    // After 42 combinations of style and size, the GDI object count must be back to this value.
    int objects = CountGdiObjects();
    for (const char *style : styles)
        for (double size : sizes) {
            SCOPED_TRACE(std::string(style) + " at " + std::to_string(size));
            RECT all = {0, 0, kSide, kSide};
            FillRect(canvas.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
            FillRect(reference.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
            // The current point is reset so that what is read after drawing comes only from this
            // call. The reference is then drawn into its own DC, and the canvas DC is restored
            // before comparing.
            kt_LastX = kt_LastY = -1;
            kt_IconDraw(window, 3, 4, size, p.data(), pal.data(), kClear, style);
            int lastX = kt_LastX, lastY = kt_LastY;
            kt_DrawSetMemoryDC(reference.dc);
            DrawCellByCell(window, 3, 4, size, p.data(), pal.data(), kClear, style);
            kt_DrawSetMemoryDC(canvas.dc);
            EXPECT_EQ(lastX, kt_LastX);
            EXPECT_EQ(lastY, kt_LastY);
            EXPECT_TRUE(BitsOf(canvas) == BitsOf(reference));
        }
    EXPECT_EQ(CountGdiObjects(), objects);
    FreeCanvas(reference);
}

// ---- Painting with the mouse ---------------------------------------------

const int kImageX = 30, kImageY = 20;

class IconPainting : public ::testing::Test {
protected:
    HWND window = NULL;
    Pixels pixels;

    void SetUp() override {
        // The tests use a real window, and the real cursor is moved with SetCursorPos.
        window = OpenTestWindow(40, 40, 420, 400);
        ASSERT_NE(window, nullptr) << GetLastError();
    }
    // Blank pixels on a grey client area.
    void Restart() {
        // Each retry starts from blank pixels and a grey client area, so a rerun sees the same
        // state as the first try.
        kt_IconFill(pixels.data(), 0);
        RECT all;
        GetClientRect(window, &all);
        HDC dc = GetDC(window);
        FillRect(dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
        ReleaseDC(window, dc);
    }
    bool CursorAt(POINT screen) {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    }
    // Runs the call from a fresh start with the cursor at a client point of
    // the window. Under Wine a pointer event of an earlier move can arrive
    // late and put the cursor back: a call after which the cursor is no
    // longer at the point is run again.
    template <class Call> void WithCursorAt(int x, int y, Call call) {
        // An ASSERT fails only the current function, which returns void. Callers therefore wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop the test. Retries end at kDeadlineMs, counted from
        // the first try.
        POINT screen = {x, y};
        ClientToScreen(window, &screen);
        DWORD start = GetTickCount();
        for (;;) {
            Restart();
            ASSERT_TRUE(SetCursorPos(screen.x, screen.y));
            ASSERT_TRUE(PumpUntil([&] { return CursorAt(screen); }));
            call();
            if (CursorAt(screen)) return;
            ASSERT_LT(GetTickCount() - start, (DWORD)kDeadlineMs) << "the cursor does not stay put";
        }
    }
    // Restart sets every pixel to 0, so this counts the cells that painting changed.
    int Changed() const {
        int n = 0;
        for (int v : pixels) n += v != 0;
        return n;
    }
};

// The rectangle is 100..120 by 50..60. The point must lie strictly inside: 101 and 119 pass, while
// 100, 120, 50 and 60 all give 0. Inside, the call returns the given value, 7.
TEST_F(IconPainting, CursorInIsStrictOnEveryEdge) {
    struct Case {
        int x, y, expected;
    } cases[] = {
        {101, 55, 7}, {119, 59, 7}, {100, 55, 0}, {120, 55, 0}, {110, 50, 0}, {110, 60, 0}, {99, 55, 0},
    };
    for (const Case &c : cases) {
        int answer = -1;
        WithCursorAt(c.x, c.y, [&] { answer = kt_IconCursorIn(window, 100, 50, 20, 10, 7); });
        EXPECT_EQ(answer, c.expected) << c.x << "," << c.y;
    }
}

struct PaintCase {
    const char *style;
    int dx, dy;  // cursor from the corner of cell (2, 5)
    bool painted;
};

std::ostream &operator<<(std::ostream &out, const PaintCase &c) {
    return out << c.style << " +" << c.dx << "," << c.dy;
}

// Cells of 10: the square is 9 wide in GRID styles, 10 otherwise, and the
// cursor must be strictly inside it.
const PaintCase kPaintCases[] = {
    {"GRID", 4, 4, true},      {"GRID", 0, 4, false},     {"GRID", 8, 8, true},
    {"GRID", 9, 4, false},     {"NO_STYLE", 9, 9, true},  {"NO_STYLE", 4, 10, false},
    {"MASK", 9, 9, true},      {"GRID_DOT", 1, 1, true},
};

class IconPaintCells : public IconPainting, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(IconPaintCells, CellUnderTheCursorTakesTheColourWhereTheImageIs) {
    const PaintCase &c = GetParam();
    // This is the corner of row 2, column 5 at cells of 10: (30 + 50, 20 + 20) = (80, 40).
    int cornerX = kImageX + 5 * 10, cornerY = kImageY + 2 * 10;
    int result = -1;
    ASSERT_NO_FATAL_FAILURE(WithCursorAt(cornerX + c.dx, cornerY + c.dy, [&] {
        result = kt_IconPaint(window, kImageX, kImageY, 320, pixels.data(), kRed, c.style);
    }));
    EXPECT_EQ(result, 0);
    if (!c.painted) {
        EXPECT_EQ(Changed(), 0);
        EXPECT_NE(ClientPixel(window, cornerX + 1, cornerY + 1), kRed);
        return;
    }
    EXPECT_EQ(Changed(), 1);
    // Red is stored as 9, its index in the default palette.
    EXPECT_EQ(pixels[2 * 32 + 5], 9);
    // GRID styles paint a square of 9 and the others a square of 10, both starting at the cell's
    // corner.
    int side = std::string(c.style).find("GRID") == 0 ? 9 : 10;
    EXPECT_EQ(ClientPixel(window, cornerX, cornerY), kRed);
    EXPECT_EQ(ClientPixel(window, cornerX + side - 1, cornerY + side - 1), kRed);
    EXPECT_NE(ClientPixel(window, cornerX + side, cornerY + 1), kRed);
    EXPECT_NE(ClientPixel(window, cornerX - 1, cornerY + 1), kRed);
}

INSTANTIATE_TEST_SUITE_P(Edges, IconPaintCells, ::testing::ValuesIn(kPaintCases));

TEST_F(IconPainting, ColourOutsideThePaletteStoresSixteenWithDots) {
    const COLORREF odd = RGB(1, 2, 3);
    int cornerX = kImageX + 7 * 10, cornerY = kImageY + 3 * 10;
    ASSERT_NO_FATAL_FAILURE(WithCursorAt(cornerX + 6, cornerY + 7, [&] {
        kt_IconPaint(window, kImageX, kImageY, 320, pixels.data(), odd, "DOT");
    }));
    // A colour outside the palette is stored as 16. The cell is painted in the colour itself, with
    // the black dot at a third of the cell (3) and the white dot at half of it (5).
    EXPECT_EQ(pixels[3 * 32 + 7], 16);
    EXPECT_EQ(Changed(), 1);
    EXPECT_EQ(ClientPixel(window, cornerX, cornerY), odd);
    EXPECT_EQ(ClientPixel(window, cornerX + 3, cornerY + 3), kBlack);
    EXPECT_EQ(ClientPixel(window, cornerX + 5, cornerY + 5), kWhite);
    EXPECT_EQ(ClientPixel(window, cornerX + 9, cornerY + 9), odd);

    // Painted over in a palette colour: no dots.
    ASSERT_NO_FATAL_FAILURE(WithCursorAt(cornerX + 6, cornerY + 7, [&] {
        kt_IconPaint(window, kImageX, kImageY, 320, pixels.data(), kGreen, "DOT");
    }));
    // Painting green stores 10, and the whole square, including where the dot was, becomes green.
    EXPECT_EQ(pixels[3 * 32 + 7], 10);
    EXPECT_EQ(ClientPixel(window, cornerX + 3, cornerY + 3), kGreen);
}

TEST_F(IconPainting, CursorOutsideTheImagePaintsNothing) {
    // The cursor is 330 pixels in, past the 320-pixel image, so no cell changes.
    ASSERT_NO_FATAL_FAILURE(WithCursorAt(kImageX + 330, kImageY + 5, [&] {
        kt_IconPaint(window, kImageX, kImageY, 320, pixels.data(), kRed, "NO_STYLE");
    }));
    EXPECT_EQ(Changed(), 0);
    ASSERT_NO_FATAL_FAILURE(WithCursorAt(kImageX + 5, kImageY + 5, [&] {
        kt_IconPaint(window, kImageX, kImageY, 20, pixels.data(), kRed, "NO_STYLE");  // cells of 0
    }));
    EXPECT_EQ(Changed(), 0);
}

}  // namespace
