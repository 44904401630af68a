#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GuidePages.h"

namespace Zandrel::Guide {

// How the game's font sets a text: its wrapped height in a column of the
// given width (0: no wrapping), and the width of one unwrapped line.
struct TextMetrics {
    std::function<float(const std::string& text, float size, float width)> height;
    std::function<float(const std::string& text, float size)> width;
};

struct GuideOptions {
    std::string assetsDir;  // where the pictures the pages show are found
    std::string gameName;
    std::string version;
};

// The guide book's two layout files, as text: the pop-up
// ("Layer/Dialog/ShinanshoDialog.lyb") and the guide-book scene
// ("Scene/ShinanshoScene.lyb"), whose node "Dialog" is the pop-up's tree.
struct GuideFiles {
    std::string dialog;
    std::string scene;
};

// Lays the pages out, each in a scroll view whose content is as tall as its
// blocks set in the game's font. False with `error` when a picture cannot
// be read.
bool buildGuide(const std::vector<Page>& pages, const GuideOptions& options,
                const TextMetrics& metrics, GuideFiles& out, std::string& error);

// The size in pixels of a PNG file; false when it is not one.
bool pngSize(const std::string& path, int& width, int& height);

}  // namespace Zandrel::Guide
