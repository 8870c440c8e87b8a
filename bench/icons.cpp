// Icon images: kt_IconDraw of a whole image at size 320 against a raw loop
// that fills the same squares in one device context, inside the one
// BeginPaint/EndPaint bracket every toolkit drawing call makes; and
// kt_IconRead of an image at the end of a 1 MB file against fread and a
// signature search.
//   bench_icons [--rounds N] [--file PATH] [--draws D] [--reads R]
#include "bench.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "toolkit.h"

// Only WM_DESTROY gets handling here: it posts the quit message. Every message, that one included,
// then goes to DefWindowProcA.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

static HWND gWindow;
// The image the toolkit draws and writes, filled once by MakeImage and never changed afterwards.
static int gPixels[KT_ICON_PIXELS], gPalette[KT_ICON_PALETTE];
// The colour that transparent pixels get, on both sides.
static const COLORREF kClear = RGB(200, 100, 50);
// Draws or reads per timed sample; each side returns its average per call.
static int gDraws = 20, gReads = 20;
static const char *gPath = "bench-icon.ico";
static volatile int gSink;

// Every colour of the palette, a transparent diagonal.
static void MakeImage(void) {
    // Pixel values 0 to 15 index the palette and 16 marks transparency. For example, x = 2, y = 1
    // gives (2 + 3) % 16 = 5, and every x == y gives 16.
    kt_IconDefaultPalette(gPalette);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) gPixels[y * 32 + x] = x == y ? 16 : (x + 3 * y) % 16;
}

static double Milliseconds(double start) { return (BenchNow() - start) * 1000.0; }

static void ToolkitDrawOnce(void) { kt_IconDraw(gWindow, 10, 10, 320.0, gPixels, gPalette, kClear, "GRID"); }

// The squares "GRID" gives at size 320 (cells of 10, squares of 9), filled
// as a program without the toolkit would: one context, the context's brush.
static void RawDrawOnce(HDC dc) {
    // The DC brush takes its colour from SetDCBrushColor, so no brush is created or deleted per
    // cell.
    HBRUSH brush = (HBRUSH)GetStockObject(DC_BRUSH);
    for (int column = 0; column < 32; ++column)
        for (int row = 0; row < 32; ++row) {
            int v = gPixels[row * 32 + column];
            // The palette holds three ints per colour, read here as blue, green, red. A
            // transparent value is filled black first and painted over in the second pass.
            COLORREF colour = v < 16 ? RGB(gPalette[v * 3 + 2], gPalette[v * 3 + 1], gPalette[v * 3]) : 0;
            // Cell pitch 10, square 9: column 3 spans 40 to 49. FillRect leaves out the right and
            // bottom edges, so each square is 9 pixels across with a 1-pixel gap.
            RECT r = {10 + column * 10, 10 + row * 10, 10 + column * 10 + 9, 10 + row * 10 + 9};
            SetDCBrushColor(dc, colour);
            FillRect(dc, &r, brush);
        }
    // Runs only after every square is filled: each transparent square is painted a second time,
    // with kClear.
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            if (gPixels[row * 32 + column] >= 16) {
                RECT r = {10 + column * 10, 10 + row * 10, 10 + column * 10 + 9, 10 + row * 10 + 9};
                SetDCBrushColor(dc, kClear);
                FillRect(dc, &r, brush);
            }
}

static double ToolkitDraws(void) {
    double start = BenchNow();
    for (int i = 0; i < gDraws; ++i) ToolkitDrawOnce();
    return Milliseconds(start) / gDraws;
}

static double RawDraws(void) {
    double start = BenchNow();
    for (int i = 0; i < gDraws; ++i) {
        // The drawing goes through the GetDC context while BeginPaint/EndPaint bracket it. The
        // context is released before EndPaint.
        HDC dc = GetDC(gWindow);
        PAINTSTRUCT ps;
        BeginPaint(gWindow, &ps);
        RawDrawOnce(dc);
        ReleaseDC(gWindow, dc);
        EndPaint(gWindow, &ps);
    }
    return Milliseconds(start) / gDraws;
}

