/*
 * Turns tab-separated text into a header and rows whose cells are looked up by column name. parse
 * goes line by line: it drops blank and comment lines, takes the first one left as the header and
 * stores the others with their line numbers, so that a message can point into the source. load
 * only reads the file and hands its text to parse.
 */
#include "Table.h"

#include <fstream>
#include <sstream>

namespace Zandrel::Vantora::ScenarioTool {

namespace {

// Tabs are not stripped, so isBlankOrComment tests for them itself. The carriage return is, since
// getline leaves it at the end of lines from Windows files.
std::string trim(const std::string& text) {
    const char* blanks = " \r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Keeps empty cells so that later ones stay under their column: two tabs in a row between a and b
// give a, an empty cell and b.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        if (tab == std::string::npos) {
            cells.push_back(trim(line.substr(start)));
            break;
        }
        cells.push_back(trim(line.substr(start, tab - start)));
        start = tab + 1;
    }
    return cells;
}

bool isBlankOrComment(const std::string& line) {
    const std::string content = trim(line);
    if (content.empty()) return true;
    // A line of tabs only is blank as well.
    if (content.find_first_not_of('\t') == std::string::npos) return true;
    const auto first = content.find_first_not_of('\t');
    return content[first] == '#';
}

}  // namespace

bool Table::parse(const std::string& tableName, const std::string& text, std::string& error) {
    name = tableName;
    columns.clear();
    rows.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // A UTF-8 byte order mark would otherwise become part of the first column name.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (isBlankOrComment(line)) continue;
        std::vector<std::string> cells = splitTabs(line);
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        // Extra tabs at the end are tolerated: under 3 columns, 5 cells with the last three empty
        // shrink to 3. A filled extra cell stops the loop and is an error.
        while (cells.size() > columns.size() && cells.back().empty())
            cells.pop_back();
        if (cells.size() > columns.size()) {
            error = name + ":" + std::to_string(lineNumber) + ": " + std::to_string(cells.size()) +
                    " cells but the header names " + std::to_string(columns.size()) + " columns";
            return false;
        }
        rows.push_back(Row{lineNumber, std::move(cells)});
    }
    if (columns.empty()) {
        error = name + ": no header row";
        return false;
    }
    return true;
}

bool Table::load(const std::string& tableName, const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = tableName + ": cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(tableName, text.str(), error);
}

int Table::getColumnIndex(const std::string& column) const {
    // The match is exact, and the first of two equal names wins.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == column) return static_cast<int>(i);
    }
    return -1;
}

std::string Table::getCell(const Row& row, const std::string& column) const {
    const int index = getColumnIndex(column);
    if (index < 0 || static_cast<std::size_t>(index) >= row.cells.size()) return "";
    return row.cells[static_cast<std::size_t>(index)];
}

}  // namespace Zandrel::Vantora::ScenarioTool
