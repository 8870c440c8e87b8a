// A null keyword matches nothing, in every family: each operation does what
// it does for an unknown keyword, and never crashes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness.h"

namespace {

// Runs each kNullRows entry as its own MatchNothing test, named from the entry's operation text.
// Each test builds a fresh Scene: a window, plus an edit field made as its child. It pumps pending
// messages, hands the scene to the entry's check, and then destroys the window along with the
// field. Each check calls one operation with a null keyword. It compares the return value and the
// window, class or draw state with what the operation leaves when no keyword matches.
struct Scene {
    HWND window;
    HWND field;
};

struct NullRow {
    const char *operation;
    std::function<void(const Scene &)> check;
};

// Truncates the long-pointer style to a DWORD, so it can be masked against the 32-bit WS_ and ES_
// flag constants.
DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }

const NullRow kNullRows[] = {
    {"kt_WindowCreate", [](const Scene &) {
         HWND w = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("nullframe").c_str(), 0, 0, 100,
                                  50, nullptr);
         ASSERT_NE(w, nullptr);
         // With no keyword, the class style is CS_DBLCLKS alone, with nothing added to it.
         EXPECT_EQ(GetClassLongPtrA(w, GCL_STYLE), CS_DBLCLKS);
         DestroyWindow(w);
     }},
    {"kt_WindowSizable", [](const Scene &s) {
         DWORD before = StyleOf(s.window);
         EXPECT_EQ(kt_WindowSizable(s.window, nullptr), 0);
         // Only the WS_THICKFRAME bit is compared; the other style bits are not checked here.
         EXPECT_EQ(StyleOf(s.window) & WS_THICKFRAME, before & WS_THICKFRAME);
     }},
    {"kt_WindowModify", [](const Scene &s) {
         DWORD before = StyleOf(s.window);
         EXPECT_EQ(kt_WindowModify(s.window, nullptr), 0);
         // WS_VISIBLE is masked out of both sides, so the call may change visibility, but every
         // other style bit must stay as it was.
         EXPECT_EQ(StyleOf(s.window) & ~WS_VISIBLE, before & ~WS_VISIBLE);
     }},
    {"kt_WindowSetLook", [](const Scene &s) {
         EXPECT_EQ(kt_WindowSetLook(s.window, nullptr), 0);
         // The global flag must still read 1 after the call.
         EXPECT_EQ(kt_WindowNeverFlattened, 1);
     }},
    {"kt_WindowShowAs", [](const Scene &s) {
         EXPECT_EQ(kt_WindowShowAs(s.window, nullptr), 0);
         EXPECT_TRUE(IsWindowVisible(s.window));
     }},
    {"kt_WindowRedraw", [](const Scene &s) { EXPECT_EQ(kt_WindowRedraw(s.window, nullptr), 1); }},
    {"kt_EditCreate", [](const Scene &s) {
         HWND f = kt_EditCreate(s.window, 5, 40, 80, 20, nullptr, 5);
         ASSERT_NE(f, nullptr);
         // None of the centre, right or number styles may be set when the keyword is null.
         EXPECT_EQ(StyleOf(f) & (ES_CENTER | ES_RIGHT | ES_NUMBER), 0u);
     }},
    {"kt_EditModify", [](const Scene &s) {
         // Text is written first, so the modify can be seen to keep it.
         kt_EditSetText(s.field, "kept");
         HWND f = kt_EditModify(s.field, 5, 5, 80, 20, nullptr, nullptr, 5);
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(TextOf(f), "kept");
         // Neither edge extended style may be present after a null-keyword modify.
         EXPECT_EQ(GetWindowLongPtrA(f, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0);
     }},
    {"kt_EditSetEditable", [](const Scene &s) {
         EXPECT_EQ(kt_EditSetEditable(s.field, nullptr), 0);
         // The field was created with a keyword in the scene, yet after this call the read-only
         // bit must be clear.
         EXPECT_EQ(StyleOf(s.field) & ES_READONLY, 0u);
     }},
    {"kt_DrawSetTarget", [](const Scene &s) {
         kt_DrawSetTarget(s.window, nullptr);
         EXPECT_EQ(kt_DrawTarget, KT_DRAW_CLIENT);
     }},
    {"kt_DrawInvalidateRect", [](const Scene &s) {
         RECT r = {0, 0, 10, 10};
         // Clearing the update region first means any region found afterwards could only have come
         // from the call itself.
         ValidateRect(s.window, NULL);
         EXPECT_EQ(kt_DrawInvalidateRect(s.window, r, nullptr), 1);
         EXPECT_FALSE(GetUpdateRect(s.window, NULL, FALSE)) << "nothing invalidated";
     }},
    {"kt_DrawLine3D and kt_DrawFrame3D", [](const Scene &s) {
         EXPECT_EQ(kt_DrawLine3D(s.window, 5, 5, 50, nullptr, nullptr, 2), 0);
         EXPECT_EQ(kt_DrawLine3D(s.window, 5, 5, 50, "RIGHT", nullptr, 2), 0);
         EXPECT_EQ(kt_DrawFrame3D(s.window, 5, 5, 50, 30, nullptr, 0), 0);
     }},
    {"kt_DrawGradient", [](const Scene &s) {
         HDC canvas = kt_DrawGradient(s.window, 0, 0, 20, 20, 1.0, 50, 50, 50, nullptr);
         ASSERT_NE(canvas, nullptr);
         // A null keyword leaves the canvas centre black.
         EXPECT_EQ(GetPixel(canvas, 10, 10), RGB(0, 0, 0));
         kt_DrawFreeCanvas(canvas);
     }},
    {"kt_TimeText", [](const Scene &) {
         SYSTEMTIME t = {2026, 12, 6, 12, 14, 45, 30, 0};
         ASSERT_NE(kt_TimeTextOf(&t, nullptr, nullptr), nullptr);
     }},
    {"kt_FileCopy", [](const Scene &) {
         EXPECT_EQ(kt_FileCopy(NULL, "C:\\kt-null-copy.txt", "C:\\kt-null-source.txt", nullptr), 1);
     }},
    // "SHOW" would open a box nobody answers, and the test would time out.
    {"kt_SysInfoOsVersion", [](const Scene &) {
         // Both calls must give the same answer, so a null argument is treated as the lowercase
         // text is.
         EXPECT_EQ(kt_SysInfoOsVersion(nullptr), kt_SysInfoOsVersion("show"));
     }},
};

class NullKeywords : public ::testing::TestWithParam<NullRow> {};

TEST_P(NullKeywords, MatchNothing) {
    Scene s;
    s.window = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("null").c_str(), 10, 10, 300, 120, "CLO");
    ASSERT_NE(s.window, nullptr);
    s.field = kt_EditCreate(s.window, 5, 5, 80, 20, "R", 5);
    // Lets the messages queued by creating the window and field be handled, so the check starts
    // from a settled window.
    PumpMessages();
    GetParam().check(s);
    DestroyWindow(s.window);
}

INSTANTIATE_TEST_SUITE_P(Table, NullKeywords, ::testing::ValuesIn(kNullRows),
                         [](const ::testing::TestParamInfo<NullRow> &info) {
                             std::string name;
                             // Keeps only letters and digits. For example, "kt_DrawLine3D and
                             // kt_DrawFrame3D" becomes "ktDrawLine3DandktDrawFrame3D", a name the
                             // framework accepts.
                             for (const char *p = info.param.operation; *p; ++p)
                                 if (isalnum((unsigned char)*p)) name += *p;
                             return name;
                         });

}  // namespace
