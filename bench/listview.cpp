// List view tables: a table file of 4,000 rows by 4 columns read into a
// shown list view and written back, against raw loops of the same messages
// and stream calls; and a shown list view filled cell by cell with
// kt_ListViewAddCell against the raw insert and set messages, at two sizes.
//   bench_listview [--rounds N] [--file PATH] [--rows R] [--fill-rows A,B] [--fill-rounds N]
#include "bench.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "toolkit.h"

// Every message goes to DefWindowProcA; the list view is driven only by direct messages and
// toolkit calls.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// kLine is the fgets buffer for one line; kCell is the buffer for one cell read back.
enum { kColumns = 4, kLine = 30000, kCell = 1000 };

static const char *gPath = "bench-table.txt";
// Output paths derived from gPath in main; one for each writer, so the two files can be compared.
static char gOut[MAX_PATH], gRawOut[MAX_PATH];
static int gRows = 4000;
static HWND gList;
// Rows per fill round; set before each of the two sizes.
static int gFillRows;

// Cells of 5 to 12 characters from a fixed seed, comma after each.
static void MakeTable(void) {
    FILE *f = fopen(gPath, "w");
    if (!f) BenchFail("cannot write the table file");
    unsigned seed = 4711;
    for (int r = 0; r < gRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            seed = seed * 1103515245u + 12345u;
            // The length is 5 + (0..7), which gives 5 to 12 characters. The 16-byte cell holds the
            // longest one and its terminator.
            int length = 5 + (int)((seed >> 16) % 8);
            char cell[16];
            // Each letter comes from a different shift of the same seed, so the cells vary without
            // another seed step.
            for (int i = 0; i < length; ++i) cell[i] = (char)('a' + (seed >> (i + 4)) % 26);
            cell[length] = 0;
            fputs(cell, f);
            fputs(",", f);
        }
        fputs("\n", f);
    }
    if (fclose(f) != 0) BenchFail("cannot write the table file");
}

static void SetCellText(HWND list, int index, int column, char *text) {
    // Zeroed, so that only the sub-item index and the text take part in LVM_SETITEMTEXTA.
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = text;
    SendMessageA(list, LVM_SETITEMTEXTA, (WPARAM)index, (LPARAM)&cell);
}

// Creates the row with its first column's text; the other columns are set afterwards by
// SetCellText.
static void InsertRow(HWND list, int index, char *first) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = first;
    SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
}

// What a careful raw program does: redraw off around the fill.
static int RawRead(HWND list, const char *path) {
    FILE *f = fopen(path, "r");
    if (!f) return 2;
    // The list is emptied so that each round starts from nothing. Redraw stays off until the end,
    // then one InvalidateRect repaints the list once.
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    static char line[kLine];
    int row = 0;
    while (fgets(line, sizeof line, f)) {
        char *cell = line;
        for (int c = 0; c < kColumns; ++c) {
            char *end = strchr(cell, ',');
            // A cell counts only when a comma ends it. The newline after a line's last comma is
            // ignored, and a line with fewer commas leaves its later cells unset.
            if (!end) break;
            *end = 0;
            if (c == 0) InsertRow(list, row, cell);
            else SetCellText(list, row, c, cell);
            cell = end + 1;
        }
        ++row;
    }
    fclose(f);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, NULL, TRUE);
    return 0;
}

static int RawWrite(HWND list, const char *path) {
    FILE *f = fopen(path, "w");
    if (!f) return 2;
    char cell[kCell];
    // Cells are read back one by one. cell[0] is cleared first, so a cell the get does not fill is
    // written out empty.
    int rows = (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            LVITEMA item = {};
            item.iSubItem = c;
            item.pszText = cell;
            item.cchTextMax = sizeof cell;
            cell[0] = 0;
            SendMessageA(list, LVM_GETITEMTEXTA, (WPARAM)r, (LPARAM)&item);
            fputs(cell, f);
            fputs(",", f);
        }
        fputs("\n", f);
    }
    // Returns 2 when the file cannot be opened and 3 when it cannot be closed; gResult ORs the
    // codes, so any failure leaves it nonzero.
    return fclose(f) == 0 ? 0 : 3;
}

