// Numbers to fixed-point text with the runtime's own formatting (msvcrt's
// _snprintf in the program, the C library's snprintf in the native fuzzer).
// The rule a reader could miss: the text is made in a buffer of the longest
// size first and copied only when it fits whole, so a short buffer never
// holds a cut number that would read back as another value.
#include "numtext.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#define KT_FORMAT _snprintf  // the platform runtime's, as the program always used
#else
#define KT_FORMAT snprintf
#endif

static int DecimalsFor(int decimals) { return decimals > 8 ? 8 : decimals; }

// Copies a text only when it fits whole; reports whether it did.
static bool CopyIfFits(char *buffer, int size, const char *text) {
    size_t length = strlen(text);
    if (length + 1 > (size_t)size) return false;
    memcpy(buffer, text, length + 1);
    return true;
}

// The runtime writes infinities as "1.#INF00", which reads back as 1.
static const char *NonFiniteText(double value) {
    if (isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

enum { kExactDecimals = 16 };  // 17 significant digits name every double

// The value with p decimals in exponent notation into the buffer, when it
// fits whole and reads back finite; text is the scratch of kNumTextMax.
static bool ExponentFits(char *buffer, int size, double value, int p, char *text) {
    int n = KT_FORMAT(text, kNumTextMax - 1, "%.*e", p, value);
    text[kNumTextMax - 1] = 0;
    if (n < 0 || !isfinite(strtod(text, NULL))) return false;
    return CopyIfFits(buffer, size, text);
}

char *ktNumFormatText(char *buffer, int size, double value, int decimals) {
    if (decimals < 0 || size <= 0) return buffer;
    int d = DecimalsFor(decimals);
    char text[kNumTextMax];
    if (!isfinite(value)) {
        if (!CopyIfFits(buffer, size, NonFiniteText(value))) buffer[0] = 0;
        return buffer;
    }
    int n = KT_FORMAT(text, sizeof text - 1, "%.*f", d, value);
    text[sizeof text - 1] = 0;
    if (n >= 0 && CopyIfFits(buffer, size, text)) return buffer;
    // Too long for the buffer: the same value in exponent notation, with as
    // many of the asked decimals as fit. Near the top of the range a short
    // mantissa rounds past the largest double ("2e+308" for 1.7e308) and
    // would read back as infinity: more digits, up to the 16 that always
    // read back as the value, are taken then.
    for (int p = d; p >= 0; --p)
        if (ExponentFits(buffer, size, value, p, text)) return buffer;
    for (int p = d + 1; p <= kExactDecimals; ++p)
        if (ExponentFits(buffer, size, value, p, text)) return buffer;
    buffer[0] = 0;
    return buffer;
}
