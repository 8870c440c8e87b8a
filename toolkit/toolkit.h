/* The kt_ window toolkit: plain functions over the Win32 ANSI API.
 *
 * Every operation takes its control's handle first (a creator takes the
 * parent's) and returns an int, a handle or a pointer. The toolkit keeps no
 * record per window; the few process-wide variables are declared here, each
 * in its family's group. The groups follow the order in which the families
 * build on each other. Usable from C and C++; including this header does not
 * change what <windows.h> declares for the includer.
 */
#ifndef KT_TOOLKIT_H
#define KT_TOOLKIT_H

#include <windows.h>
#include <commdlg.h> /* the common dialogs' records, also under WIN32_LEAN_AND_MEAN */
#include <commctrl.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Shared process-wide values (toolkit/core/globals.cpp) ------------- */

/* Two results of the query operations (GetPos, GetSize, kt_CursorGetPos) and
 * the current point of the drawing operations. */
extern int kt_LastX;
extern int kt_LastY;

/* Raised by Tab or Enter typed in an edit-like field; cleared by a focus
 * advance that takes place. */
extern int kt_AdvancePending;

/* As a coordinate or a dimension of a top-level window (and of a dialog),
 * keeps the current value. */
#define KT_KEEP_CURRENT 999999

/* The application's window procedure; kt_WindowCreate registers it for every
 * top-level window. The application defines it under this name. */
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* Result codes differ between families and verbs; the ones a caller most
 * easily gets backwards:
 *   Show   1 when the window was visible before, 0 when hidden;
 *   Hide   0 when it was visible before, 1 when hidden (kt_WindowHide: 0 done);
 *   Disable 1 when it was disabled before; Enable 1 when it was enabled before;
 *   HasFocus 0 when the control has the focus (kt_WindowHasFocus: the handle);
 *   file operations 0 done, 2 cannot open or create, 3 read or write failed,
 *   4 file too large; counting file operations -2 and -3. */

/* ---- Top-level window (toolkit/core/window.cpp) ------------------------ */

/* 1 until the first flattening look of kt_WindowSetLook; never back to 1. */
extern int kt_WindowNeverFlattened;

/* The title is the class name: null while a window of the same title lives,
 * and for titles naming a system or common-control class ("Edit", "Button",
 * "ToolbarWindow32", ...). A title may be used again once its window is gone. */
HWND kt_WindowCreate(HINSTANCE instance, const char *title, int x, int y, int width, int height,
                     const char *frame);
int kt_WindowDestroy(HWND window);
int kt_WindowShowAs(HWND window, const char *show);
int kt_WindowShow(HWND window);
int kt_WindowHide(HWND window);
int kt_WindowMaximize(HWND window);
int kt_WindowModify(HWND window, const char *frame);
int kt_WindowSetLook(HWND window, const char *look);
/* "OFF" toggles the sizing border: it adds one to a window that has none. */
int kt_WindowSizable(HWND window, const char *onOff);
int kt_WindowMove(HWND window, int x, int y);
int kt_WindowCenter(HWND window);
int kt_WindowGetPos(HWND window);
/* A given height is below the caption: the caption height is added to it. */
int kt_WindowResize(HWND window, int width, int height);
int kt_WindowGetSize(HWND window);
int kt_WindowSetText(HWND window, const char *text);
/* Writes up to limit + 1 bytes (limit characters and the terminator): pass
 * sizeof buffer - 1, not sizeof buffer. */
int kt_WindowGetText(HWND window, char *buffer, int limit);
int kt_WindowRedraw(HWND window, const char *erase);
HWND kt_WindowSetFocus(HWND window);
HWND kt_WindowHasFocus(HWND window);
/* Does nothing unless the window has the keyboard focus. The class's
 * previous brush is deleted when the toolkit made it. */
int kt_WindowSetBackColor(HWND window, COLORREF color);
int kt_WindowSetIcon(HWND window, const char *iconName);
int kt_WindowSetSystemIcon(HWND window, const char *systemIcon);

/* ---- Number and string helpers (toolkit/services/number.cpp, string.cpp) - */

/* Room for the fixed-point text of any double with up to 8 decimals. */
#define KT_NUM_TEXT_MAX 330

/* Writes at most KT_NUM_TEXT_MAX bytes: the buffer must hold that many. */
char *kt_NumFormat(char *buffer, double value, int decimals);
/* The same rule into a buffer of the given size. A fixed-point text that does
 * not fit is written in exponent notation instead; nothing is ever cut. */
char *kt_NumFormatSized(char *buffer, int size, double value, int decimals);
double kt_NumParse(const char *text);
/* The buffer needs 12 bytes (a sign, ten digits and the terminator). */
char *kt_NumToText(char *buffer, int value);
int kt_NumParseInt(const char *text);
/* Appends each value's text (at most 99 characters) and then a line feed to
 * the terminated text already in the destination, which needs the room;
 * ordinary characters of the format are not copied. */
char *kt_StrFormatValues(char *destination, const char *format, ...);

/* The report of kt_StrCompareDiff: only the first min(length of text 2, 256)
 * positions are written and nothing terminates them; read them by that
 * count, not as strings. */
extern char kt_StrDiffSame[256];
extern char kt_StrDiffFirst[256];
extern char kt_StrDiffSecond[256];
extern int kt_StrDiffLength;

int kt_StrCompare(const char *text1, const char *text2, int mode);
int kt_StrCompareDiff(const char *text1, const char *text2, int mode);
/* Unbounded, as lstrcatA: the destination must have the room. */
char *kt_StrAppend(char *destination, const char *source);
/* Writes at most count + 1 bytes; a count of 0 or less copies the whole source. */
char *kt_StrCopyN(char *destination, const char *source, int count);
int kt_StrLength(const char *text);
int kt_StrChangeCase(int mode, const char *second, char *text);
int kt_StrCharClass(const char *text, int position);
int kt_StrCharAt(const char *text, int position);
int kt_StrExpandedLength(const char *text);
int kt_StrCountLineFeeds(const char *text);
int kt_StrLastLineIndex(const char *text);
int kt_CursorGetPos(HWND window);
/* count 4-byte units, zeroed; the caller frees the block with free(). */
void *kt_MemAlloc(int count);
void *kt_MemAlloc2(int count);
void *kt_MemAlloc3(int count);

/* ---- Drawing target, text and fonts (toolkit/draw/target.cpp, text.cpp,
 *      font.cpp) ---------------------------------------------------------- */

enum { KT_DRAW_CLIENT = 0, KT_DRAW_WINDOW = 1, KT_DRAW_MEMORY = 2 };

extern int kt_DrawTarget;
extern HDC kt_DrawMemoryDC;

int kt_DrawSetTarget(HWND window, const char *target);
HDC kt_DrawSetMemoryDC(HDC dc);
int kt_DrawText(HWND window, int x, int y, const char *text, COLORREF color, HFONT font,
                COLORREF back);
int kt_DrawNumber(HWND window, int x, int y, double value, int decimals, COLORREF color,
                  HFONT font, COLORREF back);
int kt_DrawTextEmbossed(HWND window, int x, int y, int offset, const char *text, COLORREF color,
                        HFONT font, COLORREF back);
int kt_DrawTextVertical(HWND window, int x, int y, int step, const char *text, COLORREF color,
                        HFONT font, COLORREF back);
int kt_DrawTextVerticalEmbossed(HWND window, int x, int y, int step, int offset, const char *text,
                                COLORREF color, HFONT font, COLORREF back);
int kt_DrawInvalidateRect(HWND window, RECT rect, const char *erase);
HFONT kt_FontCreate(int height, int width, int angle, int weight, int style, int pitchFamily,
                    const char *face);

/* ---- Single-line edit field (toolkit/text/edit.cpp) --------------------- */

extern WNDPROC kt_EditPrevProc;
extern WNDPROC kt_EditPasswordPrevProc;

HWND kt_EditCreate(HWND parent, int x, int y, int width, int height, const char *align, int limit);
HWND kt_EditCreatePassword(HWND parent, int x, int y, int width, int height, int limit);
/* The successor, carrying the whole text: store it in place of the old
 * handle. Null when it cannot be made, and then the old field stays as it was. */
HWND kt_EditModify(HWND field, int x, int y, int width, int height, const char *border,
                   const char *align, int limit);
int kt_EditSetText(HWND field, const char *text);
/* Copies at most limit + 1 characters, so the buffer must hold the field's
 * limit + 2 bytes; longer text (set by kt_EditSetText) is read cut. A field
 * whose limit is above 65534 (limit 0 gives the platform's maximum) needs
 * only kt_EditGetLength + 1 bytes: no more than the whole text and its
 * terminator are ever written. Returns the number of characters copied. */
int kt_EditGetText(HWND field, char *buffer);
/* The whole text, cut to size - 1 characters, always terminated; the
 * number of characters copied. Whatever the field's limit. */
int kt_EditGetTextSized(HWND field, char *buffer, int size);
int kt_EditGetLength(HWND field);
/* The toolkit's copy, valid until the next call; null (not "") when the
 * selection is empty at the very start. Do not free it. */
char *kt_EditGetSelText(HWND field);
int kt_EditSetLimit(HWND field, int limit);
int kt_EditGetLimit(HWND field);
int kt_EditSetLeftMargin(HWND field, int margin);
/* Non-zero when done, 0 for a keyword other than "ON" or "OFF". */
int kt_EditSetEditable(HWND field, const char *onOff);
/* For WM_CTLCOLOREDIT; the brush stays the toolkit's (deleted at the next
 * matching call): return it, do not delete it. */
