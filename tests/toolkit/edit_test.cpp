// Edit fields: key forwarding through the real message loop, focus advance,
// text limits, restyling and the file operations.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "harness.h"
#include "temp_folder.h"

namespace {

// Only the fixture's own parent logs, so commands reaching other toolkit windows stay out of the
// log.
HWND gParentForLog = nullptr;

LRESULT CALLBACK LoggingParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Forwarded key commands carry lParam 0, while control notifications carry the control's
    // handle, so only forwarded commands are logged.
    if (w == gParentForLog && m == WM_COMMAND && lp == 0) {
        LogMessage("parent", w, m, wp, lp);
        // The second entry records kt_AdvancePending as it stood when the command arrived, written
        // into the "who" field.
        LogMessage(kt_AdvancePending ? "pending=1" : "pending=0", w, m, wp, lp);
    }
    return DefWindowProcA(w, m, wp, lp);
}

WNDPROC gFieldProc = nullptr;
// Set up by Spy: it logs only key messages and passes every message on to the edit's previous
// procedure held in gFieldProc.
LRESULT CALLBACK LoggingField(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_KEYUP) LogMessage("field", w, m, wp, lp);
    return CallWindowProcA(gFieldProc, w, m, wp, lp);
}

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = LoggingParent;
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("edit").c_str(), 50, 50, 400, 200, "CLO");
        gParentForLog = parent;
        PumpMessages();
    }
    void TearDown() override { RemoveTree(folder); }
    // Each new field sits 30 pixels below the one before, counted per fixture; the defaults are
    // left alignment and a limit of 20.
    HWND Field(const char *align = "L", int limit = 20) {
        HWND f = kt_EditCreate(parent, 10, 10 + 30 * count++, 120, 22, align, limit);
        PumpMessages();
        return f;
    }
    // One global holds the previous procedure, so only one field at a time can be spied on, and
    // Spy must run before keys are pressed.
    void Spy(HWND field) { gFieldProc = (WNDPROC)SetWindowLongPtrA(field, GWLP_WNDPROC, (LONG_PTR)LoggingField); }
    int Caret(HWND field) {
        DWORD start = 0, end = 0;
        SendMessageA(field, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        // The end of the selection; with nothing selected this is the caret position.
        return (int)end;
    }
    std::string Path(const char *name) const { return folder + "\\" + name; }
    HWND parent = nullptr;
    int count = 0;
    // A new folder for each test, removed in TearDown.
    std::string folder = MakeTempFolder("edit");
};

TEST_F(EditTest, EnterCharacterReachesFieldBeforeTheForwardedCommand) {
    HWND field = Field("R", 6);
    Spy(field);
    SetFocus(field);
    PressKey(field, VK_RETURN);
    // down is a repeat count of 1 with the scan code in bits 16 to 23; up also sets bits 30 and
    // 31, the key's previous state and its transition.
    const LPARAM down = 1 | (LPARAM)MapVirtualKeyA(VK_RETURN, 0) << 16, up = down | (LPARAM)(3u << 30);
    // The forwarded command is posted behind the character, not sent ahead of it.
    const std::vector<LoggedMessage> expected = {
        {"field", WM_KEYDOWN, VK_RETURN, down, Posted},
        {"field", WM_CHAR, '\r', down, Posted},
        {"parent", WM_COMMAND, VK_RETURN, 0, Posted},
        {"pending=1", WM_COMMAND, VK_RETURN, 0, Posted},
        {"field", WM_KEYUP, VK_RETURN, up, Posted},
    };
    EXPECT_EQ(g_messageLog, expected);
    // Enter inserts nothing in this field.
    EXPECT_EQ(TextOf(field), "");
}

TEST_F(EditTest, EveryKeyDownIsForwardedAsItsKeyCode) {
    HWND field = Field();
    SetFocus(field);
    TypeText(field, "a");
    PressKey(field, VK_TAB);
    PressKey(field, VK_DELETE);
    PressKey(field, VK_HOME);  // passed on to the control, not forwarded
    std::vector<WPARAM> commands;
    for (const LoggedMessage &m : g_messageLog)
        if (m.who == "parent") commands.push_back(m.wParam);
    // The letter is forwarded as its virtual key code, uppercase 'A', not as the character typed.
    EXPECT_EQ(commands, (std::vector<WPARAM>{'A', VK_TAB, VK_DELETE}));
    EXPECT_EQ(TextOf(field), "a");
    // Any forwarded key raises the pending flag, not only Enter.
    EXPECT_EQ(kt_AdvancePending, 1);
}

