#include "engine/BoundedFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Reads at most `limit` bytes; a file that grew past what fstat said still stops there.
bool readUpTo(int fd, std::size_t limit, std::string& out) {
    out.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t n = ::read(fd, out.data() + filled, limit - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        filled += std::size_t(n);
    }
    out.resize(filled);
    return true;
}

std::string tooLarge(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

BoundedRead refuse(std::string& reason, std::string why) {
    reason = std::move(why);
    return BoundedRead::Refused;
}

}  // namespace

BoundedRead readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& out,
                            std::string& reason) {
    out.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return BoundedRead::Missing;
        return refuse(reason, std::string("cannot open: ") + std::strerror(errno));
    }
    struct stat status {};
    BoundedRead result = BoundedRead::Read;
    if (::fstat(fd, &status) != 0) {
        result = refuse(reason, std::string("cannot examine: ") + std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        result = refuse(reason, "not a regular file");
    } else if (std::size_t(status.st_size) > maxBytes) {
        result = refuse(reason, tooLarge(maxBytes));
    } else if (!readUpTo(fd, maxBytes + 1, out)) {
        result = refuse(reason, std::string("cannot read: ") + std::strerror(errno));
    }
    ::close(fd);
    // A file that grew past the limit after fstat is refused as any larger file is.
    if (result == BoundedRead::Read && out.size() > maxBytes)
        result = refuse(reason, tooLarge(maxBytes));
    if (result != BoundedRead::Read) out.clear();
    return result;
}

}  // namespace engine
