#pragma once
// Ending the program. The program's own exits end it "at once": nothing after the call runs.
// That is done by unwinding to the event boundary with ProgramEnd, which the application
// (and the test harness) catches and turns into the end of the run.

#include <QString>

namespace plat {

// Thrown by EndProgram and Fatal; caught only at the event boundary (Application::notify,
// RunGuarded). Never caught by program code.
struct ProgramEnd {
    int status = 0;
};

// Ends the program at once with the given status.
[[noreturn]] void EndProgram(int status = 0);

// A failure the program cannot go on from: a critical box naming the failure and the file,
// then the end with a non-zero status.
[[noreturn]] void Fatal(const QString& failure, const QString& file = QString());

// True once the end has begun; deferred hand-overs and modal loops stop then.
bool ProgramEnding();

// Runs f (start-up, a test's call) with the boundary in place. Returns the status the program
// ended with, or -1 when it did not end.
template <class F> int RunGuarded(F&& f);

namespace detail {
void BeginEnd(int status); // records the end and tells the installed end service, once
bool EndBegun();
void ResetEnd(); // tests: a fresh run
// Called once when the end begins (the modal loops quit).
void AtEnd(void (*hook)());
} // namespace detail

template <class F> int RunGuarded(F&& f) {
    try {
        f();
    } catch (const ProgramEnd& e) {
        detail::BeginEnd(e.status);
        return e.status;
    }
    return -1;
}

} // namespace plat
