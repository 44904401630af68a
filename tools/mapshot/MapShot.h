#pragma once

#include <string>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"

namespace Zandrel::Vantora {

class DatabasePipe;

// The check picture of the strategic map: the map tiles with every road
// drawn as a line between castle centres (dashed for a sea lane, as the
// game's map draws it) and every castle as a dot in its
// owner's colour (grey without owner), named when the picture is large
// enough. Drawn headless with the engine's software renderer.
namespace MapShot {

constexpr float kMapWidth = 6400.f;
constexpr float kMapHeight = 3600.f;
constexpr int kTileColumns = 2;
constexpr int kTileRows = 2;
constexpr float kIconWidth = 60.f;
constexpr float kIconHeight = 70.f;
// The largest picture side the tool draws.
constexpr int kMaxPictureSide = 8192;

struct View {
    // The part of the map to draw, in map pixels (x right, y down).
    eng::Rect region{0.f, 0.f, kMapWidth, kMapHeight};
    // Picture pixels per map pixel; 0 fits the region into 1920 by 1080.
    float scale = 0.f;
};

// The scale and picture size a view is drawn at. False (and a message) for a
// region outside the map or empty, a scale below zero, or a picture side
// beyond kMaxPictureSide or below one pixel.
bool layout(const View& view, float& scale, int& width, int& height, std::string& error);

// The centre of a castle's icon, in map pixels.
eng::Vec2 castleCentre(int posx, int posy);

// The dot colour of a nation: grey for 0 (no owner), otherwise a colour
// that depends only on the nation ID.
eng::Color4B nationColor(int nationID);

// Sets the engine's search paths: the build tree's assets, then the
// repository's.
void useGameAssets();

// Opens the language file and loads the packaged scenario 1 with the game's
// loader, both found through the search paths. Null and a message when
// either is missing or damaged.
eng::RefPtr<DatabasePipe> loadScenario(std::string& error);

// Draws the view of the pipe's castles and roads and writes it as PNG.
// False and a message when a map tile is missing, the view is refused or the
// file cannot be written.
bool drawMap(const DatabasePipe& pipe, const View& view, const std::string& outPath,
             std::string& error);

}  // namespace MapShot
}  // namespace Zandrel::Vantora
