// Reading and setting the text and character formats of a rich text editor
// straight through its messages, for the tests of the rich text families.
#ifndef KT_TEST_RICH_SUPPORT_H
#define KT_TEST_RICH_SUPPORT_H

#include <richedit.h>

#include <string>

#include "toolkit.h"

// The whole text as the control holds it, CR LF line breaks included.
inline std::string RichText(HWND editor) {
    int length = kt_WordProcGetLength(editor);
    std::string text(length + 1, '\0');
    TEXTRANGEA range = {{0, length}, &text[0]};
    text.resize(SendMessageA(editor, EM_GETTEXTRANGE, 0, (LPARAM)&range));
    return text;
}

// The format of one character (it is left selected).
inline CHARFORMATA RichFormatAt(HWND editor, int position) {
    CHARRANGE range = {position, position + 1};
    SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    return format;
}

inline void RichFormat(HWND editor, int first, int end, DWORD mask, DWORD effects, COLORREF color = 0) {
    CHARRANGE range = {first, end};
    SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    format.dwMask = mask;
    format.dwEffects = effects;
    format.crTextColor = color;
    SendMessageA(editor, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
}

#endif
