// Icon file bytes: the one parser of a binary format that comes from outside
// the program. Images are found by the start of their 40-byte header, never
// through the offsets and sizes of the file's directory, and no read goes
// below the bytes' start or past their length.
#include "iconfile.h"

#include <string.h>

// A 40-byte header of a 32 by 32 image (colour and mask rows: height 64),
// one plane, then the low byte of 4 bits per pixel.
static const unsigned char kSignature[15] = {40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 4};

enum {
    kHeaderBytes = 40,
    kPaletteBytes = 16 * 4,
    kRowBytes = kIconSide / 2,
    kColourBytes = kIconSide * kRowBytes,
    kMaskRowBytes = kIconSide / 8,
    kMaskBytes = kIconSide * kMaskRowBytes,
    kImageBytes = kHeaderBytes + kPaletteBytes + kColourBytes + kMaskBytes,  // 744
    kBitsHighAt = 15,      // high byte of the bit count
    kCompressionAt = 16,   // four bytes, 0 for none
    kDirectoryBytes = 22,  // file header and one directory entry
};

// Whether an image of the kind begins at `at` (at + 15 <= length). A header
// cut short by the end is taken as the image it begins: the caller then
// finds the image incomplete rather than missing.
static bool ImageBeginsAt(const unsigned char *bytes, size_t length, size_t at) {
    const unsigned char *h = bytes + at;
    if (memcmp(h, kSignature, sizeof kSignature) != 0) return false;
    size_t left = length - at;
    if (left > kBitsHighAt && h[kBitsHighAt] != 0) return false;
    for (size_t i = kCompressionAt; i < kCompressionAt + 4 && i < left; ++i)
        if (h[i] != 0) return false;
    return true;
}

// Calls found(offset) for each image in order until it answers false. The
// search goes on after an image's last byte: its palette and pixels may
// spell a header (a drawing can), and that is no image of its own.
template <class Found> static void ScanImages(const unsigned char *bytes, size_t length, Found found) {
    if (!bytes || length < sizeof kSignature) return;
    const size_t last = length - sizeof kSignature;  // the last offset a header fits at
    size_t at = 0;
    while (at <= last) {
        const unsigned char *p = (const unsigned char *)memchr(bytes + at, kSignature[0], last - at + 1);
        if (!p) return;
        at = (size_t)(p - bytes);
        if (!ImageBeginsAt(bytes, length, at)) {
            ++at;
            continue;
        }
        if (!found(at) || last - at < kImageBytes) return;
        at += kImageBytes;
    }
}

int ktIconCountImages(const unsigned char *bytes, size_t length) {
    int count = 0;
    ScanImages(bytes, length, [&](size_t) { return ++count < 0x7FFFFFFF; });
    return count;
}

int ktIconParse(const unsigned char *bytes, size_t length, int n, int *palette, int *pixels) {
    if (n < 1) return kIconMissing;
    int seen = 0;
    size_t at = 0;
    bool found = false;
    ScanImages(bytes, length, [&](size_t offset) {
        if (++seen < n) return true;
        at = offset;
        found = true;
        return false;
    });
    if (!found) return kIconMissing;
    if (length - at < kImageBytes) return kIconCutShort;

    // Parsed whole before the caller's arrays are touched.
    int readPalette[kIconPaletteCount], readPixels[kIconPixelCount];
    const unsigned char *entry = bytes + at + kHeaderBytes;
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) readPalette[i * 3 + c] = entry[i * 4 + c];
    const unsigned char *colour = entry + kPaletteBytes;
    const unsigned char *mask = colour + kColourBytes;
    for (int fileRow = 0; fileRow < kIconSide; ++fileRow) {
        int *row = readPixels + (kIconSide - 1 - fileRow) * kIconSide;  // bottom row first
        for (int k = 0; k < kRowBytes; ++k) {
            unsigned char two = colour[fileRow * kRowBytes + k];
            row[2 * k] = two >> 4;
            row[2 * k + 1] = two & 15;
        }
        for (int x = 0; x < kIconSide; ++x)
            if (mask[fileRow * kMaskRowBytes + x / 8] & (0x80 >> (x % 8))) row[x] += kIconTransparent;
    }
    if (palette) memcpy(palette, readPalette, sizeof readPalette);
    if (pixels) memcpy(pixels, readPixels, sizeof readPixels);
    return kIconParsed;
}

static unsigned char *Put16(unsigned char *p, unsigned v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    return p + 2;
}

static unsigned char *Put32(unsigned char *p, unsigned v) {
    return Put16(Put16(p, v & 0xFFFF), v >> 16);
}

void ktIconFormat(unsigned char *out, const int *palette, const int *pixels) {
    memset(out, 0, kIconFileBytes);
    unsigned char *p = out;
    p = Put16(p, 0);              // reserved
    p = Put16(p, 1);              // an icon
    p = Put16(p, 1);              // one image
    *p++ = kIconSide;             // width
    *p++ = kIconSide;             // height
    *p++ = 16;                    // colours
    *p++ = 0;                     // reserved
    p = Put16(p, 0);              // planes
    p = Put16(p, 0);              // bits per pixel
    p = Put32(p, kImageBytes);    // the image's size
    p = Put32(p, kDirectoryBytes);  // and where it starts
    memcpy(p, kSignature, sizeof kSignature);  // header size, 32, 64, 1 plane, 4 bits
    p += kCompressionAt + 4;                   // the bit count's high byte, no compression
    p = Put32(p, kColourBytes + kMaskBytes);
    p += 16;  // resolutions, colours used and important: 0
    for (int i = 0; i < 16; ++i, p += 4)
        for (int c = 0; c < 3; ++c) p[c] = (unsigned char)palette[i * 3 + c];
    unsigned char *colour = p, *mask = p + kColourBytes;
    for (int fileRow = 0; fileRow < kIconSide; ++fileRow) {
        const int *row = pixels + (kIconSide - 1 - fileRow) * kIconSide;
        for (int k = 0; k < kRowBytes; ++k)
            colour[fileRow * kRowBytes + k] = (unsigned char)(((row[2 * k] & 15) << 4) | (row[2 * k + 1] & 15));
        for (int x = 0; x < kIconSide; ++x)
            if (!ktIconOpaque(row[x])) mask[fileRow * kMaskRowBytes + x / 8] |= (unsigned char)(0x80 >> (x % 8));
    }
}
