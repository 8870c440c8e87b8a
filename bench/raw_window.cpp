// The raw baseline of the start-up and footprint figures: what the
// calculator's first screen costs written straight on the platform. One
// class, one 800 by 200 window, six edit fields with their limits (the fifth
// disabled), a sunken frame of two pens, four help lines and nine labels in a
// 14-pixel Verdana font; the focus goes to the first field and the count
// field gets its "1" in the first paint, as the calculator's do.
// Built twice: as is, and with KT_RAW_COMMON_CONTROLS, which initialises the
// common controls library first as kt_WindowCreate does, so that the
// toolkit's own share of the start-up can be told from that library's load.
#include <windows.h>
#ifdef KT_RAW_COMMON_CONTROLS
#include <commctrl.h>
#endif

#include <stdlib.h>

enum { kFieldCount = 6, kVendorField = 4, kCountField = 5 };

static HWND gFields[kFieldCount];
static HFONT gLabelFont;
static BOOL gFirstPaint = TRUE;

struct Field {
    int x, width, limit;
};

static const Field kFields[kFieldCount] = {
    {100, 60, 6}, {200, 60, 6}, {300, 40, 4}, {400, 90, 6}, {500, 90, 6}, {650, 60, 4},
};

struct Text {
    int x, y;
    const char *text;
};

static const Text kTexts[] = {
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

// The sunken frame around the help lines, at (95, 5), 400 by 70: dark on the
// outer top and left and the inner bottom and right, light on the others.
struct Line {
    int x1, y1, x2, y2;
};

static const Line kLightLines[] = {
    {96, 6, 495, 6}, {95, 76, 496, 76}, {495, 5, 495, 76}, {96, 6, 96, 75},
};

static const Line kDarkLines[] = {
    {95, 5, 495, 5}, {96, 75, 495, 75}, {494, 6, 494, 75}, {95, 5, 95, 76},
};

static void CreateFields(HWND window) {
    gLabelFont = CreateFontA(14, 6, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "verdana");
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(window, GWLP_HINSTANCE);
    for (int i = 0; i < kFieldCount; ++i) {
        const Field &f = kFields[i];
        gFields[i] = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", NULL,
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_NOHIDESEL |
                                         ES_AUTOHSCROLL | WS_CLIPCHILDREN,
                                     f.x, 100, f.width, 20, window, (HMENU)(INT_PTR)1, instance, NULL);
        SendMessageA(gFields[i], EM_LIMITTEXT, (WPARAM)f.limit, 0);
    }
    EnableWindow(gFields[kVendorField], FALSE);
}

template <size_t N> static void StrokeLines(HDC dc, COLORREF color, const Line (&lines)[N]) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    for (const Line &l : lines) {
        MoveToEx(dc, l.x1, l.y1, NULL);
        LineTo(dc, l.x2, l.y2);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

static void Paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    StrokeLines(dc, RGB(255, 255, 255), kLightLines);
    StrokeLines(dc, RGB(0, 0, 0), kDarkLines);
    HGDIOBJ oldFont = SelectObject(dc, gLabelFont);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    for (const Text &t : kTexts) TextOutA(dc, t.x, t.y, t.text, lstrlenA(t.text));
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
    if (gFirstPaint) {
        SetFocus(gFields[0]);
        SendMessageA(gFields[kCountField], WM_SETTEXT, 0, (LPARAM) "1");
        gFirstPaint = FALSE;
    }
}

static LRESULT CALLBACK RawWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateFields(window);
        return 0;
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_DESTROY:
        DeleteObject(gLabelFont);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int main() {
#ifdef KT_RAW_COMMON_CONTROLS
    InitCommonControls();
#endif
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSEXA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RawWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "ArkmeterRaw";
    if (!RegisterClassExA(&wc)) return 1;
    HWND window = CreateWindowExA(0, "ArkmeterRaw", "ArkmeterRaw",
                                  WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                                  180, 200, 800, 200 + GetSystemMetrics(SM_CYCAPTION), NULL, NULL,
                                  instance, NULL);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    exit((int)msg.wParam);
}
