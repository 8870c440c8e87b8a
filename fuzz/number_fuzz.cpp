// Numbers to text into buffers of every size: nothing is written past the
// size given, the text is always terminated, the fixed text is the runtime's
// own whenever it fits, and what is written reads back (strtod, as atof
// reads it) as the value to within the decimals shown.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "services/numtext.h"

// A failed check names itself; abort() makes it a finding.
#define Check(holds) \
    ((holds) ? (void)0 : (fprintf(stderr, "check failed: %s (%s:%d)\n", #holds, __FILE__, __LINE__), abort()))

// Decimals shown after the point, before any exponent.
static int DecimalsShown(const char *text) {
    const char *point = strchr(text, '.');
    if (!point) return 0;
    int n = 0;
    while (point[1 + n] >= '0' && point[1 + n] <= '9') ++n;
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 11) return 0;
    double value;
    memcpy(&value, data, sizeof value);
    int decimals = (int8_t)data[8] % 12;      // a few below 0, a few above 8
    int bufferSize = (data[9] | data[10] << 8) % 400;

    // Exactly the size given, so that AddressSanitizer sees a byte too many.
    char *buffer = (char *)malloc(bufferSize ? bufferSize : 1);
    memset(buffer, 'x', bufferSize ? bufferSize : 1);
    Check(ktNumFormatText(buffer, bufferSize, value, decimals) == buffer);
    if (decimals < 0 || bufferSize <= 0) {
        Check(buffer[0] == 'x');
        free(buffer);
        return 0;
    }
    const char *end = (const char *)memchr(buffer, 0, bufferSize);
    Check(end != NULL);
    size_t length = (size_t)(end - buffer);

    int d = decimals > 8 ? 8 : decimals;
    char fixed[kNumTextMax];
    int n = snprintf(fixed, sizeof fixed, "%.*f", d, value);
    if (isfinite(value) && n > 0 && n < bufferSize) Check(strcmp(buffer, fixed) == 0);
    if (bufferSize >= 16) Check(length > 0);  // an exponent text always fits there
    if (length == 0) {
        free(buffer);
        return 0;
    }

    double back = strtod(buffer, NULL);
    if (isnan(value)) {
        Check(isnan(back));
    } else if (isinf(value)) {
        Check(back == value);
    } else if (strchr(buffer, 'e')) {
        double step = pow(10.0, -DecimalsShown(buffer));
        Check(fabs(back - value) <= 0.5 * step * fabs(value) * (1 + 1e-9) + 1e-300);
    } else {
        double step = pow(10.0, -DecimalsShown(buffer));
        Check(fabs(back - value) <= 0.5 * step * (1 + 1e-9) + fabs(value) * 1e-15);
    }
    free(buffer);
    return 0;
}
