#pragma once
// The words of every voice line in the six languages the title is drawn in, read from the
// pack's captions.tsv: a header "# file<TAB>en<TAB>fr<TAB>es<TAB>ru<TAB>ja<TAB>ar", then one
// row per voice file, UTF-8. The header's order of languages is the one the rows follow.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CaptionTable {
public:
    static constexpr std::array<std::string_view, 6> kLanguages{"en", "fr", "es", "ru", "ja", "ar"};
    using Texts = std::array<std::string, kLanguages.size()>;
    // The longest words kept for one line in one language: the longest real ones take about
    // 70. Longer words are cut (between characters) and named in problems().
    static constexpr std::size_t kMaxCaptionBytes = 240;

    // False with a reason when the file cannot be read or its header lacks a language; rows
    // without a file name are skipped, missing cells stay empty.
    bool load(const std::string& path, std::string& error);
    // The same on the file's text.
    bool parse(std::string_view text, std::string& error);
    // What load or parse had to mend, one line each, naming the row.
    const std::vector<std::string>& problems() const { return problems_; }

    // The line's words in the language ("fr"), else in English; null when there are none.
    const std::string* textFor(const std::string& file, std::string_view language) const;
    // Every row, in the order of the file.
    const std::vector<std::string>& files() const { return files_; }
    const Texts* textsOf(const std::string& file) const;
    // The column of a language code, or -1 when it is not one of kLanguages.
    static int indexOf(std::string_view language);

private:
    bool readHeader(std::string_view line, std::string& error);
    void readRow(std::string_view line, std::size_t number);

    std::vector<int> columns_;  // cell index → language column, -1 for others
    std::vector<std::string> files_;
    std::vector<std::string> problems_;
    std::unordered_map<std::string, Texts> rows_;
};
