#include "engine/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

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

std::string FileUtils::fullPathForAsset(const std::string& name) const {
    if (!isBareName(name)) return {};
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
