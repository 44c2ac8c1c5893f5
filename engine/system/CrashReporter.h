#pragma once
// Stand-in for the crash-report agent: once started with its application id, a fatal signal or an
// uncaught exception writes a report (time, signal or message, backtrace) into the persistent-
// data directory as "crash-<unix time>-<pid>.txt", then the process ends as it would have.
#include <string>

namespace engine {

class CrashReporter {
public:
    // `appId` must be 10 lowercase hexadecimal characters; a bad id is refused with an error log.
    static bool Start(bool debugMode, const std::string& appId);
    // Installs the handlers for fatal signals and uncaught exceptions.
    static void EnableExceptionHandler();
    static bool Started();
    static bool DebugMode();
    static const std::string& AppId();
    // Writes a report now (also used by the handlers). Returns the file written, or "".
    static std::string WriteReport(const std::string& what);
};

}  // namespace engine
