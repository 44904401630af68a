#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zandrel::Vantora::ScenarioTool {

struct MapPoint {
    double x = 0.0;
    double y = 0.0;
};

// The projection of the strategic map (tools/map/projection.json): a
// spherical Mercator around a reference point, turned clockwise, scaled and
// moved into map pixels (x to the right, y downwards from the top-left
// corner).
class MapProjection {
public:
    // Reads the parameters; false with a message when the file is missing,
    // is not JSON or lacks a parameter.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& json, std::string& error);

    MapPoint project(double latitude, double longitude) const;
    int getMapWidth() const { return mapWidth; }
    int getMapHeight() const { return mapHeight; }

private:
    double lon0 = 0.0;
    double lat0 = 0.0;
    double rotationDeg = 0.0;
    double scale = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;
    int mapWidth = 0;
    int mapHeight = 0;
};

// Land of the home islands on a coarse grey mask of the map: pixel (i, j)
// stands for map pixels 8i..8i+7, 8j..8j+7 when the mask is an eighth of the
// map; white is land.
class MaskImage {
public:
    // Reads an 8-bit grey, non-interlaced PNG.
    bool load(const std::string& path, std::string& error);
    bool decode(const std::vector<std::uint8_t>& png, std::string& error);
    // Makes a mask from grey values directly, one byte per pixel, row by row.
    void assign(int width, int height, std::vector<std::uint8_t> grey);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // Outside the mask is sea.
    bool isWhite(int i, int j) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Zandrel::Vantora::ScenarioTool
