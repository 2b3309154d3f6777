/*
 * Reads, lists and atomically writes files through an object that declares no state of its own;
 * temporary names left by an interrupted writeAtomically are cleared by calling
 * removeStaleTemporaries on their folder.
 */
#pragma once
// Files on a POSIX file system (the desktop, Android's own folders).
#include "engine/FileSystem.h"

namespace engine {

class PosixFileSystem final : public FileSystem {
public:
    bool read(const std::string& path, std::vector<std::uint8_t>& out) override;
    bool isFile(const std::string& path) override;
    std::vector<std::string> filesIn(const std::string& dir) override;
    bool makeFolders(const std::string& dir, std::string& reason) override;
    std::string userDataFolder(const std::string& appFolder) override;
    bool writeAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* reason) override;
    int removeStaleTemporaries(const std::string& dir) override;
};

}  // namespace engine
