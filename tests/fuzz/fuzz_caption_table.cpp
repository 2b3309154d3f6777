// libFuzzer entry: any captions.tsv gives rows whose words stay within the cap, cut between
// characters (valid UTF-8 stays valid), with one row per file name and a problem per cut.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "CaptionTable.h"
#include "engine/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CaptionTable table;
    std::string error;
    if (!table.parse(text, error)) {
        if (error.empty() || !table.files().empty()) __builtin_trap();
        return 0;
    }
    const bool valid = engine::isValidUtf8(text);
    std::set<std::string> files;
    for (const std::string& file : table.files()) {
        if (!files.insert(file).second || !table.textsOf(file)) __builtin_trap();
        for (const std::string& words : *table.textsOf(file)) {
            if (words.size() > CaptionTable::kMaxCaptionBytes) __builtin_trap();
            if (valid && !engine::isValidUtf8(words)) __builtin_trap();
        }
        for (std::string_view language : CaptionTable::kLanguages) table.textFor(file, language);
    }
    if (table.problems().size() > text.size() / CaptionTable::kMaxCaptionBytes) __builtin_trap();
    return 0;
}