static char *ReadWhole(const char *path, long *size) {
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    fseek(f, 0, SEEK_END);
    *size = ftell(f);
    fseek(f, 0, SEEK_SET);
    // One spare byte beyond the file. A short read sets *size to -1, which ExpectSameFiles
    // rejects.
    char *bytes = (char *)malloc((size_t)*size + 1);
    if (bytes && fread(bytes, 1, (size_t)*size, f) != (size_t)*size) *size = -1;
    fclose(f);
    return bytes;
}

static void ExpectSameFiles(const char *a, const char *b, const char *what) {
    long sa = 0, sb = 0;
    char *x = ReadWhole(a, &sa), *y = ReadWhole(b, &sb);
    // Fails when either file is unreadable, when the sizes differ, when a file is empty, or when
    // any byte differs.
    if (!x || !y || sa != sb || sa <= 0 || memcmp(x, y, (size_t)sa) != 0) BenchFail(what);
    free(x);
    free(y);
}

static double Milliseconds(double start) { return (BenchNow() - start) * 1000.0; }

static int gResult;
static double ToolkitRead(void) {
    double start = BenchNow();
    gResult |= kt_ListViewReadFile(gList, "WRITE", gPath, kColumns, "COMMA");
    double ms = Milliseconds(start);
    // The repaint runs after the clock stops, so a read's time excludes its paint. The write
    // timings have no pump at all.
    BenchPump();
    return ms;
}
static double BaselineRead(void) {
    double start = BenchNow();
    gResult |= RawRead(gList, gPath);
    double ms = Milliseconds(start);
    BenchPump();
    return ms;
}
static double ToolkitWrite(void) {
    double start = BenchNow();
    gResult |= kt_ListViewWriteFile(gList, "WRITE", gOut, kColumns, "COMMA");
    return Milliseconds(start);
}
static double BaselineWrite(void) {
    double start = BenchNow();
    gResult |= RawWrite(gList, gRawOut);
    return Milliseconds(start);
}

// The four texts that every filled row gets, column by column.
static char gTexts[kColumns][16] = {"first", "second", "third", "fourth"};

// Seconds per 1,000 rows; the emptying and the paint that follow are not timed.
static double ToolkitFill(void) {
    SendMessageA(gList, LVM_DELETEALLITEMS, 0, 0);
    BenchPump();
    double start = BenchNow();
    // Rows are passed as 1 to gFillRows, where the raw fill uses indices 0 to gFillRows - 1.
    // ExpectFilled reads the last row back as gFillRows.
    for (int r = 1; r <= gFillRows; ++r)
        for (int c = 0; c < kColumns; ++c) kt_ListViewAddCell(gList, gTexts[c], r, c);
    double seconds = BenchNow() - start;
    BenchPump();
    // Scaled to 1,000 rows: 10,000 rows in 2.5 s give 2.5 * 1000 / 10000 = 0.25 s.
    return seconds * 1000.0 / gFillRows;
}
static double BaselineFill(void) {
    SendMessageA(gList, LVM_DELETEALLITEMS, 0, 0);
    BenchPump();
    double start = BenchNow();
    for (int r = 0; r < gFillRows; ++r) {
        InsertRow(gList, r, gTexts[0]);
        for (int c = 1; c < kColumns; ++c) SetCellText(gList, r, c, gTexts[c]);
    }
    double seconds = BenchNow() - start;
    BenchPump();
    return seconds * 1000.0 / gFillRows;
}

