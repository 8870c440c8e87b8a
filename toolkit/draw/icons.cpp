// Icon images: a 32 by 32 picture in 16 colours held by the caller as 1024
// pixel values and a 48-int palette, read from and written to icon files,
// drawn enlarged as cells and painted cell by cell with the mouse. A pixel
// outside 0..15 is transparent everywhere (a file read gives 16 + the colour
// bits under the mask). The bytes of a file are parsed in iconfile.cpp;
// this file keeps the file access and the drawing around it.
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../services/replace.h"
#include "iconfile.h"
#include "target.h"

// Icon files are small; a bigger file is refused before it is read whole.
static const long kMaxFileBytes = 16L * 1024 * 1024;

enum { kRead = 0, kCannotOpen = 1, kReadFailed = 3, kTooLarge = 4 };
enum { kWritten = 0, kCannotCreate = 1, kWriteFailed = 3 };
enum { kCountCannotOpen = -1, kCountReadFailed = -3, kCountTooLarge = -4 };

// The whole file in one read, for the parser to scan in memory.
struct FileBytes {
    unsigned char *bytes;
    size_t length;
};

static int LoadFile(const char *path, FileBytes *file) {
    file->bytes = NULL;
    file->length = 0;
    FILE *stream = path ? fopen(path, "rb") : NULL;
    if (!stream) return kCannotOpen;
    long length = fseek(stream, 0, SEEK_END) == 0 ? ftell(stream) : -1;
    int result = kRead;
    if (length < 0) result = kReadFailed;  // also what ftell says past 2 GiB
    else if (length > kMaxFileBytes) result = kTooLarge;
    else if (length > 0 && fseek(stream, 0, SEEK_SET) != 0) result = kReadFailed;
    else if (length > 0 && !(file->bytes = (unsigned char *)malloc((size_t)length))) result = kTooLarge;
    else if (length > 0 && fread(file->bytes, 1, (size_t)length, stream) != (size_t)length) result = kReadFailed;
    fclose(stream);
    if (result != kRead) {
        free(file->bytes);
        file->bytes = NULL;
        return result;
    }
    file->length = (size_t)length;
    return kRead;
}

int kt_IconCount(const char *path) {
    FileBytes file;
    switch (LoadFile(path, &file)) {
    case kCannotOpen: return kCountCannotOpen;
    case kTooLarge: return kCountTooLarge;
    case kReadFailed: return kCountReadFailed;
    }
    int count = ktIconCountImages(file.bytes, file.length);
    free(file.bytes);
    return count;
}

// The image counter of a literal reading starts over on every call; here it
// is the parser's local count, so no call can leave it behind.
int kt_IconRead(const char *path, int *palette, int *pixels, int n) {
    FileBytes file;
    int result = LoadFile(path, &file);
    if (result != kRead) return result;
    result = ktIconParse(file.bytes, file.length, n, palette, pixels);
    free(file.bytes);
    return result;
}

// Written beside the file and moved over it: a failed write leaves the
// previous file whole.
int kt_IconWrite(const char *path, const int *palette, const int *pixels) {
    if (!palette || !pixels) return kCannotCreate;
    unsigned char bytes[kIconFileBytes];
    ktIconFormat(bytes, palette, pixels);
    KtReplace r;
    int result = ktReplaceBegin(&r, path, FALSE, FALSE);
    if (result == kReplaceDone) {
        ktReplaceWrite(&r, bytes, sizeof bytes);
        result = ktReplaceCommit(&r);
    }
    return ktReplaceCode(result, kCannotCreate, kWriteFailed);
}

/* ---- Palette ------------------------------------------------------------- */

