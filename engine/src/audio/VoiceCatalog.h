#pragma once
// Which sound files are voice lines: the ones of the game's voice kind in the pack's
// manifest.tsv, found like any asset (an overlay's manifest wins). It is looked for again only when
// an asset folder was set, and read again only when that gives another one.
#include <set>
#include <string>
#include <vector>

namespace engine {

class VoiceCatalog {
public:
    // The catalog's own copy of the name when `file` is a voice line, else null. Copies live as
    // long as the catalog, so a line being heard can name its file without allocating.
    const std::string* find(const std::string& file);
    void forget();

private:
    std::string manifest_;                    // the path voices_ was read from
    std::set<std::string> names_;             // every voice name read so far
    std::vector<const std::string*> voices_;  // this manifest's, sorted by name
    unsigned foldersSet_ = 0;                 // FileUtils::foldersSet() when last looked for
    bool read_ = false;
};

}  // namespace engine
