// Internal: bitmaps that menus and toolbars show. Such a control keeps using
// the handle it was given and never frees it, so a bitmap loaded per call
// would be one GDI object lost per call; these are loaded once per module
// and name and shared for the life of the process.
#ifndef KT_CORE_BITMAPS_H
#define KT_CORE_BITMAPS_H

#include "../toolkit.h"

// The bitmap of that name (or numbered resource) in the module, loaded on
// first use; null when it cannot be loaded. Never delete it.
HBITMAP ktSharedBitmap(HINSTANCE module, const char *name);

#endif