HBRUSH kt_EditColors(HWND field, COLORREF text, COLORREF back, HDC dc, HWND control);
int kt_EditAdvanceFocus(HWND from, HWND to);
/* Like every whole-file save of the toolkit: written as a new file in the
 * target's folder and moved over the target, so a failure keeps the previous
 * file. The folder must be writable; a target that is read-only, a folder,
 * or open in another program returns 2 (cannot create). */
int kt_EditSaveFile(HWND field, const char *path);
int kt_EditLoadFile(HWND field, const char *path);
/* The font is the caller's to delete, after the field is gone. */
HFONT kt_EditCreateFont(HWND field, int points, int weight, int style, int unused, const char *face);
int kt_EditSetFont(HWND field, HFONT font);
int kt_EditDestroy(HWND field);
int kt_EditHide(HWND field);
int kt_EditShow(HWND field);
int kt_EditMove(HWND field, int x, int y);
int kt_EditCenter(HWND field);
int kt_EditGetPos(HWND field);
int kt_EditResize(HWND field, int width, int height);
int kt_EditGetSize(HWND field);
int kt_EditFitParent(HWND field, int x, int y, int widthDiff, int heightDiff);
int kt_EditDisable(HWND field);
int kt_EditEnable(HWND field);
int kt_EditRedraw(HWND field);
HWND kt_EditSetFocus(HWND field);
/* 0 when the field has the focus, 1 when not (unlike kt_WindowHasFocus). */
int kt_EditHasFocus(HWND field);

/* ---- Lines, frames and shapes (toolkit/draw/shapes.cpp, images.cpp) ---- */

int kt_DrawPixel(HWND window, int x, int y, COLORREF color);
COLORREF kt_DrawGetPixel(HWND window, int x, int y);
int kt_DrawLine(HWND window, int x1, int y1, int x2, int y2, COLORREF color);
int kt_DrawLineDashed(HWND window, int x1, int y1, int x2, int y2, COLORREF color, COLORREF back);
int kt_DrawLineDotted(HWND window, int x1, int y1, int x2, int y2, COLORREF color, COLORREF back);
int kt_DrawLineDashDot(HWND window, int x1, int y1, int x2, int y2, COLORREF color, COLORREF back);
int kt_DrawLineDashDotDot(HWND window, int x1, int y1, int x2, int y2, COLORREF color,
                          COLORREF back);
int kt_DrawGrid(HWND window, int x, int y, int width, int height, int spacing, COLORREF color);
int kt_DrawFillRect(HWND window, int x, int y, int width, int height, COLORREF color);
int kt_DrawRectangle(HWND window, int left, int top, int right, int bottom, COLORREF fill,
                     int penWidth, COLORREF penColor);
int kt_DrawLine3D(HWND window, int x, int y, int length, const char *direction, const char *look,
                  int thickness);
int kt_DrawFrame3D(HWND window, int x, int y, int width, int height, const char *look, int inset);
int kt_DrawBlit(HWND window, HDC source, int x, int y, int width, int height);
int kt_DrawIcon(HWND window, int x, int y, const char *iconName);
/* systemIcon is an IDI_ value (IDI_QUESTION), not a keyword. */
int kt_DrawSystemIcon(HWND window, int x, int y, const char *systemIcon);
int kt_DrawBitmap(HWND window, int x, int y, const char *bitmapName);
int kt_DrawBitmapStretched(HWND window, int x, int y, int width, int height,
                           const char *bitmapName);
int kt_DrawGetScreenMax(int *maxWidth, int *maxHeight);

/* ---- Common window operations (toolkit/core/verbs.cpp) ----------------- */

/* Written once and copied into each family under its own name (kt_EditMove,
 * kt_EditHide, ...); the copies are declared in their families' groups. */

/* ---- Message boxes (toolkit/core/message.cpp) --------------------------- */

/* Answer codes of kt_MessageBox. */
enum {
    KT_ANSWER_NO = 1,
    KT_ANSWER_IGNORE = 2,
    KT_ANSWER_RETRY = 3,
    KT_ANSWER_YES = 4,
    KT_ANSWER_OK = 5,
    KT_ANSWER_CANCEL = 6
};

int kt_MessageShow(HWND owner, const char *caption, char *text, const char *option);
int kt_MessageBox(HWND owner, const char *caption, const char *text, const char *icon,
                  const char *buttons);

/* ---- Painting effects (toolkit/core/effects.cpp) ------------------------ */

/* A canvas is a memory context with a bitmap of the toolkit's selected into
 * it, and becomes kt_DrawMemoryDC. It is the caller's: free it with
 * kt_DrawFreeCanvas (DeleteDC alone leaks the bitmap). Null when the bitmap
 * cannot be made. */
HDC kt_DrawCreateCanvas(HWND window, int width, int height, COLORREF color);
HDC kt_DrawGradient(HWND window, int x1, int y1, int x2, int y2, double strength, int red,
                    int green, int blue, const char *direction);
/* Deletes the context and the bitmap selected into it; kt_DrawMemoryDC no
 * longer refers to it. 0 done, 1 when it is no memory context. */
int kt_DrawFreeCanvas(HDC canvas);

/* ---- Dialog windows (toolkit/controls/dialog.cpp) ---------------------- */

/* 1 until the first flattening look of kt_DialogSetLook; separate from
 * kt_WindowNeverFlattened. */
extern int kt_DialogNeverFlattened;

/* From the template "kt_DLG_TEMPLATE_1" in the parent's module; null when it
 * is missing. Width and height are the outer size (no caption added). A
 * frame keyword writes the class style of "#32770", shared by every dialog
 * and message box of the process. End it with kt_DialogEnd, which destroys it. */
HWND kt_DialogCreate(HWND parent, const char *title, int x, int y, int width, int height,
                     const char *frame, DLGPROC procedure);
/* The EndDialog code, or -1 when the template "kt_DLG_MODAL_TEMPLATE_1" (or
 * "kt_DLG_SYSTEM_MODAL_TEMPLATE_1") is missing from the owner's module. */
int kt_DialogModal(HWND owner, DLGPROC procedure);
int kt_DialogSystemModal(HWND owner, DLGPROC procedure);
/* Runs the template "MODAL_DIALOG" until OK, Cancel, Esc or its close box;
 * returns the owner's module instance, not the dialog's result. */
HINSTANCE kt_DialogModalDemo(HWND owner);
INT_PTR CALLBACK kt_DialogModalDemoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
/* A modal dialog ends with IDCANCEL; one made by kt_DialogCreate is destroyed.
 * 0 done, 1 failed. */
int kt_DialogEnd(HWND dialog);
/* The restyles keep the outer rectangle, always leave the dialog shown and
 * do not touch kt_LastX, kt_LastY. */
int kt_DialogModify(HWND dialog, const char *frame);
int kt_DialogSetLook(HWND dialog, const char *look);
/* "OFF" toggles the sizing border: it adds one to a dialog that has none. */
int kt_DialogSizable(HWND dialog, const char *onOff);
/* 0 when the dialog was visible before, 1 when hidden: the opposite of kt_DialogShow. */
int kt_DialogShowAs(HWND dialog, const char *show);
int kt_DialogRedraw(HWND dialog, const char *erase);
int kt_DialogSetIcon(HWND dialog, const char *iconName);
int kt_DialogSetSystemIcon(HWND dialog, const char *systemIcon);
/* The brush is the caller's to delete. */
HBRUSH kt_DialogCreateBrush(HWND ignored, COLORREF color);
HWND kt_DialogActivate(HWND dialog);
int kt_DialogHide(HWND dialog);
int kt_DialogShow(HWND dialog);
int kt_DialogMaximize(HWND dialog);
int kt_DialogMove(HWND dialog, int x, int y);
int kt_DialogCenter(HWND dialog);
int kt_DialogGetPos(HWND dialog);
/* A given height is below the caption: the caption height is added to it. */
int kt_DialogResize(HWND dialog, int width, int height);
int kt_DialogGetSize(HWND dialog);
int kt_DialogSetText(HWND dialog, const char *text);
/* Writes up to limit + 1 bytes: pass sizeof buffer - 1. */
int kt_DialogGetText(HWND dialog, char *buffer, int limit);
/* The dialog's handle when it has the focus, else null. */
HWND kt_DialogHasFocus(HWND dialog);

/* ---- Push buttons and group boxes (toolkit/controls/button.cpp) -------- */

HWND kt_ButtonCreate(HWND parent, int x, int y, int width, int height, const char *caption,
                     const char *align, const char *frame, int id);
/* Destroys the parent's button of that identifier (no other kind of child)
 * and returns the new one: store it in place of the old handle. Null when
 * it cannot be made, and then the old button stays as it was. */
HWND kt_ButtonModify(HWND parent, int x, int y, int width, int height, const char *caption,
                     const char *align, const char *frame, int id);
/* The images load from the button's module; a bitmap the toolkit loaded is
 * freed when the next image replaces it or the button is destroyed. */
int kt_ButtonSetBitmap(HWND button, const char *align, const char *bitmapName);
int kt_ButtonSetIcon(HWND button, const char *align, const char *iconName);
int kt_ButtonSetSystemIcon(HWND button, const char *align, const char *systemIcon);
/* 0 done, 1 failed. */
int kt_ButtonSetText(HWND button, const char *text);
/* The buffer must hold 255 bytes (254 characters and the terminator). */
int kt_ButtonGetText(HWND button, char *buffer);
int kt_ButtonDestroy(HWND button);
int kt_ButtonHide(HWND button);
int kt_ButtonShow(HWND button);
int kt_ButtonMove(HWND button, int x, int y);
int kt_ButtonCenter(HWND button);
int kt_ButtonGetPos(HWND button);
int kt_ButtonResize(HWND button, int width, int height);
int kt_ButtonGetSize(HWND button);
int kt_ButtonFitParent(HWND button, int x, int y, int widthDiff, int heightDiff);
int kt_ButtonDisable(HWND button);
int kt_ButtonEnable(HWND button);
int kt_ButtonPress(HWND button);
int kt_ButtonRelease(HWND button);
int kt_ButtonGetState(HWND button);
int kt_ButtonRedraw(HWND button, const char *erase);
HWND kt_ButtonSetFocus(HWND button);
HWND kt_ButtonClearFocus(void);
/* The caller keeps the font and deletes it after the button is gone. */
int kt_ButtonSetFont(HWND button, HFONT font);
HWND kt_GroupBoxCreate(HWND parent, int x, int y, int width, int height, const char *caption);
int kt_GroupBoxDestroy(HWND box);
int kt_GroupBoxHide(HWND box);
int kt_GroupBoxShow(HWND box);
int kt_GroupBoxMove(HWND box, int x, int y);
int kt_GroupBoxResize(HWND box, int width, int height);

