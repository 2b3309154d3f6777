#include "engine/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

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
    std::lock_guard lock(foldersMutex_);
    folders_.clear();
}

void FileUtils::setAssetOverlay(std::string dir) {
    overlay_ = std::move(dir);
    std::lock_guard lock(foldersMutex_);
    folders_.clear();
}

std::string FileUtils::languageCopy(const std::string& dir, std::string_view language,
                                    const std::string& name) const {
    std::lock_guard lock(foldersMutex_);
    auto folder = std::find_if(folders_.begin(), folders_.end(), [&](const LanguageFolder& f) {
        return f.dir == dir && f.language == language;
    });
    if (folder == folders_.end()) {
        folders_.push_back({dir, std::string(language), regularFilesIn(fs::path(dir) / language)});
        folder = folders_.end() - 1;
    }
    if (!std::binary_search(folder->names.begin(), folder->names.end(), name)) return {};
    return (fs::path(dir) / language / name).string();
}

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
    if (!dir.empty() && dir.back() != '/') dir += '/';
    writable_ = std::move(dir);
}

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
    return writable_;
}

bool FileUtils::writeFileAtomically(const std::string& path,
                                    const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += std::size_t(n);
    }
    const bool ok = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
