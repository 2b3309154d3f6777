/*
 * Finds and reads assets, and saves files so that a reader sees the old content or the complete
 * new one. Asset lookup tries the device language's folders before the plain ones, using cached
 * listings that are dropped when the root or overlay changes. Saving writes a temporary file
 * beside the target and renames it over the target. Temporaries left by a killed run are swept
 * when writablePath() first uses a folder.
 */
#include "engine/FileUtils.h"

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

#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

// Accepts only a name that stays directly inside the folder it is joined to. The explicit length 3
// puts the NUL character in the rejected set, which a plain literal would cut off.
bool FileUtils::isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

namespace {

// The folder of the device language's copies; English is the root itself.
std::string_view languageFolder() {
    const Language language = Platform::currentLanguage();
    return language == Language::English ? std::string_view{} : Platform::codeOf(language);
}

// Sorted because languageCopy() searches the result with a binary search. A missing folder gives
// an empty list, and an entry whose type cannot be read is skipped without ending the scan.
std::vector<std::string> regularFilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void FileUtils::setAssetRoot(std::string dir) {
    assetRoot_ = std::move(dir);
    ++foldersSet_;
    std::lock_guard lock(foldersMutex_);
    // The cached listings are dropped so that the next lookup reads the folders afresh.
    folders_.clear();
}

void FileUtils::setAssetOverlay(std::string dir) {
    overlay_ = std::move(dir);
    ++foldersSet_;
    std::lock_guard lock(foldersMutex_);
    folders_.clear();
}

// Returns the path of the language's copy, or an empty string. Each folder is listed once and the
// listing is kept, even an empty one, so a file added later stays unseen until the root or overlay
// is set again.
std::string FileUtils::languageCopy(const std::string& dir, std::string_view language,
                                    const std::string& name) const {
    std::lock_guard lock(foldersMutex_);
    auto folder = std::find_if(folders_.begin(), folders_.end(), [&](const LanguageFolder& f) {
        return f.dir == dir && f.language == language;
    });
    if (folder == folders_.end()) {
        folders_.push_back({dir, std::string(language), regularFilesIn(fs::path(dir) / language)});
        // push_back may have moved the elements, so the iterator is taken anew.
        folder = folders_.end() - 1;
    }
    if (!std::binary_search(folder->names.begin(), folder->names.end(), name)) return {};
    return (fs::path(dir) / language / name).string();
}

// The order is overlay then root within the language folders, then overlay then root for the plain
// files. A translated copy in the root therefore wins over a plain file in the overlay.
std::string FileUtils::fullPathForAsset(const std::string& name) const {
    if (!isBareName(name)) return {};
    if (const std::string_view language = languageFolder(); !language.empty()) {
        for (const std::string* dir : {&overlay_, &assetRoot_}) {
            if (dir->empty()) continue;
            std::string path = languageCopy(*dir, language, name);
            if (!path.empty()) return path;
        }
    }
    for (const std::string* dir : {&overlay_, &assetRoot_}) {
        if (dir->empty()) continue;
        std::error_code ec;
        const fs::path path = fs::path(*dir) / name;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

bool FileUtils::readAsset(const std::string& name, std::vector<std::uint8_t>& out) const {
    const std::string path = fullPathForAsset(name);
    return !path.empty() && readFile(path, out);
}

// Replaces the content of out. Use it only when the result is true: a read that fails part way
// leaves it already resized. An empty file counts as success.
bool FileUtils::readFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    out.resize(std::size_t(size));
    return size == 0 || bool(in.read(reinterpret_cast<char*>(out.data()), size));
}

void FileUtils::setWritablePath(std::string dir) {
    // The trailing slash lets callers append a file name directly. An empty string stays empty,
    // which makes writablePath() choose a default.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    writable_ = std::move(dir);
}

// Without a set path it picks XDG_DATA_HOME, then HOME, then the system's temporary folder,
// treating empty variables as unset; HOME=/home/u gives /home/u/.local/share/wendlow/. The folder
// is created on every call if it is gone. A failure is only logged and the path is still returned,
// so the caller learns of it when writing.
std::string FileUtils::writablePath() {
    if (writable_.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        const fs::path base = xdg && *xdg     ? fs::path(xdg)
                              : home && *home ? fs::path(home) / ".local" / "share"
                                              : fs::temp_directory_path();
        setWritablePath((base / "wendlow").string());
    }
    std::error_code ec;
    fs::create_directories(writable_, ec);
    if (ec)
        logOnce("writable:" + writable_, "cannot create %s: %s", writable_.c_str(),
                ec.message().c_str());
    // Temporary files of a run that was killed while saving go at the first use of the folder.
    if (cleaned_ != writable_) {
        // Remembering the folder limits the sweep to one per path; a changed path is swept again.
        cleaned_ = writable_;
        removeStaleTemporaries(writable_);
    }
    return writable_;
}

namespace {

// Shared by the writers and by isOurTemp(), so leftovers are recognised only while both use the
// same mark.
constexpr std::string_view kTempMark = ".tmp-";

// The words a failed write is logged with.
std::string reasonFor(int error) {
    const char* what = error == EROFS || error == EACCES || error == EPERM    ? "read-only"
                       : error == ENOSPC || error == EDQUOT || error == EFBIG ? "full"
                       : error == ENOENT || error == ENOTDIR                  ? "missing"
                                                                              : "failed";
    return std::string(what) + " (" + std::strerror(error) + ")";
}

// Loops because write() may take only part of the data, and retries when a signal interrupts it.
// On failure errno tells the caller why.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller to report.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the final
    // name on an incomplete file.
    return ::fsync(fd) == 0;
}

// Gives the open file `fd` the name `temp` + six characters no other file has.
bool linkUnique(int fd, std::string& temp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<unsigned> counter{0};
    // An unnamed file has no path to link from, so linkat follows its /proc entry instead.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::size_t stem = temp.size();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates programs and the counter separates calls within one. If a name
        // is taken anyway, EEXIST leads to another attempt.
        unsigned long n = (unsigned long)::getpid() * 7919u + counter++;
        temp.resize(stem);
        // Six base-36 digits, lowest first: n = 37 gives "bbaaaa".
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
    // The target's own folder is used because neither a link nor a rename can cross file systems.
    // A path without a folder part means the current one.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = writeAll(fd, bytes) && linkUnique(fd, temp);
    // errno is saved before close(), which may overwrite it.
    error = ok ? 0 : errno;
    ::close(fd);
    return ok;
}

// Where O_TMPFILE is not supported: a named temporary file, removed on failure.
bool writeNamed(std::string& temp, const std::vector<std::uint8_t>& bytes, int& error) {
    // mkstemp replaces the six X in place, so these names have the length isOurTemp() expects.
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

// Requires text before the mark and exactly six characters after it: "save.dat.tmp-ab12cd" has the
// mark at 8, and 8 + 5 + 6 is its length of 19.
bool isOurTemp(const std::string& name) {
    const std::size_t mark = name.rfind(kTempMark);
    return mark != std::string::npos && mark > 0 && name.size() == mark + kTempMark.size() + 6;
}

}  // namespace

// The target is untouched until the rename, so a failed save keeps the old file. The reason may be
// null and is filled only on failure.
bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    std::string* reason) {
    std::string temp = path + std::string(kTempMark);
    int error = 0;
    bool written = writeUnnamed(path, temp, bytes, error);
    // These codes mean the unnamed way is not available here, including a missing /proc reported
    // by linkUnique(). Others, such as a full disk, would hit the named file too and are not
    // retried.
    if (!written && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)) {
        // Built afresh because linkUnique() may already have added six characters.
        temp = path + std::string(kTempMark);  // no O_TMPFILE on this file system
        written = writeNamed(temp, bytes, error);
    }
    if (written && std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before unlink() can change errno.
        error = errno;
        ::unlink(temp.c_str());
        written = false;
    }
    if (!written && reason) *reason = reasonFor(error);
    return written;
}

// Looks only at regular files directly in the folder and returns how many it deleted. A folder
// that cannot be opened gives 0.
int FileUtils::removeStaleTemporaries(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || !isOurTemp(entry.path().filename().string())) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
