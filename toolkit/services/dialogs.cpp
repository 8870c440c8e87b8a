// The platform's common dialogs behind one call each, with Swedish file
// filters. Each wrapper fills a process-wide record that keeps what the next
// call or another family needs: the custom colours, the chosen font, the
// last file names, the chosen printer and the record of the last Find message.
// Owned things are owned here: a caller's own filter is copied, and the
// printer settings of a previous print dialog are released at the next one.
#include <richedit.h>
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../text/textfield.h"

COLORREF kt_CustomColors[16];
LOGFONTA kt_ChosenFont;
PRINTDLGA kt_PrintSetup;
FINDREPLACEA *kt_FindRecord = NULL;

static CHOOSECOLORA gColorRecord;
static FINDREPLACEA gFindDialogRecord;
static char gFindText[1024];

enum { kLongestFindText = 256, kWhite = 0xFFFFFF };

// ---- Colour and font ------------------------------------------------------

COLORREF kt_CommonDlgColor(HWND owner) {
    memset(&gColorRecord, 0, sizeof gColorRecord);
    gColorRecord.lStructSize = sizeof gColorRecord;
    gColorRecord.hwndOwner = owner;
    gColorRecord.rgbResult = kWhite;
    gColorRecord.lpCustColors = kt_CustomColors;
    gColorRecord.Flags = CC_RGBINIT | CC_SHOWHELP;
    return ChooseColorA(&gColorRecord) ? gColorRecord.rgbResult : (COLORREF)-1;
}

struct FlagKeyword {
    const char *keyword;
    DWORD flags;
    BOOL rich;
};

static const FlagKeyword kEffects[] = {{"ON", CF_EFFECTS, FALSE}};
static const FlagKeyword kFontModes[] = {
    {"OFF", CF_NOSCRIPTSEL, FALSE},
    {"RTF_AND_ON", 0, TRUE},
    {"RTF_AND_OFF", CF_NOSCRIPTSEL, TRUE},
};

static void StartFontDialog(CHOOSEFONTA *dialog, HWND owner, DWORD flags, COLORREF color) {
    memset(dialog, 0, sizeof *dialog);
    dialog->lStructSize = sizeof *dialog;
    dialog->hwndOwner = owner;
    dialog->lpLogFont = &kt_ChosenFont;
    dialog->Flags = flags | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    dialog->rgbColors = color;
}

