// The version code and message for every kind of version record, and the
// real call with its message box.
#include <gtest/gtest.h>

#include <string>

#include "modal.h"
#include "toolkit.h"

namespace {

// Builds a record with its size set and every other field zeroed. lstrcpynA keeps the service-pack
// text within its array, terminator included.
OSVERSIONINFOA Record(DWORD platform, DWORD major, DWORD minor, DWORD build, const char *servicePack) {
    OSVERSIONINFOA v;
    memset(&v, 0, sizeof v);
    v.dwOSVersionInfoSize = sizeof v;
    v.dwPlatformId = platform;
    v.dwMajorVersion = major;
    v.dwMinorVersion = minor;
    v.dwBuildNumber = build;
    lstrcpynA(v.szCSDVersion, servicePack, sizeof v.szCSDVersion);
    return v;
}

// The buffer is pre-filled with '#' so a missing terminator would show. The result is read up to
// the first terminator, and the code is returned through the pointer.
std::string Describe(const OSVERSIONINFOA &v, int *code) {
    char text[512];
    memset(text, '#', sizeof text);
    *code = kt_SysInfoDescribe(&v, text, sizeof text);
    return text;
}

// Rebuild the two message layouts, spacing included, from the version, build and update parts.
#define NINE_X(version, build, update) \
    "OS          =   Windows " version "\nBuild       =  " build "\nUpdate   =  " update
#define NT(name, build, update) \
    "OS          =  Windows " name "  NT Technology\nBuild       =  " build "\nUpdate   =  " update

// One record per row, with the code and message expected for it.
struct VersionCase {
    const char *name;
    DWORD platform, major, minor, build;
    const char *servicePack;
    int code;
    const char *text;
};

class Versions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Versions, CodeAndMessage) {
    const VersionCase &c = GetParam();
    int code;
    std::string text = Describe(Record(c.platform, c.major, c.minor, c.build, c.servicePack), &code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(text, c.text);
}

const DWORD kWin = VER_PLATFORM_WIN32_WINDOWS, kNt = VER_PLATFORM_WIN32_NT;

INSTANTIATE_TEST_SUITE_P(
    Records, Versions,
    ::testing::Values(
        // 9x family: the build is the low 16 bits; the update follows the exact text.
        VersionCase{"Win95", kWin, 4, 0, 0x040003B6, "", 95, NINE_X("95", "950", "First Edition")},
        VersionCase{"Win95Osr2", kWin, 4, 0, 0x04000457, " C", 95, NINE_X("95", "1111", "OSR2")},
        VersionCase{"Win98", kWin, 4, 10, 0x040A07CE, " ", 98, NINE_X("98", "1998", "First Edition")},
        VersionCase{"Win98Se", kWin, 4, 10, 0x040A08AE, " A", 98,
                    NINE_X("98", "2222", "Second Edition")},
        VersionCase{"Win98LowerCaseA", kWin, 4, 10, 2222, " a", 98,
                    NINE_X("98", "2222", "First Edition")},
        VersionCase{"Win98LongerText", kWin, 4, 10, 2222, " A ", 98,
                    NINE_X("98", "2222", "First Edition")},
        VersionCase{"WinMe", kWin, 4, 90, 0x045A0BB8, " C", 99, NINE_X("99", "3000", "OSR2")},
        VersionCase{"Win9xOther", kWin, 4, 3, 0x04030064, " A", 0,
                    "OS          =  Windows 4.3\nBuild       =  100\nUpdate   =  Second Edition"},
        // NT family: the whole build and the service-pack text as it is.
        VersionCase{"Nt310", kNt, 3, 10, 511, "Service Pack 3", 351,
                    NT("3.51", "511", "Service Pack 3")},
        VersionCase{"Nt351", kNt, 3, 51, 1057, "", 351, NT("3.51", "1057", "")},
        VersionCase{"Nt4", kNt, 4, 0, 1381, "Service Pack 6", 400, NT("4.0", "1381", "Service Pack 6")},
        VersionCase{"Win2000", kNt, 5, 0, 2195, "Service Pack 4", 500,
                    NT("2000 5.0", "2195", "Service Pack 4")},
        VersionCase{"WinXp", kNt, 5, 1, 999, "Service Pack 2", 510, NT("XP 5.10", "999", "Service Pack 2")},
        VersionCase{"Server2003", kNt, 5, 2, 3790, "", 520,
                    NT(".NET Server 2003 family 5.20", "3790", "")},
        VersionCase{"NtWholeBuild", kNt, 5, 1, 0x12345678, " C", 510,
                    NT("XP 5.10", "305419896", " C")},
        // Versions no row names: the real numbers, in the same form.
        VersionCase{"Vista", kNt, 6, 0, 6000, "", 0, NT("6.0", "6000", "")},
        VersionCase{"Nt53", kNt, 5, 3, 1, "x", 0, NT("5.3", "1", "x")},
        VersionCase{"Win10", kNt, 10, 0, 19045, "", 0, NT("10.0", "19045", "")},
        // Any other platform.
        VersionCase{"Win32s", VER_PLATFORM_WIN32s, 3, 10, 77, "sp", -1,
                    "OS          =  Windows Undknown 0.0 undknown Technology\nBuild       =  77\n"
                    "Update   =  sp"},
        VersionCase{"Zeroed", 0, 0, 0, 0, "", -1,
                    "OS          =  Windows Undknown 0.0 undknown Technology\nBuild       =  0\n"
                    "Update   =  "}),
    [](const ::testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.name); });

