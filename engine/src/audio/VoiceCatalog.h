#pragma once
// Which sound files are voice lines: the ones of kind "voice" in the pack's manifest.tsv, found
// like any asset (an overlay's manifest wins). It is read again only when the asset folders
// now give another one.
#include <string>
#include <vector>

namespace engine {

class VoiceCatalog {
public:
    bool isVoice(const std::string& file);
    void forget();

private:
    std::string manifest_;             // the path voices_ was read from
    std::vector<std::string> voices_;  // sorted
    bool read_ = false;
};

}  // namespace engine
