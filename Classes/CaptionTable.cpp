/*
 * Loads caption words from a tab-separated file and looks them up by file name and language.
 * load() reads the whole file and hands it to parse(), which empties the table, lets the header
 * decide which language each column holds, and reads the rows by that mapping. A bad header fails
 * the load, while words that are too long are cut and noted in problems_. Lookups give pointers
 * into rows_, good only until the next load.
 */
#include "CaptionTable.h"

#include <algorithm>
#include <fstream>

#include "engine/Utf8.h"

namespace {

// Gives at least one cell, even for an empty line, so callers may read cell 0 unchecked. Two tabs
// in a row give an empty cell between them.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    while (true) {
        const std::size_t tab = line.find('\t');
        cells.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

// The next line of `text`, without its end; `text` moves past it.
std::string_view takeLine(std::string_view& text) {
    // Without a newline find gives npos, which min turns into the rest of the text; the text is
    // then left empty, which ends the loop in parse().
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

int CaptionTable::indexOf(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == language) return int(i);
    return -1;
}

bool CaptionTable::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so tellg gives the size. A failed open gives -1, taken as 0,
    // and ends in the error below, as an empty file does.
    std::string text(std::size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    if (in.seekg(0) && in.read(text.data(), std::streamsize(text.size())) && !text.empty())
        return parse(text, error);
    *this = CaptionTable();
    error = "cannot read " + path;
    return false;
}

bool CaptionTable::parse(std::string_view text, std::string& error) {
    files_.clear();
    rows_.clear();
    problems_.clear();
    if (!readHeader(takeLine(text), error)) return false;
    for (std::size_t number = 2; !text.empty(); ++number) readRow(takeLine(text), number);
    return true;
}

bool CaptionTable::readHeader(std::string_view line, std::string& error) {
    const std::vector<std::string_view> header = splitTabs(line);
    if (header[0] != "# file") {
        error = "the first line is not the \"# file\" header";
        return false;
    }
    // Columns may stand in any order, and -1 marks one to skip: "# file", "note", "ja" gives -1,
    // -1 and the index of "ja".
    columns_.assign(header.size(), -1);
    for (std::string_view language : kLanguages) {
        bool found = false;
        for (std::size_t i = 1; i < header.size(); ++i)
            if (header[i] == language) columns_[i] = indexOf(language), found = true;
        if (!found) {
            error = "the header has no column \"" + std::string(language) + "\"";
            return false;
        }
    }
    return true;
}

void CaptionTable::readRow(std::string_view line, std::size_t number) {
    if (line.empty() || line[0] == '#') return;
    const std::vector<std::string_view> cells = splitTabs(line);
    if (cells[0].empty()) return;
    // A file listed twice keeps one row and one place in files_; its later cells overwrite the
    // earlier ones, even with empty words.
    auto [row, added] = rows_.try_emplace(std::string(cells[0]));
    if (added) files_.push_back(row->first);
    for (std::size_t i = 1; i < cells.size() && i < columns_.size(); ++i) {
        if (columns_[i] < 0) continue;
        const std::string_view words = engine::cutBetweenCharacters(cells[i], kMaxCaptionBytes);
        if (words.size() < cells[i].size())
            problems_.push_back("line " + std::to_string(number) + " (\"" + row->first +
                                "\"): the " + std::string(kLanguages[std::size_t(columns_[i])]) +
                                " words are longer than " + std::to_string(kMaxCaptionBytes) +
                                " bytes; cut");
        row->second[std::size_t(columns_[i])] = words;
    }
}

const CaptionTable::Texts* CaptionTable::textsOf(const std::string& file) const {
    const auto row = rows_.find(file);
    return row == rows_.end() ? nullptr : &row->second;
}

const std::string* CaptionTable::textFor(const std::string& file, std::string_view language) const {
    const Texts* texts = textsOf(file);
    if (!texts) return nullptr;
    const int column = indexOf(language);
    // Column 0 is the fallback, so an unknown language (-1), column 0 itself and empty words all
    // go on to the next line.
    if (column > 0 && !(*texts)[std::size_t(column)].empty()) return &(*texts)[std::size_t(column)];
    return (*texts)[0].empty() ? nullptr : &(*texts)[0];
}
