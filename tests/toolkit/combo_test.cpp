// Combo boxes: the six kinds, positions (0 the box's text, n item n), keys
// forwarded from the box and from its edit part, and the item files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "temp_folder.h"

namespace {

// The parent of the running test. ComboParent logs only this window's messages, so other windows
// that share g_testWindowProc add nothing to the log.
HWND gComboParent = nullptr;

// Control notifications carry the control's handle in lParam, so lParam 0 picks out the keys the
// box forwards, with the virtual key in wParam. Each is tagged with kt_AdvancePending as it stands
// when the parent handles the message.
LRESULT CALLBACK ComboParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (w == gComboParent && m == WM_COMMAND && lp == 0)
        LogMessage(kt_AdvancePending ? "command pending=1" : "command pending=0", w, m, wp, lp);
    if (w == gComboParent && m == WM_VSCROLL) LogMessage("scroll", w, m, wp, lp);
    return DefWindowProcA(w, m, wp, lp);
}

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = ComboParent;
        gComboParent = parent =
            kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("combo").c_str(), 60, 60, 400, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        // Lets the new window's startup messages be handled before any test step.
        PumpMessages();
    }
    // The folder was made by the member initializer, before SetUp, so it is removed even when
    // SetUp fails.
    void TearDown() override { RemoveTree(folder); }
    HWND Box(const char *kind) {
        HWND b = kt_ComboCreate(parent, 10, 10, 150, 120, kind);
        // Lets messages from the box's creation be handled before keys are pressed or the log is
        // checked.
        PumpMessages();
        return b;
    }
    // Walks positions from 1 until kt_ComboGetItemLength answers -1, past the last item. Each
    // string gets length + 1 characters for the terminator and is then cut to the count read. For
    // example, "apple" has length 5, gets 6 characters and is resized to 5.
    std::vector<std::string> Items(HWND box) {
        std::vector<std::string> items;
        for (int i = 1; kt_ComboGetItemLength(box, i) >= 0; ++i) {
            std::string item(kt_ComboGetItemLength(box, i) + 1, '\0');
            item.resize(kt_ComboGetItem(box, i, &item[0]));
            items.push_back(item);
        }
        return items;
    }
    std::string Path(const char *name) const { return folder + "\\" + name; }
    HWND parent = nullptr;
    std::string folder = MakeTempFolder("combo");
};

// 0x100 is CBS_SORT, so 0x103 is CBS_DROPDOWNLIST, 0x102 CBS_DROPDOWN and 0x101 CBS_SIMPLE, each
// sorted. Keywords are case-sensitive: "readdrop" and null add no kind bits.
TEST_F(ComboTest, KindsStylesAndIdentifier) {
    struct Row {
        const char *kind;
        DWORD style;
    } rows[] = {
        {"READDROP", CBS_DROPDOWNLIST},     {"WRITEDROP", CBS_DROPDOWN},
        {"READDROPSORT", 0x103},            {"WRITEDROPSORT", 0x102},
        {"SIMPLE", CBS_SIMPLE},             {"SIMPLESORT", 0x101},
        {"readdrop", 0},                    {nullptr, 0},
    };
    for (const Row &row : rows) {
        HWND box = Box(row.kind);
        ASSERT_NE(box, nullptr);
        DWORD style = (DWORD)GetWindowLongA(box, GWL_STYLE);
        // The platform strips WS_VSCROLL from the box's own style.
        EXPECT_EQ(style & ~(WS_CLIPSIBLINGS | CBS_HASSTRINGS),
                  WS_CHILD | WS_VISIBLE | CBS_AUTOHSCROLL | row.style)
            << (row.kind ? row.kind : "null");
        EXPECT_EQ(GetDlgCtrlID(box), 0);
        EXPECT_EQ(GetWindowLongA(box, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0);
        // The box is subclassed with kt_ComboProc, which is where the key forwarding in the tests
        // below comes from.
        EXPECT_EQ(GetWindowLongPtrA(box, GWLP_WNDPROC), (LONG_PTR)kt_ComboProc);
        EXPECT_EQ(TextOf(box), "");
        DestroyWindow(box);
    }
}

TEST_F(ComboTest, PositionZeroIsTheBoxTextAndNIsItemN) {
    HWND box = Box("WRITEDROPSORT");
    for (const char *fruit : {"pear", "apple", "fig"}) kt_ComboAdd(box, fruit);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"apple", "fig", "pear"}));
    char buffer[300];
    EXPECT_EQ(kt_ComboGetItem(box, 1, buffer), 5);
    EXPECT_STREQ(buffer, "apple");
    // CB_INSERTSTRING does not sort, so item 1 stays first.
    kt_ComboInsert(box, 1, "zulu");  // first, though the kind is sorted
    kt_ComboInsert(box, 0, "own text");
    kt_ComboInsert(box, 9, "past the end");  // refused by the control
    EXPECT_EQ(Items(box), (std::vector<std::string>{"zulu", "apple", "fig", "pear"}));
    EXPECT_EQ(kt_ComboGetItem(box, 0, buffer), 8);
    EXPECT_STREQ(buffer, "own text");
    EXPECT_EQ(kt_ComboGetItemLength(box, 0), 8);
    // Item 4 is "pear". Position 5 is past the four items and -3 is below 0; both answer -1.
    EXPECT_EQ(kt_ComboGetItemLength(box, 4), 4);
    EXPECT_EQ(kt_ComboGetItemLength(box, 5), -1);
    EXPECT_EQ(kt_ComboGetItem(box, 5, buffer), -1);
    EXPECT_EQ(kt_ComboGetItemLength(box, -3), -1);
    std::string longText(400, 'k');
    // 400 characters are cut to 254 in both the length and the read.
    kt_ComboInsert(box, 0, longText.c_str());
    EXPECT_EQ(kt_ComboGetItemLength(box, 0), 254);
    EXPECT_EQ(kt_ComboGetItem(box, 0, buffer), 254);
}

