// Internal: icon files of 32 by 32 16-colour images as bytes in memory. No
// file access here: every function reads only the bytes it is given and
// writes only the caller's arrays, whatever the bytes hold.
#ifndef KT_DRAW_ICONFILE_H
#define KT_DRAW_ICONFILE_H

#include <stddef.h>
#include <stdio.h>

enum {
    kIconSide = 32,
    kIconPixelCount = kIconSide * kIconSide,
    kIconPaletteCount = 16 * 3,  // blue, green, red per entry
    kIconTransparent = 16,       // what painting stores for a transparent pixel
    kIconFileBytes = 766,        // a file as written: one image
};

// Results of ktIconParse, the same numbers kt_IconRead returns.
enum KtIconParse {
    kIconParsed = 0,
    kIconMissing = 1,   // fewer than n images of the kind
    kIconCutShort = 3,  // the n-th image begins, but the bytes end inside it
};

// Whether a pixel value names a palette entry; any other value is transparent.
static inline int ktIconOpaque(int value) { return value >= 0 && value < kIconTransparent; }

// The number of 32 by 32 4-bit uncompressed images the bytes hold, found by
// their own 40-byte headers (the file's directory is not trusted); an image
// cut short by the end counts, so that numbers agree with ktIconParse.
int ktIconCountImages(const unsigned char *bytes, size_t length);

// The n-th such image (n from 1) into the palette (48 ints) and the pixels
// (1024 ints, top row first, 16 added for a masked pixel). The arrays are
// written only for kIconParsed; either may be null.
int ktIconParse(const unsigned char *bytes, size_t length, int n, int *palette, int *pixels);

// The kIconFileBytes bytes of a one-image file. Palette values keep their
// low byte; a pixel outside 0..15 is written masked, with its low four bits.
void ktIconFormat(unsigned char *out, const int *palette, const int *pixels);

#endif
