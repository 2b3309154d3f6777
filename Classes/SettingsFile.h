#pragma once
// settings.ini in the writable folder: the player's lasting choices, one "key=value" a line.
// Android and desktop read the same file when the game starts.
#include <cstddef>
#include <string>
#include <string_view>

// A few keys take a few dozen bytes; anything much larger is not ours and is not read.
inline constexpr std::size_t kMaxSettingsBytes = 8192;

// The file's path in the writable folder.
std::string settingsPath();
// The value of `key`, or "" when the file or the key is missing. A file that is not a regular
// file of at most kMaxSettingsBytes counts as missing, with one logged reason.
std::string readSetting(const std::string& path, std::string_view key);
// Sets `key` to `value`, keeping every other line; false when the file cannot be written.
bool writeSetting(const std::string& path, std::string_view key, std::string_view value);

// The same on the file's text: the last line of `key` wins; the new text has `key` once.
std::string settingIn(std::string_view text, std::string_view key);
std::string withSetting(std::string_view text, std::string_view key, std::string_view value);