TEST_F(ComboTest, SelectByPrefixIgnoringCase) {
    HWND box = Box("READDROP");
    kt_ComboAdd(box, "abc");
    EXPECT_EQ(kt_ComboSelect(box, "AB"), 0);
    EXPECT_EQ(TextOf(box), "abc");
    kt_ComboAdd(box, "abd");
    kt_ComboSelect(box, "ab");  // the search starts after item 1
    EXPECT_EQ(TextOf(box), "abd");
    // CB_GETCURSEL is 0-based, so 1 means the second item, "abd".
    EXPECT_EQ(SendMessageA(box, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboTest, DropDownListForwardsKeysAndTakesEnterAsAnAdvance) {
    HWND box = Box("READDROP");
    HWND next = kt_EditCreate(parent, 10, 200, 100, 22, "L", 10);
    for (const char *item : {"one", "two", "three"}) kt_ComboAdd(box, item);
    SendMessageA(box, CB_SETCURSEL, 0, 0);
    SetFocus(box);
    PressKey(box, VK_LEFT);
    // The Down key moves the selection to the second item and is not logged.
    PressKey(box, VK_DOWN);  // the list's own key: passed on
    PressKey(box, VK_TAB);
    PressKey(box, VK_RETURN);
    // Left and Tab are posted with no advance pending. Enter sets kt_AdvancePending before it is
    // posted, so the parent sees pending=1.
    const std::vector<LoggedMessage> expected = {
        {"command pending=0", WM_COMMAND, VK_LEFT, 0, Posted},
        {"command pending=0", WM_COMMAND, VK_TAB, 0, Posted},
        {"command pending=1", WM_COMMAND, VK_RETURN, 0, Posted},
    };
    EXPECT_EQ(g_messageLog, expected);
    EXPECT_EQ(SendMessageA(box, CB_GETCURSEL, 0, 0), 1);
    // Moves the focus to next and clears the pending flag.
    kt_ComboAdvanceFocus(box, next);
    EXPECT_EQ(GetFocus(), next);
    EXPECT_EQ(kt_AdvancePending, 0);
}

TEST_F(ComboTest, EnterInTheEditPartIsAnAdvanceArrowsAreNot) {
    for (const char *kind : {"WRITEDROP", "WRITEDROPSORT", "SIMPLE"}) {
        // The log and the flag are reset for each kind, because the previous kind's messages and
        // flag would otherwise carry over.
        g_messageLog.clear();
        kt_AdvancePending = 0;
        HWND box = Box(kind);
        HWND next = kt_EditCreate(parent, 10, 200, 100, 22, "L", 10);
        kt_ComboAdd(box, "a1");
        kt_ComboAdd(box, "a2");
        SetFocus(box);
        HWND edit = GetFocus();
        ASSERT_TRUE(IsChild(box, edit)) << kind;
        PressKey(edit, VK_RETURN);
        // In the edit part, Enter is sent rather than posted, so it is logged before PressKey
        // returns.
        const std::vector<LoggedMessage> expected = {{"command pending=1", WM_COMMAND, VK_RETURN, 0, Sent}};
        EXPECT_EQ(g_messageLog, expected) << kind;
        // The focus is in the edit part, not the box: that counts.
        kt_ComboAdvanceFocus(box, next);
        EXPECT_EQ(GetFocus(), next) << kind;
        EXPECT_EQ(kt_AdvancePending, 0) << kind;
        DestroyWindow(box);
        DestroyWindow(next);
    }
}

TEST_F(ComboTest, ArrowsInTheEditPartSendNoPhantomEnter) {
    HWND box = Box("WRITEDROP");
    kt_ComboAdd(box, "a1");
    kt_ComboAdd(box, "a2");
    SetFocus(box);
    HWND edit = GetFocus();
    // F4 twice opens and then closes the list. None of these keys may reach the parent or set the
    // advance flag.
    for (UINT key : {VK_DOWN, VK_UP, VK_F4, VK_F4}) PressKey(edit, key);
    EXPECT_TRUE(g_messageLog.empty());
    EXPECT_EQ(kt_AdvancePending, 0);
}

TEST_F(ComboTest, ScrollRequestsReachTheParentWithTheBox) {
    HWND box = Box("SIMPLE");
    SendMessageA(box, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 7), 0);
    PumpMessages();
    // The parent gets only the scroll code in wParam, with the thumb position 7 dropped, and the
    // box's handle in lParam.
    const std::vector<LoggedMessage> expected = {{"scroll", WM_VSCROLL, SB_LINEDOWN, (LPARAM)box, Posted}};
    EXPECT_EQ(g_messageLog, expected);
}

TEST_F(ComboTest, SelectedTextOfTheEditPart) {
    HWND box = Box("WRITEDROP");
    kt_ComboInsert(box, 0, "hello world");
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(6, 11));
    EXPECT_STREQ(kt_ComboGetSelText(box), "world");
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(0, 0));
    EXPECT_STREQ(kt_ComboGetSelText(box), "world");  // the previous result again
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(3, 3));
    EXPECT_STREQ(kt_ComboGetSelText(box), "");
    // A selection past the 254 characters read is cut to them.
    std::string text(300, 'a');
    kt_ComboInsert(box, 0, text.c_str());
    // 254 characters are read, so the range from 250 to 300 keeps characters 250 to 253: four of
    // them.
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(250, 300));
    EXPECT_STREQ(kt_ComboGetSelText(box), "aaaa");
    // The selection starts past the 254 characters read, so nothing of it remains.
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(280, 300));
    EXPECT_STREQ(kt_ComboGetSelText(box), "");
}

