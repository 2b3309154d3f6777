/*
 * Reads tab-separated lines into entries, appending to the caller's vector; false means the file
 * could not be opened.
 */
#include "engine/AssetManifest.h"

#include <fstream>

namespace engine {

bool readManifest(const std::string& path, std::vector<ManifestEntry>& entries) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        const auto kindEnd = line.find('\t', tab + 1);
        // Without a second tab kindEnd is npos, and substr clamps the huge count to the line's
        // end.
        entries.push_back({line.substr(0, tab), line.substr(tab + 1, kindEnd - tab - 1), number});
    }
    return true;
}

}  // namespace engine
