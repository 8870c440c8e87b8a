// Common dialogs driven as a user drives them: a thread timer finds the
// dialog, fills its controls and presses its buttons; the modeless Find
// dialog is clicked directly, and its messages go through the decoder.
#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

#include "gdi_count.h"
#include "harness.h"
#include "modal.h"
#include "printer.h"
#include "temp_folder.h"

namespace {

// Controls of the platform's dialogs, as Wine numbers them.
const int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708, kAddCustomColor = 712;
const int kFontSizeBox = 0x472;
const int kFileNameBox = 0x47c, kFileTypeBox = 0x470;
const int kFindTextEdit = 0x480, kFindUp = 0x420, kFindDown = 0x421, kFindMatchCase = 0x411;

// An item picked from a list as a click does: selected, and the dialog told.
void PickFromList(HWND dialog, int id, const char *text) {
    HWND box = GetDlgItem(dialog, id);
    // CB_SELECTSTRING with a start index of -1 searches the whole list for an item whose text
    // begins with text. A selection made by message sends no CBN_SELCHANGE, so without the
    // WM_COMMAND that follows, the dialog would not react to the new item.
    SendMessageA(box, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)text);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)box);
}

// Each test gets its own owner window and its own temporary folder. The folder is made by the
// member initializer when the fixture is constructed, before SetUp, and TearDown removes it.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("dialogs").c_str(), 40, 40, 500, 300, "CLO");
        ASSERT_NE(owner, nullptr);
        // Runs the owner's pending messages before any test opens a dialog over it.
        PumpMessages();
    }
    void TearDown() override { RemoveTree(folder); }
    std::string Path(const char *name) const { return folder + "\\" + name; }
    HWND owner = nullptr;
    std::string folder = MakeTempFolder("dialogs");
};

TEST_F(CommonDialogTest, ColorReturnsTheTypedColourAndKeepsCustomColours) {
    std::string seen;
    {
        // One driver alive at a time: a driver whose steps ran out closes
        // the next dialog it sees.
        ModalDriver dialog;
        // A Then step runs before the Fill steps, so seen records the edit boxes as the dialog
        // opened them.
        dialog.Then([&](HWND w, const ModalView &) {
                  seen = TextOf(GetDlgItem(w, kRedEdit)) + "," + TextOf(GetDlgItem(w, kGreenEdit)) + "," +
                         TextOf(GetDlgItem(w, kBlueEdit));
              })
            .Fill(kRedEdit, "10")
            .Fill(kGreenEdit, "20")
            .Fill(kBlueEdit, "30")
            .Press(kAddCustomColor)
            .Press(IDOK);
        // kt_CommonDlgColor stays in the modal dialog while the driver plays its steps. It returns
        // the colour typed as 10, 20 and 30.
        EXPECT_EQ(kt_CommonDlgColor(owner), RGB(10, 20, 30));
        EXPECT_FALSE(dialog.stuck);
        EXPECT_EQ(seen, "255,255,255");  // white preselected
        // Pressing kAddCustomColor before OK stored the typed colour in the first custom slot,
        // which kt_CustomColors exposes after the call.
        EXPECT_EQ(kt_CustomColors[0], RGB(10, 20, 30));
    }

    ModalDriver again;
    again.Then([&](HWND w, const ModalView &) { seen = TextOf(GetDlgItem(w, kRedEdit)); }).Press(IDCANCEL);
    // A cancel returns (COLORREF)-1, that is 0xFFFFFFFF. RGB never sets the top byte, so no chosen
    // colour can equal it.
    EXPECT_EQ(kt_CommonDlgColor(owner), (COLORREF)-1);
    EXPECT_EQ(seen, "255");  // white again, not the last choice
    // The custom colours outlive both the call and a cancelled dialog.
    EXPECT_EQ(kt_CustomColors[0], RGB(10, 20, 30));
}

