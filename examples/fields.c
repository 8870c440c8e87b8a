/* Fields and a computation, the pattern of the Arkmeter calculator: a price
 * with VAT. Type a quantity, a unit price and a VAT rate; Enter moves to the
 * next field, and Enter in the last one writes the net sum, the VAT and the
 * total into the three read-only fields below.
 *
 * What to copy: fields are made in WM_CREATE, labels are drawn in WM_PAINT,
 * and every key typed in a field reaches the window as WM_COMMAND with the
 * key code in wParam (lParam 0). */
#include <toolkit.h>

enum { kFieldCount = 6 };
static HWND gFields[kFieldCount]; /* quantity, price, VAT %, net, VAT, total */
static const char *const kLabels[kFieldCount] = {"Quantity", "Unit price", "VAT %",
                                                 "Net",      "VAT",        "Total"};
static HFONT gLabelFont;

static double ReadNumber(HWND field) {
    char text[32];
    kt_EditGetTextSized(field, text, sizeof text);
    return kt_NumParse(text); /* a point is the decimal separator; empty reads 0 */
}

static void WriteNumber(HWND field, double value) {
    char text[KT_NUM_TEXT_MAX];
    kt_EditSetText(field, kt_NumFormat(text, value, 2));
}

static void CreateFields(HWND window) {
    int i;
    for (i = 0; i < kFieldCount; i++) {
        gFields[i] = kt_EditCreate(window, 120, 20 + 30 * i, 120, 22, "R", 12);
        if (i >= 3) kt_EditSetEditable(gFields[i], "OFF");
    }
    kt_EditSetText(gFields[0], "1");
    kt_EditSetText(gFields[2], "25");
    gLabelFont = kt_FontCreate(14, 6, 0, 400, 0, 0, "verdana");
}

/* Enter: on to the next input field, or compute in the last one. An advance
 * happens only from the field that has the focus, once per Enter. */
static void OnEnter(void) {
    double net, vat;
    if (GetFocus() == gFields[2]) {
        net = ReadNumber(gFields[0]) * ReadNumber(gFields[1]);
        vat = net * ReadNumber(gFields[2]) / 100;
        WriteNumber(gFields[3], net);
        WriteNumber(gFields[4], vat);
        WriteNumber(gFields[5], net + vat);
        return;
    }
    kt_EditAdvanceFocus(gFields[0], gFields[1]);
    kt_EditAdvanceFocus(gFields[1], gFields[2]);
}

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    int i;
    switch (message) {
    case WM_CREATE:
        CreateFields(window);
        return 0;
    case WM_PAINT:
        for (i = 0; i < kFieldCount; i++)
            kt_DrawText(window, 20, 23 + 30 * i, kLabels[i], RGB(0, 0, 0), gLabelFont, 0);
        kt_DrawLine(window, 20, 106, 240, 106, RGB(128, 128, 128));
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_COMMAND:
        if (lParam == 0 && wParam == VK_RETURN) OnEnter();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    MSG msg;
    HWND window = kt_WindowCreate(instance, "Price with VAT", 200, 200, 270, 210, "MIN_NOMAX_CLO");
    (void)previous, (void)commandLine, (void)show;
    if (!window) return 1;
    kt_EditSetFocus(gFields[1]);
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (gLabelFont) DeleteObject(gLabelFont);
    return (int)msg.wParam;
}
