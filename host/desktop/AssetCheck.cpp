#include "AssetCheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include "CaptionTable.h"
#include "FontNeeds.h"
#include "engine/AssetManifest.h"
#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/PrintableText.h"
#include "engine/SoundProbe.h"

using engine::ManifestEntry;

namespace {

// The game names fonts without an extension ("Arial" for Arial.ttf).
std::string fontName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool probeEntry(const ManifestEntry& entry, const FontNeeds& fonts, std::string& error) {
    if (entry.kind == "image") return engine::probeImage(entry.name, error);
    if (entry.kind == "sound" || entry.kind == "voice")
        return engine::probeSound(entry.name, error);
    if (entry.kind == "particles") return engine::probeParticleFile(entry.name, error);
    if (entry.kind == "font") {
        const std::string font = fontName(entry.name);
        return engine::probeFont(font, fonts.of(font), error);
    }
    if (entry.kind != "licence" && entry.kind != "captions") {
        // A misspelt kind would otherwise check nothing but that the file is there.
        error = "line " + std::to_string(entry.line) + ": unknown kind \"" +
                engine::printable(entry.kind) + "\"";
        return false;
    }
    // The table's words are checked on their own; a licence only has to be there and not empty.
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
    return {found ? name : std::string(), entry.kind, entry.line};
}

// The pack's caption table, when the manifest lists one and it is there (a missing one is named
// with the other files); `error` says why it could not be read.
bool loadCaptions(const std::vector<ManifestEntry>& entries, CaptionTable& captions,
                  std::string& error) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const ManifestEntry& e) { return e.kind == "captions"; });
    if (entry == entries.end()) return false;
    const std::string path = engine::FileUtils::instance().fullPathForAsset(entry->name);
    if (path.empty()) return false;
    if (captions.load(path, error)) return true;
    error = "broken: " + entry->name + " (" + error + ")";
    return false;
}

// Every voice file has words in every language, every row names a voice file of the pack, and
// no words had to be cut. Returns the number of problems named.
int checkCaptions(const CaptionTable& captions, const std::vector<ManifestEntry>& entries,
                  std::FILE* out) {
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
    for (const std::string& problem : captions.problems()) {
        std::fprintf(out, "captions: %s\n", engine::printable(problem).c_str());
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
    std::string captionsError;
    CaptionTable captions;
    const bool captioned = loadCaptions(entries, captions, captionsError);
    const FontNeeds fonts(captions);
    int failed = 0;
    for (const auto& entry : entries) {
        std::string error;
        const ManifestEntry copy = lookUpAs(entry);
        if (copy.name.empty()) {
            std::fprintf(out, "missing: %s\n", entry.name.c_str());
        } else if (!probeEntry(copy, fonts, error)) {
            std::fprintf(out, "broken: %s (%s)\n", entry.name.c_str(), error.c_str());
        } else {
            continue;
        }
        ++failed;
    }
    engine::Platform::setLanguageOverride(language);
    // The table counts as one failed file, however many words it lacks.
    if (!captionsError.empty()) {
        std::fprintf(out, "%s\n", captionsError.c_str());
        ++failed;
    } else if (captioned && checkCaptions(captions, entries, out) > 0) {
        ++failed;
    }
    if (failed) {
        std::fprintf(out, "check-assets: %d of %zu files failed\n", failed, entries.size());
        return 1;
    }
    std::fprintf(out, "check-assets: all %zu files ok\n", entries.size());
    return 0;
}
