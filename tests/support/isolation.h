// What the test main does after every test, so that each test finds the
// process as a fresh one: no windows, no classes of its own, the toolkit's
// and the harness's variables at their initial values.
#ifndef KT_TEST_ISOLATION_H
#define KT_TEST_ISOLATION_H

// The toolkit's process-wide variables back to their initial values. A new
// family with variables of its own adds them here.
void ResetToolkitState();

// Starts recording the windows and classes tests create (a CBT hook on the
// thread); the windows already there are left alone.
void BeginTestIsolation();

// Destroys the windows created since, unregisters the classes of the
// top-level ones, and resets the toolkit, the harness, the modal drivers,
// the clipboard, the mouse capture and the caret. A class that a suite
// registers once for all its tests is gone after the first: register it in
// SetUp instead.
void CleanUpAfterTest();

#endif
