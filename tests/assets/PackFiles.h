#pragma once
// Reading the built pack from the tests: its folder, its manifest and PNG sizes straight from
// the IHDR chunk (no decoder involved, so a size test cannot be fooled by a loader).
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace packtest {

inline std::string packDir() { return WENDLOW_BINARY_DIR "/assets"; }
inline std::string sourceDir() { return WENDLOW_SOURCE_DIR; }

struct Size {
    int width = 0;
    int height = 0;
};

// The width and height of a PNG file, or 0 x 0 when it is not a PNG.
inline Size pngSize(const std::string& name) {
    std::ifstream in(packDir() + "/" + name, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return {};
    if (std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return {};
    auto be32 = [&](int at) {
        return int(std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
                   std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]));
    };
    return {be32(16), be32(20)};
}

struct Entry {
    std::string kind;
    std::string size;
};

// manifest.tsv: name, kind, size or duration, purpose; '#' lines are comments.
inline std::map<std::string, Entry> readManifest() {
    std::map<std::string, Entry> entries;
    std::ifstream in(packDir() + "/manifest.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto a = line.find('\t');
        const auto b = line.find('\t', a + 1);
        const auto c = line.find('\t', b + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        entries[line.substr(0, a)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1)};
    }
    return entries;
}

}  // namespace packtest
