// For a test of what a process holds before anything ran: the test runs
// again, alone, in a new process of the same program.
#ifndef KT_TEST_FRESH_PROCESS_H
#define KT_TEST_FRESH_PROCESS_H

// True inside that new process: go on with the test's body. In the process
// that runs the suite it starts the new one, fails the test if the body
// failed there (with its output), and returns false: return at once.
//     if (!InFreshProcess()) return;
bool InFreshProcess();

#endif
