#pragma once
// Files by path, behind the back end: what the asset lookup and the saves need and no more.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool read(const std::string& path, std::vector<std::uint8_t>& out) = 0;
    virtual bool isFile(const std::string& path) = 0;
    // The regular files directly in `dir`, by name, sorted; none when it cannot be read.
    virtual std::vector<std::string> filesIn(const std::string& dir) = 0;
    // Creates the folder and its parents; false with a reason.
    virtual bool makeFolders(const std::string& dir, std::string& reason) = 0;
    // The folder for a program's own files of this user ("~/.local/share/APP" on a desktop).
    virtual std::string userDataFolder(const std::string& appFolder) = 0;
    // Replaces the file so that a kill leaves either the old or the new one whole. On failure
    // `reason` gets "read-only", "full", "missing" or "failed" with the system's words.
    virtual bool writeAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 std::string* reason) = 0;
    // Removes what interrupted atomic writes left in `dir`; returns how many.
    virtual int removeStaleTemporaries(const std::string& dir) = 0;
};

}  // namespace engine
