// Reads a program's version resource back as a file manager does, and says
// whether the program carries an icon:
//   kt_version_probe PROGRAM.exe
// prints "ProductName|FileVersion|ProductVersion|a.b.c.d|FileDescription|icon=yes".
#include <windows.h>

#include <cstdio>
#include <vector>

// The query path carries the translation's language and code page as two four-digit hex words:
// language 0x0409 with code page 0x04b0 gives "\StringFileInfo\040904b0\ProductName". A missing
// entry prints as "?", so the line always keeps its six columns.
static const char *StringOf(const void *block, WORD language, WORD codePage, const char *name) {
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", language, codePage, name);
    char *value = nullptr;
    UINT length = 0;
    // The value points into the caller's block, so it is usable only while main's vector is alive.
    if (!VerQueryValueA(block, path, (void **)&value, &length) || !value) return "?";
    return value;
}

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    // A size of zero covers both a file without a version resource and one that cannot be read.
    DWORD ignored = 0, size = GetFileVersionInfoSizeA(argv[1], &ignored);
    if (!size) {
        std::printf("no version resource\n");
        return 1;
    }
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(argv[1], 0, size, block.data())) return 1;

    VS_FIXEDFILEINFO *fixed = nullptr;
    WORD *translation = nullptr;
    UINT length = 0;
    // The length of the translation table is in bytes: at least 4 means one language and code page
    // pair, and only that first pair is used.
    if (!VerQueryValueA(block.data(), "\\", (void **)&fixed, &length) || !fixed ||
        !VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", (void **)&translation,
                        &length) || length < 4) {
        std::printf("incomplete version resource\n");
        return 1;
    }
    WORD language = translation[0], codePage = translation[1];

    // Loaded as a data file, so none of the program's code runs. Only a group icon with the id 1
    // counts as an icon.
    HMODULE module = LoadLibraryExA(argv[1], NULL, LOAD_LIBRARY_AS_DATAFILE);
    bool icon = module && FindResourceA(module, MAKEINTRESOURCEA(1), (LPCSTR)RT_GROUP_ICON);
    if (module) FreeLibrary(module);

    // The numeric file version comes from the fixed part, as four 16-bit numbers, high word of the
    // MS value first.
    std::printf("%s|%s|%s|%u.%u.%u.%u|%s|icon=%s\n",
                StringOf(block.data(), language, codePage, "ProductName"),
                StringOf(block.data(), language, codePage, "FileVersion"),
                StringOf(block.data(), language, codePage, "ProductVersion"),
                (unsigned)HIWORD(fixed->dwFileVersionMS), (unsigned)LOWORD(fixed->dwFileVersionMS),
                (unsigned)HIWORD(fixed->dwFileVersionLS), (unsigned)LOWORD(fixed->dwFileVersionLS),
                StringOf(block.data(), language, codePage, "FileDescription"), icon ? "yes" : "no");
    return 0;
}
