#pragma once

#include <string>
#include <vector>

namespace Zandrel::Guide {

// One block of a guide page, in reading order.
struct Block {
    enum class Kind { Heading, Paragraph, Bullet, Table, Picture, Mail };
    Kind kind = Kind::Paragraph;
    std::string text;                            // heading, paragraph, bullet
    std::vector<std::vector<std::string>> rows;  // table: the first row is the header
    std::string path;                            // picture
    int line = 0;                                // where it starts in its file
};

// A page: its entry in the table of contents and its blocks.
struct Page {
    std::string file;
    std::string title;
    std::vector<Block> blocks;
};

// Reads one page source. Lines (UTF-8):
//   # ...              a comment
//   @title NAME        the page's entry in the contents (exactly once)
//   = TEXT             a heading
//   - TEXT             a bullet item
//   | A | B | C |      a table row; consecutive rows make one table, the
//                      first of them is its header
//   ! picture PATH     a picture under assets/, shown at its own size
//   ! mail             the panel with the game's name and version
//   anything else      one paragraph
// Blank lines separate nothing; they only make the source readable.
// On a fault, false and `error` of the form "file:line: problem".
bool readPage(const std::string& path, const std::string& displayName, Page& page,
              std::string& error);

// Every "*.txt" of the folder in file-name order.
bool readPages(const std::string& folder, std::vector<Page>& pages, std::string& error);

}  // namespace Zandrel::Guide
