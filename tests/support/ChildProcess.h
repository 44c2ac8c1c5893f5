#pragma once
// A program started beside the test (the game, the X server) that the test waits for, signals
// or kills by its own process id. Its output goes to files; the destructor kills and reaps a
// child still running, so nothing outlives the test.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

class ChildProcess {
public:
    // Starts `argv[0]` (looked up on PATH) with `argv`, the test's environment plus `env`
    // ("NAME=value"), stdin from /dev/null, stdout and stderr to the files given. `keepFd`, when
    // not -1, stays open in the child under the same number (Xvfb's -displayfd).
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::filesystem::path& out,
                 const std::filesystem::path& err, int keepFd = -1) {
        std::vector<std::string> envStrings;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            bool replaced = false;
            for (const std::string& add : env)
                if (entry.substr(0, entry.find('=') + 1) == add.substr(0, add.find('=') + 1)) replaced = true;
            if (!replaced) envStrings.push_back(entry);
        }
        envStrings.insert(envStrings.end(), env.begin(), env.end());
        std::vector<char*> args, envp;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (keepFd >= 0) {
            // Cleared close-on-exec: dup2 onto itself keeps the descriptor across exec.
            posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);
        }
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() {
        if (Running()) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Whether it still runs (reaps it when it ended).
    bool Running() {
        if (pid_ <= 0 || status_) return false;
        int s = 0;
        const pid_t r = ::waitpid(pid_, &s, WNOHANG);
        if (r == pid_) status_ = s;
        return r == 0;
    }
    // Waits at most `limit` for it to end; true when it ended.
    bool WaitFor(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (Running()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Waits for it to end.
    void Wait() {
        if (pid_ <= 0 || status_) return;
        int s = 0;
        if (::waitpid(pid_, &s, 0) == pid_) status_ = s;
    }
    void Signal(int sig) {
        if (Running()) ::kill(pid_, sig);
    }
    // The exit code, 128 + the signal when a signal ended it, nothing while it runs.
    std::optional<int> ExitCode() {
        if (Running() || !status_) return std::nullopt;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Whether a program is on PATH.
inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs(path);
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace test
