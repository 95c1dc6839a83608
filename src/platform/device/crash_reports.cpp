#include "platform/device/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <string_view>

namespace platform {
namespace {

struct FatalSignal {
    int number;
    std::string_view heading;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "\nCrash: bad memory access\n"},
    {SIGBUS, "\nCrash: bus error\n"},
    {SIGFPE, "\nCrash: arithmetic error\n"},
    {SIGILL, "\nCrash: illegal instruction\n"},
    {SIGABRT, "\nCrash: abort\n"},
};
constexpr int kDeepestStack = 64;

// Fixed storage: the handler may not allocate, and the crash may be a stack overflow.
char reportPath[PATH_MAX];
char handlerStack[64 * 1024];

void Report(int number) {
    const int file = open(reportPath, O_WRONLY | O_CREAT | O_APPEND, 0600);
    for (const auto& [fatal, heading] : kFatalSignals) {
        if (fatal != number || write(file, heading.data(), heading.size()) < 0) continue;
        void* frames[kDeepestStack];
        backtrace_symbols_fd(frames, backtrace(frames, kDeepestStack), file);
    }
    raise(number);
}

}  // namespace

void CollectCrashReports(const std::filesystem::path& file) {
    reportPath[file.native().copy(reportPath, sizeof reportPath - 1)] = '\0';

    // The first call loads the unwinder, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = Report;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const FatalSignal& fatal : kFatalSignals) sigaction(fatal.number, &action, nullptr);
}

}  // namespace platform
