#pragma once
// `wendlow --check-assets`: loads every file of the pack's manifest through the engine's own
// loaders and names each one that is missing or cannot be decoded.
#include <cstdio>
#include <string>

// Reads `assetRoot`/manifest.tsv and probes each entry by its kind, looking files up the way the
// game does (an asset overlay set beforehand wins, so a folder of replacements can be checked
// against the pack's list). "fr/NAME" entries are a language's copies and must be in that
// language's folder. When the manifest lists a table of kind "captions", every voice file needs
// words in every language there and every row must name a voice file. Prints one line per
// problem and a summary to `out`.
// Returns 1 if any file failed or the manifest is unreadable, else 0.
int runAssetCheck(const std::string& assetRoot, std::FILE* out);