/* ---- Owner-drawn button (toolkit/controls/drawbutton.cpp) -------------- */

/* The "BUTTON" class procedure, shared by every button of the family. */
extern WNDPROC kt_DrawButtonOldProc;
/* The user's double-click time, put back when the pointer leaves the
 * family's buttons (they set 10 ms while it is over one of them). */
extern UINT kt_SavedDoubleClickTime;

/* frame "B" gives a border. Clicks come to the parent as WM_COMMAND, mouse
 * moves as WM_MOUSEMOVE with the button's handle as lParam. */
HWND kt_DrawButtonCreate(HWND parent, int x, int y, int width, int height, const char *frame, int id);
LRESULT CALLBACK kt_DrawButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
/* For the parent's WM_DRAWITEM (wParam, lParam); draws nothing for another
 * identifier. The bitmaps load once from the parent's module and stay the
 * toolkit's. */
int kt_DrawButtonPaint(HWND button, int id, const DRAWITEMSTRUCT *item, const char *normalBitmap,
                       const char *pressedBitmap);
int kt_DrawButtonShowBitmap(HWND window, const char *bitmapName);
/* Always 1. */
int kt_DrawButtonDisable(HWND button);
/* Always 0. */
int kt_DrawButtonEnable(HWND button);
int kt_DrawButtonDestroy(HWND button);
int kt_DrawButtonHide(HWND button);
int kt_DrawButtonShow(HWND button);
int kt_DrawButtonMove(HWND button, int x, int y);
int kt_DrawButtonCenter(HWND button);
int kt_DrawButtonGetPos(HWND button);
int kt_DrawButtonResize(HWND button, int width, int height);
int kt_DrawButtonGetSize(HWND button);
int kt_DrawButtonFitParent(HWND button, int x, int y, int widthDiff, int heightDiff);
int kt_DrawButtonPress(HWND button);
int kt_DrawButtonRelease(HWND button);
int kt_DrawButtonGetState(HWND button);
int kt_DrawButtonRedraw(HWND button, const char *erase);

/* ---- Check boxes and radio buttons (toolkit/controls/checkbox.cpp) ----- */

/* shape "SQUARE" or "ROUND"; sized to the caption (width + 20, height at
 * least 16). */
HWND kt_CheckCreate(HWND parent, int x, int y, const char *shape, const char *caption, int id);
int kt_CheckSet(HWND check);
int kt_CheckClear(HWND check);
/* The whole BM_GETSTATE word: test BST_CHECKED in it. */
int kt_CheckGetState(HWND check);
/* Resizes to the caption; 0 done, 1 failed. */
int kt_CheckSetText(HWND check, const char *caption);
/* The buffer must hold 255 bytes. */
int kt_CheckGetText(HWND check, char *buffer);
int kt_CheckDestroy(HWND check);
int kt_CheckHide(HWND check);
int kt_CheckShow(HWND check);
int kt_CheckMove(HWND check, int x, int y);
int kt_CheckDisable(HWND check);
int kt_CheckEnable(HWND check);

/* ---- Menus (toolkit/controls/menu.cpp) --------------------------------- */

/* Bitmaps of the item and check-mark operations load once per module and
 * name, from the active window's module (the program's when no window is
 * active), and stay the toolkit's: never delete them. Positions count from
 * 1; position 0 appends on insert and fails on delete. Item operations
 * return 0 done, 1 failed. */
HMENU kt_MenuCreate(void);
/* Grows the window by the menu bar when it had none, so its client area
 * keeps its size; only after the menu was attached. */
int kt_MenuAttach(HWND window, HMENU menu);
/* Destroys the menu and its submenus. Only the window's current bar is
 * taken off (the window shrinks back and keeps an empty bar, which the next
 * kt_MenuAttach replaces); another menu leaves the window alone. */
int kt_MenuDestroy(HWND window, HMENU menu);
/* The new submenu, owned by the parent menu; null when the parent did not take it. */
HMENU kt_MenuAddSubmenu(HMENU parent, const char *title);
HMENU kt_MenuInsertSubmenu(HMENU parent, int position, const char *title);
/* The replaced item's own submenu is destroyed with it. */
HMENU kt_MenuReplaceSubmenu(HMENU parent, int position, const char *title);
int kt_MenuAppendText(HMENU menu, const char *text, int id);
int kt_MenuAppendChecked(HMENU menu, const char *text, int id);
int kt_MenuAppendGrayed(HMENU menu, const char *text, int id);
/* Separators carry identifier 0. */
int kt_MenuAppendSeparator(HMENU menu);
int kt_MenuAppendCheckedMarks(HMENU menu, const char *bitmapName, const char *text, int id);
int kt_MenuAppendCheckedGrayedMarks(HMENU menu, const char *bitmapName, const char *text, int id);
int kt_MenuAppendBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuAppendCheckedBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuAppendGrayedBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuInsertText(HMENU menu, int position, const char *text, int id);
int kt_MenuInsertChecked(HMENU menu, int position, const char *text, int id);
int kt_MenuInsertGrayed(HMENU menu, int position, const char *text, int id);
int kt_MenuInsertSeparator(HMENU menu, int position);
/* Unchecked (kt_SysMenuInsertCheckedMarks checks). */
int kt_MenuInsertMarks(HMENU menu, int position, const char *bitmapName, const char *text, int id);
int kt_MenuInsertGrayedMarks(HMENU menu, int position, const char *bitmapName, const char *text, int id);
int kt_MenuInsertBitmap(HMENU menu, int position, const char *bitmapName, int id);
int kt_MenuInsertCheckedBitmap(HMENU menu, int position, const char *bitmapName, int id);
int kt_MenuInsertGrayedBitmap(HMENU menu, int position, const char *bitmapName, int id);
int kt_MenuModifyText(HMENU menu, const char *text, int id);
/* The modifies that take "text or null": a null text keeps the text and
 * sets or clears only the check mark (the grayed ones also gray the item);
 * 1 when no item has the identifier. With a text the item takes the text
 * and exactly the state the name gives. */
int kt_MenuModifyGrayed(HMENU menu, const char *text, int id);
int kt_MenuModifyUngrayed(HMENU menu, const char *text, int id);
int kt_MenuModifyChecked(HMENU menu, const char *text, int id);
int kt_MenuModifyUnchecked(HMENU menu, const char *text, int id);
int kt_MenuModifyCheckedMarks(HMENU menu, const char *bitmapName, const char *text, int id);
int kt_MenuModifyCheckedGrayedMarks(HMENU menu, const char *bitmapName, const char *text, int id);
int kt_MenuModifyBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuModifyCheckedBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuModifyGrayedBitmap(HMENU menu, const char *bitmapName, int id);
int kt_MenuDelete(HMENU menu, int position);
/* Then redraws the active window's menu bar. */
int kt_MenuDeleteRedraw(HMENU menu, int position);
/* mousePosition is a mouse message's lParam; it and the rectangle are in
 * the window's client coordinates, right and bottom outside. Shows the
 * 0-based submenu there and returns 0 once the menu closes (the choice
 * comes as WM_COMMAND); 1 for a click outside (nothing shown); 2 when the
 * submenu is missing or could not be shown. */
int kt_MenuPopup(HWND window, HMENU menu, LPARAM mousePosition, int submenuIndex, int left, int top,
                 int right, int bottom);

/* ---- System menu (toolkit/controls/sysmenu.cpp) ------------------------ */

/* The window's own copy of its system menu; choices come as WM_SYSCOMMAND.
 * Bitmaps load once from the given window's module and stay the toolkit's.
 * 0 done, 1 failed: every call fails on a window without a system menu.
 * Separators carry identifier 0. Nothing is redrawn. */
int kt_SysMenuAppendText(HWND window, const char *text, int id);
int kt_SysMenuAppendChecked(HWND window, const char *text, int id);
int kt_SysMenuAppendGrayed(HWND window, const char *text, int id);
int kt_SysMenuAppendSeparator(HWND window);
int kt_SysMenuAppendCheckedMarks(HWND window, const char *bitmapName, const char *text, int id);
int kt_SysMenuAppendBitmap(HWND window, const char *bitmapName, int id);
int kt_SysMenuInsertText(HWND window, int position, const char *text, int id);
int kt_SysMenuInsertChecked(HWND window, int position, const char *text, int id);
int kt_SysMenuInsertGrayed(HWND window, int position, const char *text, int id);
int kt_SysMenuInsertSeparator(HWND window, int position);
int kt_SysMenuInsertBitmap(HWND window, int position, const char *bitmapName, int id);
/* Checked (kt_MenuInsertMarks leaves it unchecked). */
int kt_SysMenuInsertCheckedMarks(HWND window, int position, const char *bitmapName, const char *text,
                                 int id);
