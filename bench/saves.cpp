// What a safe whole-file save costs: kt_FileWriteText of a 64 KB text (a new
// file beside the target, flushed, moved over it) against the same bytes
// written by hand in the same safe way, and against the unsafe in-place
// write it replaced (fopen "w", fputs, fclose).
//   bench_saves [--rounds N] [--writes W] [--folder PATH]
#include "bench.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "toolkit.h"

static int gWrites = 20;
static char gTarget[MAX_PATH];
static char gBeside[MAX_PATH];
static char *gText;     // lines ended by a line feed, as a caller holds them
static char *gOnDisk;   // the same with CR LF, as the text mode writes them
static size_t gOnDiskLength;

static void MakeText(size_t bytes) {
    gText = (char *)malloc(bytes + 1);
    gOnDisk = (char *)malloc(bytes * 2 + 1);
    if (!gText || !gOnDisk) BenchFail("out of memory");
    size_t n = 0;
    while (n < bytes) {
        gText[n] = (n % 64 == 63) ? '\n' : (char)('a' + n % 26);
        ++n;
    }
    gText[n] = 0;
    size_t d = 0;
    for (size_t i = 0; i < n; ++i) {
        if (gText[i] == '\n') gOnDisk[d++] = '\r';
        gOnDisk[d++] = gText[i];
    }
    gOnDisk[d] = 0;
    gOnDiskLength = d;
}

static void ToolkitWrite(void) {
    if (kt_FileWriteText(gTarget, gText) != 0) BenchFail("kt_FileWriteText failed");
}

// The same safe scheme in plain calls, with the text already converted: the
// read-only check (the move would replace a read-only file under Wine), the
// new file, one write, the flush and the move.
static void RawSafeWrite(void) {
    if (GetFileAttributesA(gTarget) & FILE_ATTRIBUTE_READONLY) BenchFail("the target is read-only");
    HANDLE file = CreateFileA(gBeside, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_ARCHIVE, NULL);
    DWORD written = 0;
    BOOL ok = file != INVALID_HANDLE_VALUE && WriteFile(file, gOnDisk, (DWORD)gOnDiskLength, &written, NULL) &&
              FlushFileBuffers(file);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!ok || !MoveFileExA(gBeside, gTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        BenchFail("the raw safe write failed");
}

static void RawInPlaceWrite(void) {
    FILE *f = fopen(gTarget, "w");
    if (!f || fputs(gText, f) == EOF || fclose(f) != 0) BenchFail("the in-place write failed");
}

static void CheckFile(const char *what) {
    FILE *f = fopen(gTarget, "rb");
    if (!f) BenchFail(what);
    char *back = (char *)malloc(gOnDiskLength + 1);
    size_t got = back ? fread(back, 1, gOnDiskLength + 1, f) : 0;
    fclose(f);
    if (got != gOnDiskLength || memcmp(back, gOnDisk, got) != 0) BenchFail(what);
    free(back);
}

static double Timed(void (*write)(void)) {
    double start = BenchNow();
    for (int i = 0; i < gWrites; ++i) write();
    return (BenchNow() - start) * 1000.0 / gWrites;
}

static double ToolkitSide(void) { return Timed(ToolkitWrite); }
static double RawSafeSide(void) { return Timed(RawSafeWrite); }
static double RawInPlaceSide(void) { return Timed(RawInPlaceWrite); }

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    if (const char *writes = BenchOption(argc, argv, "--writes")) gWrites = atoi(writes) > 0 ? atoi(writes) : 1;
    char folder[MAX_PATH];
    if (const char *given = BenchOption(argc, argv, "--folder")) snprintf(folder, sizeof folder, "%s", given);
    else GetTempPathA(sizeof folder, folder);
    snprintf(gTarget, sizeof gTarget, "%s\\kt-bench-save-%lu.txt", folder, GetCurrentProcessId());
    snprintf(gBeside, sizeof gBeside, "%s\\kt-bench-save-%lu.new", folder, GetCurrentProcessId());
    MakeText(64 * 1024);

    BenchResult safe = BenchCompare(ToolkitSide, RawSafeSide, rounds);
    CheckFile("kt_FileWriteText wrote other bytes");
    RawSafeWrite();
    CheckFile("the raw safe write wrote other bytes");
    BenchReport("R1 kt_FileWriteText (64 KB), safe save", "GetFileAttributesA, CreateFileA beside, WriteFile, FlushFileBuffers, MoveFileExA",
                safe, "ms", 3, 1.05);
    BenchResult inPlace = BenchCompare(ToolkitSide, RawInPlaceSide, rounds);
    RawInPlaceWrite();
    CheckFile("the in-place write wrote other bytes");
    // No goal: the flush and the move are the price of never losing the file.
    printf("| R2 kt_FileWriteText (64 KB) against the in-place write it replaced | %.3f ms | "
           "fopen \"w\", fputs, fclose in place (unsafe): %.3f ms | %.3f | none | - | %s |\n",
           inPlace.measured, inPlace.baseline, inPlace.ratio, sizeof(void *) == 8 ? "x86_64" : "i686");
    fflush(stdout);
    DeleteFileA(gTarget);
    return 0;
}