// The selection's uniform attributes as a logical font for the dialog.
static void ChosenFontFromSelection(HWND editor, const CHARFORMATA &format) {
    BOOL uniform;
    HWND parent = GetParent(editor);
    HDC screen = GetDC(parent);
    memset(&kt_ChosenFont, 0, sizeof kt_ChosenFont);
    kt_ChosenFont.lfHeight = -MulDiv(format.yHeight / 20, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(parent, screen);
    uniform = (format.dwMask & CFM_BOLD) && (format.dwEffects & CFE_BOLD);
    kt_ChosenFont.lfWeight = uniform ? FW_BOLD : FW_NORMAL;
    kt_ChosenFont.lfItalic = (format.dwMask & CFM_ITALIC) && (format.dwEffects & CFE_ITALIC);
    kt_ChosenFont.lfUnderline = (format.dwMask & CFM_UNDERLINE) && (format.dwEffects & CFE_UNDERLINE);
    kt_ChosenFont.lfStrikeOut = (format.dwMask & CFM_STRIKEOUT) && (format.dwEffects & CFE_STRIKEOUT);
    kt_ChosenFont.lfCharSet = format.bCharSet;
    kt_ChosenFont.lfPitchAndFamily = format.bPitchAndFamily;
    lstrcpynA(kt_ChosenFont.lfFaceName, format.szFaceName, LF_FACESIZE);
}

static HFONT RichFont(HWND editor, DWORD flags) {
    CHARFORMATA format;
    memset(&format, 0, sizeof format);
    format.cbSize = sizeof format;
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    ChosenFontFromSelection(editor, format);
    CHOOSEFONTA dialog;
    StartFontDialog(&dialog, GetParent(editor), flags | CF_PRINTERFONTS, format.crTextColor);
    if (!ChooseFontA(&dialog)) return NULL;
    HFONT font = CreateFontIndirectA(&kt_ChosenFont);
    CHARFORMATA chosen;
    memset(&chosen, 0, sizeof chosen);
    chosen.cbSize = sizeof chosen;
    chosen.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                    CFM_STRIKEOUT;
    if (kt_ChosenFont.lfWeight >= FW_BOLD) chosen.dwEffects |= CFE_BOLD;
    if (kt_ChosenFont.lfItalic) chosen.dwEffects |= CFE_ITALIC;
    if (kt_ChosenFont.lfUnderline) chosen.dwEffects |= CFE_UNDERLINE;
    if (kt_ChosenFont.lfStrikeOut) chosen.dwEffects |= CFE_STRIKEOUT;
    chosen.yHeight = dialog.iPointSize * 2;  // tenths of a point to twips
    chosen.crTextColor = dialog.rgbColors;
    chosen.bCharSet = kt_ChosenFont.lfCharSet;
    chosen.bPitchAndFamily = kt_ChosenFont.lfPitchAndFamily;
    lstrcpynA(chosen.szFaceName, kt_ChosenFont.lfFaceName, LF_FACESIZE);
    SendMessageA(editor, EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, (LPARAM)&chosen);
    return font;
}

HFONT kt_CommonDlgFont(HWND window, const char *effects, const char *mode, HFONT font) {
    LOGFONTA described;
    if (font && GetObjectA(font, sizeof described, &described) == sizeof described) kt_ChosenFont = described;
    const FlagKeyword *e = ktFindKeyword(kEffects, effects);
    const FlagKeyword *m = ktFindKeyword(kFontModes, mode);
    DWORD flags = (e ? e->flags : 0) | (m ? m->flags : 0);
    if (m && m->rich) return RichFont(window, flags);
    CHOOSEFONTA dialog;
    StartFontDialog(&dialog, window, flags, 0);
    return ChooseFontA(&dialog) ? CreateFontIndirectA(&kt_ChosenFont) : font;
}

// ---- Open and save --------------------------------------------------------

// Filters are lists of description and pattern, each ended by a zero byte,
// the list by an empty string (the literal's own terminator).
static const char kNoneFilter[] = "Alla filer (*.*)\0*.*\0";
static const char kTextFilter[] = "Text filer (*.txt)\0*.TXT\0Alla filer (*.*)\0*.*\0";
static const char kAllFilter[] =
    "Text filer (*.txt)\0*.TXT\0"
    "Write-dokument (*.wri)\0*.wri\0"
    "RTF-dokument (*.rtf)\0*.rtf\0"
    "Works filer (*.w*)\0*.w*\0"
    "Works-dokument (*.wps)\0*.wps\0"
    "Works-kalkylblad (*.wks)\0*.wks\0"
    "Works-databas (*.wdb)\0*.wdb\0"
    "World 6.0/95-dokument (*.doc)\0*.doc\0"
    "World 97-dokument (*.doc)\0*.doc\0"
    "Exel-kalkylblad (*.xl*)\0*.xl*\0"
    "dBase-databas (*.dbf)\0*.dbf\0"
    "Lotus 1-2-3 dokument(*.wk1)\0*.wk1\0"
    "HTML-dokument (*.htm*)\0*.htm*\0"
    "Alla filer (*.*)\0*.*\0";
static const char kCodeFilter[] =
    "Programkod (*.c,*.cpp,*.h)\0*.CPP;*.C;*.H\0"
    "Resursfiler (*.rc,*.res,*.rh)\0*.RC;*.RES;*.RH\0"
    "Alla filer (*.*)\0*.*\0";

struct FilterKeyword {
    const char *keyword;
    const char *filter;  // null: the caller's own
};

static const FilterKeyword kFilters[] = {
    {"OWN_FILTER", NULL},          {"NONE_FILTER", kNoneFilter}, {"TXT_FILTER", kTextFilter},
    {"ALL_FILTER", kAllFilter},    {"C_DEV_FILTER", kCodeFilter},
};

// One file dialog's lasting state: its record, buffers and last filter.
struct FileDialog {
    OPENFILENAMEA record;
    char path[260];
    char name[256];
    const char *filter;
    char *ownFilter;  // the copy of the caller's filter that `filter` may point at
};

static FileDialog gOpenDialog, gSaveDialog;

// A caller's filter copied whole, up to and including its closing empty string.
static char *CopyFilter(const char *filter) {
    if (!filter) return NULL;
    const char *end = filter;
    while (*end) end += strlen(end) + 1;
    size_t size = (size_t)(end - filter) + 1;
    char *copy = (char *)malloc(size + 1);
    if (copy) {
        memcpy(copy, filter, size);
        copy[size] = 0;
    }
    return copy;
}

// An unknown keyword keeps the previous filter, which for an own filter is
// this dialog's copy, never the caller's pointer.
static void ChooseFilter(FileDialog *dialog, const char *keyword, const char *own) {
    const FilterKeyword *k = ktFindKeyword(kFilters, keyword);
    if (!k) return;
    if (k->filter) {
        dialog->filter = k->filter;
        return;
    }
    char *copy = CopyFilter(own);
    free(dialog->ownFilter);
    dialog->ownFilter = copy;
    dialog->filter = copy;
}

struct ResultKeyword {
    const char *keyword;
    BOOL path;
};

static const ResultKeyword kResults[] = {{"FILENAME", FALSE}, {"PATH", TRUE}};

static BOOL RunFileDialog(FileDialog *dialog, HWND owner, const char *title, const char *filterKeyword,
                          const char *own, DWORD flags, BOOL save) {
    ChooseFilter(dialog, filterKeyword, own);
    OPENFILENAMEA *r = &dialog->record;
    memset(r, 0, sizeof *r);
    r->lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    r->hwndOwner = owner;
    r->lpstrFilter = dialog->filter;
    r->nFilterIndex = 1;
    r->lpstrFile = dialog->path;
    r->nMaxFile = sizeof dialog->path;
    r->lpstrFileTitle = dialog->name;
    r->nMaxFileTitle = sizeof dialog->name;
    r->lpstrTitle = title;
    r->Flags = flags;
    return save ? GetSaveFileNameA(r) : GetOpenFileNameA(r);
}

static void ShowResult(const FileDialog *dialog, HWND owner, const char *result) {
    const ResultKeyword *k = ktFindKeyword(kResults, result);
    if (k) SetWindowTextA(owner, k->path ? dialog->path : dialog->name);
}

int kt_CommonDlgOpen(HWND owner, const char *title, const char *result, const char *filter,
                     const char *ownFilter) {
    // A cancel changes no text, as in Save: writing the previous choice back
    // would empty the owner's title before any choice.
    if (!RunFileDialog(&gOpenDialog, owner, title, filter, ownFilter,
                       OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, FALSE))
        return 1;
    ShowResult(&gOpenDialog, owner, result);
    return 0;
}

int kt_CommonDlgSave(HWND owner, const char *title, const char *result, const char *filter,
                     const char *ownFilter) {
    if (!RunFileDialog(&gSaveDialog, owner, title, filter, ownFilter,
                       OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, TRUE))
        return 1;
    ShowResult(&gSaveDialog, owner, result);
    return 0;
}

// ---- Print ------------------------------------------------------------------

int kt_CommonDlgPrint(HWND window) {
    // The previous dialog's settings and printer context are released here:
    // this dialog does not offer them again.
    if (kt_PrintSetup.hDevMode) GlobalFree(kt_PrintSetup.hDevMode);
    if (kt_PrintSetup.hDevNames) GlobalFree(kt_PrintSetup.hDevNames);
    if (kt_PrintSetup.hDC) DeleteDC(kt_PrintSetup.hDC);
    memset(&kt_PrintSetup, 0, sizeof kt_PrintSetup);
    kt_PrintSetup.lStructSize = sizeof kt_PrintSetup;
    kt_PrintSetup.hwndOwner = (HWND)GetWindowLongPtrA(window, GWLP_HWNDPARENT);
    kt_PrintSetup.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
    kt_PrintSetup.nCopies = 1;
    return PrintDlgA(&kt_PrintSetup) ? 1 : 0;
}

// ---- Find -------------------------------------------------------------------

HWND kt_CommonDlgFind(HWND owner, HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    if (end > start && end - start > kLongestFindText) return NULL;
    memset(gFindText, 0, sizeof gFindText);
    if (end > start) {
        char *text = ktFieldCopyWholeText(edit);
        size_t length = text ? strlen(text) : 0;
        if (end > length) end = (DWORD)length;
        if (start < end) memcpy(gFindText, text + start, end - start);
        free(text);
    }
    memset(&gFindDialogRecord, 0, sizeof gFindDialogRecord);
    gFindDialogRecord.lStructSize = sizeof gFindDialogRecord;
    gFindDialogRecord.hwndOwner = owner;
    gFindDialogRecord.Flags = FR_DOWN | FR_HIDEWHOLEWORD;
    gFindDialogRecord.lpstrFindWhat = gFindText;
    gFindDialogRecord.wFindWhatLen = sizeof gFindText;
    return FindTextA(&gFindDialogRecord);
}

int kt_CommonDlgOnFind(HWND notify, HWND findDialog, HWND edit, LPARAM lParam, UINT message,
                       int upCommand, int downCommand) {
    (void)edit;
    static UINT findMessage = RegisterWindowMessageA(FINDMSGSTRINGA);
    if (!findDialog || message != findMessage) return 0;
    FINDREPLACEA *record = (FINDREPLACEA *)lParam;
    kt_FindRecord = record;
    if (!record || (record->Flags & FR_DIALOGTERM)) return 0;
    // Read no further than the record's own buffer, however it is terminated.
    size_t window = record->wFindWhatLen < kLongestFindText + 1 ? record->wFindWhatLen : kLongestFindText + 1;
    if (record->lpstrFindWhat && !memchr(record->lpstrFindWhat, 0, window)) {
        DestroyWindow(findDialog);
        return 2;
    }
    if (record->Flags & (FR_DOWN | FR_WHOLEWORD)) {
        PostMessageA(notify, WM_COMMAND, (WPARAM)downCommand, 0);
        return 1;
    }
    if (record->Flags & (FR_MATCHCASE | FR_FINDNEXT)) {
        PostMessageA(notify, WM_COMMAND, (WPARAM)upCommand, 0);
        return 1;
    }
    return 0;
}