int kt_SysMenuModifyText(HWND window, const char *text, int id);
int kt_SysMenuModifyGrayed(HWND window, const char *text, int id);
int kt_SysMenuModifyUngrayed(HWND window, const char *text, int id);
int kt_SysMenuModifyChecked(HWND window, const char *text, int id);
int kt_SysMenuModifyUnchecked(HWND window, const char *text, int id);
int kt_SysMenuModifyCheckedMarks(HWND window, const char *bitmapName, const char *text, int id);
int kt_SysMenuModifyBitmap(HWND window, const char *bitmapName, int id);
/* Position 1 is the top item, which may be a standard one. */
int kt_SysMenuDelete(HWND window, int position);

/* ---- Toolbar (toolkit/controls/toolbar.cpp) ---------------------------- */

/* Reset to 0 by kt_ToolbarCreate and counting the buttons added since, on
 * any toolbar. Only a count: each button shows its own bitmap whatever it is. */
extern int kt_ToolbarImageCount;

/* Identifier 1000; frame "NOBORDER", "BORDER" or "BAR". A height above 0
 * places it at the top, 2 pixels narrower than the parent's client area;
 * otherwise it stays 0 by 0 until placed. Keywords compare with lstrcmpA. */
HWND kt_ToolbarCreate(HWND parent, const char *frame, int height);
/* side "T", "B", "L" or "R" within the client area less 2 pixels (Inset) or
 * all of it; 1 and nothing moved for another side. */
int kt_ToolbarPlaceInset(HWND toolbar, const char *side, int thickness, int x, int y, int extra);
int kt_ToolbarPlace(HWND toolbar, const char *side, int thickness, int x, int y, int extra);
/* Sets the background of every toolbar of the process (the class's brush). */
int kt_ToolbarSetColor(HWND toolbar, COLORREF color);
/* Clicks and notifications go to that window from then on. */
int kt_ToolbarSetParent(HWND toolbar, HWND parent);
int kt_ToolbarSetBitmapSize(HWND toolbar, int width, int height);
/* kind "PUSH", "PUSHDOWN" or "PUSHDOWNGROUP"; state "HIDE", "ACTIVE",
 * "ACTIVEDOWN", "NONACTIVE" or "NONACTIVEDOWN" (another is disabled);
 * lineBreak "BREAK" wraps after the button. The bitmap loads once from the
 * parent's module and stays the toolkit's; a missing one gives no image.
 * text is passed on as the button's iString. Always 0. */
int kt_ToolbarAddButton(HWND toolbar, const char *kind, const char *state, const char *lineBreak,
                        const char *bitmapName, INT_PTR text, int id);
int kt_ToolbarInsertButton(HWND toolbar, const char *kind, const char *state, const char *lineBreak,
                           const char *bitmapName, INT_PTR text, int position, int id);
/* kind "BUTT" (an empty button) or "SPACE" (a gap of the width); placement
 * "SIDE" or "BREAK". Another kind adds nothing. Always 0. */
int kt_ToolbarAddSeparator(HWND toolbar, const char *kind, const char *placement, int width);
/* The button operations: 0 done, 1 failed. */
int kt_ToolbarDeleteButton(HWND toolbar, int position);
/* image counts from 1. */
int kt_ToolbarChangeImage(HWND toolbar, int id, int image);
int kt_ToolbarCheckButton(HWND toolbar, int id);
int kt_ToolbarUncheckButton(HWND toolbar, int id);
int kt_ToolbarEnableButton(HWND toolbar, int id);
int kt_ToolbarDisableButton(HWND toolbar, int id);
int kt_ToolbarShowButton(HWND toolbar, int id);
int kt_ToolbarHideButton(HWND toolbar, int id);
int kt_ToolbarPressButton(HWND toolbar, int id);
int kt_ToolbarReleaseButton(HWND toolbar, int id);
/* The TBSTATE_ bits, or -1 when no button has the identifier. */
int kt_ToolbarGetButtonState(HWND toolbar, int id);
/* 0 (1 only for a style word of 0). */
int kt_ToolbarToggleFlat(HWND toolbar);
/* Call from the parent's WM_NOTIFY (lParam) once per button: answers the
 * tooltip's request for that identifier with the text, which must stay
 * valid while the tip shows. Anything else is left alone. Always 0. */
int kt_ToolbarTooltip(NMHDR *notification, int id, const char *text);
int kt_ToolbarDestroy(HWND toolbar);
int kt_ToolbarHide(HWND toolbar);
int kt_ToolbarShow(HWND toolbar);

/* ---- Up-down controls (toolkit/controls/updown.cpp) -------------------- */

/* Identifier 9 for every one: tell them apart by handle. border "B" gives
 * a border. The control holds 16 bits: upper, lower and position are
 * clamped to -32767..32767. */
HWND kt_UpDownCreate(HWND parent, int x, int y, int width, int height, const char *border, int upper,
                     int lower, int position);
HWND kt_HorzUpDownCreate(HWND parent, int x, int y, int width, int height, const char *border, int upper,
                         int lower, int position);
/* From WM_VSCROLL / WM_HSCROLL: the new position as 0..65535 (a negative
 * one comes back as 65536 + it) when the sender (lParam) is the control,
 * else -1. */
int kt_UpDownPosition(HWND sender, WPARAM wParam, HWND control);
int kt_HorzUpDownPosition(HWND sender, WPARAM wParam, HWND control);
int kt_UpDownDestroy(HWND control);
int kt_UpDownHide(HWND control);
int kt_UpDownShow(HWND control);
int kt_UpDownMove(HWND control, int x, int y);
int kt_UpDownCenter(HWND control);
int kt_UpDownGetPos(HWND control);
int kt_UpDownResize(HWND control, int width, int height);
int kt_UpDownGetSize(HWND control);
int kt_UpDownFitParent(HWND control, int x, int y, int widthDiff, int heightDiff);
int kt_UpDownDisable(HWND control);
int kt_UpDownEnable(HWND control);
/* "ERASED" or "UNERASED"; 1 for another keyword. */
int kt_UpDownRedraw(HWND control, const char *erase);
int kt_HorzUpDownDestroy(HWND control);
int kt_HorzUpDownHide(HWND control);
int kt_HorzUpDownShow(HWND control);
int kt_HorzUpDownMove(HWND control, int x, int y);
int kt_HorzUpDownCenter(HWND control);
int kt_HorzUpDownGetPos(HWND control);
int kt_HorzUpDownResize(HWND control, int width, int height);
int kt_HorzUpDownGetSize(HWND control);
int kt_HorzUpDownFitParent(HWND control, int x, int y, int widthDiff, int heightDiff);
int kt_HorzUpDownDisable(HWND control);
int kt_HorzUpDownEnable(HWND control);
int kt_HorzUpDownRedraw(HWND control, const char *erase);

/* ---- List view table (toolkit/data/listview.cpp) ----------------------- */

/* Reused for every column and row insertion, by every list view. The row
 * descriptor's text is always LPSTR_TEXTCALLBACKA between calls. */
extern LVCOLUMNA kt_ListViewColumnDesc;
extern LVITEMA kt_ListViewRowDesc;
/* The row index kt_ListViewAddCell wrote last; -1 at start. */
extern int kt_ListViewLastRow;
/* 1 after a header click: the next click on column 0 sorts. */
extern int kt_ListViewSortArmed;

/* Width, height, x and y adding up to 0 fill the parent's client area. */
HWND kt_ListViewCreate(HWND parent, int x, int y, int width, int height);
/* align "L", "C" or "R"; any other keeps the alignment of the previous
 * column added by any list view. The title is not copied. -1 on failure. */
int kt_ListViewAddColumn(HWND list, int width, const char *align, const char *title, int column);
int kt_ListViewDeleteColumn(HWND list, int column);
/* -1 above 2000 pixels, 0 for a missing column. */
int kt_ListViewGetColumnWidth(HWND list, int column);
/* Rows count from 1, columns from 0. */
int kt_ListViewInsertRow(HWND list, int row);
/* Opens the row when its number differs from the last one written or the
 * row does not exist yet (a lower number inserts in front); always 0. A
 * shown list view takes the rows with redraw off and turns it on again
 * (a posted WM_SETREDRAW) when the message loop next runs. */
int kt_ListViewAddCell(HWND list, const char *text, int row, int column);
int kt_ListViewSetCell(HWND list, const char *text, int row, int column);
/* The buffer must hold 255 bytes: at most 254 characters and the
 * terminator; empty for a missing row. The length of the text. */
int kt_ListViewGetCell(HWND list, char *buffer, int row, int column);
int kt_ListViewDeleteRow(HWND list, int row);
int kt_ListViewDeleteAllRows(HWND list);
int kt_ListViewUpdateRow(HWND list, int row);
int kt_ListViewGetRowCount(HWND list);
int kt_ListViewGetCountPerPage(HWND list);
/* The first row whose first cell begins with the text, any case; -1 for
 * none. Takes the focus. */
int kt_ListViewFindRow(HWND list, const char *text);
/* 0 when an edit box opened on the row's first cell. Takes the focus. */
int kt_ListViewEditLabel(HWND list, int row);
HWND kt_ListViewGetEditControl(HWND list);
int kt_ListViewSetColors(HWND list, COLORREF text, COLORREF back);
/* For the parent's WM_NOTIFY, with the record it carries. Each returns 0 at
 * once when its first two arguments are equal: pass the list view and the
 * window whose procedure handles the message. The end of a label edit is
 * stored here, whatever the procedure answers. */