static void ExpectFilled(const char *what) {
    char cell[255];
    // The list must hold gFillRows rows, and its last cell must hold the fourth text.
    if (kt_ListViewGetRowCount(gList) != gFillRows) BenchFail(what);
    kt_ListViewGetCell(gList, cell, gFillRows, kColumns - 1);
    if (strcmp(cell, gTexts[kColumns - 1]) != 0) BenchFail(what);
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    if (const char *path = BenchOption(argc, argv, "--file")) gPath = path;
    // A row count that is not positive becomes 1. The fill rounds default to 3 unless given a
    // positive count.
    if (const char *rows = BenchOption(argc, argv, "--rows")) gRows = atoi(rows) > 0 ? atoi(rows) : 1;
    const char *fillRounds = BenchOption(argc, argv, "--fill-rounds");
    int fillRoundCount = fillRounds && atoi(fillRounds) > 0 ? atoi(fillRounds) : 3;
    int fillSizes[2] = {1000, 10000};
    // sscanf sets only what it parses: "5000" alone changes the first size and keeps 10,000.
    if (const char *sizes = BenchOption(argc, argv, "--fill-rows")) sscanf(sizes, "%d,%d", &fillSizes[0], &fillSizes[1]);
    // Both outputs sit beside the table, such as bench-table.txt.toolkit-out.
    snprintf(gOut, sizeof gOut, "%s.toolkit-out", gPath);
    snprintf(gRawOut, sizeof gRawOut, "%s.raw-out", gPath);
    MakeTable();

    HWND window = kt_WindowCreate(GetModuleHandleA(NULL), "BenchListView", 50, 50, 700, 500, "CLO");
    if (!window) BenchFail("the window");
    gList = kt_ListViewCreate(window, 0, 0, 0, 0);
    for (int c = 0; c < kColumns; ++c) kt_ListViewAddColumn(gList, 120, "L", "Kolumn", c);
    BenchPump();

    long bytes = 0;
    // The size is read only for the report; 40,000 bytes show as 40 KB.
    free(ReadWhole(gPath, &bytes));
    char figure[128], value[64], baseline[64];
    BenchResult r = BenchCompare(ToolkitRead, BaselineRead, rounds);
    // After the compare, the list holds whatever the last read put there; it must have every row.
    if (gResult != 0 || kt_ListViewGetRowCount(gList) != gRows) BenchFail("the table file was not read whole");
    snprintf(figure, sizeof figure, "11a kt_ListViewReadFile (%d rows by %d, %ld KB, shown)", gRows, kColumns,
             bytes / 1000);
    BenchReport(figure, "fgets, LVM_INSERTITEMA, LVM_SETITEMTEXTA, redraw off", r, "ms", 1, 1.10);

    r = BenchCompare(ToolkitWrite, BaselineWrite, rounds);
    if (gResult != 0) BenchFail("a table file was not written");
    // Every cell ends in a comma on both sides, so the two written files must match each other and
    // also the file that was read.
    ExpectSameFiles(gOut, gRawOut, "kt_ListViewWriteFile and the raw loop wrote different files");
    ExpectSameFiles(gOut, gPath, "the written table differs from the one read");
    snprintf(figure, sizeof figure, "11b kt_ListViewWriteFile (%d rows by %d)", gRows, kColumns);
    BenchReport(figure, "LVM_GETITEMTEXTA + fputs", r, "ms", 1, 1.10);

    // Cell by cell into the shown list view: the cost per 1,000 rows at two
    // sizes shows how it grows. Few rounds: a round of the larger size is long.
    for (int i = 0; i < 2; ++i) {
        gFillRows = fillSizes[i];
        r = BenchCompare(ToolkitFill, BaselineFill, fillRoundCount);
        ExpectFilled("the fill lost rows or cells");
        snprintf(figure, sizeof figure, "11c kt_ListViewAddCell, %d rows of %d cells into a shown list view, per 1,000 rows",
                 gFillRows, kColumns);
        // measured and baseline are seconds per 1,000 rows, as the fill functions return them.
        snprintf(value, sizeof value, "%.3f s", r.measured);
        snprintf(baseline, sizeof baseline, "LVM_INSERTITEMA + LVM_SETITEMTEXTA: %.3f s", r.baseline);
        // No goal: the two sizes side by side show the growth.
        printf("| %s | %s | %s | %.3f | none | - | %s |\n", figure, value, baseline, r.ratio,
               sizeof(void *) == 8 ? "x86_64" : "i686");
        // Flushed after each size, so a long second size does not hold back the first size's line.
        fflush(stdout);
    }
    // Only the two outputs are removed; the table file stays at gPath.
    DeleteFileA(gOut);
    DeleteFileA(gRawOut);
    return 0;
}
