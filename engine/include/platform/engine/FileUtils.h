#pragma once
// Finding assets by bare file name, the writable directory, and atomic writes.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // The pack's folder; an overlay folder, when set, wins for the files it holds.
    // Setting either folder forgets what the language folders were seen to hold.
    void setAssetRoot(std::string dir);
    void setAssetOverlay(std::string dir);
    const std::string& assetRoot() const { return assetRoot_; }
    const std::string& assetOverlay() const { return overlay_; }
    // Counts the times either folder was set: what was found by name stays valid while it holds.
    unsigned foldersSet() const { return foldersSet_; }
    // The full path of an asset, or "" when neither folder has it. Names with a path separator
    // or ".." are refused: assets are looked up by bare name only. The device language's copy
    // (fr/NAME in either folder) comes first, file by file, so a pack can translate some files
    // and leave the rest. What each language folder holds is read once and kept until a folder
    // is set again.
    std::string fullPathForAsset(const std::string& name) const;
    bool readAsset(const std::string& name, std::vector<std::uint8_t>& out) const;

    // Ends with '/', so a file name can be appended directly; created on first use, when the
    // temporary files a killed run left there are also removed.
    std::string writablePath();
    void setWritablePath(std::string dir);

    static bool readFile(const std::string& path, std::vector<std::uint8_t>& out);
    // Through the installed file system (see FileSystem.h): a kill leaves no half file.
    static bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    std::string* reason = nullptr);
    // Removes what interrupted writes left in `dir`; returns how many.
    static int removeStaleTemporaries(const std::string& dir);
    static bool isBareName(const std::string& name);

private:
    struct LanguageFolder {
        std::string dir;
        std::string language;
        std::vector<std::string> names;  // sorted
    };
    std::string languageCopy(const std::string& dir, std::string_view language,
                             const std::string& name) const;

    mutable std::mutex foldersMutex_;
    mutable std::vector<LanguageFolder> folders_;
    std::string assetRoot_;
    std::string overlay_;
    unsigned foldersSet_ = 0;
    std::string writable_;
    std::string cleaned_;  // the writable folder whose stale temporary files are gone
};

}  // namespace engine
