// Internal: a number as fixed-point text into a caller's buffer of any size.
// Standard C only, so the fuzzer in fuzz/ builds the same code natively.
#ifndef KT_SERVICES_NUMTEXT_H
#define KT_SERVICES_NUMTEXT_H

enum { kNumTextMax = 330 };  // KT_NUM_TEXT_MAX: the longest fixed-point text with its NUL

// The value with min(decimals, 8) decimals, or in exponent notation with as
// many of them as fit when the fixed text does not; "inf", "-inf", "nan" for
// the non-finite. Writes at most size bytes and always a terminated text
// (empty when nothing fits); decimals below 0 or size 0 leave the buffer.
char *ktNumFormatText(char *buffer, int size, double value, int decimals);

#endif
