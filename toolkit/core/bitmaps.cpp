#include "bitmaps.h"

#include <stdlib.h>
#include <string.h>

struct SharedBitmap {
    HINSTANCE module;
    const char *name;  // the toolkit's copy, or the resource number itself
    HBITMAP bitmap;
};

// Grows by doubling; a program names few bitmaps, so a linear search over
// them costs less than the one platform call it saves.
static SharedBitmap *gShared = NULL;
static int gCount = 0;
static int gCapacity = 0;

static BOOL SameName(const char *kept, const char *name) {
    if (IS_INTRESOURCE(kept) || IS_INTRESOURCE(name)) return kept == name;
    return strcmp(kept, name) == 0;
}

HBITMAP ktSharedBitmap(HINSTANCE module, const char *name) {
    if (!name) return NULL;
    for (int i = 0; i < gCount; ++i)
        if (gShared[i].module == module && SameName(gShared[i].name, name)) return gShared[i].bitmap;
    HBITMAP bitmap = LoadBitmapA(module, name);
    if (!bitmap) return NULL;
    if (gCount == gCapacity) {
        int capacity = gCapacity ? gCapacity * 2 : 8;
        SharedBitmap *grown = (SharedBitmap *)realloc(gShared, capacity * sizeof *grown);
        if (!grown) return bitmap;  // shown once more, not kept: rare and bounded by memory
        gShared = grown;
        gCapacity = capacity;
    }
    const char *kept = name;
    if (!IS_INTRESOURCE(name)) {
        size_t size = strlen(name) + 1;
        char *copy = (char *)malloc(size);
        if (!copy) return bitmap;
        memcpy(copy, name, size);
        kept = copy;
    }
    gShared[gCount].module = module;
    gShared[gCount].name = kept;
    gShared[gCount].bitmap = bitmap;
    ++gCount;
    return bitmap;
}
