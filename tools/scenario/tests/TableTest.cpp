/*
 * Checks how Table parses tab-separated text and looks up columns. A parameterized test runs over
 * small texts, each with either an expected row count and cell or a part of the expected error; a
 * second test covers lookups by column name.
 */
#include <gtest/gtest.h>

#include "Table.h"

namespace Zandrel::Vantora::ScenarioTool {
namespace {

struct TableCase {
    const char* name;
    const char* text;
    bool ok;
    std::size_t rows;
    const char* secondCellOfFirstRow;
    // Read only when `ok` is false; `rows` and `secondCellOfFirstRow` are read only when it is
    // true.
    const char* errorPart;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of raw
// bytes.
void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class TableParse : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableParse, ReadsRowsOrExplains) {
    const TableCase& c = GetParam();
    Table table;
    std::string error;
    ASSERT_EQ(table.parse("t.tsv", c.text, error), c.ok) << error;
    if (!c.ok) {
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        return;
    }
    ASSERT_EQ(table.getRows().size(), c.rows);
    if (c.rows > 0) {
        EXPECT_EQ(table.getCell(table.getRows()[0], "b"), c.secondCellOfFirstRow);
    }
}

// The byte order mark stands in a literal of its own: 'a' is a hex digit, so written directly
// after \xBF it would become part of that escape.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableParse,
    ::testing::Values(
        TableCase{"plain", "a\tb\n1\t2\n3\t4\n", true, 2, "2", ""},
        TableCase{"comments_and_blanks", "# top\n\na\tb\n  # note\n1\tx\n\n", true, 1, "x", ""},
        TableCase{"trimmed_cells", "a\tb\n1\t  y  \r\n", true, 1, "y", ""},
        TableCase{"short_row_reads_empty", "a\tb\n1\n", true, 1, "", ""},
        TableCase{"trailing_empty_cells_allowed", "a\tb\n1\t2\t\t\n", true, 1, "2", ""},
        TableCase{"byte_order_mark",
                  "\xEF\xBB\xBF"
                  "a\tb\n1\t2\n",
                  true, 1, "2", ""},
        TableCase{"too_many_cells", "a\tb\n1\t2\t3\n", false, 0, "", "t.tsv:2: 3 cells"},
        TableCase{"no_header", "# only a comment\n", false, 0, "", "no header row"}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

TEST(TableColumns, UnknownColumnGivesEmptyCellAndMinusOne) {
    Table table;
    std::string error;
    ASSERT_TRUE(table.parse("t.tsv", "a\tb\n1\t2\n", error));
    EXPECT_EQ(table.getColumnIndex("c"), -1);
    EXPECT_EQ(table.getColumnIndex("b"), 1);
    EXPECT_EQ(table.getCell(table.getRows()[0], "c"), "");
    EXPECT_EQ(table.getRows()[0].line, 2);
}

}  // namespace
}  // namespace Zandrel::Vantora::ScenarioTool
