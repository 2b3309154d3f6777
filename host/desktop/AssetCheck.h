#pragma once
// `wendlow --check-assets`: loads every file of the pack's manifest through the engine's own
// loaders and names each one that is missing or cannot be decoded.
#include <cstdio>
#include <string>

// Reads `assetRoot`/manifest.tsv and probes each entry by its kind, looking files up the way the
// game does (an asset overlay set beforehand wins, so a folder of replacements can be checked
// against the pack's list). Prints one line per failed file and a summary to `out`.
// Returns 1 if any file failed or the manifest is unreadable, else 0.
int runAssetCheck(const std::string& assetRoot, std::FILE* out);
