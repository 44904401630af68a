#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/core/Math.h"

namespace Zandrel::Lib {

// The land of the strategic map, from the map's land mask: a grey picture
// at a fraction of the map's size, white for the home islands' land, black
// for the sea, the lakes and foreign coasts. Map points are map pixels (x to
// the right, y downwards from the map's top-left corner).
class LandMask {
public:
    static constexpr const char* kPath = "Image/map/landmask.png";
    static constexpr float kMapWidth = 6400.f;

    // False (and a report) when the picture cannot be read.
    bool load(const std::string& fullPath);
    // A mask of width by height cells, row by row, non-zero for land.
    void assign(int width, int height, std::vector<std::uint8_t> cells);
    bool isLoaded() const { return width_ > 0 && height_ > 0; }
    // Outside the mask is sea.
    bool isLand(eng::Vec2 mapPoint) const;
    // Whether the straight line between two map points runs mostly over
    // water. Without a mask nothing is.
    bool isSeaLane(eng::Vec2 from, eng::Vec2 to) const;

private:
    int width_ = 0;
    int height_ = 0;
    float cell_ = 1.f;
    std::vector<std::uint8_t> cells_;
};

// How the map draws its roads: a road on land as one solid band, a sea
// lane as a dashed line in the colour of deep water. Both the game's map
// and the check picture use these.
namespace SeaLane {
constexpr float kDash = 22.f;
constexpr float kGap = 14.f;
constexpr float kRadius = 4.f;
inline constexpr eng::Color4B kColour{36, 84, 150, 200};

// The dashes of a line from one point to another, with dash and gap
// lengths in the same units: pairs of ends, the last dash cut at the end.
std::vector<std::pair<eng::Vec2, eng::Vec2>> dashes(eng::Vec2 from, eng::Vec2 to, float dash,
                                                    float gap);
}  // namespace SeaLane

}  // namespace Zandrel::Lib
