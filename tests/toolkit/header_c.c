/* The header compiles as C, first among the includes, with every
 * declaration and the shared constants usable. */
#include "toolkit.h"

int HeaderServesC(void) {
    OPENFILENAMEA open = {0};
    HWND (*create)(HINSTANCE, const char *, int, int, int, int, const char *) = kt_WindowCreate;
    open.lStructSize = sizeof open;
    return create != NULL && KT_KEEP_CURRENT == 999999 && open.lStructSize == sizeof(OPENFILENAMEA);
}