// Position -1 puts the file's lines in front in file order, even in a sorted kind, ahead of the
// existing items. LF alone also ends a line, a CR alone stays inside the line, empty lines become
// empty items, a final line end adds no empty item, and an empty file adds nothing.
TEST_F(ComboTest, LineModeLoadPutsLinesInFrontInFileOrder) {
    struct Row {
        const char *name, *bytes;
        std::vector<std::string> items;
    } rows[] = {
        {"crlf", "red\r\ngreen\r\nblue\r\n", {"red", "green", "blue"}},
        {"lf only", "red\ngreen\nblue\n", {"red", "green", "blue"}},
        {"unterminated", "red\r\nblue", {"red", "blue"}},
        {"empty lines", "a\n\nb\r\n\r\nc", {"a", "", "b", "", "c"}},
        {"lone cr kept inside", "a\rb\n", {"a\rb"}},
        {"empty", "", {}},
    };
    std::string path = Path("lines.txt");
    for (const Row &row : rows) {
        HWND box = Box("READDROPSORT");
        kt_ComboAdd(box, "zz");
        kt_ComboAdd(box, "aa");
        WriteBytes(path, row.bytes);
        EXPECT_EQ(kt_ComboLoadFile(box, -1, path.c_str()), 0) << row.name;
        std::vector<std::string> expected = row.items;
        expected.push_back("aa");
        expected.push_back("zz");
        EXPECT_EQ(Items(box), expected) << row.name;
        DestroyWindow(box);
    }
}