TEST_F(EditTest, DeleteDoesNothingWhileBackspaceAndCaretKeysWork) {
    HWND field = Field("L", 20);
    SetFocus(field);
    TypeText(field, "abcd");
    PressKey(field, VK_HOME);
    EXPECT_EQ(Caret(field), 0);
    PressKey(field, VK_RIGHT);
    PressKey(field, VK_DELETE);
    EXPECT_EQ(TextOf(field), "abcd");
    // After HOME and RIGHT the caret is at 1, and Delete changed nothing, so backspace removes 'a'
    // and leaves "bcd".
    TypeText(field, "\b");
    EXPECT_EQ(TextOf(field), "bcd");
    PressKey(field, VK_END);
    EXPECT_EQ(Caret(field), 3);
    PressKey(field, VK_LEFT);
    TypeText(field, "\b");
    // END puts the caret at 3 and LEFT moves it to 2, so backspace removes 'c'.
    EXPECT_EQ(TextOf(field), "bd");
}

TEST_F(EditTest, PasswordFieldSwallowsCaretKeysToo) {
    HWND field = kt_EditCreatePassword(parent, 10, 10, 120, 22, 20);
    SetFocus(field);
    TypeText(field, "abcd");
    PressKey(field, VK_HOME);
    PressKey(field, VK_LEFT);
    // HOME and LEFT do not move the caret here, so it stays at 4, after the fourth character.
    EXPECT_EQ(Caret(field), 4);
    TypeText(field, "\b");
    // Backspace is forwarded to the parent and still deletes one character.
    EXPECT_EQ(kt_EditGetLength(field), 3);
    std::vector<WPARAM> commands;
    for (const LoggedMessage &m : g_messageLog)
        if (m.who == "parent") commands.push_back(m.wParam);
    EXPECT_EQ(commands, (std::vector<WPARAM>{'A', 'B', 'C', 'D', VK_HOME, VK_LEFT, VK_BACK}));
}

TEST_F(EditTest, LimitGovernsTypingAndReading) {
    HWND field = Field("R", 6);
    EXPECT_TRUE(GetWindowLongPtrA(field, GWL_STYLE) & ES_RIGHT);
    SetFocus(field);
    TypeText(field, "12345678");
    // Typing stops at the limit of 6 characters.
    EXPECT_EQ(TextOf(field), "123456");
    kt_EditSetText(field, "87654321");
    char buffer[8] = "";  // limit + 2
    // kt_EditSetText stores all eight characters, and GetText copies seven, one past the limit,
    // plus a terminator into the eight-byte buffer.
    EXPECT_EQ(kt_EditGetText(field, buffer), 7);
    EXPECT_STREQ(buffer, "8765432");
    // kt_EditSetLimit returns the previous limit.
    EXPECT_EQ(kt_EditSetLimit(field, 10), 6);
    EXPECT_EQ(kt_EditGetLimit(field), 10);
}

TEST_F(EditTest, AdvanceMovesOneStepAlongAChain) {
    HWND a = Field(), b = Field(), c = Field();
    SetFocus(a);
    PressKey(a, VK_RETURN);
    ASSERT_EQ(kt_AdvancePending, 1);
    kt_EditAdvanceFocus(a, b);
    // The first advance clears the pending flag, so the second does nothing even though b now has
    // focus.
    kt_EditAdvanceFocus(b, c);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(kt_AdvancePending, 0);
}

