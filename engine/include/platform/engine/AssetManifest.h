#pragma once
// The pack's list of files, manifest.tsv: "name<TAB>kind<TAB>size<TAB>purpose" a line, '#'
// starts a comment line. Kinds: image, sound, voice, particles, font, captions, licence.
#include <string>
#include <vector>

namespace engine {

struct ManifestEntry {
    std::string name;
    std::string kind;
    int line = 0;  // in the file, counting from 1
};

// False when the file cannot be read; malformed lines are skipped.
bool readManifest(const std::string& path, std::vector<ManifestEntry>& entries);

}  // namespace engine