int kt_ListViewOnLabelEdit(HWND list, HWND other, const NMLVDISPINFOA *record);
int kt_ListViewOnColumnClick(HWND first, HWND second, const NMLISTVIEW *record);
/* 255 for a column outside 0..254, -1 for another notification. */
int kt_ListViewGetClickedColumn(HWND first, HWND second, const NMLISTVIEW *record);
/* Always 1. */
int CALLBACK kt_ListViewCompareRows(LPARAM first, LPARAM second, LPARAM sortValue);
int kt_ListViewDestroy(HWND list);
int kt_ListViewHide(HWND list);
int kt_ListViewShow(HWND list);
/* Nonzero on success, 0 on failure (unlike the other families' Move). */
int kt_ListViewMove(HWND list, int x, int y);
int kt_ListViewCenter(HWND list);
int kt_ListViewGetPos(HWND list);
int kt_ListViewResize(HWND list, int width, int height);
int kt_ListViewGetSize(HWND list);
/* Nonzero on success, 0 on failure. */
int kt_ListViewFitParent(HWND list, int x, int y, int widthDiff, int heightDiff);
int kt_ListViewDisable(HWND list);
int kt_ListViewEnable(HWND list);
int kt_ListViewRedraw(HWND list);
/* The font is the caller's to delete, after the list view is gone. */
HFONT kt_ListViewCreateFont(HWND list, int points, int weight, int style, int unused, const char *face);
int kt_ListViewSetFont(HWND list, HFONT font);

/* ---- System information (toolkit/services/sysinfo.cpp) ------------------ */

int kt_SysInfoOsVersion(const char *keyword);
/* The code of a version record, and its message text into a buffer of the
 * given size (the text "SHOW" would display). */
int kt_SysInfoDescribe(const OSVERSIONINFOA *version, char *text, int size);

/* ---- Common dialogs (toolkit/services/dialogs.cpp) ---------------------- */

/* The colour dialog's custom colours, kept for the process. */
extern COLORREF kt_CustomColors[16];
/* The font the font dialog starts from and leaves its choice in. */
extern LOGFONTA kt_ChosenFont;
/* The last print dialog's record: its hDC is the chosen printer. The
 * toolkit owns the context, devmode and devnames: they stay valid until the
 * next kt_CommonDlgPrint, which releases them; a print from this record
 * takes the context, deletes it and leaves hDC null. */
extern PRINTDLGA kt_PrintSetup;
/* The record of the last Find message handled by kt_CommonDlgOnFind; null
 * before the first. */
extern FINDREPLACEA *kt_FindRecord;

/* (COLORREF)-1 when cancelled; the dialog opens on white each time. */
COLORREF kt_CommonDlgColor(HWND owner);
/* mode "OFF" or other: plain mode, a new font (the caller's to delete) or,
 * on cancel, the very font passed in (do not delete it twice).
 * "RTF_AND_ON" / "RTF_AND_OFF": window is a rich text editor whose selection
 * takes the choice; null on cancel. */
HFONT kt_CommonDlgFont(HWND window, const char *effects, const char *mode, HFONT font);
/* 0 chosen, 1 cancelled. result "FILENAME" or "PATH" (or null) sets the
 * owner's text to the choice; a cancel changes no text. filter
 * "TXT_FILTER", "ALL_FILTER", "C_DEV_FILTER", "NONE_FILTER" or "OWN_FILTER"
 * (ownFilter, copied); any other keeps the previous filter. */
int kt_CommonDlgOpen(HWND owner, const char *title, const char *result, const char *filter,
                     const char *ownFilter);
/* As kt_CommonDlgOpen; asks before an existing file is chosen. */
int kt_CommonDlgSave(HWND owner, const char *title, const char *result, const char *filter,
                     const char *ownFilter);
/* Owned by the window's parent. 1 a printer was chosen (kt_PrintSetup.hDC),
 * 0 cancelled (also when there is no printer). */
int kt_CommonDlgPrint(HWND window);
/* The modeless Find dialog, starting with edit's selection; null when the
 * selection is longer than 256 characters. */
HWND kt_CommonDlgFind(HWND owner, HWND edit);
/* For the owner's messages: 1 posted WM_COMMAND downCommand (direction Down)
 * or upCommand (Up), 0 nothing to do (closing included), 2 the search text
 * was over 256 characters and the dialog is destroyed. */
int kt_CommonDlgOnFind(HWND notify, HWND findDialog, HWND edit, LPARAM lParam, UINT message,
                       int upCommand, int downCommand);

/* ---- Multi-line editor (toolkit/text/editor.cpp) ------------------------ */

/* The last selection read: 1-based first and last character after a
 * selection, both the 0-based caret offset when none (kt_WordProcSimpleGetSel;
 * also written by the rich text editor). */
extern int kt_SelStart;
extern int kt_SelEnd;

/* scroll "NOSCROLL", "HSCROLL", "VSCROLL", "VHSCROLL"; a limit above 65535
 * becomes 65535. x, y, width and height adding up to 0 fill the parent. */
HWND kt_WordProcSimpleCreate(HWND parent, int x, int y, int width, int height, const char *scroll,
                             int maxChars);
/* The successor, which the caller stores in place of the old handle; null
 * when it cannot be made, and then the old editor stays as it was. A text
 * longer than a maxChars above 0 is cut to it and a message box says so. */
HWND kt_WordProcSimpleModify(HWND editor, int x, int y, int width, int height, const char *frame,
                             const char *scroll, int maxChars);
int kt_WordProcSimpleGetLength(HWND editor);
int kt_WordProcSimpleSetLimit(HWND editor, int limit);
int kt_WordProcSimpleGetLimit(HWND editor);
/* The previous margins, packed: left in the low word, right in the high. */
int kt_WordProcSimpleSetLeftMargin(HWND editor, int margin);
/* count 0..255 (clamped), spacing in dialog units. */
int kt_WordProcSimpleSetTabs(HWND editor, int count, int spacing);
/* 0 done, 1 refused or a keyword other than "ON" / "OFF" (unlike kt_EditSetEditable). */
int kt_WordProcSimpleSetEditable(HWND editor, const char *onOff);
/* For WM_CTLCOLOREDIT; the brush stays the toolkit's: return it, do not delete it. */
HBRUSH kt_WordProcSimpleColors(HWND editor, COLORREF text, COLORREF back, HDC dc, HWND asking);
int kt_WordProcSimpleIsModified(HWND editor);
int kt_WordProcSimpleSetModified(HWND editor, const char *onOff);
int kt_WordProcSimpleClear(HWND editor);
/* 1 with a selection, 0 without; see kt_SelStart. */
int kt_WordProcSimpleGetSel(HWND editor);
/* first and last count from 1, inclusive. */
int kt_WordProcSimpleSetSel(HWND editor, int first, int last);
int kt_WordProcSimpleSelectAll(HWND editor);
/* The toolkit's copy, valid until the next call; null when the selection is
 * empty at the very start. Do not free it. */
char *kt_WordProcSimpleGetSelText(HWND editor);
/* From 1; 0 when the editor has no caret (it has one only with the focus). */
int kt_WordProcSimpleCaretLine(HWND editor);
int kt_WordProcSimpleCaretChar(HWND editor);
int kt_WordProcSimpleSaveFile(HWND editor, const char *path);
int kt_WordProcSimpleLoadFile(HWND editor, const char *path);
/* source 1 takes the text and the case from kt_FindRecord. direction "D" or
 * "U" (another tests only the current window), case "M" to match case.
 * 0 found and selected, 1 not found, -1 not found going up, 2 no selection
 * and no text, 3 the editor is empty. */
int kt_WordProcSimpleSearch(HWND editor, const char *text, int source, const char *direction,
                            const char *caseKeyword);
HFONT kt_WordProcSimpleCreateFont(HWND editor, int points, int weight, int style, int unused,
                                  const char *face);
/* A font, or the stock font codes 0 SYSTEM_FONT .. 4 OEM_FIXED_FONT. */
int kt_WordProcSimpleSetFont(HWND editor, HFONT font);
/* WM_SETTEXT, which the limit does not cut: 0 accepted, 1 refused. */
int kt_WordProcSimpleSetText(HWND editor, const char *text);
/* Copies at most limit - 1 characters: the buffer needs the limit in bytes.
 * An editor whose limit is above 65534 (a maximum of 0 or less gives the
 * control's own) needs only kt_WordProcSimpleGetLength + 1 bytes: no more
 * than the whole text and its terminator are ever written. */
int kt_WordProcSimpleGetText(HWND editor, char *buffer);
int kt_WordProcSimpleDestroy(HWND editor);
/* 0 hidden, 1 failed; the editor keeps its place. */
int kt_WordProcSimpleHide(HWND editor);
int kt_WordProcSimpleShow(HWND editor);
int kt_WordProcSimpleMove(HWND editor, int x, int y);
int kt_WordProcSimpleCenter(HWND editor);
int kt_WordProcSimpleGetPos(HWND editor);
int kt_WordProcSimpleResize(HWND editor, int width, int height);
int kt_WordProcSimpleGetSize(HWND editor);
int kt_WordProcSimpleFitParent(HWND editor, int x, int y, int widthDiff, int heightDiff);
int kt_WordProcSimpleDisable(HWND editor);
int kt_WordProcSimpleEnable(HWND editor);
int kt_WordProcSimpleRedraw(HWND editor);
HWND kt_WordProcSimpleSetFocus(HWND editor);
/* The editor when it has the focus, else null (not 0/1). */
HWND kt_WordProcSimpleHasFocus(HWND editor);

/* ---- Rich text editor (toolkit/text/richedit.cpp, richfile.cpp, richformat.cpp) */

/* Written by kt_WordProcNotify: the last selection type (SEL_TEXT with
 * SEL_MULTICHAR stored as SEL_MULTICHAR) and the last resize request. The
 * selection read by kt_WordProcGetSel goes into kt_SelStart and kt_SelEnd,
 * 0-based, end exclusive (unlike kt_WordProcSimpleGetSel). */
extern int kt_WordProcSelType;
extern int kt_WordProcReqLeft;
extern int kt_WordProcReqTop;
extern int kt_WordProcReqRight;
extern int kt_WordProcReqBottom;

