/*
 * Runs a program as a child process with standard input from /dev/null and its output and errors
 * written to two files. It waits for the child by polling with growing pauses, up to a time limit,
 * and kills it past that limit. ChildRun reports whether the child started, was stopped, or
 * exited, and its exit code. An early return leaves the later flags as they stood.
 */
#include "ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace driver {

ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& outPath, const std::string& errPath,
                  double timeLimitSeconds)
{
    ChildRun run;
    if (arguments.empty())
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Both files are created with mode 0600 and truncated, so an earlier run's text is never left
    // in them.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn takes non-const char*, so the arguments are copied into writable strings; the
    // trailing nullptr ends argv as exec requires.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn, unlike posix_spawnp, does not search PATH, so arguments[0] must be the
    // program's path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    run.started = true;

    // Polled, a millisecond at first and at most 20 between looks: a short run
    // is not made longer by much, a long one costs nothing.
    const auto start = std::chrono::steady_clock::now();
    auto pause = std::chrono::milliseconds(1);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        // Only EINTR is retried; any other waitpid error returns with started set but neither
        // exited nor stopped.
        if (ended < 0 && errno != EINTR)
            return run;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= timeLimitSeconds) {
            kill(pid, SIGKILL);
            // Waits for the killed child so it is reaped, retrying only on EINTR.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            run.stopped = true;
            return run;
        }
        std::this_thread::sleep_for(pause);
        // Pauses run 1, 2, 4, 8, 16 ms, then 20 ms from then on.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    run.exited = WIFEXITED(status);
    if (run.exited)
        run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace driver
