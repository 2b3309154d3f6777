/*
 * Reads and changes "key=value" lines in a text file. readSetting and writeSetting both load the
 * whole file through readLines and recognise a line by keyOf, so they agree on what a key is.
 * Nothing is cached: each call reads the file again, and a write rebuilds the full text first.
 */
#include "SettingsFile.h"

#include <fstream>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"

namespace {

// The key of a "key=value" line, spaces around it ignored; "" for anything else.
std::string_view keyOf(std::string_view line) {
    // The first '=' splits the line, so "a=b=c" has the key "a" and a value may hold '=' itself.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = line.substr(0, equals);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    return key;
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Drops the '\r' of Windows line ends; readSetting trims only spaces and would leave it in
        // the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string settingsPath() { return engine::FileUtils::instance().writablePath() + "settings.ini"; }

std::string readSetting(const std::string& path, std::string_view key) {
    std::string value;
    for (const std::string& line : readLines(path)) {
        if (keyOf(line) != key) continue;
        std::string_view rest = std::string_view(line).substr(line.find('=') + 1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
        value = rest;  // the last line of a key wins
    }
    return value;
}

// With the lines "a=1", "b=2", "a=3", setting a to 5 leaves "a=5", "b=2".
bool writeSetting(const std::string& path, std::string_view key, std::string_view value) {
    const std::string wanted = std::string(key) + "=" + std::string(value);
    std::string text;
    bool written = false;
    for (const std::string& line : readLines(path)) {
        // Later lines of the same key would override the new value: they go.
        if (keyOf(line) == key && std::exchange(written, true)) continue;
        text += keyOf(line) == key ? wanted : line;
        text += '\n';
    }
    if (!written) text += wanted + "\n";
    return engine::FileUtils::writeFileAtomically(path, {text.begin(), text.end()});
}