/* Positions are 0-based, ends exclusive. scroll "NOSCROLL", "HSCROLL",
 * "VSCROLL", "VHSCROLL"; x, y, width and height adding up to 0 fill the
 * parent. Loads RichEd32.DLL; null when the editor cannot be made. */
HWND kt_WordProcCreate(HWND parent, int x, int y, int width, int height, const char *scroll,
                       int maxChars);
/* The successor, which the caller stores in place of the old handle: the
 * text and its formatting carried over, cut to maxChars when that is above 0.
 * frame "FLAT", "SMAL_SUNKEN", "SUNKEN", "MAX_SUNKEN". Null when it cannot
 * be made, and then the old editor stays as it was. The clipboard is not
 * touched. A right-button press in the successor shows an empty box first. */
HWND kt_WordProcModify(HWND editor, int x, int y, int width, int height, const char *frame,
                       const char *scroll, int maxChars);
/* The previous procedure. */
WNDPROC kt_WordProcSetProc(HWND editor, WNDPROC proc);
/* 0 posted, 1 failed. */
int kt_WordProcPostMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);
/* end - first. */
int kt_WordProcSetSel(HWND editor, int first, int end);
int kt_WordProcSelectAll(HWND editor);
/* 1 with a selection, 0 without; see kt_SelStart. */
int kt_WordProcGetSel(HWND editor);
int kt_WordProcHideSel(HWND editor);
int kt_WordProcShowSel(HWND editor);
/* "FORMAT": the selection start; "NOFORMAT": less 2 for every line before it. */
int kt_WordProcCaretPos(HWND editor, const char *form);
/* From 1. */
int kt_WordProcCaretLine(HWND editor);
int kt_WordProcGetLength(HWND editor);
/* The buffer must hold the whole selection and its terminator: prefer
 * kt_WordProcGetSelTextSized. */
int kt_WordProcGetSelText(HWND editor, char *buffer);
/* The selection cut to size - 1 characters, always terminated; the count copied. */
int kt_WordProcGetSelTextSized(HWND editor, char *buffer, int size);
/* The previous limit. */
int kt_WordProcSetLimit(HWND editor, int limit);
int kt_WordProcGetLimit(HWND editor);
/* In points for every paragraph: the first line indent further right than
 * the rest, count stops (at most 900 / spacing, and 0..32) every spacing
 * points from the indent. Leaves the caret at 0. */
int kt_WordProcSetTabs(HWND editor, int indent, int count, int spacing);
/* text 999 keeps the text colour, back 999 is the system colour; only the
 * colour changes. The previous background colour. */
int kt_WordProcSetColors(HWND editor, COLORREF text, COLORREF back);
/* "ON" editable, "OFF" read-only: 0 done, 1 refused or another keyword. */
int kt_WordProcSetEditable(HWND editor, const char *onOff);
/* The control's WM_SETREDRAW answer as 1 or 0 (under Wine always 0). */
int kt_WordProcFreeze(HWND editor);
int kt_WordProcUnfreeze(HWND editor);
/* For the parent's WM_NOTIFY: EN_MSGFILTER gives the filtered message,
 * EN_REQUESTRESIZE, EN_SELCHANGE and EN_DROPFILES give their codes; 0 for
 * another code or another window's notification. */
int kt_WordProcNotify(HWND editor, WPARAM wParam, NMHDR *header);
int kt_WordProcIsModified(HWND editor);
int kt_WordProcSetModified(HWND editor, const char *onOff);
int kt_WordProcClear(HWND editor);
int kt_WordProcCanUndo(HWND editor);
int kt_WordProcEmptyUndo(HWND editor);
/* 1 undone; 0 and a beep when there is nothing to undo. */
int kt_WordProcUndo(HWND editor);
/* 1 when the clipboard holds text. */
int kt_WordProcCanPaste(void);
int kt_WordProcCut(HWND editor);
int kt_WordProcCopy(HWND editor);
int kt_WordProcPaste(HWND editor);
int kt_WordProcDestroy(HWND editor);
/* 1 when it was visible before, 0 when hidden (unlike the common Hide). */
int kt_WordProcHide(HWND editor);
int kt_WordProcShow(HWND editor);
int kt_WordProcMove(HWND editor, int x, int y);
int kt_WordProcCenter(HWND editor);
int kt_WordProcGetPos(HWND editor);
int kt_WordProcResize(HWND editor, int width, int height);
int kt_WordProcGetSize(HWND editor);
int kt_WordProcFitParent(HWND editor, int x, int y, int widthDiff, int heightDiff);
/* Greys the background first. */
int kt_WordProcDisable(HWND editor);
/* Then takes the focus and restores the system background. */
int kt_WordProcEnable(HWND editor);
int kt_WordProcRedraw(HWND editor);
HWND kt_WordProcSetFocus(HWND editor);
/* The editor when it has the focus, else null (not 0/1). */
HWND kt_WordProcHasFocus(HWND editor);
/* 0 accepted, 1 refused. */
int kt_WordProcSetText(HWND editor, const char *text);
/* Selects the whole text and copies it: the buffer must hold the whole
 * text and a terminator, with room for a final line break; prefer
 * kt_WordProcGetTextSized. Returns the number of characters copied. */
int kt_WordProcGetText(HWND editor, char *buffer);
/* The whole text cut to size - 1 characters, always terminated, and left
 * selected; the count copied. */
int kt_WordProcGetTextSized(HWND editor, char *buffer, int size);
HFONT kt_WordProcCreateFont(HWND editor, int points, int weight, int style, int unused,
                            const char *face);
/* A font, or the stock font codes 0 SYSTEM_FONT .. 4 OEM_FIXED_FONT. */
int kt_WordProcSetFont(HWND editor, HFONT font);
/* A name ending in "rtf" (any case) is Rich Text Format, any other plain
 * text. The characters written (the file's size); -2 cannot create, -3
 * nothing written or the write failed. The previous file is replaced only
 * after a whole write, and only then is the modify flag cleared. */
int kt_WordProcSaveFile(HWND editor, const char *path);
/* Replaces the content; a missing file is created empty. The characters
 * read; -2 cannot open, -3 nothing read. Clears the modify flag. */
int kt_WordProcLoadFile(HWND editor, const char *path);
/* 0 unchanged (nothing asked), 1 Yes, 2 Cancel, 3 No. */
int kt_WordProcAskSave(HWND editor, const char *caption, const char *text);
/* source 1 takes the text and the case from kt_FindRecord (not found before
 * any Find). direction "D" or "U", case "M" to match case. 0 found and
 * selected, 1 not found going down, -1 not found going up, 2 another
 * direction, 3 the editor is empty. */
int kt_WordProcSearch(HWND editor, const char *text, int source, const char *direction,
                      const char *caseKeyword);
/* Formatting: face null keeps the face, size in points (0 or less keeps
 * it), effects CFE_BOLD 1, CFE_ITALIC 2, CFE_UNDERLINE 4, CFE_STRIKEOUT 8,
 * added to the effects the selection has (never taken away, except that
 * FormatRange with effects 0 removes bold); the colour is always set. All
 * four return -1 for an empty editor and leave the selection on the last
 * range formatted; a scan that formats nothing selects the whole text.
 * Scans cover from..to (end exclusive, clamped to the text); positions are
 * 0-based and count a line break as two. */
/* first..end go to the control as they are (an end of -1 reaches the end
 * of the text); an empty range inside a word formats that word. The caret
 * position before the call (as "FORMAT"). */
int kt_WordProcFormatRange(HWND editor, int first, int end, const char *face, int size, int effects,
                           COLORREF colour);
/* Every whole-word occurrence, case-sensitive (letters, digits and
 * 0xA2..0xFE are word bytes). The start of the last one formatted, else the
 * caret position before the call as "NOFORMAT". */
int kt_WordProcFormatWord(HWND editor, int from, int to, const char *word, const char *face, int size,
                          int effects, COLORREF colour);
/* From the first marker on a line to the end of that line; the position of
 * the last marker that started a tail, 0 when none. A line whose line feed
 * lies outside the scan is not formatted. */
int kt_WordProcFormatToLineEnd(HWND editor, int from, int to, const char *marker, const char *face,
                               int size, int effects, COLORREF colour);
/* Each block from an opening to a closing marker, both included; blocks do
 * not nest. The end of the last block formatted, or the last opening
 * position plus the closing marker's length while a block is left open; 0
 * after a stray closing marker or when nothing was found. */
int kt_WordProcFormatBlock(HWND editor, int from, int to, const char *opening, const char *closing,
                           const char *face, int size, int effects, COLORREF colour);

/* ---- Printing (toolkit/text/print.cpp) --------------------------------- */

/* The rich print's state: its "Printing" tool window while it runs (else
 * null), and the stop request of that window's button. Only one rich print
 * runs at a time. */
extern HWND kt_PrintDialog;
extern int kt_PrintAbort;
extern int kt_PrintStopped;

/* Both prints take the printer they print on and delete it on every return:
 * source 1 the context of kt_PrintSetup (cleared there, so the print dialog
 * must run again before the next print with source 1), source 0 the default
 * printer. Results beyond those of each print: 4 no printer context (none
 * chosen, no default printer, an unknown printer or port), 5 the text could
 * not be laid out on the page; neither starts a document. */

/* Margins in units of 11 printer pixels; only the right margin narrows the
 * lines and only the bottom one shortens the page. zoom at least 20 (100 is
 * three times the screen font). font a handle (the caller's, not deleted)
 * or a stock font code 0..4. Source 1 prints kt_PrintSetup's nCopies,
 * collated with PD_COLLATE, and the selection alone with PD_SELECTION;
 * source 0 one copy of the selection, or of the whole text when nothing is
 * selected. 0 all pages sent, 1 zoom below 20 (the printer is not touched),
 * 2 nothing to print, 3 the document or a page could not be started or
 * finished, 4, 5 (a page holds no whole line). */
