#pragma once
// Which sound files are voice lines: the ones of kind "voice" in the pack's manifest.tsv
// ("name<TAB>kind<TAB>…" a line), found like any asset so an overlay's manifest wins.
#include <string>
#include <vector>

namespace engine {

class VoiceCatalog {
public:
    // Reads the manifest on first use after a forget().
    bool isVoice(const std::string& file);
    void forget();

private:
    void load();

    bool loaded_ = false;
    std::vector<std::string> voices_;  // sorted
};

}  // namespace engine
