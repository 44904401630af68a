/*
 * Draws a part of the strategic map, with its roads and castles, into a PNG without a display. A
 * caller sets the asset paths with useGameAssets, gets the data from loadScenario and passes it to
 * drawMap, which asks layout for the scale and picture size before it makes a renderer. The layers
 * go on in a fixed order, tiles, roads, castle dots, names, so that later ones cover earlier ones.
 * Map points have y down and the renderer y up, and Placement turns one into the other. Failures
 * come back as false or null together with a text in error.
 */
#include "MapShot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "eng/platform/Files.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "eng/render/TextureCache.h"
#include "lib/LandMask.h"
#include "lib/LangUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora::MapShot {

namespace {

constexpr float kFitWidth = static_cast<float>(eng::Renderer::kDesignWidth);
constexpr float kFitHeight = static_cast<float>(eng::Renderer::kDesignHeight);

// Map pixels (y down) to the picture's design units (y up).
struct Placement {
    // For the whole map at scale 0.3 the height is 1080: map point (0, 0) becomes (0, 1080), the
    // top left, and (6400, 3600) becomes (1920, 0).
    eng::Rect region;
    float scale = 1.f;
    float height = 0.f;
    eng::Vec2 operator()(eng::Vec2 map) const {
        return {(map.x - region.minX()) * scale, height - (map.y - region.minY()) * scale};
    }
};

// Columns count from the left and rows from the top, so column 1, row 0 is the upper right quarter
// of the map.
std::string tileName(int column, int row) {
    return "Image/map/japan_" + std::to_string(column) + "_" + std::to_string(row) + ".png";
}

// A rectangle's outline of the given half width.
void drawFrame(eng::Renderer& r, const eng::Rect& box, float radius, eng::Color4B color) {
    const eng::Affine id = eng::Affine::identity();
    const eng::Vec2 a{box.minX(), box.minY()}, b{box.maxX(), box.minY()};
    const eng::Vec2 c{box.maxX(), box.maxY()}, d{box.minX(), box.maxY()};
    r.drawSegment(id, a, b, radius, color);
    r.drawSegment(id, b, c, radius, color);
    r.drawSegment(id, c, d, radius, color);
    r.drawSegment(id, d, a, radius, color);
}

// Characters of a UTF-8 text (bytes that do not continue a character).
int characterCount(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. A name of three common kanji takes nine
    // bytes, six of them of that form, so the count is 3.
    int n = 0;
    for (const char ch : text)
        n += (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

}  // namespace

bool layout(const View& view, float& scale, int& width, int& height, std::string& error) {
    const eng::Rect& g = view.region;
    // The size test is negated so that a width or height of NaN, for which every comparison is
    // false, is refused too.
    if (!(g.size.width > 0.f && g.size.height > 0.f) || g.minX() < 0.f || g.minY() < 0.f ||
        g.maxX() > kMapWidth || g.maxY() > kMapHeight) {
        error = "the region must be a non-empty part of the 6400 by 3600 map";
        return false;
    }
    // Negated for NaN as above. Zero passes, since it asks for the fitted scale.
    if (!(view.scale >= 0.f)) {
        error = "the scale must be positive";
        return false;
    }
    // The smaller ratio wins so that the region fits both ways: a 1000 by 1000 region gets
    // min(1.92, 1.08) = 1.08 and a picture of 1080 by 1080.
    scale = view.scale > 0.f ? view.scale
                             : std::min(kFitWidth / g.size.width, kFitHeight / g.size.height);
    const float w = std::round(g.size.width * scale);
    const float h = std::round(g.size.height * scale);
    // The limits are tested on the floats, before the casts to int below, because a float too
    // large for int has no defined conversion.
    if (w < 1.f || h < 1.f || w > static_cast<float>(kMaxPictureSide) ||
        h > static_cast<float>(kMaxPictureSide)) {
        error = "the picture would be " + std::to_string(static_cast<long>(w)) + " by " +
                std::to_string(static_cast<long>(h)) + " pixels; each side must be 1 to " +
                std::to_string(kMaxPictureSide);
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

eng::Vec2 castleCentre(int posx, int posy) {
    return {static_cast<float>(posx) + kIconWidth / 2.f,
            static_cast<float>(posy) + kIconHeight / 2.f};
}

eng::Color4B nationColor(int nationID) {
    if (nationID == 0) return {150, 150, 150, 255};
    // Hues spread by the golden angle so that neighbouring IDs differ;
    // saturated and darkish so that the dots stand out on green land.
    const float hue = std::fmod(static_cast<float>(nationID) * 137.50776f, 360.f) / 60.f;
    // Brightness goes by the remainder of the ID, a second difference between nations whose hues
    // come close.
    const float light = (nationID % 3 == 0) ? 0.95f : (nationID % 3 == 1 ? 0.8f : 0.65f);
    // Nation 1 has a hue of 137.5 degrees, 2.29 sixths of the circle. That is sector 2 with x =
    // 0.29, so full green and some blue; at brightness 0.8 the result is (31, 204, 81).
    const float x = 1.f - std::fabs(std::fmod(hue, 2.f) - 1.f);
    float rgb[3] = {0.f, 0.f, 0.f};
    switch (static_cast<int>(hue)) {
        case 0:
            rgb[0] = 1.f, rgb[1] = x;
            break;
        case 1:
            rgb[0] = x, rgb[1] = 1.f;
            break;
        case 2:
            rgb[1] = 1.f, rgb[2] = x;
            break;
        case 3:
            rgb[1] = x, rgb[2] = 1.f;
            break;
        case 4:
            rgb[0] = x, rgb[2] = 1.f;
            break;
        default:
            rgb[0] = 1.f, rgb[2] = x;
            break;
    }
    // The 0.15 keeps each channel above zero, so no colour is fully saturated. The largest value,
    // 0.95 * 255, rounds to 242 and fits a byte.
    const auto channel = [light](float v) {
        return static_cast<std::uint8_t>(std::lround((0.15f + 0.85f * v) * light * 255.f));
    };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

void useGameAssets() {
    eng::Files::instance().setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
}

eng::RefPtr<DatabasePipe> loadScenario(std::string& error) {
    eng::Files& files = eng::Files::instance();
    const std::string language = "Lng/jp.json";
    const std::string scenario = "Data/scenario1.vtx";
    // Both files are named relative to the search paths; fullPath gives the path that the loaders
    // open.
    if (!files.exists(language) ||
        !Lib::LangUtil::openStringLanguageFile(files.fullPath(language))) {
        error = "cannot open the language file " + files.fullPath(language);
        return nullptr;
    }
    if (!files.exists(scenario)) {
        error = "no scenario file at " + files.fullPath(scenario) + " (build the project first)";
        return nullptr;
    }
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    if (!pipe || !pipe->load(files.fullPath(scenario))) {
        error = "cannot load the scenario file " + files.fullPath(scenario);
        return nullptr;
    }
    return pipe;
}

bool drawMap(const DatabasePipe& pipe, const View& view, const std::string& outPath,
             std::string& error) {
    float scale = 1.f;
    int width = 0, height = 0;
    // A refused view ends here, before a renderer is made; layout has already filled in error.
    if (!layout(view, scale, width, height, error)) return false;
    const Castle::CastleDatabase* castles = pipe.getCastleDatabase();
    const CastlePathway::CastlePathwayDatabase* roads = pipe.getCastlePathwayDatabase();
    if (!castles || !roads) {
        error = "no scenario is loaded";
        return false;
    }
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::createHeadless(width, height);
    if (!renderer) {
        error = "cannot make a headless renderer";
        return false;
    }
    eng::Renderer& r = *renderer;
    const Placement at{view.region, scale, static_cast<float>(height)};
    const eng::Affine id = eng::Affine::identity();
    const float tileW = kMapWidth / kTileColumns;
    const float tileH = kMapHeight / kTileRows;

    r.beginFrame();
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            const eng::Rect tileArea{tileW * static_cast<float>(column),
                                     tileH * static_cast<float>(row), tileW, tileH};
            // Tiles outside the region are not loaded, so a missing one matters only when the
            // picture needs it.
            if (!tileArea.intersects(view.region)) continue;
            eng::Texture* tile = eng::TextureCache::instance().get(tileName(column, row));
            if (!tile) {
                error =
                    "missing map tile " + eng::Files::instance().fullPath(tileName(column, row));
                return false;
            }
            // The tile's lower-left corner in the picture.
            const eng::Vec2 lowerLeft = at({tileArea.minX(), tileArea.maxY()});
            // The tile is placed whole even where the region cuts it; the part outside the picture
            // then has coordinates below zero or beyond its size.
            r.drawTexture(*tile, {0.f, 0.f, tileW, tileH}, id,
                          {lowerLeft.x, lowerLeft.y, tileW * scale, tileH * scale},
                          eng::Color4B(255, 255, 255, 255));
        }
    }

    // Roads as bands, sea lanes (mostly over water) dashed, as on the map.
    Lib::LandMask land;
    land.load(eng::Files::instance().fullPath(Lib::LandMask::kPath));
    // The limits keep roads visible on small pictures and narrow on large ones: at scale 0.3 the
    // 0.75 is raised to 1, at scale 2 the 5 is cut to 4.
    const float roadRadius = std::clamp(2.5f * scale, 1.f, 4.f);
    for (int i = 0; i < roads->getCount(); ++i) {
        const CastlePathway::CastlePathway* road = roads->getCastlePathway(i);
        if (!road) continue;
        const Castle::Castle* a = castles->getCastleByID(road->getCastleID());
        const Castle::Castle* b = castles->getCastleByID(road->getCastleID2());
        if (!a || !b) continue;
        const eng::Vec2 mapFrom = castleCentre(a->getPosx(), a->getPosy());
        const eng::Vec2 mapTo = castleCentre(b->getPosx(), b->getPosy());
        const eng::Vec2 from = at(mapFrom);
        const eng::Vec2 to = at(mapTo);
        // The test takes the map points, so the answer for a road does not depend on the region or
        // scale drawn.
        if (land.isSeaLane(mapFrom, mapTo)) {
            // A dash is at least three radii long, so that it does not shrink to a dot on a small
            // picture. The gap follows from the dash and keeps the ratio of kGap to kDash.
            const float dash = std::max(Lib::SeaLane::kDash * scale, 3.f * roadRadius);
            const float gap = dash * Lib::SeaLane::kGap / Lib::SeaLane::kDash;
            for (const auto& [dashFrom, dashTo] : Lib::SeaLane::dashes(from, to, dash, gap))
                r.drawSegment(id, dashFrom, dashTo, roadRadius, Lib::SeaLane::kColour);
            continue;
        }
        // The pale band has a radius one unit larger and goes first, which leaves it as a rim
        // around the dark one.
        r.drawSegment(id, from, to, roadRadius + 1.f, {255, 250, 230, 200});
        r.drawSegment(id, from, to, roadRadius, {120, 40, 20, 230});
    }

    const float dotRadius = std::clamp(12.f * scale, 3.5f, 14.f);
    // At 0.5, the smallest scale with frames, a frame is 30 by 35 units.
    const bool frames = scale >= 0.5f;
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        const eng::Color4B color = nationColor(c->getNationID());
        if (frames) {
            // The icon's footprint, to judge overlaps.
            const eng::Vec2 topLeft =
                at({static_cast<float>(c->getPosx()), static_cast<float>(c->getPosy())});
            // The rectangle starts at its lower-left corner, so the scaled icon height is taken
            // off the top edge.
            drawFrame(r,
                      {topLeft.x, topLeft.y - kIconHeight * scale, kIconWidth * scale,
                       kIconHeight * scale},
                      1.f, {color.r, color.g, color.b, 170});
        }
        const eng::Vec2 centre = at(castleCentre(c->getPosx(), c->getPosy()));
        r.drawDot(id, centre, dotRadius + 1.5f, {20, 20, 20, 255});
        r.drawDot(id, centre, dotRadius, color);
    }

    // Each name fits the width of its icon, so that names of icons side by
    // side do not run into each other.
    const float nameSize = std::min(26.f * scale, 22.f);
    // A name needs a scale of about 0.385 to reach 10 units. The whole map fitted at 0.3 gives 7.8
    // and gets no names.
    if (nameSize >= 10.f) {
        for (int i = 0; i < castles->getCount(); ++i) {
            const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
            // At scale 0.5 the icon is 30 wide and nameSize is 13. Two characters would allow 15
            // and stay at 13; three get 10. The max with 1 keeps an empty name from dividing by
            // zero.
            const std::string& name = c->getCastleName();
            const float size =
                std::min(nameSize, kIconWidth * scale /
                                       static_cast<float>(std::max(1, characterCount(name))));
            const eng::Vec2 centre = at(castleCentre(c->getPosx(), c->getPosy()));
            const float boxH = size * 1.4f;
            // The box hangs 2 units below the dot and reaches 100 to each side of the centre, so
            // centred text stands under its castle.
            const eng::Rect box{centre.x - 100.f, centre.y - dotRadius - 2.f - boxH, 200.f, boxH};
            // Four white copies, each one unit off, form an outline that sets the name off from
            // the map. The dark copy must come last, or they would cover it.
            for (const eng::Vec2 d : {eng::Vec2{-1.f, 0.f}, eng::Vec2{1.f, 0.f},
                                      eng::Vec2{0.f, -1.f}, eng::Vec2{0.f, 1.f}}) {
                r.drawText(eng::Affine::translation(d.x, d.y), box, name, size, eng::HAlign::Center,
                           eng::VAlign::Top, false, {255, 255, 255, 255});
            }
            r.drawText(id, box, name, size, eng::HAlign::Center, eng::VAlign::Top, false,
                       {20, 20, 20, 255});
        }
    }
    r.endFrame();
    if (!r.savePng(outPath)) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

}  // namespace Zandrel::Vantora::MapShot
