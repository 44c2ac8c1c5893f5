/*
 * Crashes child processes on purpose and reads the report each leaves in a temporary directory,
 * then checks that starting with a malformed id is refused and logged.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <string>

#include "engine/system/CrashReporter.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Runs `crash` in a child that has the reporter started on `dir`; returns the report's text.
template <class F>
std::string CrashInChild(const std::filesystem::path& dir, F crash) {
    // The crash needs a process of its own, or it would end the test run. The child leaves through
    // _exit, so it never returns into the test runner.
    pid_t pid = ::fork();
    if (pid == 0) {
        Log::SetStderr(false);
        Paths::SetPersistentDataPath(dir);
        if (!CrashReporter::Start(false, "0123456789")) ::_exit(10);
        CrashReporter::EnableExceptionHandler();
        crash();
        ::_exit(11);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Tells a real crash from the child's ordinary exits: 10 when the reporter did not start, 11
    // when crash() returned.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the process must still end as it would have";
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("crash-", 0) == 0) return fs::ReadFile(e.path()).value_or("");
    return "";
}

}  // namespace

TEST(CrashReporter, FatalSignalWritesAReport) {
    test::TempDir dir;
    std::string report = CrashInChild(dir.path(), [] { std::raise(SIGABRT); });
    EXPECT_NE(report.find("app: 0123456789"), std::string::npos) << report;
    EXPECT_NE(report.find("what: signal SIGABRT"), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:"), std::string::npos);
}

TEST(CrashReporter, UncaughtExceptionWritesItsMessage) {
    test::TempDir dir;
    std::string report = CrashInChild(dir.path(), [] {
        // An exception leaving a thread's function ends in std::terminate, so this covers a throw
        // outside the main thread.
        std::thread([] { throw std::runtime_error("坏了"); }).join();
    });
    EXPECT_NE(report.find("what: uncaught exception: 坏了"), std::string::npos) << report;
}

TEST(CrashReporter, RefusesABadApplicationId) {
    LogCapture log;
    // Empty, too short, too long, capitals, and letters beyond f; each refusal logs one error.
    for (const char* id : {"", "0123", "0123456789a", "ABCDEF0123", "01234567zz"}) EXPECT_FALSE(CrashReporter::Start(false, id)) << id;
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}
