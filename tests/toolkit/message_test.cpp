// Message boxes driven as a user drives them: a thread timer, which the
// box's modal loop dispatches, reads the box on the screen and presses its
// buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "modal.h"

namespace {

// Arm reads 0 as the Enter key, so 0 can never name a button in a press list.
const int kEnter = 0;  // a press that is the Enter key rather than a button
// Tests expect this id on each Help button in the views the driver reads.
const int kHelpId = 9;

// Each test gets a new owner window and a new ModalDriver; presses are queued on the driver before
// the blocking box call, because that call returns only once a press closes the box.
class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        owner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("boxes").c_str(), 40, 40, 300,
                                200, "MIN_MAX_CLO");
        ASSERT_NE(owner, nullptr);
        PumpMessages();
    }
    // One press a tick while the box is open: a button by id, or kEnter.
    void Arm(const std::vector<int> &presses) {
        // Presses are queued in vector order, and each one is spent on a separate tick while the
        // box is open.
        for (int p : presses) {
            if (p == kEnter) driver.PressEnter();
            else driver.Press(p);
        }
    }
    // kt_MessageBox blocks in its modal loop until a queued press closes the box. Its result is
    // the answer code the tables check: No 1, Ignore 2, Retry 3, Yes 4, OK 5, Cancel 6.
    int Answer(const std::vector<int> &presses, const char *icon, const char *buttons) {
        Arm(presses);
        return kt_MessageBox(owner, "Arkmeter", "Fortsätta?", icon, buttons);
    }
    // The text is passed as a writable buffer, since some options empty it after the box closes.
    int Show(const std::vector<int> &presses, char *text, const char *option) {
        Arm(presses);
        return kt_MessageShow(owner, "Meddelande", text, option);
    }
    HWND owner = nullptr;
    ModalDriver driver;
};

// In a keyword, the upper-case word names the default button; buttons holds the ids in the order
// the view reports them.
struct ButtonSet {
    const char *keyword;
    std::vector<int> buttons;
    int defaultId;
    // For example, "ok_HELP" sends Enter to Help, which leaves the box open, and the queued second
    // press of OK then answers 5.
    int answerOnEnter;  // a Help default answers after a second press of the first button
};

// Gives null and empty keywords a readable name in test output, because streaming a null char
// pointer is undefined.
const char *Shown(const char *keyword) { return keyword ? (*keyword ? keyword : "(empty)") : "(null)"; }

void PrintTo(const ButtonSet &s, std::ostream *out) { *out << Shown(s.keyword); }

class ButtonSets : public MessageBoxes, public ::testing::WithParamInterface<ButtonSet> {};

TEST_P(ButtonSets, ShowTheButtonsAndAnswerEnterWithTheDefault) {
    const ButtonSet &s = GetParam();
    // With Help as the default, Enter alone would never close the box, so a second press of the
    // first button is queued.
    bool helpDefault = s.defaultId == kHelpId;
    std::vector<int> presses = {kEnter};
    if (helpDefault) presses.push_back(s.buttons[0]);
    EXPECT_EQ(Answer(presses, "", s.keyword), s.answerOnEnter);
    // Checks the driver flag named stuck after the box has returned.
    EXPECT_FALSE(driver.stuck);
    ASSERT_FALSE(driver.views.empty()) << "no box appeared";
    // The first view is the box as it first appeared, before any press took effect.
    const ModalView &v = driver.views[0];
    EXPECT_EQ(v.Buttons(), s.buttons);
    EXPECT_EQ(v.DefaultButton(), s.defaultId);
    EXPECT_EQ(v.focusId, s.defaultId);
    EXPECT_EQ(v.Icon(), nullptr);
    EXPECT_EQ(v.caption, "Arkmeter");
    if (helpDefault) {
        // There is one view per press, and both were read from the same open box.
        EXPECT_EQ(driver.views.size(), 2u) << "Enter on Help must leave the box open";
    }
}

// Short aliases keep each table row on one line.
const int OK = IDOK, CA = IDCANCEL, AB = IDABORT, RE = IDRETRY, IG = IDIGNORE, YE = IDYES,
          NO = IDNO, HE = kHelpId;