int kt_WordProcSimplePrint(HWND editor, int left, int top, int right, int bottom, const char *name,
                           int zoom, HFONT font, int source);
/* Margins in millimetres; right and bottom 0 or negative narrow the page, a
 * positive one counts as 0. Prints the selection when there is one. Disables
 * the editor and shows the "Printing" tool window (from the application's
 * template "kt_DLG_TEMPLATE_1"; without it the print cannot be stopped)
 * while it runs. 0 printed to the end, 1 stopped by the user (or the
 * application quit; the job is cancelled), 2 editor empty, 3 the document
 * or a page could not be started or finished, 4, 5 (the control laid out no
 * further text before the end; the job is cancelled). */
int kt_WordProcPrint(HWND editor, int left, int top, int right, int bottom, const char *name,
                     int unused, int source);
/* Pumps the thread's messages until the stop is asked for; FALSE then. A
 * WM_QUIT it meets is posted again and stops the print. */
BOOL CALLBACK kt_PrintAbortProc(HDC printer, int error);
INT_PTR CALLBACK kt_PrintDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

/* ---- Progress bar (toolkit/data/progress.cpp) -------------------------- */

/* frame "NORMAL" or "SUNKEN"; only the low 16 bits of the maximum count. A
 * step past the maximum starts the bar again from 0. */
HWND kt_ProgressCreate(HWND parent, int x, int y, int width, int height, const char *frame, int maximum,
                       int step);
/* Destroys the bar and returns the new one, at position 0: store it. Null
 * when it cannot be made, and then the old bar stays as it was. */
HWND kt_ProgressModify(HWND bar, int x, int y, int width, int height, const char *frame, int maximum,
                       int step);
int kt_ProgressStep(HWND bar);
/* Every progress bar of the process takes the colour. The brush it replaces
 * is deleted when the toolkit made it. */
int kt_ProgressSetBackColor(HWND bar, COLORREF color);
int kt_ProgressDestroy(HWND bar);
int kt_ProgressHide(HWND bar);
int kt_ProgressShow(HWND bar);
int kt_ProgressMove(HWND bar, int x, int y);
int kt_ProgressCenter(HWND bar);
int kt_ProgressGetPos(HWND bar);
int kt_ProgressResize(HWND bar, int width, int height);
int kt_ProgressGetSize(HWND bar);
int kt_ProgressFitParent(HWND bar, int x, int y, int widthDiff, int heightDiff);

/* ---- Trackbar (toolkit/data/trackbar.cpp) ------------------------------ */

/* orientation "H" or "V"; frame "NORMAL", "SUNKEN", "BAR" or "EDGE"; only
 * the low 16 bits of the maximum count (up to 65535). */
HWND kt_TrackbarCreate(HWND parent, const char *orientation, int x, int y, int width, int height,
                       const char *frame, int maximum, int pageSize, int position);
/* Destroys the trackbar and returns the new one: store it. Null when it
 * cannot be made, and then the old trackbar stays as it was. */
HWND kt_TrackbarModify(HWND slider, const char *orientation, int x, int y, int width, int height,
                       const char *frame, int maximum, int pageSize, int position);
int kt_TrackbarSetPos(HWND slider, int position);
/* "TICS", "CLICKSTEPS", "SLIDERPOS", "SLIDERPOSNR" (the maximum) or
 * "BUTTLENGTH"; 0 for any other, which is also a valid value. */
int kt_TrackbarGetInfo(HWND slider, const char *setting);
/* For the parent's WM_HSCROLL or WM_VSCROLL (wParam, lParam): the thumb's
 * position for the thumb requests, else the control's position. */
int kt_TrackbarScrollPos(HWND ignored, WPARAM wParam, HWND slider);
HWND kt_TrackbarClearFocus(void);
int kt_TrackbarDestroy(HWND slider);
int kt_TrackbarHide(HWND slider);
int kt_TrackbarShow(HWND slider);
int kt_TrackbarMove(HWND slider, int x, int y);
int kt_TrackbarCenter(HWND slider);
int kt_TrackbarGetPos(HWND slider);
int kt_TrackbarResize(HWND slider, int width, int height);
int kt_TrackbarGetSize(HWND slider);
int kt_TrackbarFitParent(HWND slider, int x, int y, int widthDiff, int heightDiff);
int kt_TrackbarDisable(HWND slider);
int kt_TrackbarEnable(HWND slider);
int kt_TrackbarRedraw(HWND slider, const char *erase);
HWND kt_TrackbarSetFocus(HWND slider);

/* ---- Status bar (toolkit/data/statusbar.cpp) --------------------------- */

/* The layout, shared by every status bar of the process: the right edge of
 * parts 1 to 20, the widths added since the layout was last closed, the
 * highest part laid out (never lowered) and the top of kt_StatusBarSetTop. */
extern int kt_StatusBarEdges[20];
extern int kt_StatusBarWidthSum;
extern int kt_StatusBarHighestPart;
extern int kt_StatusBarTop;

/* frame "NOBAR", "NOBARSIZEGRIP", "BAR" or "BARSIZEGRIP". */
HWND kt_StatusBarCreate(HWND parent, const char *frame);
/* Destroys the bar, returns the new one (store it) and posts the parent
 * WM_SIZE 0, 0. The parts must be laid out again. Null when it cannot be
 * made, and then the old bar stays as it was (no WM_SIZE is posted). */
HWND kt_StatusBarModify(HWND bar, const char *frame);
/* Parts 1 to 20, laid out in order, each with its own width; a call for the
 * highest part laid out so far closes the layout (the bar fits the parent
 * and goes back to kt_StatusBarTop). Other part numbers do nothing.
 * type "SUNKEN", "FLAT" or "BAR". Always 0. */
int kt_StatusBarSetPart(HWND bar, int part, int width, const char *type, const char *text);
int kt_StatusBarSetEmptyPart(HWND bar, int part, int width);
int kt_StatusBarSetText(HWND bar, int part, const char *type, const char *text);
/* The buffer must hold the part's text and its terminator (no size is
 * passed): prefer kt_StatusBarGetTextSized. An empty or never laid-out part
 * gives 0 and "". */
int kt_StatusBarGetText(HWND bar, int part, char *buffer);
/* The part's text cut to size - 1 characters, always terminated; the number
 * of characters copied. */
int kt_StatusBarGetTextSized(HWND bar, int part, char *buffer, int size);
/* 0 moved, 1 failed. */
int kt_StatusBarSetTop(HWND bar, int y);
/* Every status bar of the process takes the colour. The brush it replaces
 * is deleted when the toolkit made it. */
int kt_StatusBarSetBackColor(HWND bar, COLORREF color);
int kt_StatusBarDestroy(HWND bar);
int kt_StatusBarHide(HWND bar);
int kt_StatusBarShow(HWND bar);
/* Writes kt_LastY only. */
int kt_StatusBarGetPos(HWND bar);
HFONT kt_StatusBarCreateFont(HWND bar, int points, int weight, int style, int unused, const char *face);
int kt_StatusBarSetFont(HWND bar, HFONT font);

/* ---- Spin edit field (toolkit/text/spin.cpp) ---------------------------- */

/* Forwards the field's scroll requests to the parent as WM_VSCROLL with the
 * request code and the field's handle; keys as kt_EditCreate's fields, but
 * Tab is typed into the field and raises no advance request. */
LRESULT CALLBACK kt_SpinEditProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
HWND kt_SpinEditCreate(HWND parent, int x, int y, int width, int height, const char *align, int limit);
/* Carries the whole text, whatever the new limit. Null when the new field
 * cannot be made, and then the old one stays as it was. */
HWND kt_SpinEditModify(HWND field, int x, int y, int width, int height, const char *frame,
                       const char *align, int limit);
/* For the parent's WM_VSCROLL: the counter one lower (not below 0) for the
 * upper arrow, one higher for the lower one. The buffer (of the field's limit
 * in bytes, as for kt_SpinEditGetText) takes what the user typed and is
 * written back into the field. */
int kt_SpinEditStep(HWND field, WPARAM wParam, LPARAM lParam, char *buffer, int value);
int kt_SpinEditSetText(HWND field, const char *text);
/* Copies at most limit - 1 characters (not kt_EditGetText's limit + 1): the
 * buffer needs the field's limit in bytes. A field whose limit is above 65534
 * (limit 0 gives the platform's maximum) needs only kt_SpinEditGetLength + 1
 * bytes: no more than the whole text and its terminator are ever written. */
int kt_SpinEditGetText(HWND field, char *buffer);
int kt_SpinEditGetLength(HWND field);
/* The toolkit's copy, valid until the next call; null when the selection is
 * empty at the very start. Do not free it. */
char *kt_SpinEditGetSelText(HWND field);
int kt_SpinEditSetLimit(HWND field, int limit);
int kt_SpinEditGetLimit(HWND field);
int kt_SpinEditSetLeftMargin(HWND field, int margin);
int kt_SpinEditSetEditable(HWND field, const char *onOff);
/* For WM_CTLCOLOREDIT; the brush stays the toolkit's: return it, do not delete it. */
HBRUSH kt_SpinEditColors(HWND field, COLORREF text, COLORREF back, HDC dc, HWND control);
int kt_SpinEditAdvanceFocus(HWND from, HWND to);
int kt_SpinEditSaveFile(HWND field, const char *path);
int kt_SpinEditLoadFile(HWND field, const char *path);
HFONT kt_SpinEditCreateFont(HWND field, int points, int weight, int style, int unused, const char *face);
int kt_SpinEditSetFont(HWND field, HFONT font);
int kt_SpinEditDestroy(HWND field);
int kt_SpinEditHide(HWND field);
int kt_SpinEditShow(HWND field);
int kt_SpinEditMove(HWND field, int x, int y);
int kt_SpinEditCenter(HWND field);
int kt_SpinEditGetPos(HWND field);
int kt_SpinEditResize(HWND field, int width, int height);
int kt_SpinEditGetSize(HWND field);
int kt_SpinEditFitParent(HWND field, int x, int y, int widthDiff, int heightDiff);
int kt_SpinEditDisable(HWND field);
int kt_SpinEditEnable(HWND field);
int kt_SpinEditRedraw(HWND field);
HWND kt_SpinEditSetFocus(HWND field);
/* 0 when the field has the focus, 1 when not. */
int kt_SpinEditHasFocus(HWND field);