TEST_F(ComboTest, LongLinesLoadWholeAndPositionsTakeTheWholeText) {
    HWND box = Box("WRITEDROP");
    std::string longLine(5000, 'w');
    std::string path = Path("long.txt");
    WriteBytes(path, "short\r\n" + longLine + "\r\nend\r\n");
    EXPECT_EQ(kt_ComboLoadFile(box, -1, path.c_str()), 0);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"short", longLine, "end"}));

    WriteBytes(path, "red\r\ngreen\r\n");
    EXPECT_EQ(kt_ComboLoadFile(box, 0, path.c_str()), 0);
    // Position 0 puts the whole file, line ends included, into the box's text.
    EXPECT_EQ(TextOf(box), "red\r\ngreen\r\n");
    EXPECT_EQ(kt_ComboLoadFile(box, 2, path.c_str()), 0);
    // Position 2 inserts the whole text as item 2, which is index 1 of Items.
    EXPECT_EQ(Items(box)[1], "red\r\ngreen\r\n");
    EXPECT_EQ(kt_ComboLoadFile(box, -7, path.c_str()), 0);
    // -7 returns 0 yet adds no line, so the count stays at the three lines plus the one inserted
    // item.
    EXPECT_EQ(Items(box).size(), 4u);
}

TEST_F(ComboTest, LoadRefusesLargeFilesAndCreatesMissingOnes) {
    HWND box = Box("SIMPLE");
    kt_ComboAdd(box, "kept");
    kt_ComboInsert(box, 0, "own");
    std::string large = Path("large.txt");
    WriteBytes(large, std::string(70000, 'x') + "\n");
    for (int position : {-1, 0, 1}) {
        // A file of 70001 bytes answers 4 at every position and changes neither the items nor the
        // box's text.
        EXPECT_EQ(kt_ComboLoadFile(box, position, large.c_str()), 4);
        EXPECT_EQ(Items(box), std::vector<std::string>{"kept"});
        EXPECT_EQ(TextOf(box), "own");
    }
    std::string missing = Path("missing.txt");
    // A missing file is created empty and loads nothing. A path in a missing folder answers 2.
    EXPECT_EQ(kt_ComboLoadFile(box, -1, missing.c_str()), 0);
    EXPECT_TRUE(FileExists(missing));
    EXPECT_EQ(ReadBytes(missing), "");
    EXPECT_EQ(Items(box), std::vector<std::string>{"kept"});
    EXPECT_EQ(kt_ComboLoadFile(box, -1, "C:\\no\\such\\folder\\f.txt"), 2);
}

TEST_F(ComboTest, SaveWritesEachEntryExactly) {
    HWND box = Box("WRITEDROP");
    std::string longItem(3000, 'i');
    longItem.back() = 'Z';
    kt_ComboAdd(box, "Längd");
    kt_ComboAdd(box, longItem.c_str());
    kt_ComboAdd(box, "");
    kt_ComboInsert(box, 0, "own text");
    struct Row {
        int position;
        std::string bytes;
    } rows[] = {{0, "own text"}, {1, "L\xE4ngd"}, {2, longItem}, {3, ""}};
    std::string path = Path("entry.txt");
    for (const Row &row : rows) {
        // Each entry is written as it stands, with no line end added, and an empty item gives an
        // empty file.
        EXPECT_EQ(kt_ComboSaveFile(box, row.position, path.c_str()), 0) << row.position;
        EXPECT_EQ(ReadBytes(path), row.bytes) << row.position;
        // What was saved loads back as an entry.
        EXPECT_EQ(kt_ComboLoadFile(box, 4, path.c_str()), 0);
        EXPECT_EQ(Items(box)[3], row.bytes);
        SendMessageA(box, CB_DELETESTRING, 3, 0);
    }
    WriteBytes(path, "before");
    // A position with no entry answers 3 and leaves the file as it was. A folder given as the path
    // answers 2.
    EXPECT_EQ(kt_ComboSaveFile(box, 9, path.c_str()), 3);
    EXPECT_EQ(ReadBytes(path), "before");
    EXPECT_EQ(kt_ComboSaveFile(box, 1, folder.c_str()), 2);
}

}  // namespace