TEST_F(CommonDialogTest, FontPlainModeReturnsANewFontOfTheChoice) {
    // A negative LOGFONT height asks for a character height of 16 units. The dialog starts from
    // this bold font.
    HFONT start = CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    {
        ModalDriver cancel;
        cancel.Press(IDCANCEL);
        // On cancel the caller's handle comes back as it was given.
        EXPECT_EQ(kt_CommonDlgFont(owner, "OFF", "other", start), start);
    }
    // kt_ChosenFont holds the dialog's font description even after a cancel. Here it still shows
    // the start font's weight and height.
    EXPECT_EQ(kt_ChosenFont.lfWeight, FW_BOLD);  // started from the given font
    EXPECT_EQ(kt_ChosenFont.lfHeight, -16);
    ModalDriver dialog;
    dialog.Then([](HWND w, const ModalView &) { PickFromList(w, kFontSizeBox, "20"); }).Press(IDOK);
    HFONT chosen = kt_CommonDlgFont(owner, "ON", "OFF", start);
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, start);
    LOGFONTA described;
    // GetObjectA returns the number of bytes it wrote. A full LOGFONTA shows that chosen is a live
    // font handle.
    ASSERT_EQ(GetObjectA(chosen, sizeof described, &described), (int)sizeof described);
    EXPECT_EQ(described.lfHeight, kt_ChosenFont.lfHeight);
    EXPECT_EQ(described.lfWeight, kt_ChosenFont.lfWeight);
    EXPECT_EQ(described.lfItalic, kt_ChosenFont.lfItalic);
    EXPECT_STREQ(described.lfFaceName, kt_ChosenFont.lfFaceName);
    // Larger sizes give more negative heights. A picked size of 20 must therefore come out below
    // -16.
    EXPECT_LT(kt_ChosenFont.lfHeight, -16);  // the picked size, larger than the start
    // Both fonts are the caller's: neither is released by the other.
    DeleteObject(chosen);
    // The start font is still a font after chosen is deleted.
    EXPECT_EQ(GetObjectType(start), (DWORD)OBJ_FONT);
    DeleteObject(start);
}

TEST_F(CommonDialogTest, FontRichModeSetsTheSelectionsSize) {
    // The RICHEDIT window class comes from RichEd32.DLL, so the DLL must be loaded before
    // CreateWindowExA can find that class.
    ASSERT_NE(LoadLibraryA("RichEd32.DLL"), nullptr);
    HWND editor = CreateWindowExA(0, "RICHEDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10, 300, 100,
                                  owner, NULL, GetModuleHandleA(NULL), NULL);
    ASSERT_NE(editor, nullptr);
    SetWindowTextA(editor, "hello world");
    // Selects characters 0 to 5, which is "hello".
    SendMessageA(editor, EM_SETSEL, 0, 5);
    ModalDriver dialog;
    dialog.Fill(kFontSizeBox, "20").Press(IDOK);
    HFONT font = kt_CommonDlgFont(editor, "ON", "RTF_AND_ON", NULL);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(dialog.stuck);
    // EM_GETCHARFORMAT reads cbSize to know which structure it is filling, so cbSize must be set
    // first.
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    // The height is 20 points × 20 twips per point.
    EXPECT_EQ(format.yHeight, 400);  // 20 points in twips
    // Selects "world", the part the dialog was not applied to.
    SendMessageA(editor, EM_SETSEL, 6, 11);
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    EXPECT_NE(format.yHeight, 400);  // the rest keeps its size
    DeleteObject(font);

    ModalDriver cancel;
    cancel.Press(IDCANCEL);
    // A cancelled rich-mode dialog returns no font and leaves the editor's text as it was.
    EXPECT_EQ(kt_CommonDlgFont(editor, "OFF", "RTF_AND_OFF", NULL), nullptr);
    EXPECT_EQ(TextOf(editor), "hello world");
}

std::vector<std::string> FileTypes(HWND dialog) {
    HWND box = GetDlgItem(dialog, kFileTypeBox);
    std::vector<std::string> types;
    // Reads every entry of the file type box, in the box's order, one per loop pass.
    int count = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessageA(box, CB_GETLBTEXT, i, (LPARAM)text);
        types.push_back(text);
    }
    return types;
}

