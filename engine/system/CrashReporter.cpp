/*
 * Turns a fatal signal or an uncaught exception into a text report on disk. Start must succeed
 * first: it fills the one shared CrashState that the later steps read, and EnableExceptionHandler
 * does nothing before it. Handlers and direct WriteReport calls alike use OpenReport to name and
 * create the file, then WriteBody to fill it. The handlers go on to end the process, while a
 * direct call returns.
 */
#include "engine/system/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <exception>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct CrashState {
    bool started = false;
    bool debug = false;
    bool handlers = false;
    std::string appId;
    char dir[4096] = {0};  // fixed buffer: the signal handler must not allocate
};

CrashState& State() {
    static CrashState s;
    return s;
}

void WriteAll(int fd, const char* s, size_t n) {
    while (n > 0) {
        // write may take fewer bytes than asked, so the loop resumes after them; an error or zero
        // drops the rest.
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}
void WriteStr(int fd, const char* s) { WriteAll(fd, s, std::strlen(s)); }

void WriteNumber(int fd, long long v) {
    char buf[32];
    int i = 31;
    buf[i] = '\0';
    bool neg = v < 0;
    // Negating as unsigned also covers the smallest long long, whose magnitude does not fit the
    // signed type.
    unsigned long long u = neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        // Digits come lowest first, so the buffer fills backwards: 305 stores 5, 0, 3 and buf + i
        // then reads "305".
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (neg) buf[--i] = '-';
    WriteStr(fd, buf + i);
}

// Async-signal-safe: only fixed buffers and plain system calls.
int OpenReport(char* pathOut, size_t cap) {
    const CrashState& s = State();
    const long long now = static_cast<long long>(::time(nullptr));
    const long long pid = static_cast<long long>(::getpid());
    size_t len = 0;
    // Stops at cap - 1 characters, keeping room for the terminator.
    auto put = [&](const char* t) {
        while (*t && len + 1 < cap) pathOut[len++] = *t++;
        pathOut[len] = '\0';
    };
    auto putNum = [&](long long v) {
        char buf[32];
        int i = 31;
        buf[i] = '\0';
        do {
            buf[--i] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v && i > 0);
        put(buf + i);
    };
    put(s.dir);
    put("/crash-");
    putNum(now);
    put("-");
    putNum(pid);
    put(".txt");
    // A second report by the same process within one second gets the same name and replaces the
    // first.
    return ::open(pathOut, O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

void WriteBody(int fd, const char* what) {
    WriteStr(fd, "app: ");
    WriteStr(fd, State().appId.c_str());
    WriteStr(fd, "\ntime: ");
    WriteNumber(fd, static_cast<long long>(::time(nullptr)));
    WriteStr(fd, "\nwhat: ");
    WriteStr(fd, what);
    WriteStr(fd, "\nbacktrace:\n");
    void* frames[64];
    int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, fd);
}

void OnSignal(int sig) {
    // Holds the longest directory (4095 characters) plus the file name.
    char path[4200];
    int fd = OpenReport(path, sizeof path);
    if (fd >= 0) {
        const char* name = sig == SIGSEGV ? "signal SIGSEGV" : sig == SIGABRT ? "signal SIGABRT" : sig == SIGFPE ? "signal SIGFPE"
                         : sig == SIGILL ? "signal SIGILL" : sig == SIGBUS ? "signal SIGBUS" : "fatal signal";
        WriteBody(fd, name);
        ::close(fd);
        WriteStr(2, "[error] crash report written to ");
        WriteStr(2, path);
        WriteStr(2, "\n");
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void OnTerminate() {
    std::string what = "uncaught exception";
    if (auto e = std::current_exception()) {
        // Rethrowing gives access to the message; a type not derived from std::exception keeps the
        // general text.
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what += ": ";
            what += ex.what();
        } catch (...) {
        }
    }
    CrashReporter::WriteReport(what);
    ::signal(SIGABRT, SIG_DFL);
    // SIGABRT has its default action again, so abort does not enter OnSignal and write a second
    // report.
    std::abort();
}

bool ValidAppId(const std::string& id) {
    if (id.size() != 10) return false;
    // isxdigit accepts both cases, so capitals are ruled out separately: "12ab34cd5e" passes,
    // "12AB34CD5E" does not.
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool CrashReporter::Start(bool debugMode, const std::string& appId) {
    if (!ValidAppId(appId)) {
        Log::Error("crash reporter: the application id must be 10 lowercase hexadecimal characters");
        return false;
    }
    CrashState& s = State();
    s.started = true;
    s.debug = debugMode;
    s.appId = appId;
    const std::string dir = Paths::PersistentDataPath().string();
    // The last byte is never written and stays zero, so the copy is always terminated.
    std::strncpy(s.dir, dir.c_str(), sizeof s.dir - 1);
    if (debugMode) Log::Info("crash reporter started in debug mode");
    return true;
}

void CrashReporter::EnableExceptionHandler() {
    CrashState& s = State();
    if (!s.started || s.handlers) return;
    s.handlers = true;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) ::signal(sig, OnSignal);
    std::set_terminate(OnTerminate);
}

bool CrashReporter::Started() { return State().started; }
bool CrashReporter::DebugMode() { return State().debug; }
const std::string& CrashReporter::AppId() { return State().appId; }

std::string CrashReporter::WriteReport(const std::string& what) {
    if (!State().started) return "";
    char path[4200];
    int fd = OpenReport(path, sizeof path);
    if (fd < 0) return "";
    WriteBody(fd, what.c_str());
    ::close(fd);
    return path;
}

}  // namespace engine
