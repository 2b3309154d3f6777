#pragma once
// settings.ini in the writable folder: the player's lasting choices, one "key=value" a line.
// Android and desktop read the same file when the game starts.
#include <string>
#include <string_view>

// The file's path in the writable folder.
std::string settingsPath();
// The value of `key`, or "" when the file or the key is missing.
std::string readSetting(const std::string& path, std::string_view key);
// Sets `key` to `value`, keeping every other line; false when the file cannot be written.
bool writeSetting(const std::string& path, std::string_view key, std::string_view value);