/* ---- Combo box (toolkit/text/combo.cpp) --------------------------------- */

/* Positions: 0 is the box's own text, n >= 1 list item n. */
LRESULT CALLBACK kt_ComboProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
/* kind "READDROP", "WRITEDROP", "READDROPSORT", "WRITEDROPSORT", "SIMPLE",
 * "SIMPLESORT"; the identifier is 0. */
HWND kt_ComboCreate(HWND parent, int x, int y, int width, int height, const char *kind);
int kt_ComboAdd(HWND box, const char *text);
/* Inserts at n - 1 also in a sorted kind; past the end the control refuses. */
int kt_ComboInsert(HWND box, int position, const char *text);
/* The first item beginning with the text, ignoring case. */
int kt_ComboSelect(HWND box, const char *text);
/* Position 0 copies at most 254 characters (255 bytes); item n needs
 * kt_ComboGetItemLength + 1 bytes: prefer kt_ComboGetItemSized. -1 when
 * there is no such item. */
int kt_ComboGetItem(HWND box, int position, char *buffer);
/* The position's text cut to size - 1 characters, always terminated; the
 * number of characters copied, -1 (and "") when there is no such item;
 * 0 for a size below 1. */
int kt_ComboGetItemSized(HWND box, int position, char *buffer, int size);
int kt_ComboGetItemLength(HWND box, int position);
/* The toolkit's 256-byte buffer; with nothing selected at the start it
 * still holds the previous result. */
char *kt_ComboGetSelText(HWND box);
int kt_ComboSetLimit(HWND box, int limit);
/* The focus in the box or in its edit part counts. */
int kt_ComboAdvanceFocus(HWND box, HWND next);
/* Writes the whole entry; 3 (file untouched) when the position holds none. */
int kt_ComboSaveFile(HWND box, int position, const char *path);
/* Position -1 loads line by line in front of the items, in file order also in
 * a sorted kind. Files of 65,536 bytes or more give 4. */
int kt_ComboLoadFile(HWND box, int position, const char *path);
HFONT kt_ComboCreateFont(HWND box, int points, int weight, int style, int unused, const char *face);
int kt_ComboSetFont(HWND box, HFONT font);
int kt_ComboDestroy(HWND box);
int kt_ComboHide(HWND box);
int kt_ComboShow(HWND box);
int kt_ComboMove(HWND box, int x, int y);
int kt_ComboCenter(HWND box);
int kt_ComboGetPos(HWND box);
int kt_ComboResize(HWND box, int width, int height);
int kt_ComboGetSize(HWND box);
int kt_ComboFitParent(HWND box, int x, int y, int widthDiff, int heightDiff);
int kt_ComboDisable(HWND box);
int kt_ComboEnable(HWND box);
int kt_ComboRedraw(HWND box);
HWND kt_ComboSetFocus(HWND box);
/* 0 when the box itself has the focus, 1 when not. */
int kt_ComboHasFocus(HWND box);

/* ---- Table text files (toolkit/data/tablefile.cpp) --------------------- */

/* One line per row: each of the first `columns` cells followed by the
 * separator ("COMMA" ",", "POINT" ".", "TAB", "SPACE", "STAR" "*", "PLUS"
 * "+", "MINUS" "-", "VLINE" "|"; any other keyword writes none), then CR LF.
 * No quoting: a cell holding the separator or a line break does not read
 * back as one cell. Cells are written with at most 999 characters.
 * mode "APPEND" adds to the file, any other replaces it. The file is written
 * beside the target and takes its place only when whole: on 2 (cannot open,
 * create or replace) or 3 (write failed) the file is as it was. A column
 * count below 1 writes nothing and returns 0. */
int kt_ListViewWriteFile(HWND list, const char *mode, const char *path, int columns, const char *separator);
/* The separator keywords as above; any other text splits at its first
 * character. mode "WRITE" replaces the table's rows, any other puts the
 * file's rows in front of them. A cell holds at most 254 characters (the
 * rest up to the next separator is dropped), a line at most 29,999 (the rest
 * is ignored); NUL bytes are dropped. A row ends with its last column, the
 * rest of the line ignored, or with its line (CR LF, LF or a lone CR): the
 * text after the last separator is one more cell and the row's further
 * cells stay empty; an empty line makes no row. The whole file is read
 * before the table changes: on 2 (cannot open) or 3 (read failed) the table
 * is as it was. A column count below 1 reads nothing and returns 0. */
int kt_ListViewReadFile(HWND list, const char *mode, const char *path, int columns, const char *separator);


/* ---- Text file helpers (toolkit/services/textfile.cpp) ------------------ */

/* kt_FileReadHead appends at most this many characters (10 lines of at most
 * 1999): the destination needs that much room beyond its current text, plus
 * the terminator. */
#define KT_FILE_HEAD_MAX (10 * 1999)

int kt_FileWriteText(const char *path, const char *text);
/* Writes the text and then the separator (0 none, 1 a space, 2 a line feed,
 * 11..16 one to six tabs); a file shorter than two characters is rewritten
 * with the text alone. 0, 2 (the file is missing or cannot be written) or 3. */
int kt_FileAppendText(const char *path, const char *text, int separator);
int kt_FileClear(const char *path);
int kt_FileCountLines(const char *path);
int kt_FileLastLineIndex(const char *path);
int kt_FileCountChars(const char *path);
int kt_FileCountCharsAndLines(const char *path);
/* 0, 2 (cannot open) or 3 (read failed: the destination is left as it was). */
int kt_FileReadHead(const char *path, char *destination);
/* "SAVE_IF_EXIST" or "NO_SAVE_IF_EXIST"; 0 copied, 1 not copied (any other
 * keyword copies nothing). */
int kt_FileCopy(HWND ignored, const char *destination, const char *source, const char *keyword);
int kt_FileRemove(const char *path);
int kt_DirCreate(const char *path);
int kt_DirCreateTree(HWND owner, const wchar_t *path);

/* ---- Settings and date/time text (toolkit/services/settings.cpp,
 *      timetext.cpp) ------------------------------------------------------ */

/* The number of characters copied (a longer value is cut to the buffer), or
 * -1 when the key has no value; the buffer then holds ten spaces, cut to
 * its size. */
int kt_IniRead(const char *path, const char *section, const char *key, char *buffer, int size);
int kt_IniWrite(const char *path, const char *section, const char *key, const char *value);

/* The size of the text kt_TimeText returns; a longer separator or prefix is
 * cut to fit. */
#define KT_TIME_TEXT_MAX 256

/* The toolkit's buffer, overwritten by the next call: copy what you keep. An
 * unknown keyword returns the previous text unchanged. */
char *kt_TimeText(const char *keyword, const char *separator);
/* The same text for a given moment instead of the clock. */
char *kt_TimeTextOf(const SYSTEMTIME *moment, const char *keyword, const char *separator);

/* ---- Icon images (toolkit/draw/icons.cpp) ------------------------------- */

/* An image is KT_ICON_PIXELS ints, top row first (index y * 32 + x): 0..15 a
 * palette index, any other value transparent (painting stores 16, a file
 * read 16 + the colour bits under the mask). A palette is KT_ICON_PALETTE
 * ints: 16 entries of blue, green, red. */
#define KT_ICON_PIXELS 1024
#define KT_ICON_PALETTE 48

/* The number of 32 by 32 16-colour images in the file, the n that
 * kt_IconRead accepts (not the header's count of images of every kind): 0
 * for none, an empty or short file included. -1 cannot open, -3 read
 * failed, -4 file too large (over 16 MiB). */
int kt_IconCount(const char *path);
/* n counts from 1. 0 read; 1 cannot open or fewer than n such images; 3 the
 * image is cut short by the end of the file, or reading failed; 4 file too
 * large. On any failure both arrays are left as they were. */
int kt_IconRead(const char *path, int *palette, int *pixels, int n);
/* 0 written; 1 cannot create or replace the file; 3 write failed. Written
 * beside the file and moved over it, so a failure leaves the previous file
 * as it was. */
int kt_IconWrite(const char *path, const int *palette, const int *pixels);
int kt_IconDraw(HWND window, int x, int y, double size, const int *pixels, const int *palette,
                COLORREF transparent, const char *style);
/* Stores the colour's index (16 outside the palette) in the pixel under the
 * mouse and draws the square there, at x, y + the cell's offset. */
int kt_IconPaint(HWND window, int x, int y, int size, int *pixels, COLORREF color,
                 const char *style);
/* The value when the cursor is strictly inside (not on an edge), else 0. */
int kt_IconCursorIn(HWND window, int x, int y, int width, int height, int value);
int kt_IconFill(int *pixels, int value);
int kt_IconDefaultPalette(int *palette);
/* colors needs 16 elements. */
int kt_IconPaletteColors(COLORREF *colors, const int *palette);
int kt_IconColorIndex(COLORREF color);

#ifdef __cplusplus
}
#endif

#endif
