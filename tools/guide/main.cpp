// vantora_guide --pages DIR --assets DIR --version V --dialog OUT --scene OUT
//
// Writes the guide book's pop-up layout and the guide-book scene from the
// page sources, setting every text in the game's own font so that each
// page's scroll content is as tall as its text.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "GuideLayout.h"
#include "GuidePages.h"
#include "eng/render/Font.h"

namespace {

// Writes to a temporary file beside the target and renames it at the end, so a failed write leaves
// an existing target as it was. A failure to create the folder is not tested here; it shows when
// the stream cannot be opened and the write fails.
bool writeFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
        // Closing flushes the buffer, and a full disk may show only then. The destructor would
        // drop that error, so the stream is closed and tested by hand before the rename.
        out.close();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pagesDir, dialogOut, sceneOut;
    Zandrel::Guide::GuideOptions options;
    options.gameName = "Vantora";
    // Takes the arguments in pairs and stops before a flag that has no value. With argc 4, i = 1
    // handles one pair and i = 3 ends the loop; the even argc is then refused below. A repeated
    // flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--pages")
            pagesDir = value;
        else if (flag == "--assets")
            options.assetsDir = value;
        else if (flag == "--version")
            options.version = value;
        else if (flag == "--dialog")
            dialogOut = value;
        else if (flag == "--scene")
            sceneOut = value;
        else {
            std::fprintf(stderr, "vantora_guide: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0 || pagesDir.empty() || options.assetsDir.empty() || options.version.empty() ||
        dialogOut.empty() || sceneOut.empty()) {
        std::fprintf(stderr,
                     "usage: vantora_guide --pages DIR --assets DIR --version V --dialog OUT "
                     "--scene OUT\n");
        // Exit code 2 stands for a bad command line, 1 for a failure in the work itself.
        return 2;
    }
    std::vector<Zandrel::Guide::Page> pages;
    std::string error;
    if (!Zandrel::Guide::readPages(pagesDir, pages, error)) {
        std::fprintf(stderr, "vantora_guide: %s\n", error.c_str());
        return 1;
    }
    eng::Font& font = eng::Font::instance();
    if (!font.available()) {
        std::fprintf(stderr, "vantora_guide: no Japanese font to measure the pages with\n");
        return 1;
    }
    Zandrel::Guide::TextMetrics metrics;
    metrics.height = [&font](const std::string& text, float size, float width) {
        return font.measure(text, size, width).height;
    };
    metrics.width = [&font](const std::string& text, float size) { return font.width(text, size); };
    Zandrel::Guide::GuideFiles files;
    if (!Zandrel::Guide::buildGuide(pages, options, metrics, files, error)) {
        std::fprintf(stderr, "vantora_guide: %s\n", error.c_str());
        return 1;
    }
    // Comes after the layout, whose metrics measure through this font.
    font.closeAll();
    // The dialog goes first, and if it fails the scene is not tried. If only the scene fails, the
    // new dialog is already in place. The message names both paths as it does not tell which one
    // failed.
    if (!writeFile(dialogOut, files.dialog) || !writeFile(sceneOut, files.scene)) {
        std::fprintf(stderr, "vantora_guide: cannot write %s or %s\n", dialogOut.c_str(),
                     sceneOut.c_str());
        return 1;
    }
    return 0;
}