// The 16 standard colours as red, green, blue.
static const BYTE kDefaultColours[16][3] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
    {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

int kt_IconDefaultPalette(int *palette) {
    for (int i = 0; i < 16; ++i) {
        palette[i * 3] = kDefaultColours[i][2];
        palette[i * 3 + 1] = kDefaultColours[i][1];
        palette[i * 3 + 2] = kDefaultColours[i][0];
    }
    return 0;
}

static COLORREF EntryColour(const int *palette, int i) {
    return RGB(palette[i * 3 + 2], palette[i * 3 + 1], palette[i * 3]);
}

int kt_IconPaletteColors(COLORREF *colors, const int *palette) {
    for (int i = 0; i < 16; ++i) colors[i] = EntryColour(palette, i);
    return 0;
}

int kt_IconColorIndex(COLORREF color) {
    for (int i = 0; i < 16; ++i)
        if (color == RGB(kDefaultColours[i][0], kDefaultColours[i][1], kDefaultColours[i][2])) return i;
    return kIconTransparent;
}

int kt_IconFill(int *pixels, int value) {
    for (int i = 0; i < kIconPixelCount; ++i) pixels[i] = value;
    return 0;
}

/* ---- Drawing and painting ------------------------------------------------ */

// gap and grid as the drawing counts them; painting uses half the gap.
struct IconStyle {
    const char *keyword;
    int gap, grid;
    BOOL dots, mask;
};

static const IconStyle kStyles[] = {
    {"NO_STYLE", 2, 0, FALSE, FALSE},
    {"GRID", 0, 1, FALSE, FALSE},
    {"DOT", 2, 0, TRUE, FALSE},
    {"GRID_DOT", 0, 1, TRUE, FALSE},
    {"MASK", 2, 0, FALSE, TRUE},
};

static const IconStyle *StyleOf(const char *keyword) {
    const IconStyle *style = ktFindKeyword(kStyles, keyword);
    return style ? style : &kStyles[0];
}

// Toward zero, saturated: a huge or NaN size draws nowhere instead of
// overflowing.
static int Truncate(double v) {
    if (v != v) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

static LONG Edge(int from, int side) {
    long long edge = (long long)from + side;
    return edge > INT_MAX ? INT_MAX : edge < INT_MIN ? INT_MIN : (LONG)edge;
}

// All cells of one call go into one device context under one protocol
// bracket: what kt_DrawFillRect and kt_DrawPixel would draw one call each,
// pixel for pixel (FillRect with right and bottom excluded, SetPixelV), with
// the current point each of them would leave.
struct Cells {
    HDC dc;
    int lastX, lastY;
};

static void FillSquare(Cells *cells, int x, int y, int side, COLORREF colour) {
    if (cells->dc) {
        RECT r = {x, y, Edge(x, side), Edge(y, side)};
        SetDCBrushColor(cells->dc, colour);
        FillRect(cells->dc, &r, (HBRUSH)GetStockObject(DC_BRUSH));
    }
    cells->lastX = x;
    cells->lastY = y;
}

static void SetCellPixel(Cells *cells, int x, int y, COLORREF colour) {
    if (cells->dc) SetPixelV(cells->dc, x, y, colour);
    cells->lastX = x;
    cells->lastY = y;
}

static BOOL BeginCells(Cells *cells, KtPaint *paint, HWND window, COLORREF *savedBrush) {
    cells->dc = ktPaintBegin(paint, window);
    cells->lastX = kt_LastX;
    cells->lastY = kt_LastY;
    if (cells->dc) *savedBrush = GetDCBrushColor(cells->dc);
    return cells->dc != NULL;
}

// A memory context keeps its brush colour across calls: it is put back.
static void EndCells(Cells *cells, KtPaint *paint, COLORREF savedBrush) {
    if (cells->dc) SetDCBrushColor(cells->dc, savedBrush);
    ktPaintEnd(paint);
    kt_LastX = cells->lastX;
    kt_LastY = cells->lastY;
}

static const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

// Transparent cells: the dots a third and a half of a cell in.
static void SetDots(Cells *cells, int cornerX, int cornerY, int third, int half) {
    SetCellPixel(cells, cornerX + third, cornerY + third, kBlack);
    SetCellPixel(cells, cornerX + half, cornerY + half, kWhite);
}

int kt_IconDraw(HWND window, int x, int y, double size, const int *pixels, const int *palette,
                COLORREF transparent, const char *style) {
    const IconStyle *s = StyleOf(style);
    double cell = size / kIconSide;
    int opaqueSide = Truncate(cell - 1 + s->gap);
    int clearSide = Truncate(cell - 2 + s->gap + s->grid);
    KtPaint paint;
    Cells cells;
    COLORREF savedBrush = 0;
    BeginCells(&cells, &paint, window, &savedBrush);
    // Column by column, then row by row: where squares overlap (side cell +
    // 1), the later one covers the earlier as separate calls would.
    for (int column = 0; column < kIconSide; ++column)
        for (int row = 0; row < kIconSide; ++row) {
            int value = pixels[row * kIconSide + column];
            COLORREF colour = ktIconOpaque(value) ? EntryColour(palette, value) : kBlack;
            int cx = Truncate(x + column * cell), cy = Truncate(y + row * cell);
            if (size <= 32) SetCellPixel(&cells, cx, cy, colour);
            else FillSquare(&cells, cx, cy, opaqueSide, colour);
        }
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column) {
            int value = pixels[row * kIconSide + column];
            int cx = Truncate(x + column * cell), cy = Truncate(y + row * cell);
            if (!ktIconOpaque(value)) {
                if (size > 32) FillSquare(&cells, cx, cy, clearSide, transparent);
                if (size < 33) SetCellPixel(&cells, cx, cy, transparent);
                if (s->dots) {
                    SetCellPixel(&cells, Truncate(x + column * cell + cell / 3),
                                 Truncate(y + row * cell + cell / 3), kBlack);
                    SetCellPixel(&cells, Truncate(x + column * cell + cell / 2),
                                 Truncate(y + row * cell + cell / 2), kWhite);
                }
            } else if (s->mask) {
                FillSquare(&cells, cx, cy, opaqueSide, kBlack);
            }
        }
    EndCells(&cells, &paint, savedBrush);
    return 0;
}

// The cursor in the window's client coordinates; false when unknown.
static BOOL CursorInClient(HWND window, POINT *p) {
    return GetCursorPos(p) && ScreenToClient(window, p);
}

// Strictly inside: a cursor on any edge is outside.
static BOOL StrictlyInside(POINT p, int x, int y, int width, int height) {
    return x < p.x && p.x < (long long)x + width && y < p.y && p.y < (long long)y + height;
}

int kt_IconCursorIn(HWND window, int x, int y, int width, int height, int value) {
    POINT p;
    return CursorInClient(window, &p) && StrictlyInside(p, x, y, width, height) ? value : 0;
}

// The cursor is read once, so every cell is tested against the same point;
// the painted square is drawn where the mouse test found the cell, at the
// image's position.
int kt_IconPaint(HWND window, int x, int y, int size, int *pixels, COLORREF color, const char *style) {
    const IconStyle *s = StyleOf(style);
    int index = kt_IconColorIndex(color);
    int gap = s->gap / 2, cell = size / kIconSide, side = cell - 1 + gap;
    POINT p;
    if (!CursorInClient(window, &p)) return 0;
    for (int i = 0; i < kIconSide; ++i)
        for (int j = 0; j < kIconSide; ++j) {
            int cx = Edge(x, j * cell), cy = Edge(y, i * cell);
            if (!StrictlyInside(p, cx, cy, side, side)) continue;
            pixels[i * kIconSide + j] = index;
            KtPaint paint;
            Cells cells;
            COLORREF savedBrush = 0;
            BeginCells(&cells, &paint, window, &savedBrush);
            FillSquare(&cells, cx, cy, side, color);
            if (s->dots && index == kIconTransparent) SetDots(&cells, cx, cy, cell / 3, cell / 2);
            EndCells(&cells, &paint, savedBrush);
        }
    return 0;
}
