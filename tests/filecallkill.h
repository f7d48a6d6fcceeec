// Kills at file events: a child process that this one traces is killed with SIGKILL as it enters
// a chosen call that changes files, so that a test sees what such a kill leaves on disk. Linux
// only (ptrace).
#pragma once

#ifndef _WIN32

#include <csignal>
#include <functional>
#include <set>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trevalo::test {

// The calls by which a write makes, changes or removes files.
inline bool changesFiles(unsigned long long call)
{
    static const std::set<unsigned long long> calls{
        SYS_openat,    SYS_write,     SYS_pwrite64,  SYS_fsync, SYS_fdatasync,
        SYS_fchmod,    SYS_ftruncate, SYS_fallocate, SYS_close, SYS_renameat,
        SYS_renameat2, SYS_unlinkat,  SYS_mkdirat,   SYS_flock,
#ifdef SYS_rename
        SYS_open,      SYS_rename,    SYS_unlink,    SYS_mkdir,
#endif
    };
    return calls.contains(call);
}

enum class Ending { Killed, Finished, Failed };

// Runs work in a child process that this one traces, and kills the child with SIGKILL as it
// enters its call number `at` (from 0) that changes files: the kill comes exactly between two
// such calls, as no timer could place it.
inline Ending killedAtFileCall(int at, const std::function<bool()> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return Ending::Failed;
    int seen = 0;
    int signal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        signal = 0;
        if (::waitpid(child, &status, 0) != child || WIFSIGNALED(status))
            return Ending::Failed;
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // a signal of the child's own goes on to it
            continue;
        }
        __ptrace_syscall_info call{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0)
            return Ending::Failed;
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && changesFiles(call.entry.nr) && seen++ == at) {
            ::kill(child, SIGKILL);
            return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) ? Ending::Killed
                                                                                : Ending::Failed;
        }
    }
}

} // namespace trevalo::test

#endif
