#include "audio/VoiceCatalog.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/FileUtils.h"

namespace engine {

bool VoiceCatalog::isVoice(const std::string& file) {
    if (!loaded_) load();
    return std::binary_search(voices_.begin(), voices_.end(), file);
}

void VoiceCatalog::forget() {
    loaded_ = false;
    voices_.clear();
}

void VoiceCatalog::load() {
    loaded_ = true;
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset("manifest.tsv", bytes)) return;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
        std::string_view kind = line.substr(tab + 1);
        kind = kind.substr(0, kind.find('\t'));
        if (kind == "voice") voices_.emplace_back(line.substr(0, tab));
    }
    std::sort(voices_.begin(), voices_.end());
}

}  // namespace engine
