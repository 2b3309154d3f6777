#include "audio/VoiceCatalog.h"

#include <algorithm>

#include "engine/AssetManifest.h"
#include "engine/FileUtils.h"

namespace engine {

bool VoiceCatalog::isVoice(const std::string& file) {
    std::string manifest = FileUtils::instance().fullPathForAsset("manifest.tsv");
    if (!read_ || manifest != manifest_) {
        read_ = true;
        manifest_ = std::move(manifest);
        voices_.clear();
        std::vector<ManifestEntry> entries;
        readManifest(manifest_, entries);
        for (const ManifestEntry& entry : entries) {
            if (entry.kind == "voice") voices_.push_back(entry.name);
        }
        std::sort(voices_.begin(), voices_.end());
    }
    return std::binary_search(voices_.begin(), voices_.end(), file);
}

void VoiceCatalog::forget() {
    read_ = false;
    voices_.clear();
}

}  // namespace engine