TEST_F(CommonDialogTest, OpenShowsTheFiltersAndReportsTheChoice) {
    std::string file = Path("a.txt");
    WriteBytes(file, "x");
    std::vector<std::string> types;
    // Each call makes its own driver, so only one driver is alive at a time. choose fills the name
    // box with the full path and presses OK; otherwise the driver presses Cancel. The answer is 0
    // for OK and 1 for Cancel.
    auto open = [&](const char *result, const char *filter, const char *own, bool choose) {
        ModalDriver dialog;
        dialog.Then([&](HWND w, const ModalView &) { types = FileTypes(w); });
        if (choose)
            dialog.Fill(kFileNameBox, file.c_str()).Press(IDOK);
        else
            dialog.Press(IDCANCEL);
        int answer = kt_CommonDlgOpen(owner, "Öppna", result, filter, own);
        EXPECT_FALSE(dialog.stuck);
        return answer;
    };
    // With "FILENAME" the owner's text gets only the file name, a.txt. The "PATH" call below gets
    // the whole path.
    EXPECT_EQ(open("FILENAME", "TXT_FILTER", nullptr, true), 0);
    EXPECT_EQ(types, (std::vector<std::string>{"Text filer (*.txt)", "Alla filer (*.*)"}));
    EXPECT_EQ(TextOf(owner), "a.txt");
    EXPECT_EQ(open("PATH", "ALL_FILTER", nullptr, true), 0);
    const std::vector<std::string> all = {
        "Text filer (*.txt)", "Write-dokument (*.wri)", "RTF-dokument (*.rtf)", "Works filer (*.w*)",
        "Works-dokument (*.wps)", "Works-kalkylblad (*.wks)", "Works-databas (*.wdb)",
        "World 6.0/95-dokument (*.doc)", "World 97-dokument (*.doc)", "Exel-kalkylblad (*.xl*)",
        "dBase-databas (*.dbf)", "Lotus 1-2-3 dokument(*.wk1)", "HTML-dokument (*.htm*)", "Alla filer (*.*)"};
    EXPECT_EQ(types, all);
    EXPECT_EQ(TextOf(owner), file);

    // The caller's filter is copied: a later call with an unknown keyword
    // shows it again after the caller's own text has changed.
    char own[] = "Plåtar (*.plt)\0*.plt\0Alla\0*.*\0";
    // OWN_FILTER shows the display names from the caller's double-NUL-ended list.
    EXPECT_EQ(open(nullptr, "OWN_FILTER", own, false), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"Plåtar (*.plt)", "Alla"}));
    // The string literal ends in two NUL bytes: the written \0 and the implicit terminator.
    // Writing X over all but those two keeps own a terminated list of X's.
    memset(own, 'X', sizeof own - 2);
    // An unknown keyword with no caller text still shows the two Plåtar entries, so the earlier
    // call must have kept a copy.
    EXPECT_EQ(open(nullptr, "NO_SUCH_FILTER", nullptr, false), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"Plåtar (*.plt)", "Alla"}));
    EXPECT_EQ(TextOf(owner), file);  // untouched without a result keyword
    // A cancel leaves the owner's text as it was, also with a result keyword.
    SetWindowTextA(owner, "other");
    EXPECT_EQ(open("PATH", "C_DEV_FILTER", nullptr, false), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"Programkod (*.c,*.cpp,*.h)", "Resursfiler (*.rc,*.res,*.rh)",
                                               "Alla filer (*.*)"}));
    EXPECT_EQ(TextOf(owner), "other");
}

// A window that names the open file in its title keeps its title when the
// user cancels, before any choice and after one.
TEST_F(CommonDialogTest, CancelledOpenKeepsTheOwnersTitle) {
    const std::string title = TextOf(owner);
    // Runs both result keywords. Each pass uses a fresh driver that only presses Cancel.
    for (const char *result : {"FILENAME", "PATH"}) {
        ModalDriver dialog;
        dialog.Press(IDCANCEL);
        EXPECT_EQ(kt_CommonDlgOpen(owner, "Öppna", result, "TXT_FILTER", nullptr), 1);
        EXPECT_FALSE(dialog.stuck);
        EXPECT_EQ(TextOf(owner), title) << result;
    }
}

