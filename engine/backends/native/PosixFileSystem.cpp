// Files on a POSIX file system. An atomic write goes to an unnamed file (O_TMPFILE) that is named
// "TARGET.tmp-XXXXXX" only once complete and renamed over the target, so a kill leaves no half
// file and (nearly always) no temporary name.
#include "engine/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The words a failed write is logged with.
std::string reasonFor(int error) {
    const char* what = error == EROFS || error == EACCES || error == EPERM    ? "read-only"
                       : error == ENOSPC || error == EDQUOT || error == EFBIG ? "full"
                       : error == ENOENT || error == ENOTDIR                  ? "missing"
                                                                              : "failed";
    return std::string(what) + " (" + std::strerror(error) + ")";
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    return ::fsync(fd) == 0;
}

// Gives the open file `fd` the name `temp` + six characters no other file has.
bool linkUnique(int fd, std::string& temp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<unsigned> counter{0};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::size_t stem = temp.size();
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long n = (unsigned long)::getpid() * 7919u + counter++;
        temp.resize(stem);
        for (int i = 0; i < 6; ++i, n /= 36) temp += kLetters[n % 36];
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == ENOENT) errno = EOPNOTSUPP;  // no /proc: fall back to a named file
        if (errno != EEXIST) return false;
    }
    return false;
}

// An unnamed file in the target's folder (O_TMPFILE): killed while writing, nothing is left.
// It gets a temporary name only once complete, for the moment before the rename.
bool writeUnnamed(const std::string& path, std::string& temp,
                  const std::vector<std::uint8_t>& bytes, int& error) {
    const std::string dir = fs::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = writeAll(fd, bytes) && linkUnique(fd, temp);
    error = ok ? 0 : errno;
    ::close(fd);
    return ok;
}

// Where O_TMPFILE is not supported: a named temporary file, removed on failure.
bool writeNamed(std::string& temp, const std::vector<std::uint8_t>& bytes, int& error) {
    temp += "XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        return false;
    }
    const bool ok = writeAll(fd, bytes);
    error = ok ? 0 : errno;
    ::close(fd);
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

constexpr std::string_view kTempMark = ".tmp-";

bool isOurTemp(const std::string& name) {
    const std::size_t mark = name.rfind(kTempMark);
    return mark != std::string::npos && mark > 0 && name.size() == mark + kTempMark.size() + 6;
}

}  // namespace

bool PosixFileSystem::read(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    out.resize(std::size_t(size));
    return size == 0 || bool(in.read(reinterpret_cast<char*>(out.data()), size));
}

bool PosixFileSystem::isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::string> PosixFileSystem::filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool PosixFileSystem::makeFolders(const std::string& dir, std::string& reason) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) reason = ec.message();
    return !ec;
}

std::string PosixFileSystem::userDataFolder(const std::string& appFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = xdg && *xdg     ? fs::path(xdg)
                          : home && *home ? fs::path(home) / ".local" / "share"
                                          : fs::temp_directory_path();
    return (base / appFolder).string();
}

bool PosixFileSystem::writeAtomically(const std::string& path,
                                      const std::vector<std::uint8_t>& bytes, std::string* reason) {
    std::string temp = path + std::string(kTempMark);
    int error = 0;
    bool written = writeUnnamed(path, temp, bytes, error);
    if (!written && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)) {
        temp = path + std::string(kTempMark);  // no O_TMPFILE on this file system
        written = writeNamed(temp, bytes, error);
    }
    if (written && std::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        written = false;
    }
    if (!written && reason) *reason = reasonFor(error);
    return written;
}

int PosixFileSystem::removeStaleTemporaries(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || !isOurTemp(entry.path().filename().string())) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
