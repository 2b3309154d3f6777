#include "AssetCheck.h"

#include <fstream>
#include <vector>

#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"

namespace {

struct ManifestEntry {
    std::string name;
    std::string kind;
};

// manifest.tsv: "name<TAB>kind<TAB>size<TAB>purpose" a line, '#' starts a comment line.
bool readManifest(const std::string& path, std::vector<ManifestEntry>& entries) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        const auto kindEnd = line.find('\t', tab + 1);
        entries.push_back({line.substr(0, tab), line.substr(tab + 1, kindEnd - tab - 1)});
    }
    return true;
}

// The game names fonts without an extension ("Arial" for Arial.ttf).
std::string fontName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool probeEntry(const ManifestEntry& entry, std::string& error) {
    if (entry.kind == "image") return engine::probeImage(entry.name, error);
    if (entry.kind == "sound" || entry.kind == "voice") return engine::probeSound(entry.name, error);
    if (entry.kind == "particles") return engine::probeParticleFile(entry.name, error);
    if (entry.kind == "font") return engine::probeFont(fontName(entry.name), error);
    // Anything else (the fonts' licences) only has to be there and not empty.
    std::vector<std::uint8_t> bytes;
    if (engine::FileUtils::instance().readAsset(entry.name, bytes) && !bytes.empty()) return true;
    error = "empty or unreadable";
    return false;
}

// A language's own copy ("fr/Band aid.m4a") is looked up in its folder of the pack (and of the
// overlay) under its bare name, as the game's loaders take only bare names.
class FolderScope {
public:
    explicit FolderScope(ManifestEntry& entry)
        : root_(files().assetRoot()), overlay_(files().assetOverlay()) {
        const auto slash = entry.name.rfind('/');
        if (slash == std::string::npos) return;
        const std::string folder = "/" + entry.name.substr(0, slash);
        files().setAssetRoot(root_ + folder);
        if (!overlay_.empty()) files().setAssetOverlay(overlay_ + folder);
        entry.name.erase(0, slash + 1);
    }
    ~FolderScope() {
        files().setAssetRoot(root_);
        files().setAssetOverlay(overlay_);
    }

private:
    static engine::FileUtils& files() { return engine::FileUtils::instance(); }
    std::string root_, overlay_;
};

}  // namespace

int runAssetCheck(const std::string& assetRoot, std::FILE* out) {
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(assetRoot);
    const std::string manifestPath = assetRoot + "/manifest.tsv";
    std::vector<ManifestEntry> entries;
    if (!readManifest(manifestPath, entries) || entries.empty()) {
        std::fprintf(out, "check-assets: no manifest at %s\n", manifestPath.c_str());
        return 1;
    }
    int failed = 0;
    for (const auto& listed : entries) {
        ManifestEntry entry = listed;
        const FolderScope folder(entry);
        std::string error;
        if (files.fullPathForAsset(entry.name).empty()) {
            std::fprintf(out, "missing: %s\n", listed.name.c_str());
        } else if (!probeEntry(entry, error)) {
            std::fprintf(out, "broken: %s (%s)\n", listed.name.c_str(), error.c_str());
        } else {
            continue;
        }
        ++failed;
    }
    if (failed) {
        std::fprintf(out, "check-assets: %d of %zu files failed\n", failed, entries.size());
        return 1;
    }
    std::fprintf(out, "check-assets: all %zu files ok\n", entries.size());
    return 0;
}