TEST_F(EditTest, PendingStaysRaisedUntilAnAdvanceTakesPlace) {
    HWND a = Field(), b = Field(), c = Field();
    SetFocus(c);
    PressKey(c, VK_TAB);
    // Advancing from a field that lacks focus does nothing and leaves the flag raised.
    kt_EditAdvanceFocus(a, b);
    EXPECT_EQ(kt_AdvancePending, 1);
    EXPECT_EQ(GetFocus(), c);
    kt_EditAdvanceFocus(c, a);
    EXPECT_EQ(kt_AdvancePending, 0);
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(EditTest, ModifyKeepsTheWholeTextAndForwardingStays) {
    HWND field = Field("L", 4);
    kt_EditSetText(field, "abcdefgh");
    HWND successor = kt_EditModify(field, 10, 10, 100, 24, "EDGE", "C", 4);
    // The original field is destroyed; only the returned successor remains.
    EXPECT_FALSE(IsWindow(field));
    // All eight characters survive, even though the new limit is 4.
    EXPECT_EQ(TextOf(successor), "abcdefgh");
    LONG_PTR style = GetWindowLongPtrA(successor, GWL_STYLE);
    EXPECT_TRUE(style & ES_CENTER);
    EXPECT_TRUE(style & WS_DLGFRAME);
    EXPECT_TRUE(GetWindowLongPtrA(successor, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    SetFocus(successor);
    PressKey(successor, VK_RETURN);
    EXPECT_EQ(kt_AdvancePending, 1);
}

TEST_F(EditTest, EditableKeywords) {
    HWND field = Field();
    EXPECT_NE(kt_EditSetEditable(field, "OFF"), 0);
    EXPECT_TRUE(GetWindowLongPtrA(field, GWL_STYLE) & ES_READONLY);
    // Editable keywords are case-sensitive: lowercase returns 0 and changes nothing.
    EXPECT_EQ(kt_EditSetEditable(field, "off"), 0);
    EXPECT_TRUE(GetWindowLongPtrA(field, GWL_STYLE) & ES_READONLY);
    EXPECT_NE(kt_EditSetEditable(field, "ON"), 0);
    EXPECT_FALSE(GetWindowLongPtrA(field, GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, SelectedTextAndLeftMargin) {
    HWND field = Field();
    kt_EditSetText(field, "plate weight");
    SendMessageA(field, EM_SETSEL, 6, 12);
    EXPECT_STREQ(kt_EditGetSelText(field), "weight");
    SendMessageA(field, EM_SETSEL, 0, 0);
    // An empty selection gives null rather than an empty string.
    EXPECT_EQ(kt_EditGetSelText(field), nullptr);
    kt_EditSetLeftMargin(field, 7);
    // kt_EditSetLeftMargin returns the margin that was in force before.
    EXPECT_EQ(kt_EditSetLeftMargin(field, 2), 7);
}

TEST_F(EditTest, LoadingAMissingFileCreatesItEmpty) {
    HWND field = Field();
    kt_EditSetText(field, "old");
    std::string path = Path("missing");
    EXPECT_EQ(kt_EditLoadFile(field, path.c_str()), 0);
    EXPECT_EQ(TextOf(field), "");
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(EditTest, LoadingTooLargeAFileLeavesTheFieldAsItWas) {
    HWND field = Field();
    kt_EditSetText(field, "kept");
    std::string path = Path("large");
    WriteBytes(path, std::string(65536, 'x'));
    // A file of 65536 bytes is refused with 4 and leaves the text untouched; one byte fewer loads
    // once the limit allows it.
    EXPECT_EQ(kt_EditLoadFile(field, path.c_str()), 4);
    EXPECT_EQ(TextOf(field), "kept");
    WriteBytes(path, std::string(65535, 'y'));
    kt_EditSetLimit(field, 70000);
    EXPECT_EQ(kt_EditLoadFile(field, path.c_str()), 0);
    EXPECT_EQ(kt_EditGetLength(field), 65535);
}

TEST_F(EditTest, LoadingReadsChunksWholeAndObeysTheLimit) {
    HWND field = Field("L", 5000);
    std::string path = Path("chunks");
    // Sizes just under, at and over 1000, plus 2500, which spans several reads, check that no byte
    // is lost or repeated at a read boundary.
    for (size_t size : {998u, 999u, 1000u, 2500u}) {
        std::string content;
        for (size_t i = 0; i < size; ++i) content += (char)('a' + i % 26);
        WriteBytes(path, content);
        EXPECT_EQ(kt_EditLoadFile(field, path.c_str()), 0) << size;
        char *text = new char[size + 10];
        GetWindowTextA(field, text, (int)size + 10);
        EXPECT_EQ(std::string(text), content) << size;
        delete[] text;
        // After loading, the field's modified flag is cleared.
        EXPECT_FALSE(SendMessageA(field, EM_GETMODIFY, 0, 0));
    }
    kt_EditSetLimit(field, 100);
    EXPECT_EQ(kt_EditLoadFile(field, path.c_str()), 0);
    // Loading a file longer than the limit cuts it to the limit rather than failing.
    EXPECT_EQ(kt_EditGetLength(field), 100);
}

TEST_F(EditTest, SavingWritesExactlyTheText) {
    HWND field = Field();
    std::string path = Path("save");
    WriteBytes(path, std::string(50, 'z'));
    EXPECT_EQ(kt_EditSaveFile(field, path.c_str()), 0);
    // Saving an empty field truncates the existing 50-byte file to nothing.
    EXPECT_EQ(ReadBytes(path), "");
    kt_EditSetText(field, "Längd 12");
    EXPECT_EQ(kt_EditSaveFile(field, path.c_str()), 0);
    // The non-ASCII letter is written as the single byte the expected string shows.
    EXPECT_EQ(ReadBytes(path), "L\xE4ngd 12");
}

TEST_F(EditTest, FileOperationsReportPathsThatCannotBeUsed) {
    HWND field = Field();
    kt_EditSetText(field, "kept");
    // A folder given as the file path and a path through a missing folder both give 2.
    EXPECT_EQ(kt_EditSaveFile(field, folder.c_str()), 2);
    EXPECT_EQ(kt_EditLoadFile(field, "C:\\no\\such\\folder\\f.txt"), 2);
    EXPECT_EQ(TextOf(field), "kept");
}

}  // namespace

namespace {

struct LimitRow {
    int limit;      // given to kt_EditCreate
    int readable;   // characters kt_EditGetText copies of "abcdefghij"
};

// Built from TestWithParam alone: each row makes and destroys its own parent.
class EditLimits : public ::testing::TestWithParam<LimitRow> {};

// No limit value crashes an operation. A field whose limit is above 65534
// (0 and negative limits give the platform's maximum) is read whole, and
// kt_EditGetText then writes no more than the text and its terminator.
TEST_P(EditLimits, EveryOperationCopesWithTheLimit) {
    const LimitRow &row = GetParam();
    HWND parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("limits").c_str(), 0, 0, 300, 100, "CLO");
    // The plain field and the password field must behave alike for every limit.
    for (HWND field : {kt_EditCreate(parent, 5, 5, 200, 20, "L", row.limit),
                       kt_EditCreatePassword(parent, 5, 30, 200, 20, row.limit)}) {
        ASSERT_NE(field, nullptr);
        kt_EditSetText(field, "abcdefghij");
        char buffer[64];
        memset(buffer, '#', sizeof buffer);
        // Limits of 0 and below, or above 65534, read all ten characters; a limit of 6 reads 7 and
        // a limit of 1 reads 2, one past the limit.
        EXPECT_EQ(kt_EditGetText(field, buffer), row.readable);
        EXPECT_EQ(std::string(buffer), std::string("abcdefghij", row.readable));
        // Starts one byte past the terminator: nothing beyond the text and its terminator may be
        // written.
        for (size_t i = (size_t)row.readable + 1; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "written past the text at " << i;
        // Setting the limit the field already has returns a value equal to what kt_EditGetLimit
        // reports.
        EXPECT_EQ(kt_EditSetLimit(field, row.limit), kt_EditGetLimit(field));
        SendMessageA(field, EM_SETSEL, 2, 5);
        EXPECT_STREQ(kt_EditGetSelText(field), "cde");
        char sized[5];
        // A five-byte buffer takes four characters and a terminator, whatever the limit.
        EXPECT_EQ(kt_EditGetTextSized(field, sized, sizeof sized), 4);
        EXPECT_STREQ(sized, "abcd");
    }
    DestroyWindow(parent);
}

INSTANTIATE_TEST_SUITE_P(Table, EditLimits,
                         ::testing::Values(LimitRow{0, 10}, LimitRow{-1, 10}, LimitRow{INT_MAX, 10},
                                           LimitRow{100000, 10}, LimitRow{65534, 10},
                                           LimitRow{6, 7}, LimitRow{1, 2}),
                         [](const ::testing::TestParamInfo<LimitRow> &info) {
                             // The names use the row index, since limits such as −1 cannot form a
                             // valid test name.
                             return "row" + std::to_string(info.index);
                         });

}  // namespace
