// Starts an example as a user would, waits for its main window, checks its
// title and that it has controls, closes it with WM_CLOSE and expects a
// clean exit:
//   run_example TITLE PROGRAM.exe [ARGUMENT]
//   run_example --shot STEM TITLE PROGRAM.exe [ARGUMENT]
// With --shot it writes the window's outer rectangle ("x y width height") to
// STEM.rect once the program is idle, and closes the window only when
// STEM.done exists, so that a script can take its picture in between.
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

static bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Hands the window over to the picture script and waits until it is done.
static int Pose(HWND window, HANDLE process, const std::string &stem) {
    WaitForInputIdle(process, 5000);
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT r;
    GetWindowRect(window, &r);
    std::string rect = stem + ".rect", pending = rect + ".part";
    FILE *file = std::fopen(pending.c_str(), "w");
    if (!file) return 1;
    std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fclose(file);
    MoveFileExA(pending.c_str(), rect.c_str(), MOVEFILE_REPLACE_EXISTING);
    for (DWORD deadline = GetTickCount() + 60000; (int)(deadline - GetTickCount()) > 0; Sleep(50))
        if (Exists(stem + ".done")) return 0;
    std::printf("no picture taken\n");
    return 1;
}

int main(int argc, char **argv) {
    std::string shot;
    if (argc > 2 && std::strcmp(argv[1], "--shot") == 0) {
        shot = WindowsPath(argv[2]);
        argc -= 2;
        argv += 2;
    }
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
        if (!shot.empty() && failures == 0) failures += Pose(search.found, child.hProcess, shot);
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
