// The plate weight calculator: the main window's procedure.
#include <math.h>

#include "toolkit.h"

static const double kDivisor = 1000.0;
static const double kDensity = 7.85;
static const double kVendorFactor = 8.0;

// Every value passes through this buffer: a result text has at most 19 characters.
enum { kValueBuffer = 20 };
static char gValue[kValueBuffer];

static HWND gLength, gWidth, gThickness, gWeight, gVendorWeight, gCount;
static HFONT gLabelFont;
static BOOL gFirstPaint = TRUE;
// The field that had the focus when the window was last deactivated.
static HWND gFocusBeforeDeactivation;

struct FieldSpec {
    HWND *slot;
    int x, y, width, height, limit;
};

static const FieldSpec kFields[] = {
    {&gLength, 100, 100, 60, 20, 6},     {&gWidth, 200, 100, 60, 20, 6},
    {&gThickness, 300, 100, 40, 20, 4},  {&gWeight, 400, 100, 90, 20, 6},
    {&gVendorWeight, 500, 100, 90, 20, 6}, {&gCount, 650, 100, 60, 20, 4},
};

struct TextSpec {
    int x, y;
    const char *text;
};

static const TextSpec kTexts[] = {
    {100, 10, "- Fyll i önskat mått och tryck 'Enter' i varje fält"},
    {100, 25, "- Decimaltecken anges som punkt."},
    {100, 40, "- Genom att fylla i egen vikt beräknas antal och exakt vikt."},
    {100, 55, "- Genom att fylla i eget antal beräknas exakt vikt."},
    {100, 80, "Längd"},
    {175, 101, "X"},
    {200, 80, "Bredd"},
    {275, 101, "X"},
    {300, 80, "Tjocklek"},
    {375, 101, "="},
    {400, 80, "Vikt"},
    {500, 80, "Brenok Vikt"},
    {650, 80, "Antal"},
};

// A window created again in the same process starts as the first did; the
// font is made once and kept.
static void CreateFields(HWND window) {
    if (!gLabelFont) gLabelFont = kt_FontCreate(14, 6, 0, 400, 0, 0, "verdana");
    gFirstPaint = TRUE;
    gFocusBeforeDeactivation = NULL;
    for (const FieldSpec &f : kFields) {
        *f.slot = kt_EditCreate(window, f.x, f.y, f.width, f.height, "R", f.limit);
        if (f.slot == &gVendorWeight) kt_EditDisable(gVendorWeight);
    }
}

static void Paint(HWND window) {
    kt_DrawFrame3D(window, 95, 5, 400, 70, "LOWER", 0);
    for (const TextSpec &t : kTexts) kt_DrawText(window, t.x, t.y, t.text, 0, gLabelFont, 0);
    if (gFirstPaint) {
        kt_EditSetFocus(gLength);
        kt_EditSetText(gCount, "1");
        gFirstPaint = FALSE;
    }
}

// An empty or non-numeric text reads as 0; a decimal comma ends the number.
// The value is read whole, not cut at the field's typing limit: a result
// written into a field may be longer than the user could type there.
static double ReadField(HWND field) {
    kt_EditGetTextSized(field, gValue, kValueBuffer);
    return kt_NumParse(gValue);
}

static void WriteField(HWND field, double value, int decimals) {
    kt_NumFormatSized(gValue, kValueBuffer, value, decimals);
    kt_EditSetText(field, gValue);
}

static double UnitWeight(double factor, double length, double width, double thickness) {
    return factor * ((length / kDivisor * width / kDivisor) * thickness);
}

static void WriteWeights(double length, double width, double thickness, double count) {
    WriteField(gWeight, UnitWeight(kDensity, length, width, thickness) * count, 2);
    WriteField(gVendorWeight, UnitWeight(kVendorFactor, length, width, thickness) * count, 2);
}

static void WeightFromCount(void) {
    kt_EditAdvanceFocus(gThickness, gLength);
    double length = ReadField(gLength), width = ReadField(gWidth), thickness = ReadField(gThickness);
    WriteWeights(length, width, thickness, ReadField(gCount));
}

// The count is read back from the text just written, so that the weights
// belong to the count the field shows. A count that is zero or not finite (a
// plate of no size gives an infinite or undefined count) becomes 1.
static void CountFromWeight(void) {
    double length = ReadField(gLength), width = ReadField(gWidth), thickness = ReadField(gThickness);
    double weight = ReadField(gWeight);
    WriteField(gCount, weight / UnitWeight(kDensity, length, width, thickness), 0);
    double count = kt_NumParse(gValue);
    if (count == 0 || !isfinite(count)) {
        count = 1;
        kt_EditSetText(gCount, "1");
    }
    WriteWeights(length, width, thickness, count);
}

static void Compute(void) {
    kt_EditAdvanceFocus(gLength, gWidth);
    kt_EditAdvanceFocus(gWidth, gThickness);
    if (kt_EditHasFocus(gWeight) != 0) WeightFromCount();
    else CountFromWeight();
}

// The platform gives the focus to the main window itself when it is
// activated again, and no field would take keys; so the field that had it
// is remembered on deactivation and given it back, as a dialog does.
static BOOL IsOwnField(HWND window, HWND field) { return field && IsChild(window, field); }

static void RememberFocus(HWND window) {
    HWND focus = GetFocus();
    if (IsOwnField(window, focus)) gFocusBeforeDeactivation = focus;
}

static BOOL RestoreFocus(HWND window, HWND candidate) {
    HWND field = IsOwnField(window, candidate) ? candidate : gFocusBeforeDeactivation;
    if (!IsOwnField(window, field) || IsIconic(window)) return FALSE;
    SetFocus(field);
    return TRUE;
}

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) RememberFocus(window);
        else if (RestoreFocus(window, NULL)) return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SETFOCUS:
        // A window restored from its minimised state is given the focus
        // itself, taken from the field that had it (wParam).
        RestoreFocus(window, (HWND)wParam);
        return 0;
    case WM_CREATE:
        CreateFields(window);
        return 0;
    case WM_PAINT:
        Paint(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_COMMAND:
        if (wParam == VK_RETURN) Compute();
        return 0;
    case WM_SIZE:
        // The layout is fixed. Minimising may not deactivate the window, so
        // the focused field is remembered here too.
        if (wParam == SIZE_MINIMIZED) RememberFocus(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
