/*
 * Places latitude and longitude on the map in pixels and tells land from sea on a grey mask. Both
 * classes work in two stages: load reads the whole file, then parse or decode checks the content
 * in memory, and load puts the path in front of their message. The projection keeps its parameters
 * and computes a point afresh on each call. The mask is unpacked once from the PNG into one byte
 * per pixel, so later lookups are plain array reads.
 */
#include "MapProjection.h"

#include <rapidjson/document.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

namespace Zandrel::Vantora::ScenarioTool {

bool MapProjection::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the projection " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool MapProjection::parse(const std::string& json, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    const rapidjson::Document& read = doc;
    auto number = [&](const char* key, double& out) {
        const auto it = read.FindMember(key);
        if (it == read.MemberEnd() || !it->value.IsNumber()) {
            error = std::string("no number '") + key + "'";
            return false;
        }
        out = it->value.GetDouble();
        return true;
    };
    double width = 0.0;
    double height = 0.0;
    // The chain stops at the first bad key, so error names that one. Fields read before it keep
    // their new values, so the object is meaningful only after a true return.
    if (!number("lon0", lon0) || !number("lat0", lat0) || !number("rotation_deg", rotationDeg) ||
        !number("scale", scale) || !number("x0", x0) || !number("y0", y0) ||
        !number("map_width", width) || !number("map_height", height)) {
        return false;
    }
    mapWidth = static_cast<int>(width);
    mapHeight = static_cast<int>(height);
    return true;
}

// Takes degrees. The reference point gives u = v = 0 and lands on (x0, y0); scale is pixels per
// radian. Latitudes have to lie strictly between -90 and 90, as the logarithm diverges at the
// poles.
MapPoint MapProjection::project(double latitude, double longitude) const {
    const double d = std::numbers::pi / 180.0;
    const double u = (longitude - lon0) * d;
    const double v = std::log(std::tan(std::numbers::pi / 4.0 + latitude * d / 2.0)) -
                     std::log(std::tan(std::numbers::pi / 4.0 + lat0 * d / 2.0));
    const double c = std::cos(rotationDeg * d);
    const double s = std::sin(rotationDeg * d);
    // The minus before v * c makes north point up, since y grows downwards. With a rotation of 90,
    // c is 0 and s is 1, so north moves a point right and east moves it down.
    return MapPoint{x0 + scale * (u * c + v * s), y0 + scale * (u * s - v * c)};
}

namespace {

// Needs at + 3 to be inside bytes. The casts come before the shifts because a byte of 128 or more
// shifted by 24 would not fit an int.
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b; the PNG format fixes
// this order. For a = 10, b = 20, c = 15 the estimate is 15, so c wins with distance 0.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    if (pb <= pc) return b;
    return c;
}

}  // namespace

bool MaskImage::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the land mask " + path;
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    if (!decode(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool MaskImage::decode(const std::vector<std::uint8_t>& png, std::string& error) {
    static const std::uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) {
        error = "not a PNG file";
        return false;
    }
    std::size_t at = 8;
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> compressed;
    // A chunk takes at least 12 bytes: length, type and checksum of 4 each, around the data.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian32(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::size_t data = at + 8;
        if (data + length + 4 > png.size()) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (type == "IHDR") {
            if (length < 13) {
                error = "short IHDR chunk";
                return false;
            }
            w = static_cast<int>(bigEndian32(png, data));
            h = static_cast<int>(bigEndian32(png, data + 4));
            const int depth = png[data + 8];
            const int colour = png[data + 9];
            const int interlace = png[data + 12];
            if (depth != 8 || colour != 0 || interlace != 0 || w <= 0 || h <= 0) {
                error = "the mask must be an 8-bit grey, non-interlaced PNG";
                return false;
            }
        } else if (type == "IDAT") {
            // The chunks hold pieces of one zlib stream, cut at arbitrary places, so they are
            // joined before inflating.
            compressed.insert(compressed.end(), png.begin() + static_cast<std::ptrdiff_t>(data),
                              png.begin() + static_cast<std::ptrdiff_t>(data + length));
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    if (w == 0) {
        error = "no IHDR chunk";
        return false;
    }
    // Each row starts with a filter byte: for 3 by 2 pixels the stride is 4, raw holds 8 bytes and
    // out holds 6.
    const std::size_t stride = static_cast<std::size_t>(w) + 1;
    std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(h));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, compressed.data(),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "the image data does not inflate to the image size";
        return false;
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * stride];
        const std::uint8_t* line = &raw[static_cast<std::size_t>(y) * stride + 1];
        std::uint8_t* row = &out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        const std::uint8_t* up =
            y > 0 ? &out[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(w)] : nullptr;
        // The neighbours left (a), above (b) and above left (c) come from out, not raw, because
        // the filters work on restored values; beyond the edge they count as 0.
        for (int x = 0; x < w; ++x) {
            const int a = x > 0 ? row[x - 1] : 0;
            const int b = up != nullptr ? up[x] : 0;
            const int c = (x > 0 && up != nullptr) ? up[x - 1] : 0;
            int value = line[x];
            switch (filter) {
                case 0:
                    break;
                case 1:
                    value += a;
                    break;
                case 2:
                    value += b;
                    break;
                case 3:
                    value += (a + b) / 2;
                    break;
                case 4:
                    value += paeth(a, b, c);
                    break;
                default:
                    error = "unknown PNG row filter " + std::to_string(filter);
                    return false;
            }
            // Filters add modulo 256: 200 + 100 is stored as 44.
            row[x] = static_cast<std::uint8_t>(value & 0xFF);
        }
    }
    // Only a fully decoded image gets here, so a failure leaves the previous mask in place.
    assign(w, h, std::move(out));
    return true;
}

// grey must hold w * h bytes, since isWhite computes its index from the width and height set here.
void MaskImage::assign(int w, int h, std::vector<std::uint8_t> grey) {
    width = w;
    height = h;
    pixels = std::move(grey);
}

// Grey 128 and above counts as white. A mask that was never filled is sea everywhere, as its width
// and height are 0.
bool MaskImage::isWhite(int i, int j) const {
    if (i < 0 || j < 0 || i >= width || j >= height) return false;
    return pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(i)] >= 128;
}

}  // namespace Zandrel::Vantora::ScenarioTool
