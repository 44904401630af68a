#pragma once

#include <string>
#include <vector>

namespace Zandrel::Vantora::ScenarioTool {

// One data row of a source table: its cells and the line it came from.
struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

// A tab-separated source table. Lines whose first non-blank character is '#'
// are comments, blank lines are skipped, the first remaining line names the
// columns. Cells are trimmed of surrounding spaces.
class Table {
public:
    // Parses text; false (with a message in error) for a missing header row
    // or a row with more cells than the header has columns.
    bool parse(const std::string& tableName, const std::string& text, std::string& error);
    // Reads and parses a file.
    bool load(const std::string& tableName, const std::string& path, std::string& error);

    const std::string& getName() const { return name; }
    const std::vector<std::string>& getColumns() const { return columns; }
    const std::vector<Row>& getRows() const { return rows; }
    // Index of a column, -1 when the header lacks it.
    int getColumnIndex(const std::string& column) const;
    // The cell of a row in a column; "" when the row is shorter or the column
    // does not exist.
    std::string getCell(const Row& row, const std::string& column) const;

private:
    std::string name;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

}  // namespace Zandrel::Vantora::ScenarioTool
