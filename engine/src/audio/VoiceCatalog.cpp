/*
 * Tells voice lines from other sounds by binary search over a sorted list of names, rebuilt from
 * the manifest when its path changes or after a forget.
 */
#include "audio/VoiceCatalog.h"

#include <algorithm>

#include "engine/AssetManifest.h"
#include "engine/FileUtils.h"
#include "engine/GameFacts.h"

namespace engine {

const std::string* VoiceCatalog::find(const std::string& file) {
    // Looking the manifest up allocates: only once per setting of the asset folders.
    const unsigned foldersSet = FileUtils::instance().foldersSet();
    if (!read_ || foldersSet != foldersSet_) {
        foldersSet_ = foldersSet;
        std::string manifest = FileUtils::instance().fullPathForAsset("manifest.tsv");
        if (!read_ || manifest != manifest_) {
            read_ = true;
            manifest_ = std::move(manifest);
            voices_.clear();
            std::vector<ManifestEntry> entries;
            readManifest(manifest_, entries);
            for (const ManifestEntry& entry : entries) {
                // Set nodes never move and names_ is never erased from, so pointers handed out
                // earlier survive a rebuild of voices_.
                if (entry.kind == gameFacts().voiceKind)
                    voices_.push_back(&*names_.insert(entry.name).first);
            }
            std::sort(voices_.begin(), voices_.end(),
                      [](const std::string* a, const std::string* b) { return *a < *b; });
        }
    }
    const auto at =
        std::lower_bound(voices_.begin(), voices_.end(), file,
                         [](const std::string* name, const std::string& f) { return *name < f; });
    // The search gives the first name not below the one sought: with "a" and "c" held, "b" lands
    // on "c" and yields null.
    return at != voices_.end() && **at == file ? *at : nullptr;
}

void VoiceCatalog::forget() {
    // Makes the next find() read the manifest again even at an unchanged path.
    read_ = false;
    voices_.clear();
}

}  // namespace engine
