/*
 * Loads a tab-separated caption table and looks up a voice file's words by language. load() first
 * maps the header's cells to language columns, then stores each row through that map; textFor()
 * reads the rows and falls back to English.
 */
#include "CaptionTable.h"

#include <fstream>

namespace {

// Keeps empty cells, so columns stay aligned: "a", tab, tab, "b" gives three cells. The result has
// at least one cell even for an empty line, which lets load() read cells[0] unchecked.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// The file is opened in binary mode, so a CRLF line ending leaves its carriage return on the last
// cell.
void dropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

int CaptionTable::indexOf(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == language) return int(i);
    return -1;
}

bool CaptionTable::load(const std::string& path, std::string& error) {
    files_.clear();
    rows_.clear();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "cannot read " + path;
        return false;
    }
    dropCarriageReturn(line);
    const std::vector<std::string> header = splitTabs(line);
    if (header.empty() || header[0] != "# file") {
        error = "the first line is not the \"# file\" header";
        return false;
    }
    // cell index → language column
    std::vector<int> columns(header.size(), -1);
    // The header may list the languages in another order, and cells with an unknown name keep -1
    // and are ignored. All six languages must be present.
    for (std::string_view language : kLanguages) {
        bool found = false;
        for (std::size_t i = 1; i < header.size(); ++i)
            if (header[i] == language) columns[i] = indexOf(language), found = true;
        if (!found) {
            error = "the header has no column \"" + std::string(language) + "\"";
            return false;
        }
    }
    while (std::getline(in, line)) {
        dropCarriageReturn(line);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> cells = splitTabs(line);
        if (cells[0].empty()) continue;
        // A repeated file name is listed once in files_, and the later row overwrites the cells it
        // supplies, even with empty ones.
        auto [row, added] = rows_.try_emplace(cells[0]);
        if (added) files_.push_back(cells[0]);
        for (std::size_t i = 1; i < cells.size() && i < columns.size(); ++i)
            if (columns[i] >= 0) row->second[std::size_t(columns[i])] = cells[i];
    }
    return true;
}

const CaptionTable::Texts* CaptionTable::textsOf(const std::string& file) const {
    const auto row = rows_.find(file);
    return row == rows_.end() ? nullptr : &row->second;
}

const std::string* CaptionTable::textFor(const std::string& file, std::string_view language) const {
    const Texts* texts = textsOf(file);
    if (!texts) return nullptr;
    const int column = indexOf(language);
    // Column 0 is English and -1 an unknown language; both go straight to the English text below.
    if (column > 0 && !(*texts)[std::size_t(column)].empty()) return &(*texts)[std::size_t(column)];
    return (*texts)[0].empty() ? nullptr : &(*texts)[0];
}