// Both sides into memory canvases: the same pixels, or the figure is void.
static void CheckSamePixels(void) {
    // Two 340-square gray canvases; 340 covers the image, which ends at 10 + 32 * 10 = 330.
    HDC screen = GetDC(NULL);
    HDC dcs[2];
    HBITMAP bitmaps[2];
    for (int i = 0; i < 2; ++i) {
        dcs[i] = CreateCompatibleDC(screen);
        bitmaps[i] = CreateCompatibleBitmap(screen, 340, 340);
        SelectObject(dcs[i], bitmaps[i]);
        RECT all = {0, 0, 340, 340};
        FillRect(dcs[i], &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
    }
    ReleaseDC(NULL, screen);
    // The toolkit is pointed at the first canvas and then restored to its previous context and the
    // client area, so the timed draws that follow go to the window again.
    kt_DrawSetTarget(NULL, "MEMORY");
    HDC previous = kt_DrawSetMemoryDC(dcs[0]);
    ToolkitDrawOnce();
    kt_DrawSetMemoryDC(previous);
    kt_DrawSetTarget(NULL, "CLIENT");
    RawDrawOnce(dcs[1]);
    // Compares 340 * 340 = 115,600 pixels one by one; one difference ends the run.
    for (int y = 0; y < 340; ++y)
        for (int x = 0; x < 340; ++x)
            if (GetPixel(dcs[0], x, y) != GetPixel(dcs[1], x, y)) BenchFail("kt_IconDraw and the raw loop draw other pixels");
    for (int i = 0; i < 2; ++i) {
        DeleteDC(dcs[i]);
        DeleteObject(bitmaps[i]);
    }
}

/* ---- Reading ------------------------------------------------------------ */

static const unsigned char kSignature[15] = {40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 4};
// 1 << 20 = 1,048,576 bytes.
enum { kFileBytes = 1 << 20 };

// An icon header and directory, noise, and the image as its last 744 bytes.
static void MakeFile(void) {
    // A temporary icon, read back for its bytes and then removed.
    char written[] = "bench-icon-image.ico";
    if (kt_IconWrite(written, gPalette, gPixels) != 0) BenchFail("cannot write the icon");
    FILE *f = fopen(written, "rb");
    unsigned char icon[766];
    if (!f || fread(icon, 1, sizeof icon, f) != sizeof icon) BenchFail("cannot read the icon back");
    fclose(f);
    remove(written);
    unsigned char *bytes = (unsigned char *)malloc(kFileBytes);
    if (!bytes) BenchFail("no memory");
    // The first 22 bytes come from the written icon.
    memcpy(bytes, icon, 22);
    unsigned seed = 4242;
    // Fills the bytes between the header and the image with noise from a linear congruential seed:
    // 1,048,576 - 744 - 22 = 1,047,810 bytes, each taken from the seed's high bits.
    for (int i = 22; i < kFileBytes - 744; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = (unsigned char)(seed >> 23);
    }
    // The image ends exactly at the file's end, so a search from the start has to cross all the
    // noise.
    memcpy(bytes + kFileBytes - 744, icon + 22, 744);
    f = fopen(gPath, "wb");
    // fclose is checked too, so a failure while flushing the buffer is caught.
    if (!f || fwrite(bytes, 1, kFileBytes, f) != kFileBytes || fclose(f) != 0) BenchFail("cannot write the 1 MB file");
    free(bytes);
}

// The file read whole and searched for the start of a 32 by 32 4-bit image.
static long RawFind(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return -1;
    fseek(f, 0, SEEK_END);
    long length = ftell(f);
    fseek(f, 0, SEEK_SET);
    unsigned char *bytes = (unsigned char *)malloc((size_t)length);
    long found = -1;
    if (bytes && fread(bytes, 1, (size_t)length, f) == (size_t)length) {
        // end is one past the last offset at which all 15 signature bytes still fit.
        const unsigned char *p = bytes, *end = bytes + length - sizeof kSignature + 1;
        // memchr jumps to the next byte equal to the signature's first one, and memcmp confirms
        // the match. On a mismatch, the search resumes one byte further on.
        while (p < end && (p = (const unsigned char *)memchr(p, 40, (size_t)(end - p)))) {
            if (memcmp(p, kSignature, sizeof kSignature) == 0) {
                found = (long)(p - bytes);
                break;
            }
            ++p;
        }
    }
    free(bytes);
    fclose(f);
    // Offset of the first match, or -1 when the file cannot be opened, the memory or read fails,
    // or nothing matches.
    return found;
}

static int gReadPixels[KT_ICON_PIXELS], gReadPalette[KT_ICON_PALETTE];

static double ToolkitReads(void) {
    double start = BenchNow();
    for (int i = 0; i < gReads; ++i) gSink += kt_IconRead(gPath, gReadPalette, gReadPixels, 1);
    return Milliseconds(start) / gReads;
}

static double RawReads(void) {
    double start = BenchNow();
    for (int i = 0; i < gReads; ++i) gSink += (int)RawFind(gPath);
    return Milliseconds(start) / gReads;
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    // A count that is not positive becomes 1, so the averages never divide by zero.
    if (const char *path = BenchOption(argc, argv, "--file")) gPath = path;
    if (const char *d = BenchOption(argc, argv, "--draws")) gDraws = atoi(d) > 0 ? atoi(d) : 1;
    if (const char *r = BenchOption(argc, argv, "--reads")) gReads = atoi(r) > 0 ? atoi(r) : 1;
    MakeImage();

    gWindow = kt_WindowCreate(GetModuleHandleA(NULL), "bench icons", 20, 20, 400, 400, "CLO");
    if (!gWindow) BenchFail("no window");
    // The window is painted and its queue emptied before the pixel check and the timed draws.
    UpdateWindow(gWindow);
    BenchPump();
    CheckSamePixels();
    BenchResult r = BenchCompare(ToolkitDraws, RawDraws, rounds);
    BenchReport("14a kt_IconDraw (32 by 32 at 320, GRID, client area)",
                "GetDC, BeginPaint, FillRect per cell, ...", r, "ms", 3, 1.10);

    MakeFile();
    // Both sides must agree before timing: the toolkit read succeeds and returns the pixels
    // written, and the raw search finds the image at 1,048,576 - 744 = 1,047,832.
    if (kt_IconRead(gPath, gReadPalette, gReadPixels, 1) != 0 ||
        memcmp(gReadPixels, gPixels, sizeof gPixels) != 0 || RawFind(gPath) != kFileBytes - 744)
        BenchFail("kt_IconRead and the raw search disagree");
    r = BenchCompare(ToolkitReads, RawReads, rounds);
    BenchReport("14b kt_IconRead (image at the end of 1 MiB)", "fread + signature search", r, "ms", 3, 1.20);
    // Destroying the window ends the run.
    kt_WindowDestroy(gWindow);
    return 0;
}