TEST_F(CommonDialogTest, SaveOverAnExistingFileAsksFirst) {
    std::string file = Path("exists.txt");
    WriteBytes(file, "old");
    ModalDriver dialog;
    std::vector<HWND> windows;
    // The first OK raises the overwrite question. The Then after it records that window before
    // IDYES answers it.
    dialog.Fill(kFileNameBox, file.c_str())
        .Press(IDOK)
        .Then([&](HWND w, const ModalView &) { windows.push_back(w); })
        .Press(IDYES);
    dialog.Then([&](HWND w, const ModalView &) { windows.push_back(w); });
    EXPECT_EQ(kt_CommonDlgSave(owner, "Spara", "PATH", "TXT_FILTER", nullptr), 0);
    EXPECT_EQ(TextOf(owner), file);
    // The test expects the save dialog at views[0] and the question at views[2].
    ASSERT_GE(dialog.views.size(), 3u);
    // The question is a second window with the dialog's caption.
    EXPECT_EQ(dialog.views[2].caption, dialog.views[0].caption);
    EXPECT_NE(std::find(dialog.views[2].Buttons().begin(), dialog.views[2].Buttons().end(), IDYES),
              dialog.views[2].Buttons().end());
    // The file still holds "old" after the dialog closes.
    EXPECT_EQ(ReadBytes(file), "old");  // the dialog only chooses the name

    SetWindowTextA(owner, "kept");
    ModalDriver cancel;
    cancel.Press(IDCANCEL);
    EXPECT_EQ(kt_CommonDlgSave(owner, "Spara", "PATH", "TXT_FILTER", nullptr), 1);
    EXPECT_EQ(TextOf(owner), "kept");
}

TEST_F(CommonDialogTest, PrintLeavesAPrinterContextAndReleasesThePrevious) {
    ASSERT_TRUE(InstallTestPrinter());
    // The print dialog is given the child edit field. The check on hwndOwner below shows the
    // child's parent window ends up as the owner.
    HWND child = kt_EditCreate(owner, 10, 10, 100, 22, "L", 10);
    // One driver at a time: a driver whose steps ran out closes what it sees.
    auto print = [&](int button) {
        ModalDriver dialog;
        dialog.Press(button);
        int answer = kt_CommonDlgPrint(child);
        EXPECT_FALSE(dialog.stuck);
        return answer;
    };
    ASSERT_EQ(print(IDOK), 1) << "error " << CommDlgExtendedError();
    // Keeps the first context handle so the test can tell later whether it was released.
    HDC printer = kt_PrintSetup.hDC;
    EXPECT_EQ(GetObjectType(printer), (DWORD)OBJ_DC);
    EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(kt_PrintSetup.hwndOwner, owner);
    int before = CountGdiObjects();
    ASSERT_EQ(print(IDOK), 1);
    // GetObjectType returns 0 for a handle that no longer exists.
    EXPECT_EQ(GetObjectType(printer), 0u);  // the earlier context went
    // The second OK freed one context and made one, so the GDI count is unchanged.
    EXPECT_EQ(CountGdiObjects(), before);
    EXPECT_EQ(print(IDCANCEL), 0);
    EXPECT_EQ(kt_PrintSetup.hDC, nullptr);
    // A cancel frees the held context and makes none, so the count drops by one.
    EXPECT_EQ(CountGdiObjects(), before - 1);
}

// The Find dialog's messages reach the owner, which hands them to the decoder.
HWND gFindOwner, gFindDialog, gFindEdit;
std::vector<int> gFindAnswers;
// The two commands the decoder is told to post for a search upward and a search downward.
const int kUpCommand = 501, kDownCommand = 502;

LRESULT CALLBACK FindOwner(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Logs only commands with an lParam of 0. Those are the ones the decoder posts, not
    // notifications from child controls.
    if (w == gFindOwner && m == WM_COMMAND && lp == 0) LogMessage("command", w, m, wp, lp);
    // Registered window messages take values from 0xC000 upward. The Find dialog's message is
    // registered, so it lands here, and the decoder's answer is recorded.
    if (w == gFindOwner && m >= 0xC000)
        gFindAnswers.push_back(kt_CommonDlgOnFind(w, gFindDialog, gFindEdit, lp, m, kUpCommand, kDownCommand));
    return DefWindowProcA(w, m, wp, lp);
}

