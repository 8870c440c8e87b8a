// Icon file bytes: every image the scanner counts parses or is reported cut
// short, the next one is missing, the caller's arrays change only on a
// parse, and a parsed image written back reads back the same.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "draw/iconfile.h"

// A failed check names itself; abort() makes it a finding.
#define Check(holds) \
    ((holds) ? (void)0 : (fprintf(stderr, "check failed: %s (%s:%d)\n", #holds, __FILE__, __LINE__), abort()))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    int count = ktIconCountImages(data, size);
    Check(count >= 0);
    Check(ktIconParse(data, size, 0, NULL, NULL) == kIconMissing);
    int tries = count < 8 ? count + 1 : 8;
    for (int n = 1; n <= tries; ++n) {
        int palette[kIconPaletteCount], pixels[kIconPixelCount];
        memset(palette, 0x5A, sizeof palette);
        memset(pixels, 0x5A, sizeof pixels);
        int result = ktIconParse(data, size, n, palette, pixels);
        if (n > count) {
            Check(result == kIconMissing);
        } else {
            // Only the last image can reach past the end of the bytes.
            Check(result == kIconParsed || (result == kIconCutShort && n == count));
        }
        if (result != kIconParsed) {
            for (int v : palette) Check(v == 0x5A5A5A5A);
            for (int v : pixels) Check(v == 0x5A5A5A5A);
            continue;
        }
        for (int v : palette) Check(v >= 0 && v <= 255);
        for (int v : pixels) Check(v >= 0 && v < 2 * kIconTransparent);

        unsigned char file[kIconFileBytes];
        ktIconFormat(file, palette, pixels);
        Check(ktIconCountImages(file, sizeof file) == 1);
        int palette2[kIconPaletteCount], pixels2[kIconPixelCount];
        Check(ktIconParse(file, sizeof file, 1, palette2, pixels2) == kIconParsed);
        Check(memcmp(palette, palette2, sizeof palette) == 0);
        for (int i = 0; i < kIconPixelCount; ++i)
            Check(ktIconOpaque(pixels[i]) ? pixels2[i] == pixels[i] : !ktIconOpaque(pixels2[i]));
    }
    return 0;
}
