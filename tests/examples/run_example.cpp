// Starts an example as a user would, waits for its main window, checks its
// title and that it has controls, closes it with WM_CLOSE and expects a
// clean exit:
//   run_example TITLE PROGRAM.exe [ARGUMENT]
// A path starting with '/' is a Unix path under Wine (its Z: drive is /).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

static std::string WindowsPath(const char *path) {
    std::string out = path;
    if (out.empty() || out[0] != '/') return out;
    for (char &c : out)
        if (c == '/') c = '\\';
    return "Z:" + out;
}

struct Search {
    DWORD process;
    HWND found;
};

static BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
    Search *search = (Search *)lParam;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    search->found = window;
    return FALSE;
}

static BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
    ++*(int *)lParam;
    return TRUE;
}

int main(int argc, char **argv) {
    if (argc < 3) return 2;
    const char *title = argv[1];
    std::string command = "\"" + WindowsPath(argv[2]) + "\"";
    if (argc > 3) command += " " + WindowsPath(argv[3]);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    if (!CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &child)) {
        std::printf("cannot start %s\n", command.c_str());
        return 1;
    }
    // Polls until the window is there with its title and controls (the
    // window shows before a program fills it), or the deadline, or the
    // program ends first.
    Search search = {child.dwProcessId, NULL};
    char text[256] = "";
    int children = 0;
    DWORD deadline = GetTickCount() + 30000;
    while ((int)(deadline - GetTickCount()) > 0 &&
           WaitForSingleObject(child.hProcess, 20) == WAIT_TIMEOUT) {
        search.found = NULL;
        EnumWindows(FindMainWindow, (LPARAM)&search);
        if (!search.found) continue;
        children = 0;
        GetWindowTextA(search.found, text, sizeof text);
        EnumChildWindows(search.found, CountChild, (LPARAM)&children);
        if (std::strcmp(text, title) == 0 && children > 0) break;
    }
    int failures = 0;
    if (!search.found) {
        std::printf("no window came up\n");
        failures++;
    } else {
        std::printf("window \"%s\" with %d child windows\n", text, children);
        if (std::strcmp(text, title) != 0) std::printf("expected the title \"%s\"\n", title), failures++;
        if (children == 0) std::printf("no controls\n"), failures++;
        PostMessageA(search.found, WM_CLOSE, 0, 0);
    }
    DWORD exitCode = 1;
    if (WaitForSingleObject(child.hProcess, 30000) != WAIT_OBJECT_0) {
        std::printf("did not end after WM_CLOSE\n");
        TerminateProcess(child.hProcess, 1);
        failures++;
    } else if (GetExitCodeProcess(child.hProcess, &exitCode) && exitCode != 0) {
        std::printf("exit code %lu\n", exitCode);
        failures++;
    }
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return failures;
}
