#include "AssetCheck.h"

#include <set>
#include <vector>

#include "CaptionTable.h"
#include "engine/AssetManifest.h"
#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/SoundProbe.h"

using engine::ManifestEntry;

namespace {

// The game names fonts without an extension ("Arial" for Arial.ttf).
std::string fontName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool probeEntry(const ManifestEntry& entry, std::string& error) {
    if (entry.kind == "image") return engine::probeImage(entry.name, error);
    if (entry.kind == "sound" || entry.kind == "voice")
        return engine::probeSound(entry.name, error);
    if (entry.kind == "particles") return engine::probeParticleFile(entry.name, error);
    if (entry.kind == "font") return engine::probeFont(fontName(entry.name), error);
    // Anything else (the fonts' licences) only has to be there and not empty.
    std::vector<std::uint8_t> bytes;
    if (engine::FileUtils::instance().readAsset(entry.name, bytes) && !bytes.empty()) return true;
    error = "empty or unreadable";
    return false;
}

// "fr/NAME" is the French copy of NAME: it is looked up and loaded as a French device would,
// and must come from the French folder. Every other file is looked up as in English. Returns
// the entry with its bare name, or no name when the file is missing.
ManifestEntry lookUpAs(const ManifestEntry& entry) {
    const std::size_t slash = entry.name.find('/');
    const std::string language = slash == std::string::npos ? "en" : entry.name.substr(0, slash);
    const std::string name = slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
    engine::Platform::setLanguageOverride(language);
    const std::string path = engine::FileUtils::instance().fullPathForAsset(name);
    const std::string folder = "/" + language + "/" + name;
    const bool found =
        !path.empty() && (slash == std::string::npos ||
                          (CaptionTable::indexOf(language) > 0 && path.size() > folder.size() &&
                           path.compare(path.size() - folder.size(), folder.size(), folder) == 0));
    return {found ? name : std::string(), entry.kind};
}

// Every voice file has words in every language, and every row names a voice file of the pack.
// Returns the number of problems named.
int checkCaptions(const ManifestEntry& table, const std::vector<ManifestEntry>& entries,
                  std::FILE* out) {
    CaptionTable captions;
    std::string error;
    const std::string path = engine::FileUtils::instance().fullPathForAsset(table.name);
    if (path.empty()) return 0;  // already named as missing
    if (!captions.load(path, error)) {
        std::fprintf(out, "broken: %s (%s)\n", table.name.c_str(), error.c_str());
        return 1;
    }
    int failed = 0;
    std::set<std::string> voices;
    for (const ManifestEntry& entry : entries) {
        // A language's copy of a voice shares the row of the file it stands in for.
        if (entry.kind != "voice" || entry.name.find('/') != std::string::npos) continue;
        voices.insert(entry.name);
        const CaptionTable::Texts* texts = captions.textsOf(entry.name);
        for (std::size_t i = 0; i < CaptionTable::kLanguages.size(); ++i) {
            if (texts && !(*texts)[i].empty()) continue;
            std::fprintf(out, "captions: no words for \"%s\" in %.*s\n", entry.name.c_str(),
                         int(CaptionTable::kLanguages[i].size()),
                         CaptionTable::kLanguages[i].data());
            ++failed;
        }
    }
    for (const std::string& file : captions.files()) {
        if (voices.count(file)) continue;
        std::fprintf(out, "captions: \"%s\" is not a voice file of the pack\n", file.c_str());
        ++failed;
    }
    return failed;
}

}  // namespace

int runAssetCheck(const std::string& assetRoot, std::FILE* out) {
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(assetRoot);
    const std::string manifestPath = assetRoot + "/manifest.tsv";
    std::vector<ManifestEntry> entries;
    if (!engine::readManifest(manifestPath, entries) || entries.empty()) {
        std::fprintf(out, "check-assets: no manifest at %s\n", manifestPath.c_str());
        return 1;
    }
    const std::string language = engine::Platform::languageCode();
    int failed = 0;
    for (const auto& entry : entries) {
        std::string error;
        const ManifestEntry copy = lookUpAs(entry);
        if (copy.name.empty()) {
            std::fprintf(out, "missing: %s\n", entry.name.c_str());
        } else if (!probeEntry(copy, error)) {
            std::fprintf(out, "broken: %s (%s)\n", entry.name.c_str(), error.c_str());
        } else {
            continue;
        }
        ++failed;
    }
    engine::Platform::setLanguageOverride(language);
    for (const auto& entry : entries) {
        // The table counts as one failed file, however many words it lacks.
        if (entry.kind == "captions" && checkCaptions(entry, entries, out) > 0) ++failed;
    }
    if (failed) {
        std::fprintf(out, "check-assets: %d of %zu files failed\n", failed, entries.size());
        return 1;
    }
    std::fprintf(out, "check-assets: all %zu files ok\n", entries.size());
    return 0;
}
