// Modal windows (message boxes, dialogs, common dialogs, printing) answered
// as a user answers them. The modal call does not return to the test until
// the window closes, so a thread timer, which every modal loop dispatches,
// looks at the thread's window on each tick and does the next step.
#ifndef KT_TEST_MODAL_H
#define KT_TEST_MODAL_H

#include <functional>
#include <string>
#include <vector>

#include "toolkit.h"

const char kDialogClass[] = "#32770";  // message boxes, dialogs, common dialogs

// One control of a modal window as the user sees it.
struct ModalControl {
    HWND window;
    int id;
    std::string cls;  // "Button", "Static", "Edit", ...
    std::string text;
    LONG style;
    RECT rect;       // on the screen
    bool visible;
    HICON icon;      // of an icon static, else null
};

// A modal window on one tick.
struct ModalView {
    std::string caption;
    std::vector<ModalControl> controls;  // in creation order
    int focusId = 0;                     // the control with the focus (what Enter presses)

    // Visible push buttons from left to right, by id.
    std::vector<int> Buttons() const;
    // The button drawn as the default (BS_DEFPUSHBUTTON), or 0.
    int DefaultButton() const;
    // The visible icon, or null.
    HICON Icon() const;
    // The texts of the visible text statics, in order.
    std::vector<std::string> Texts() const;
    // The control of that id, or null.
    const ModalControl *Control(int id) const;
};

// The thread's visible, enabled window of that class: the innermost modal one.
HWND FindModalWindow(const char *windowClass = kDialogClass);
ModalView ReadModalWindow(HWND window);
// BM_CLICK on the button, as a mouse click does; false if there is none.
bool PressButton(HWND window, int id);
// The button whose caption, without its '&' marks, is that text.
bool PressButton(HWND window, const char *caption);
// The Enter key to the control with the focus (or to the window).
void PressEnterIn(HWND window);
// Replaces the text of an edit (or combo box) of the window.
bool FillEdit(HWND window, int id, const char *text);

// Arms the timer from construction to destruction. Steps are done one per
// tick on which a window of the class is open, and each such tick records
// what it saw before the step. When the steps run out with the window still
// open the driver closes it with EndDialog (stuck) so that the test ends.
// Constructing a driver stops the earlier ones: one drives at a time.
//     ModalDriver box;
//     box.Fill(edt1, "plate").Press(IDOK);
//     int answer = kt_SomethingModal(...);
//     EXPECT_FALSE(box.stuck);
class ModalDriver {
public:
    explicit ModalDriver(const char *windowClass = kDialogClass, UINT periodMs = 30);
    ~ModalDriver();
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    ModalDriver &Press(int id);
    ModalDriver &Press(const char *caption);
    ModalDriver &PressEnter();
    ModalDriver &Fill(int id, const char *text);
    // Any step on the window; the view is what this tick saw.
    ModalDriver &Then(std::function<void(HWND window, const ModalView &view)> step);

    std::vector<ModalView> views;  // one per tick on which a window was open
    size_t stepsDone = 0;
    bool stuck = false;
    int ticks = 0;

private:
    friend void StopModalDrivers();
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Tick();
    std::string windowClass_;
    std::vector<std::function<void(HWND, const ModalView &)>> steps_;
    UINT_PTR timer_;
};

// Kills the timers of drivers still alive; after every test.
void StopModalDrivers();

#endif
