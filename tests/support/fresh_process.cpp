/*
 * Runs the current gtest test again, alone, in a child copy of this executable, and reports the
 * child's result in the parent's test. An environment variable carries the test's full name. The
 * child finds its own name there and runs the body. The parent sets the variable only around the
 * launch, captures the child's standard output and error through one pipe, and then clears the
 * variable. It judges the child by its exit code and by gtest's summary line.
 */
#include "fresh_process.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit.h"

namespace {

// The child inherits this variable because CreateProcessA is given no environment of its own.
const char kVariable[] = "KT_FRESH_PROCESS_TEST";

std::string CurrentTestName() {
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name has the "Suite.Test" form that --gtest_filter takes.
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Runs the command line, its output into a pipe; the exit code, or -1.
int RunCapturing(std::string commandLine, std::string *output) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, NULL, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return -1;
    // The read end stays in the parent only. An inherited copy in the child would keep the pipe
    // open, and ReadFile would never see its end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process;
    BOOL started = CreateProcessA(NULL, &commandLine[0], NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process);
    // The parent's write end is closed at once, so the reads end when the child's copies close,
    // not never.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return -1;
    }
    char chunk[4096];
    DWORD got;
    while (ReadFile(readEnd, chunk, sizeof chunk, &got, NULL) && got > 0) output->append(chunk, got);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = (DWORD)-1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return (int)code;
}

}  // namespace

bool InFreshProcess() {
    std::string name = CurrentTestName();
    char running[512] = "";
    GetEnvironmentVariableA(kVariable, running, sizeof running);
    if (name == running) return true;

    char program[MAX_PATH];
    GetModuleFileNameA(NULL, program, sizeof program);
    SetEnvironmentVariableA(kVariable, name.c_str());
    std::string output;
    int code = RunCapturing("\"" + std::string(program) + "\" \"--gtest_filter=" + name + "\"", &output);
    SetEnvironmentVariableA(kVariable, NULL);
    EXPECT_EQ(code, 0) << "in a fresh process:\n" << output;
    // An exit code of 0 would also come from a filter that matched no test. The summary line shows
    // that exactly this one test ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << "in a fresh process:\n" << output;
    return false;
}
