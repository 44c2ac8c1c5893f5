/*
 * Reads and replaces whole files, and holds the two directory paths the process works with. A
 * write goes to a temporary file with a unique suffix, which is flushed and then renamed over the
 * target; the cleanup routine recognises leftovers by that same name pattern, so the two must
 * change together. The directory paths live in function-local statics, and the getters return
 * references to them, so a later set shows through a reference already held.
 */
#include "engine/system/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::fs {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file inserts no characters and so sets the fail bit on `ss`. That bit is not
    // tested, so the result is an empty string and not nothing.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

namespace {

bool SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Makes a finished rename durable. A failure here goes unreported, because the new content is
// already in place under its name.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    const auto dir = path.parent_path();
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return SetError(error, "cannot create " + dir.string() + ": " + ec.message());
    }
    std::string tmpl = path.string() + ".tmp.XXXXXX";
    // Overwrites the six X's in `tmpl`, which from here on holds the real name. The file is
    // created with mode 0600, which is why the mode is widened before the rename.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return SetError(error, "cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
    const char* p = data.data();
    size_t left = data.size();
    // write may take only part of the data, so the loop goes on with the remainder.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close and unlink may change errno.
            int e = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return SetError(error, "cannot write " + path.string() + ": " + std::strerror(e));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Must come before the rename; otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        return SetError(error, "cannot flush " + path.string() + ": " + std::strerror(e));
    }
    ::fchmod(fd, 0644);
    ::close(fd);
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmpl.c_str());
        return SetError(error, "cannot replace " + path.string() + ": " + std::strerror(e));
    }
    SyncDirectory(dir);
    return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, int keep) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    if (keep < 1) keep = 1;
    auto name = [&](int i) {
        return std::filesystem::path(path.string() + (i == 0 ? ".bad" : ".bad." + std::to_string(i)));
    };
    // Drops the oldest copy, then shifts the others starting from the oldest, so that no rename
    // hits a copy still to be moved. With keep = 3, ".bad.2" goes, ".bad.1" becomes ".bad.2" and
    // ".bad" becomes ".bad.1". With keep = 1 the loop does not run.
    std::filesystem::remove(name(keep - 1), ec);
    for (int i = keep - 2; i >= 0; --i) {
        if (std::filesystem::exists(name(i), ec)) std::filesystem::rename(name(i), name(i + 1), ec);
    }
    // Sets `ec` afresh, so this rename alone decides the result; a failed shift does not stop it.
    std::filesystem::rename(path, name(0), ec);
    if (ec) return std::nullopt;
    return name(0);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    const auto dir = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + ".tmp.";
    // Collected first and removed afterwards, so the directory does not change while it is being
    // listed.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The six extra characters are the ones mkstemp fills in: for "save.dat",
        // "save.dat.tmp.a1B2c3" matches, while "save.dat" and "save.dat.bad" do not.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) stale.push_back(it->path());
    }
    for (auto& p : stale) std::filesystem::remove(p, ec);
}

bool IsSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // "<=" lets a trailing separator produce one last, empty part: for "a/" the second round
    // starts at 2, the size, and refuses the path. A single "." part is accepted.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine::fs

namespace engine {
namespace {
std::filesystem::path& DataPath() {
    // The environment is read on the first use of this path, even if that use is a set; later
    // changes to the variables have no effect.
    static std::filesystem::path p = Paths::DefaultPersistentDataPath();
    return p;
}
std::filesystem::path& ContentDir() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

// A variable that is set but empty counts as unset. With neither available, the path is relative
// to the current directory.
std::filesystem::path Paths::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "puzzlebattle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "puzzlebattle";
    return std::filesystem::path(".") / "puzzlebattle-data";
}

const std::filesystem::path& Paths::PersistentDataPath() { return DataPath(); }
void Paths::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

bool Paths::EnsurePersistentDataPath(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(DataPath(), ec);
    // A directory that already exists is no error. The second test reports its own failure through
    // `ec` as well, so the message may carry either reason.
    if (ec || !std::filesystem::is_directory(DataPath(), ec)) {
        if (error) *error = "cannot create the data directory " + DataPath().string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

const std::filesystem::path& Paths::ContentPath() { return ContentDir(); }
void Paths::SetContentPath(std::filesystem::path path) { ContentDir() = std::move(path); }

}  // namespace engine
