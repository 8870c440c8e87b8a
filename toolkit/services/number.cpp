// Numbers to fixed-point text and back, by the platform runtime's sprintf and atof.
#include <stdlib.h>

#include "../toolkit.h"
#include "numtext.h"

// Public number conversions: doubles go to text through the sized fixed-point formatter, text goes
// back through the C runtime's atof and atoi, and ints go to text through wsprintfA.
static_assert(kNumTextMax == KT_NUM_TEXT_MAX, "the formatter's buffer is the public maximum");

char *kt_NumFormatSized(char *buffer, int size, double value, int decimals) {
    return ktNumFormatText(buffer, size, value, decimals);
}

char *kt_NumFormat(char *buffer, double value, int decimals) {
    // The caller's buffer must hold KT_NUM_TEXT_MAX bytes, the size passed on here.
    return kt_NumFormatSized(buffer, KT_NUM_TEXT_MAX, value, decimals);
}

double kt_NumParse(const char *text) { return atof(text); }

char *kt_NumToText(char *buffer, int value) {
    wsprintfA(buffer, "%i", value);
    return buffer;
}

int kt_NumParseInt(const char *text) { return atoi(text); }