TEST_F(CommonDialogTest, FindOpensWithTheSelectionAndTheDecoderTellsTheRequestsApart) {
    gFindAnswers.clear();
    g_testWindowProc = FindOwner;
    gFindOwner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("find").c_str(), 40, 40, 400, 200, "CLO");
    gFindEdit = kt_EditCreate(gFindOwner, 10, 10, 200, 22, "L", 2000);
    // The text is 1500 dots, "abc" at offsets 1500 to 1502, then 400 dots: 1903 characters, within
    // the field's limit of 2000.
    std::string text = std::string(1500, '.') + "abc" + std::string(400, '.');
    kt_EditSetText(gFindEdit, text.c_str());
    SendMessageA(gFindEdit, EM_SETSEL, 0, 300);
    EXPECT_EQ(kt_CommonDlgFind(gFindOwner, gFindEdit), nullptr);  // over 256 characters
    SendMessageA(gFindEdit, EM_SETSEL, 1500, 1503);  // past the search text's 1024 bytes
    gFindDialog = kt_CommonDlgFind(gFindOwner, gFindEdit);
    ASSERT_NE(gFindDialog, nullptr);
    PumpMessages();
    EXPECT_EQ(TextOf(GetDlgItem(gFindDialog, kFindTextEdit)), "abc");
    // Opening the dialog alone does not set kt_FindRecord. It is first set when a find message has
    // been decoded.
    EXPECT_EQ(kt_FindRecord, nullptr);

    struct Step {
        int button;  // pressed before Find Next
        int command;
    } steps[] = {{kFindDown, kDownCommand}, {kFindUp, kUpCommand}, {kFindMatchCase, kUpCommand}};
    for (const Step &step : steps) {
        g_messageLog.clear();
        PressButton(gFindDialog, step.button);
        PressButton(gFindDialog, IDOK);
        // The command is posted, not sent, so the test pumps until the log shows it.
        ASSERT_TRUE(PumpUntil([] { return !g_messageLog.empty(); })) << step.button;
        EXPECT_EQ(g_messageLog, (std::vector<LoggedMessage>{{"command", WM_COMMAND, (WPARAM)step.command, 0, Posted}}));
        ASSERT_NE(kt_FindRecord, nullptr);
        EXPECT_STREQ(kt_FindRecord->lpstrFindWhat, "abc");
        EXPECT_TRUE(kt_FindRecord->Flags & FR_FINDNEXT);
    }
    EXPECT_TRUE(kt_FindRecord->Flags & FR_MATCHCASE);
    // The decoder answered 1 to each of the three Find Next messages.
    EXPECT_EQ(gFindAnswers, (std::vector<int>{1, 1, 1}));
    // Other messages and a missing dialog are not the decoder's.
    EXPECT_EQ(kt_CommonDlgOnFind(gFindOwner, gFindDialog, gFindEdit, (LPARAM)kt_FindRecord, WM_USER, 1, 2), 0);
    EXPECT_EQ(kt_CommonDlgOnFind(gFindOwner, NULL, gFindEdit, (LPARAM)kt_FindRecord,
                                 RegisterWindowMessageA(FINDMSGSTRINGA), 1, 2), 0);

    g_messageLog.clear();
    gFindAnswers.clear();
    // Cancel sends the find message with FR_DIALOGTERM set. The decoder answers 0 and posts no
    // command, which leaves the log empty.
    PressButton(gFindDialog, IDCANCEL);
    ASSERT_TRUE(PumpUntil([] { return !gFindAnswers.empty(); }));
    EXPECT_EQ(gFindAnswers, std::vector<int>{0});
    EXPECT_TRUE(kt_FindRecord->Flags & FR_DIALOGTERM);
    PumpMessages();
    EXPECT_TRUE(g_messageLog.empty());
}

TEST_F(CommonDialogTest, OverLongFindTextClosesTheDialog) {
    gFindAnswers.clear();
    g_testWindowProc = FindOwner;
    gFindOwner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("find").c_str(), 40, 40, 400, 200, "CLO");
    // The field is limited to 20 characters, far below the 300 typed into the dialog.
    gFindEdit = kt_EditCreate(gFindOwner, 10, 10, 200, 22, "L", 20);
    gFindDialog = kt_CommonDlgFind(gFindOwner, gFindEdit);
    ASSERT_NE(gFindDialog, nullptr);
    std::string longText(300, 'w');
    SetWindowTextA(GetDlgItem(gFindDialog, kFindTextEdit), longText.c_str());
    PressButton(gFindDialog, IDOK);
    ASSERT_TRUE(PumpUntil([] { return !gFindAnswers.empty(); }));
    // For text too long to search, the decoder answers 2 and closes the dialog without posting a
    // command.
    EXPECT_EQ(gFindAnswers[0], 2);
    EXPECT_FALSE(IsWindow(gFindDialog));
    EXPECT_TRUE(g_messageLog.empty());
}

}  // namespace
