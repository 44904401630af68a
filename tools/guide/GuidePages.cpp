/*
 * Turns a folder of page sources into a list of pages, each a title and a run of blocks. The
 * folder reader lists and sorts the files and hands them one by one to the page reader, which goes
 * line by line and picks a block kind from the first characters. One piece of state lasts from
 * line to line besides the page itself: whether a table is still open. The first fault ends the
 * whole run, with its text in `error`.
 */
#include "GuidePages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zandrel::Guide {

namespace {

// Strips the carriage return too, so sources with CRLF line ends read like LF ones although the
// file is opened in binary mode.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The cells of "| a | b |": the text between the bars, trimmed.
bool splitRow(const std::string& line, std::vector<std::string>& cells) {
    // The size test keeps a lone "|" from passing as both the opening and the closing bar.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return false;
    cells.clear();
    std::size_t start = 1;
    // Each bar closes the cell begun after the bar before it. In "| a | b |" the bars stand at 0,
    // 4 and 8, so the cells are cut from 1 to 3 and from 5 to 7. "||" yields one empty cell.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '|') continue;
        cells.push_back(trim(line.substr(start, i - start)));
        start = i + 1;
    }
    return !cells.empty();
}

bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many continuation bytes must follow; -1 marks a
        // byte that cannot start a character.
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // A character cut off by the end of the line fails here, before the loop below could read
        // past the string.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

bool readPage(const std::string& path, const std::string& displayName, Page& page,
              std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = displayName + ": cannot be read";
        return false;
    }
    // The caller's page is reset first, so nothing of an earlier read survives. After a fault it
    // may hold the blocks read so far.
    page = Page{};
    page.file = displayName;
    std::string raw;
    int number = 0;
    bool inTable = false;
    // Captures `number` by reference, so the message carries the line being read at the time of
    // the call. It returns false so that callers can write `return fail(...)`.
    auto fail = [&](const std::string& problem) {
        error = displayName + ":" + std::to_string(number) + ": " + problem;
        return false;
    };
    while (std::getline(in, raw)) {
        ++number;
        if (!validUtf8(raw)) return fail("not UTF-8");
        const std::string line = trim(raw);
        const bool tableRow = !line.empty() && line.front() == '|';
        // Must come before the skip below: blank lines and comments also end a table, so a "#"
        // line between two rows makes the second row the header of a new table.
        if (!tableRow) inTable = false;
        if (line.empty() || line.front() == '#') continue;
        Block block;
        block.line = number;
        if (startsWith(line, "@title")) {
            if (!page.title.empty()) return fail("a second @title");
            page.title = trim(line.substr(6));
            if (page.title.empty()) return fail("@title without a name");
            continue;
        }
        if (tableRow) {
            std::vector<std::string> cells;
            if (!splitRow(line, cells)) return fail("a table row must start and end with |");
            if (inTable) {
                // The last block is sure to be the open table, since `inTable` is set only after
                // pushing one and cleared by the next line that is not a row.
                Block& table = page.blocks.back();
                if (cells.size() != table.rows.front().size())
                    return fail("this row has " + std::to_string(cells.size()) +
                                " cells, the table's header " +
                                std::to_string(table.rows.front().size()));
                table.rows.push_back(cells);
                continue;
            }
            block.kind = Block::Kind::Table;
            block.rows.push_back(cells);
            page.blocks.push_back(block);
            inTable = true;
            continue;
        }
        if (line.front() == '=') {
            block.kind = Block::Kind::Heading;
            block.text = trim(line.substr(1));
        } else if (startsWith(line, "- ")) {
            block.kind = Block::Kind::Bullet;
            block.text = trim(line.substr(2));
        } else if (line.front() == '!') {
            std::istringstream words(line.substr(1));
            std::string verb, arg, extra;
            // `extra` catches a third word, so a picture path containing spaces is refused, as is
            // anything after "mail".
            words >> verb >> arg >> extra;
            if (verb == "picture" && !arg.empty() && extra.empty()) {
                block.kind = Block::Kind::Picture;
                block.path = arg;
            } else if (verb == "mail" && arg.empty()) {
                block.kind = Block::Kind::Mail;
            } else {
                return fail("unknown directive \"" + line + "\"");
            }
        } else {
            block.kind = Block::Kind::Paragraph;
            block.text = line;
        }
        if (block.kind != Block::Kind::Picture && block.kind != Block::Kind::Mail &&
            block.text.empty())
            return fail("an empty heading or bullet");
        page.blocks.push_back(block);
    }
    // Checked after the last line because @title may stand anywhere in the source; the message
    // therefore has no line number.
    if (page.title.empty()) {
        error = displayName + ": no @title";
        return false;
    }
    return true;
}

bool readPages(const std::string& folder, std::vector<Page>& pages, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // With an error code the iterator does not throw. A folder that cannot be opened leaves `ec`
    // set and skips the loop, and the check below reports it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".txt") files.push_back(it->path());
    }
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified, so sorting fixes the page order. Names compare as text:
    // "10.txt" comes before "2.txt".
    std::sort(files.begin(), files.end());
    pages.clear();
    for (const fs::path& file : files) {
        Page page;
        if (!readPage(file.string(), file.filename().string(), page, error)) return false;
        pages.push_back(std::move(page));
    }
    if (pages.empty()) {
        error = folder + ": no page (*.txt)";
        return false;
    }
    return true;
}

}  // namespace Zandrel::Guide