// Abort, Retry and Ignore come from "cancel_retry_ignore" keywords, and Abort answers 6, as Cancel
// does. A keyword in the wrong case, an unknown keyword, an empty one or a null one gives a lone
// OK that answers 5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ButtonSets,
    ::testing::Values(
        ButtonSet{"OK", {OK}, OK, 5}, ButtonSet{"OK_help", {OK, HE}, OK, 5},
        ButtonSet{"ok_HELP", {OK, HE}, HE, 5}, ButtonSet{"OK_cancel", {OK, CA}, OK, 5},
        ButtonSet{"ok_CANCEL", {OK, CA}, CA, 6},
        ButtonSet{"OK_cancel_help", {OK, CA, HE}, OK, 5},
        ButtonSet{"ok_CANCEL_help", {OK, CA, HE}, CA, 6},
        ButtonSet{"ok_cancel_HELP", {OK, CA, HE}, HE, 5},
        ButtonSet{"RETRY_cancel", {RE, CA}, RE, 3}, ButtonSet{"retry_CANCEL", {RE, CA}, CA, 6},
        ButtonSet{"RETRY_cancel_help", {RE, CA, HE}, RE, 3},
        ButtonSet{"retry_CANCEL_help", {RE, CA, HE}, CA, 6},
        ButtonSet{"retry_cancel_HELP", {RE, CA, HE}, HE, 3},
        ButtonSet{"YES_no", {YE, NO}, YE, 4}, ButtonSet{"yes_NO", {YE, NO}, NO, 1},
        ButtonSet{"YES_no_help", {YE, NO, HE}, YE, 4},
        ButtonSet{"yes_NO_help", {YE, NO, HE}, NO, 1},
        ButtonSet{"yes_no_HELP", {YE, NO, HE}, HE, 4},
        ButtonSet{"YES_no_cancel", {YE, NO, CA}, YE, 4},
        ButtonSet{"yes_NO_cancel", {YE, NO, CA}, NO, 1},
        ButtonSet{"yes_no_CANCEL", {YE, NO, CA}, CA, 6},
        ButtonSet{"YES_no_cancel_help", {YE, NO, CA, HE}, YE, 4},
        ButtonSet{"yes_NO_cancel_help", {YE, NO, CA, HE}, NO, 1},
        ButtonSet{"yes_no_CANCEL_help", {YE, NO, CA, HE}, CA, 6},
        ButtonSet{"yes_no_cancel_HELP", {YE, NO, CA, HE}, HE, 4},
        ButtonSet{"CANCEL_retry_ignore", {AB, RE, IG}, AB, 6},
        ButtonSet{"cancel_RETRY_ignore", {AB, RE, IG}, RE, 3},
        ButtonSet{"cancel_retry_IGNORE", {AB, RE, IG}, IG, 2},
        ButtonSet{"CANCEL_retry_ignore_help", {AB, RE, IG, HE}, AB, 6},
        ButtonSet{"cancel_RETRY_ignore_help", {AB, RE, IG, HE}, RE, 3},
        ButtonSet{"cancel_retry_IGNORE_help", {AB, RE, IG, HE}, IG, 2},
        ButtonSet{"cancel_retry_ignore_HELP", {AB, RE, IG, HE}, HE, 6},
        // Outside the table: OK alone.
        ButtonSet{"yes_no_cancel", {OK}, OK, 5}, ButtonSet{"YES_NO", {OK}, OK, 5},
        ButtonSet{"ok", {OK}, OK, 5}, ButtonSet{"", {OK}, OK, 5},
        ButtonSet{nullptr, {OK}, OK, 5}));

struct Pressing {
    const char *keyword;
    int button;
    int answer;
};

void PrintTo(const Pressing &p, std::ostream *out) { *out << p.keyword << " button " << p.button; }

class Pressings : public MessageBoxes, public ::testing::WithParamInterface<Pressing> {};

