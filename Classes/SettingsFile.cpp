/*
 * Reads and changes single settings in a text of "key=value" lines. settingIn and withSetting work
 * on text alone; readSetting and writeSetting wrap them with the file, so each call reads it
 * afresh and nothing is cached. Both text functions share linesOf and keyOf and so agree on what
 * counts as a key.
 */
#include "SettingsFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/BoundedFileRead.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Only spaces are dropped, not tabs.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The key of a "key=value" line, spaces around it ignored; "" for anything else.
std::string_view keyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return trimmed(line.substr(0, equals));
}

// The lines point into the given text, which must outlive them. Blank lines are kept, but a final
// newline adds no empty line: "a=1\n" gives one.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // find gives npos on a last line without a newline; min turns that into the text's end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The file's text, or "" when there is none the game should read.
std::string fileText(const std::string& path) {
    std::string text, reason;
    if (engine::readBoundedFile(path, kMaxSettingsBytes, text, reason) ==
        engine::BoundedRead::Refused)
        engine::logOnce("settings:" + path, "settings: %s not read: %s", path.c_str(),
                        reason.c_str());
    return text;
}

}  // namespace

std::string settingsPath() { return engine::FileUtils::instance().writablePath() + "settings.ini"; }

std::string settingIn(std::string_view text, std::string_view key) {
    std::string_view value;
    for (std::string_view line : linesOf(text)) {
        // No break here: the last line with the key wins. A missing key and an empty value both
        // give "".
        if (keyOf(line) == key) value = trimmed(line.substr(line.find('=') + 1));
    }
    return std::string(value);
}

// Setting a to 5 in "a=1", "b=2", "a=3" gives "a=5", "b=2": the first match is replaced in place.
std::string withSetting(std::string_view text, std::string_view key, std::string_view value) {
    const std::string wanted = std::string(key) + "=" + std::string(value);
    std::string out;
    bool written = false;
    for (std::string_view line : linesOf(text)) {
        // Later lines of the same key would override the new value: they go.
        if (keyOf(line) == key && std::exchange(written, true)) continue;
        out += keyOf(line) == key ? std::string_view(wanted) : line;
        out += '\n';
    }
    if (!written) out += wanted + "\n";
    return out;
}

std::string readSetting(const std::string& path, std::string_view key) {
    return settingIn(fileText(path), key);
}

bool writeSetting(const std::string& path, std::string_view key, std::string_view value) {
    const std::string text = withSetting(fileText(path), key, value);
    // The whole file is written again, with the other settings carried over from the text just
    // read.
    return engine::FileUtils::writeFileAtomically(path, {text.begin(), text.end()});
}