// All 128 service-pack bytes are filled with 'Z' and none is a terminator, yet the message carries
// only 127 of them.
TEST(SysInfo, UnterminatedServicePackTextIsBounded) {
    OSVERSIONINFOA v = Record(kNt, 5, 1, 2600, "");
    memset(v.szCSDVersion, 'Z', sizeof v.szCSDVersion);
    int code;
    std::string text = Describe(v, &code);
    EXPECT_EQ(code, 510);
    EXPECT_EQ(text, NT("XP 5.10", "2600", "") + std::string(127, 'Z'));
}

// A 10-byte buffer gets nine characters and a terminator, and byte 10 stays untouched. A zero size
// or a null buffer still returns the code, while a null record returns -1.
TEST(SysInfo, SmallOrNoBufferStillGivesTheCode) {
    OSVERSIONINFOA v = Record(kWin, 4, 10, 2222, " A");
    char text[16];
    memset(text, '#', sizeof text);
    EXPECT_EQ(kt_SysInfoDescribe(&v, text, 10), 98);
    EXPECT_STREQ(text, "OS       ");
    EXPECT_EQ(text[10], '#');
    EXPECT_EQ(kt_SysInfoDescribe(&v, text, 0), 98);
    EXPECT_EQ(kt_SysInfoDescribe(&v, NULL, 100), 98);
    EXPECT_EQ(kt_SysInfoDescribe(NULL, text, sizeof text), -1);
}

// ---- The real call -----------------------------------------------------

OSVERSIONINFOA RealRecord() {
    OSVERSIONINFOA v;
    memset(&v, 0, sizeof v);
    v.dwOSVersionInfoSize = sizeof v;
    // Reads the record of the system the test runs on, so the expected code is derived from it and
    // never written into the test.
    GetVersionExA(&v);
    return v;
}

// How many boxes appeared, and the caption and text of the last one.
struct SeenBox {
    int count;
    std::string caption, text;
};
SeenBox g_seen;

// Calls the operation with a driver that closes any message box it opens
// with OK, and keeps what the last box showed.
int CallWithBoxCloser(const char *keyword) {
    ModalDriver box;
    box.Press(IDOK);
    int code = kt_SysInfoOsVersion(keyword);
    // Reset on every call, so a call that shows no box leaves a count of 0.
    g_seen = SeenBox{(int)box.views.size(), "", ""};
    if (!box.views.empty()) {
        const ModalView &v = box.views.back();
        g_seen.caption = v.caption;
        // Reads the text of the control with id 0xFFFF, which is what the tests compare with the
        // described message.
        if (const ModalControl *text = v.Control(0xFFFF)) g_seen.text = text->text;
    }
    return code;
}

// Any keyword other than "SHOW" returns the code of the record that was read and opens no box.
TEST(SysInfo, RealCallGivesTheCodeOfTheRecordItRead) {
    OSVERSIONINFOA v = RealRecord();
    int code;
    Describe(v, &code);
    EXPECT_EQ(CallWithBoxCloser(""), code);
    EXPECT_EQ(CallWithBoxCloser("anything"), code);
    EXPECT_EQ(g_seen.count, 0);
}

// "SHOW" opens exactly one box, with this caption and the same text that describing the record
// gives.
TEST(SysInfo, ShowDisplaysTheDerivedText) {
    int code;
    std::string expected = Describe(RealRecord(), &code);
    EXPECT_EQ(CallWithBoxCloser("SHOW"), code);
    EXPECT_EQ(g_seen.count, 1);
    EXPECT_EQ(g_seen.caption, "OS version info");
    EXPECT_EQ(g_seen.text, expected);
}

// The keyword must match exactly: lower case or a trailing space shows nothing, though the code is
// still returned.
TEST(SysInfo, LowerCaseShowDisplaysNothing) {
    int code;
    Describe(RealRecord(), &code);
    EXPECT_EQ(CallWithBoxCloser("show"), code);
    EXPECT_EQ(CallWithBoxCloser("SHOW "), code);
    EXPECT_EQ(g_seen.count, 0);
}

}  // namespace