TEST_P(Pressings, EachButtonHasItsAnswer) {
    const Pressing &p = GetParam();
    // A single press closes the box, so exactly one view is read.
    EXPECT_EQ(Answer({p.button}, "QUESTION", p.keyword), p.answer);
    EXPECT_EQ(driver.views.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Pressings,
    ::testing::Values(Pressing{"YES_no_cancel", IDNO, 1}, Pressing{"cancel_retry_IGNORE", IDIGNORE, 2},
                      Pressing{"cancel_retry_IGNORE", IDRETRY, 3}, Pressing{"yes_NO", IDYES, 4},
                      Pressing{"ok_CANCEL", IDOK, 5}, Pressing{"OK_cancel", IDCANCEL, 6},
                      // The abort button answers like Cancel.
                      Pressing{"cancel_retry_IGNORE", IDABORT, 6},
                      Pressing{"RETRY_cancel_help", IDCANCEL, 6}));

// Help is for the owner (WM_HELP; Wine 8 does not send it yet): the box stays.
TEST_F(MessageBoxes, HelpKeepsTheBoxOpen) {
    // Help is pressed first and does not close the box; OK then answers 5, so two views are read.
    EXPECT_EQ(Answer({kHelpId, IDOK}, "INFORMATION", "OK_cancel_help"), 5);
    ASSERT_EQ(driver.views.size(), 2u);
    EXPECT_FALSE(driver.stuck);
    // After Help, the box still shows all three buttons.
    EXPECT_EQ(driver.views[1].Buttons(), (std::vector<int>{IDOK, IDCANCEL, kHelpId}));
}

// Only the exact upper-case keywords map to an icon; "question" and "WARNING" give none.
struct IconCase {
    const char *keyword;
    LPCSTR systemIcon;  // null: no icon
};

void PrintTo(const IconCase &c, std::ostream *out) { *out << Shown(c.keyword); }

class Icons : public MessageBoxes, public ::testing::WithParamInterface<IconCase> {};

TEST_P(Icons, KeywordChoosesTheSystemIcon) {
    const IconCase &c = GetParam();
    EXPECT_EQ(Answer({kEnter}, c.keyword, "OK"), 5);
    ASSERT_EQ(driver.views.size(), 1u);
    // LoadIconA with a null instance returns the system's shared icon handle, so handles can be
    // compared directly.
    HICON expected = c.systemIcon ? LoadIconA(NULL, c.systemIcon) : nullptr;
    EXPECT_EQ(driver.views[0].Icon(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Icons,
    ::testing::Values(IconCase{"EXCLAMATION", IDI_EXCLAMATION},
                      IconCase{"INFORMATION", IDI_ASTERISK}, IconCase{"QUESTION", IDI_QUESTION},
                      IconCase{"STOP", IDI_HAND}, IconCase{"question", nullptr},
                      IconCase{"WARNING", nullptr}, IconCase{"", nullptr},
                      IconCase{nullptr, nullptr}));

struct ShowOption {
    const char *option;
    bool emptied;
};

void PrintTo(const ShowOption &o, std::ostream *out) { *out << "option " << Shown(o.option); }

class ShowOptions : public MessageBoxes, public ::testing::WithParamInterface<ShowOption> {};

// kt_MessageShow answers 0 and shows a lone OK with no icon. Only the exact option "D" empties the
// caller's text, and it does so after the box has shown it.
TEST_P(ShowOptions, OnlyDEmptiesTheText) {
    char text[32] = "Plåten är klar";
    EXPECT_EQ(Show({kEnter}, text, GetParam().option), 0);
    ASSERT_EQ(driver.views.size(), 1u);
    const ModalView &v = driver.views[0];
    EXPECT_EQ(v.caption, "Meddelande");
    EXPECT_EQ(v.Buttons(), std::vector<int>{IDOK});
    EXPECT_EQ(v.Icon(), nullptr);
    std::vector<std::string> texts = v.Texts();
    // The view still holds the full text, so emptying happens only after the box has been
    // displayed.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Plåten är klar"), texts.end());
    EXPECT_STREQ(text, GetParam().emptied ? "" : "Plåten är klar");
}

INSTANTIATE_TEST_SUITE_P(Boxes, ShowOptions,
                         ::testing::Values(ShowOption{"D", true}, ShowOption{"d", false},
                                           ShowOption{"DD", false}, ShowOption{"", false},
                                           ShowOption{nullptr, false}));

}  // namespace
