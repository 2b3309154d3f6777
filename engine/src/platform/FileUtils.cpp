/*
 * Finds asset files by bare name, reads them, and manages the folder for the game's own writes. A
 * lookup tries the device language's folders before the plain ones, and in both the overlay before
 * the asset root. Listings of language folders are cached in folders_ under foldersMutex_ and
 * dropped when the root or overlay is set. File access goes through the file system backend;
 * without one, lookups and reads fail.
 */
#include "engine/FileUtils.h"

#include <algorithm>

#include "engine/Backends.h"
#include "engine/FileSystem.h"
#include "engine/GameFacts.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

bool FileUtils::isBareName(const std::string& name) {
    // The explicit length 3 keeps the NUL in the set, so a name with an embedded NUL is refused
    // along with one holding a separator.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

namespace {

// The folder of the device language's copies; English is the root itself.
std::string_view languageFolder() {
    const Language language = Platform::currentLanguage();
    return language == Language::English ? std::string_view{} : Platform::codeOf(language);
}

std::string joined(const std::string& dir, std::string_view name) {
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

void FileUtils::setAssetRoot(std::string dir) {
    assetRoot_ = std::move(dir);
    ++foldersSet_;
    std::lock_guard lock(foldersMutex_);
    folders_.clear();
}

void FileUtils::setAssetOverlay(std::string dir) {
    overlay_ = std::move(dir);
    ++foldersSet_;
    std::lock_guard lock(foldersMutex_);
    folders_.clear();
}

std::string FileUtils::languageCopy(const std::string& dir, std::string_view language,
                                    const std::string& name) const {
    FileSystem* files = backends().files;
    if (!files) return {};
    std::lock_guard lock(foldersMutex_);
    auto folder = std::find_if(folders_.begin(), folders_.end(), [&](const LanguageFolder& f) {
        return f.dir == dir && f.language == language;
    });
    if (folder == folders_.end()) {
        // A folder is listed at its first lookup only, so later misses cost no disk access, and
        // files added afterwards stay unseen until the root or overlay is set again.
        folders_.push_back({dir, std::string(language), files->filesIn(joined(dir, language))});
        // push_back may have moved the elements, so the iterator is taken anew.
        folder = folders_.end() - 1;
    }
    // The binary search relies on filesIn() returning sorted names.
    if (!std::binary_search(folder->names.begin(), folder->names.end(), name)) return {};
    return joined(joined(dir, language), name);
}

// With overlay "mod", root "res" and language folder "de", a.png is tried as mod/de/a.png,
// res/de/a.png, mod/a.png, then res/a.png: a translated copy in the root beats a plain file in the
// overlay.
std::string FileUtils::fullPathForAsset(const std::string& name) const {
    FileSystem* files = backends().files;
    if (!files || !isBareName(name)) return {};
    if (const std::string_view language = languageFolder(); !language.empty()) {
        for (const std::string* dir : {&overlay_, &assetRoot_}) {
            if (dir->empty()) continue;
            std::string path = languageCopy(*dir, language, name);
            if (!path.empty()) return path;
        }
    }
    for (const std::string* dir : {&overlay_, &assetRoot_}) {
        if (dir->empty()) continue;
        std::string path = joined(*dir, name);
        if (files->isFile(path)) return path;
    }
    return {};
}

bool FileUtils::readAsset(const std::string& name, std::vector<std::uint8_t>& out) const {
    const std::string path = fullPathForAsset(name);
    return !path.empty() && readFile(path, out);
}

bool FileUtils::readFile(const std::string& path, std::vector<std::uint8_t>& out) {
    FileSystem* files = backends().files;
    return files && files->read(path, out);
}

void FileUtils::setWritablePath(std::string dir) {
    // The trailing slash lets a file name be appended directly; an empty path stays empty, which
    // writablePath() takes as not chosen yet.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    writable_ = std::move(dir);
}

std::string FileUtils::writablePath() {
    FileSystem* files = backends().files;
    if (!files) return writable_;
    if (writable_.empty()) setWritablePath(files->userDataFolder(gameFacts().dataFolder));
    std::string reason;
    // A failure is only logged, and the path is returned all the same.
    if (!files->makeFolders(writable_, reason))
        logOnce("writable:" + writable_, "cannot create %s: %s", writable_.c_str(), reason.c_str());
    // Temporary files of a run that was killed while saving go at the first use of the folder.
    if (cleaned_ != writable_) {
        // Remembering the folder limits the cleanup to once until the path changes.
        cleaned_ = writable_;
        files->removeStaleTemporaries(writable_);
    }
    return writable_;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    std::string* reason) {
    FileSystem* files = backends().files;
    if (files) return files->writeAtomically(path, bytes, reason);
    if (reason) *reason = "failed (no file system)";
    return false;
}

int FileUtils::removeStaleTemporaries(const std::string& dir) {
    FileSystem* files = backends().files;
    return files ? files->removeStaleTemporaries(dir) : 0;
}

}  // namespace engine
