// Every picture and sound the game loads exists and is what its row says:
// pictures decode at their fixed sizes; sounds decode with SDL_mixer and read
// with libvorbisfile as 44.1 kHz stereo of a length in their row's range,
// looped pieces carry their loop points, and effects sound at once. The seam
// test checks that every loop jumps back without a click.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/layout/LayoutDocument.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/platform/Files.h"
#include "eng/scene/Node.h"
#include "lib/ResourceConstants.h"

namespace {

namespace R = Zandrel::Vantora::Resource;

// Gives the full path of an asset. The build tree is tried before the source tree, so a file
// present in both resolves to the built one. When neither has it, the source path comes back all
// the same, and the caller has to notice: the sound test asks whether the file exists, and the
// picture test relies on IMG_Load returning null.
std::string assetPath(const std::string& relative) {
    for (const std::string root : {VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS}) {
        const std::string full = root + "/" + relative;
        if (std::filesystem::exists(full)) return full;
    }
    return std::string(VANTORA_SOURCE_ASSETS) + "/" + relative;
}

// ---- pictures ---------------------------------------------------------------

enum class Fit { Exact, Within };

// One expected picture. Under Exact both sizes must match; under Within they are upper limits, so
// a 52 x 70 picture passes a 60 x 70 row and a 61 x 70 one fails.
struct PictureRow {
    std::string path;
    Fit fit;
    int width;
    int height;
};

// The table is written by hand and is not compared with the asset folders, so a picture without a
// row goes unchecked by the size test.
const PictureRow kPictures[] = {
    {"Image/map/minimap.png", Fit::Exact, 640, 360},
    {"Image/demo/emblem.png", Fit::Exact, 256, 256},
    // drawn by tools/art (art.json)
    {"Image/ui/window.png", Fit::Exact, 192, 192},
    {"Image/ui/sheet.png", Fit::Exact, 192, 192},
    {"Image/ui/box.png", Fit::Exact, 128, 128},
    {"Image/ui/plate_dark.png", Fit::Exact, 96, 96},
    {"Image/ui/plate_light.png", Fit::Exact, 96, 96},
    {"Image/ui/title_ribbon.png", Fit::Exact, 480, 96},
    {"Image/ui/button_normal.png", Fit::Exact, 128, 80},
    {"Image/ui/button_pressed.png", Fit::Exact, 128, 80},
    {"Image/ui/button_disabled.png", Fit::Exact, 128, 80},
    {"Image/ui/button2_normal.png", Fit::Exact, 128, 80},
    {"Image/ui/button2_pressed.png", Fit::Exact, 128, 80},
    {"Image/ui/button2_disabled.png", Fit::Exact, 128, 80},
    {"Image/ui/step_normal.png", Fit::Exact, 72, 72},
    {"Image/ui/step_pressed.png", Fit::Exact, 72, 72},
    {"Image/ui/step_disabled.png", Fit::Exact, 72, 72},
    {"Image/ui/tab_normal.png", Fit::Exact, 160, 72},
    {"Image/ui/tab_pressed.png", Fit::Exact, 160, 72},
    {"Image/ui/tab_disabled.png", Fit::Exact, 160, 72},
    {"Image/ui/iconbutton_normal.png", Fit::Exact, 120, 120},
    {"Image/ui/iconbutton_pressed.png", Fit::Exact, 120, 120},
    {"Image/ui/iconbutton_disabled.png", Fit::Exact, 120, 120},
    {"Image/ui/row.png", Fit::Exact, 96, 72},
    {"Image/ui/row_header.png", Fit::Exact, 96, 48},
    {"Image/ui/gauge_track.png", Fit::Exact, 64, 32},
    {"Image/ui/gauge_durability.png", Fit::Exact, 512, 24},
    {"Image/ui/gauge_food.png", Fit::Exact, 512, 24},
    {"Image/ui/gauge_soldiers.png", Fit::Exact, 512, 24},
    {"Image/ui/gauge_spirit.png", Fit::Exact, 512, 24},
    {"Image/ui/gauge_ability.png", Fit::Exact, 512, 24},
    {"Image/ui/gauge_progress.png", Fit::Exact, 512, 24},
    {"Image/ui/slider_bar.png", Fit::Exact, 512, 24},
    {"Image/ui/slider_progress.png", Fit::Exact, 512, 24},
    {"Image/ui/slider_ball_normal.png", Fit::Exact, 48, 48},
    {"Image/ui/slider_ball_pressed.png", Fit::Exact, 48, 48},
    {"Image/ui/slider_ball_disabled.png", Fit::Exact, 48, 48},
    {"Image/ui/loading.png", Fit::Exact, 480, 160},
    {"Image/ui/rule.png", Fit::Exact, 512, 16},
    {"Image/castle/graphic0.png", Fit::Exact, 320, 240},
    {"Image/castle/graphic1.png", Fit::Exact, 320, 240},
    {"Image/castle/graphic2.png", Fit::Exact, 320, 240},
    {"Image/castle/graphic3.png", Fit::Exact, 320, 240},
    {"Image/castle/graphic4.png", Fit::Exact, 320, 240},
    {"Image/castle/graphic0_small.png", Fit::Exact, 160, 120},
    {"Image/castle/graphic1_small.png", Fit::Exact, 160, 120},
    {"Image/castle/graphic2_small.png", Fit::Exact, 160, 120},
    {"Image/castle/graphic3_small.png", Fit::Exact, 160, 120},
    {"Image/castle/graphic4_small.png", Fit::Exact, 160, 120},
    {R::kImageCastleIcon0, Fit::Within, 60, 70},
    {R::kImageCastleIcon1, Fit::Within, 60, 70},
    {R::kImageCastleIcon2, Fit::Within, 60, 70},
    {R::kImageCastleIcon3, Fit::Within, 60, 70},
    {R::kImageCastleIcon4, Fit::Within, 60, 70},
    {R::kImageCastleNumber, Fit::Exact, 3060, 60},
    {R::kImageSelectCastle, Fit::Exact, 76, 86},
    {R::kImageCastleSelectable, Fit::Exact, 68, 78},
    {R::kImageCastleArrow, Fit::Exact, 40, 48},
    {R::kImagePlusIcon, Fit::Exact, 24, 24},
    {"Image/common/icons/flag1.png", Fit::Exact, 64, 96},
    {"Image/common/icons/flag2.png", Fit::Exact, 64, 96},
    {"Image/common/icons/flag3.png", Fit::Exact, 64, 96},
    {"Image/common/icons/flag4.png", Fit::Exact, 64, 96},
    {"Image/common/icons/flag5.png", Fit::Exact, 64, 96},
    {"Image/common/icons/money.png", Fit::Exact, 48, 48},
    {"Image/common/icons/point.png", Fit::Exact, 48, 48},
    {"Image/common/icons/fame.png", Fit::Exact, 48, 48},
    {"Image/common/icons/config.png", Fit::Exact, 72, 72},
    {"Image/common/icons/minimap.png", Fit::Exact, 72, 72},
    {"Image/common/icons/turnend.png", Fit::Exact, 72, 72},
    {"Image/common/icons/arrow_up.png", Fit::Exact, 40, 48},
    {"Image/common/icons/arrow_down.png", Fit::Exact, 40, 48},
    {"Image/common/icons/help.png", Fit::Exact, 64, 64},
    {"Image/title/log_year.png", Fit::Exact, 480, 100},
    {"Image/title/log_win.png", Fit::Exact, 480, 100},
    {"Image/title/log_lose.png", Fit::Exact, 480, 100},
    {"Image/battle/field.png", Fit::Exact, 1920, 820},
    {"Image/battle/blue0.png", Fit::Exact, 140, 140},
    {"Image/battle/blue1.png", Fit::Exact, 140, 140},
    {"Image/battle/blue2.png", Fit::Exact, 140, 140},
    {"Image/battle/blue3.png", Fit::Exact, 140, 140},
    {"Image/battle/blue4.png", Fit::Exact, 140, 140},
    {"Image/battle/blue5.png", Fit::Exact, 140, 140},
    {"Image/battle/red0.png", Fit::Exact, 140, 140},
    {"Image/battle/red1.png", Fit::Exact, 140, 140},
    {"Image/battle/red2.png", Fit::Exact, 140, 140},
    {"Image/battle/red3.png", Fit::Exact, 140, 140},
    {"Image/battle/red4.png", Fit::Exact, 140, 140},
    {"Image/battle/red5.png", Fit::Exact, 140, 140},
    {"Image/battle/selectable.png", Fit::Exact, 150, 150},
    {"Image/battle/fire.png", Fit::Exact, 120, 120},
    {"Image/battle/end.png", Fit::Exact, 48, 48},
    {"Image/battle/confusion.png", Fit::Exact, 48, 48},
    {"Image/battle/attackable.png", Fit::Exact, 64, 64},
    {"Image/battle/hit.png", Fit::Exact, 160, 100},
    {"Image/human/type1.png", Fit::Exact, 40, 40},
    {"Image/human/type2.png", Fit::Exact, 40, 40},
    {"Image/human/type3.png", Fit::Exact, 40, 40},
    {"Image/human/type4.png", Fit::Exact, 40, 40},
    {"Image/human/type5.png", Fit::Exact, 40, 40},
    {"Image/equip/equip0.png", Fit::Exact, 48, 48},
    {"Image/equip/equip1.png", Fit::Exact, 48, 48},
    {"Image/equip/equip2.png", Fit::Exact, 48, 48},
    {"Image/equip/equip3.png", Fit::Exact, 48, 48},
    {"Image/equip/equip4.png", Fit::Exact, 48, 48},
    {"Image/equip/equip5.png", Fit::Exact, 48, 48},
    {"Image/event/event1.png", Fit::Exact, 960, 540},
    {"Image/event/event2.png", Fit::Exact, 960, 540},
    {"Image/event/event5.png", Fit::Exact, 960, 540},
    {"Image/event/event7.png", Fit::Exact, 960, 540},
    {"Image/event/event8.png", Fit::Exact, 960, 540},
    {"Image/event/event10.png", Fit::Exact, 960, 540},
    {"Image/event/event11.png", Fit::Exact, 960, 540},
    {"Image/event/event12.png", Fit::Exact, 960, 540},
    {"Image/scene/title.jpg", Fit::Exact, 1920, 1080},
    {"Image/scene/menu.jpg", Fit::Exact, 1920, 1080},
    {"Image/scene/scenario.jpg", Fit::Exact, 1920, 1080},
    {"Image/scene/ending_sky.jpg", Fit::Exact, 1920, 1080},
    {"Image/scene/gameover.jpg", Fit::Exact, 1920, 1080},
    {"Image/title/logo.png", Fit::Exact, 1200, 360},
    {"Image/title/menu_new_normal.png", Fit::Exact, 560, 120},
    {"Image/title/menu_new_pressed.png", Fit::Exact, 560, 120},
    {"Image/title/menu_load_normal.png", Fit::Exact, 560, 120},
    {"Image/title/menu_load_pressed.png", Fit::Exact, 560, 120},
    {"Image/title/menu_kouseki_normal.png", Fit::Exact, 560, 120},
    {"Image/title/menu_kouseki_pressed.png", Fit::Exact, 560, 120},
    {"Image/title/menu_manual_normal.png", Fit::Exact, 560, 120},
    {"Image/title/menu_manual_pressed.png", Fit::Exact, 560, 120},
    {"Image/title/title_menu.png", Fit::Exact, 640, 120},
    {"Image/title/title_scenario.png", Fit::Exact, 640, 120},
    {"Image/title/title_nation.png", Fit::Exact, 640, 120},
    {"Image/title/title_load.png", Fit::Exact, 640, 120},
    {"Image/title/title_save.png", Fit::Exact, 640, 120},
    {"Image/title/title_shinansho.png", Fit::Exact, 640, 120},
    {"Image/scene/flag_on.png", Fit::Exact, 220, 400},
    {"Image/scene/flag_off.png", Fit::Exact, 220, 400},
    {"Image/scene/ending_castle.png", Fit::Exact, 1200, 700},
    {"Image/scene/ending_words.png", Fit::Exact, 900, 300},
    {"Image/scene/petal.png", Fit::Exact, 64, 64},
    {"Image/scene/gameover_words.png", Fit::Exact, 900, 300},
    {"Image/guide/field.png", Fit::Exact, 800, 450},
    {"Image/guide/equipment.png", Fit::Exact, 800, 450},
    {"Image/guide/month.png", Fit::Exact, 800, 450},
};

// A picture that does not load ends the test at once, because the size checks would read through
// its null surface. A wrong size is only recorded, and the remaining rows still run.
TEST(AssetTest, PicturesDecodeAtTheirSizes) {
    for (const PictureRow& row : kPictures) {
        SDL_Surface* surface = IMG_Load(assetPath(row.path).c_str());
        ASSERT_NE(surface, nullptr) << row.path << ": " << IMG_GetError();
        if (row.fit == Fit::Exact) {
            EXPECT_EQ(surface->w, row.width) << row.path;
            EXPECT_EQ(surface->h, row.height) << row.path;
        } else {
            EXPECT_LE(surface->w, row.width) << row.path;
            EXPECT_LE(surface->h, row.height) << row.path;
        }
        // IMG_Load hands the surface over to the caller, so each pass frees its own.
        SDL_FreeSurface(surface);
    }
}

// ---- pictures named by layouts ---------------------------------------------

// Every picture path a layout names: a panel's bg.image, an image's or a
// loading bar's image, a button's images, a slider's bar, progress and ball,
// and the image keys of its timeline. Appends to `out`.
void collectPictures(const eng::LayoutNode& node, std::set<std::string>& out) {
    // The fields are read whatever the node's kind is, so there is no switch on kinds to keep up
    // to date. A picture field added to LayoutNode has to be added here and to the scan test
    // below, or the pictures it names go unchecked. Pointers are used so that the strings are not
    // copied.
    for (const std::string* p :
         {&node.bgImage, &node.image, &node.images.normal, &node.images.pressed,
          &node.images.disabled, &node.sliderBar, &node.sliderProgress, &node.ball.normal,
          &node.ball.pressed, &node.ball.disabled}) {
        // An empty field names no picture. If it were let through, the set would gain an empty
        // entry and the exact comparison in the scan test would fail.
        if (!p->empty()) out.insert(*p);
    }
    for (const eng::LayoutNode& child : node.children)
        collectPictures(child, out);
}

// Covers a whole document: first the node tree, then the timeline if there is one. Both parts go
// into the same set, so a picture that a node shows and a key switches back to appears once.
void collectPictures(const eng::LayoutDocument& doc, std::set<std::string>& out) {
    collectPictures(doc.root, out);
    if (!doc.timeline) return;
    for (const eng::TimelineTrack& track : doc.timeline->tracks) {
        // Keys of tracks for other properties are passed over, so their text is not taken for a
        // picture path.
        if (track.prop != eng::TimelineProp::Image) continue;
        for (const eng::Keyframe& key : track.keys) {
            if (!key.value.text.empty()) out.insert(key.value.text);
        }
    }
}

// Reads in binary, so the parser gets the bytes as they are stored, with no conversion of line
// ends. A file that cannot be opened gives an empty string and no error of its own.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lists the layout files in `root` and in its subfolders. A folder that does not exist gives an
// empty list, where the iterator would throw; the callers therefore compare the number of files
// with a minimum.
std::vector<std::filesystem::path> layoutFilesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(root)) return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".lyb") files.push_back(e.path());
    }
    // The directory iterator promises no order, so the list is sorted to make failures appear in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Looks in the two asset folders itself, because assetPath returns a path even for a missing file
// and so cannot answer this question.
bool pictureExists(const std::string& relative) {
    return std::filesystem::exists(std::string(VANTORA_BUILD_ASSETS) + "/" + relative) ||
           std::filesystem::exists(std::string(VANTORA_SOURCE_ASSETS) + "/" + relative);
}

// Parses every layout file under `root` strictly and checks that each picture
// it names exists in the build tree's or the repository's assets. Returns the
// number of files read.
int checkLayoutsUnder(const std::filesystem::path& root) {
    int files = 0;
    for (const std::filesystem::path& file : layoutFilesUnder(root)) {
        ++files;
        // The path relative to the root names the document in messages, so two layouts with the
        // same file name in different subfolders can be told apart.
        const std::string name = std::filesystem::relative(file, root).string();
        eng::LayoutDocument doc;
        std::string error;
        // A layout that fails to parse is recorded and the scan goes on; whatever `doc` holds by
        // then is still searched for pictures.
        EXPECT_TRUE(eng::parseLayout(readText(file), name, doc, error)) << error;
        // A set, so a picture used by several nodes of one layout is looked up and reported once
        // for that layout.
        std::set<std::string> pictures;
        collectPictures(doc, pictures);
        for (const std::string& p : pictures) {
            EXPECT_TRUE(pictureExists(p)) << name << " names the missing picture " << p;
        }
    }
    return files;
}

// Guards the layout tests that follow: if collectPictures missed a field, they would pass without
// ever looking at the pictures it names. The thirteen paths in the text all differ, so one that is
// absent from the result points to the field or key that was missed.
TEST(AssetTest, TheScanFindsEveryFieldThatNamesAPicture) {
    const char* text = R"({ "lyb": 1,
      "root": { "kind": "Node", "children": [
        { "kind": "Panel", "name": "P", "bg": { "image": "a/bg.png", "slice": [1, 1, 1, 1] } },
        { "kind": "Image", "name": "I", "image": "a/image.png" },
        { "kind": "LoadingBar", "name": "L", "image": "a/bar.png" },
        { "kind": "Button", "name": "B", "images": { "normal": "a/n.png", "pressed": "a/p.png",
                                                    "disabled": "a/d.png" } },
        { "kind": "Slider", "name": "S", "bar": "a/sb.png", "progress": "a/sp.png",
          "ball": { "normal": "a/bn.png", "pressed": "a/bp.png", "disabled": "a/bd.png" } } ] },
      "timeline": { "tracks": [ { "node": "I", "prop": "image",
                                  "keys": [[0, "a/t0.png"], [5, "a/t1.png"]] } ] } })";
    eng::LayoutDocument doc;
    std::string error;
    ASSERT_TRUE(eng::parseLayout(text, "scan.lyb", doc, error)) << error;
    std::set<std::string> found;
    collectPictures(doc, found);
    // Equality checks both directions: a missed path fails, and so does a string picked up from
    // somewhere else, such as a node's name.
    const std::set<std::string> expected = {
        "a/bg.png", "a/image.png", "a/bar.png", "a/n.png",  "a/p.png",  "a/d.png", "a/sb.png",
        "a/sp.png", "a/bn.png",    "a/bp.png",  "a/bd.png", "a/t0.png", "a/t1.png"};
    EXPECT_EQ(found, expected);
}

// The two folders are scanned one after the other, so a layout present in both is parsed and
// counted twice. Each has to hold up on its own.
TEST(AssetTest, EveryPictureAPackagedLayoutNamesExists) {
    const int files =
        checkLayoutsUnder(VANTORA_SOURCE_ASSETS) + checkLayoutsUnder(VANTORA_BUILD_ASSETS);
    // A scan that finds no files makes no checks and would pass, so the total has to be above
    // zero.
    EXPECT_GT(files, 0) << "no packaged layout found";
}

// The UI kit's sample layouts (docs/ui-kit/) load strictly into trees and
// every picture they name exists.
TEST(AssetTest, UiKitSamplesLoadStrictly) {
    // The samples lie beside the asset folder, not inside it: with the assets in /w/assets this
    // gives /w/docs/ui-kit. The macro must not end in a slash, because parent_path of /w/assets/
    // is /w/assets itself.
    const std::filesystem::path samples =
        std::filesystem::path(VANTORA_SOURCE_ASSETS).parent_path() / "docs" / "ui-kit";
    const int files = checkLayoutsUnder(samples);
    // Asks for at least four samples, so a moved or emptied folder fails here instead of passing
    // with nothing to load.
    EXPECT_GE(files, 4) << samples;
    auto& search = eng::Files::instance();
    // The search paths belong to a shared object and outlast this test, so they are kept here and
    // put back at the end. The checks in between are EXPECTs, which do not leave the function, so
    // the restore is also reached after a failed check.
    const auto saved = search.searchPaths();
    search.setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
    for (const std::filesystem::path& file : layoutFilesUnder(samples)) {
        // The scan above only parsed these files; here the loader has to build a node tree from
        // the same text. An empty pointer means that it could not, and lastError gives the reason.
        // The pointer lets go of each tree before the next one is loaded.
        eng::RefPtr<eng::Node> root =
            eng::LayoutLoader::instance().loadUIFromText(readText(file), file.filename().string());
        EXPECT_TRUE(root) << eng::LayoutLoader::instance().lastError();
    }
    search.setSearchPaths(saved);
}

// ---- sounds -----------------------------------------------------------------

enum class Play { Effect, Once, Loop };

// One expected sound. `play` chooses the checks: an Effect loads as a chunk and must be heard at
// once, a Once piece must end in silence, and a Loop must carry loop points that fit its length.
// The decoded length has to lie between the two limits, both included.
struct SoundRow {
    std::string path;
    Play play;
    double minSeconds;
    double maxSeconds;  // an effect's limit
};

// The limits are in seconds. The row of kMusicWin, with 6 and 10, accepts a file of 264600 to
// 441000 frames at 44.1 kHz.
const SoundRow kSounds[] = {
    {R::kSoundDecide, Play::Effect, 0.05, 0.25}, {R::kSoundCancel, Play::Effect, 0.05, 0.3},
    {R::kMusicOpening, Play::Once, 45, 60},      {R::kMusicLobby, Play::Loop, 60, 90},
    {R::kMusicNationRank1, Play::Loop, 90, 150}, {R::kMusicNationRank2, Play::Loop, 90, 150},
    {R::kMusicNationRank3, Play::Loop, 90, 150}, {R::kMusicBattle, Play::Loop, 60, 90},
    {R::kMusicBattle2, Play::Loop, 45, 75},      {R::kMusicWin, Play::Once, 6, 10},
    {R::kMusicLose, Play::Once, 6, 10},          {R::kMusicEnding, Play::Once, 60, 90},
    {R::kMusicGameOver, Play::Once, 20, 40},
};

// Makes sure that the sound table covers the constants listed here. Rows are matched by path and
// not by constant, so one row serves several constants that hold the same path. The list is kept
// by hand: a new sound constant has to be added to it before this test can ask for its row.
TEST(AssetTest, EverySoundTheGameNamesHasARow) {
    // Ranks 4 and 5 share the music of rank 3.
    for (const std::string& path :
         {R::kSoundDecide, R::kSoundCancel, R::kMusicOpening, R::kMusicEnding, R::kMusicGameOver,
          R::kMusicBattle, R::kMusicBattle2, R::kMusicWin, R::kMusicLose, R::kMusicLobby,
          R::kMusicNationRank1, R::kMusicNationRank2, R::kMusicNationRank3, R::kMusicNationRank4,
          R::kMusicNationRank5}) {
        EXPECT_TRUE(std::any_of(std::begin(kSounds), std::end(kSounds), [&](const SoundRow& row) {
            return row.path == path;
        })) << path;
    }
}

// Frames per second. The mixer is opened at this rate, each sound in the table must have it, and
// the windows below are derived from it: kRate / 100 is 441 frames, or 10 ms.
constexpr int kRate = 44100;

// A whole file decoded by libvorbisfile, with its loop comments.
struct Decoded {
    // Stays false unless decoding reached the end and gave exactly the number of frames that
    // libvorbisfile announced. Until it is true the other fields may hold only part of the file.
    bool ok = false;
    long rate = 0;
    int channels = 0;
    // Loop points in frames. -1 means that the file has no such comment, which has to differ from
    // 0, since a loop may start at the very first frame.
    long long loopStart = -1;
    long long loopLength = -1;
    // One sample per frame, and the same index in both is the same moment. Their size is therefore
    // the length in frames.
    std::vector<float> left, right;
};

// Goes through the file once: format, comments, then samples up to the end. Nothing is thrown for
// a bad file; the caller gets what was read so far and must look at `ok` before using it.
Decoded decode(const std::string& path) {
    Decoded d;
    OggVorbis_File file;
    // When ov_fopen fails it has already closed the file, so there is nothing to hand to ov_clear
    // on this way out.
    if (ov_fopen(path.c_str(), &file) != 0) return d;
    const vorbis_info* info = ov_info(&file, -1);
    d.rate = info->rate;
    d.channels = info->channels;
    const vorbis_comment* comment = ov_comment(&file, -1);
    for (int i = 0; i < comment->comments; ++i) {
        // Built from the stored length, because a Vorbis comment is defined by its length and not
        // by a closing zero.
        const std::string entry(comment->user_comments[i],
                                static_cast<size_t>(comment->comment_lengths[i]));
        // LOOPSTART=88200 has its equals sign at index 9, so the key is the first nine characters
        // and the number is read from index 10. An entry without the sign is no key and value and
        // is skipped.
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = entry.substr(0, eq);
        // The keys are compared as written, in capitals. A file that spells them otherwise leaves
        // both fields at -1 and fails the checks for loops.
        if (key == "LOOPSTART") d.loopStart = std::atoll(entry.c_str() + eq + 1);
        if (key == "LOOPLENGTH") d.loopLength = std::atoll(entry.c_str() + eq + 1);
    }
    // ov_pcm_total gives a negative code when it cannot tell the length. The reserve below raises
    // that to 0, since a negative number cast to size_t would ask for an enormous block. The
    // comparison at the end uses the value as it came, so such a file is never reported as ok.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    d.left.reserve(static_cast<size_t>(std::max<ogg_int64_t>(total, 0)));
    d.right.reserve(d.left.capacity());
    int section = 0;
    // Each read gives at most 4096 frames and often fewer, so the loop runs until a read returns
    // 0, the end of the file. A negative result marks a gap or damage; decoding stops there with
    // `ok` still false, because the samples after a gap would no longer sit at the indices that
    // the loop points count in.
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got < 0) {
            ov_clear(&file);
            return d;
        }
        if (got == 0) break;
        // The buffers behind `pcm` belong to libvorbisfile and hold until the next read, so the
        // samples are copied out now. A mono file fills both sides with its one channel, which
        // keeps the two vectors equally long.
        for (long i = 0; i < got; ++i) {
            d.left.push_back(pcm[0][i]);
            d.right.push_back(d.channels > 1 ? pcm[1][i] : pcm[0][i]);
        }
    }
    ov_clear(&file);
    // Reaching the end is not enough: the number of frames read must equal the announced total, or
    // the file is not taken as whole.
    d.ok = static_cast<ogg_int64_t>(d.left.size()) == total;
    return d;
}

// Opens the mixer once for the whole suite, since the tests share it without changing it. Loading
// through SDL_mixer needs the open device; the loop test works on the samples from libvorbisfile
// alone and does not look at `opened`.
class SoundAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The order counts: the device can open only once the audio subsystem is up. `opened` is
        // true only if both steps worked, and the first test reports a failure of either.
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        // The mixer is closed before the audio subsystem it runs on, and only if it was opened.
        if (opened) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static bool opened;
};
bool SoundAssets::opened = false;

// Reads each sound twice. SDL_mixer loads it as a chunk or as music, according to its row, to show
// that the library accepts it. libvorbisfile then decodes it to samples, from which the rate,
// length, loop points and loudness are checked.
TEST_F(SoundAssets, SoundsDecodeAndFitTheirRows) {
    ASSERT_TRUE(opened) << "the mixer did not open on the dummy driver: " << Mix_GetError();
    for (const SoundRow& row : kSounds) {
        const std::string path = assetPath(row.path);
        ASSERT_TRUE(std::filesystem::exists(path)) << row.path;
        if (row.play == Play::Effect) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            EXPECT_NE(chunk, nullptr) << row.path << ": " << Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
        } else {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << row.path << ": " << Mix_GetError();
            if (music) Mix_FreeMusic(music);
        }
        const Decoded d = decode(path);
        // Ends the test for a file that did not decode whole, because the checks below index into
        // its samples and would measure only a part of it.
        ASSERT_TRUE(d.ok) << row.path << ": libvorbisfile could not read it";
        EXPECT_EQ(d.rate, kRate) << row.path;
        EXPECT_EQ(d.channels, 2) << row.path;
        // `left` has one entry per frame whatever the number of channels, so 441000 entries are 10
        // s of stereo.
        const double seconds = static_cast<double>(d.left.size()) / kRate;
        EXPECT_GE(seconds, row.minSeconds) << row.path;
        EXPECT_LE(seconds, row.maxSeconds) << row.path;
        if (row.play == Play::Loop) {
            EXPECT_GE(d.loopStart, 0) << row.path << ": no LOOPSTART";
            EXPECT_GT(d.loopLength, 0) << row.path << ": no LOOPLENGTH";
            // The loop may end exactly with the file but not beyond it: a start of 100000 and a
            // length of 2900000 need at least 3000000 frames.
            EXPECT_LE(d.loopStart + d.loopLength, static_cast<long long>(d.left.size()))
                << row.path;
        } else {
            EXPECT_EQ(d.loopLength, -1) << row.path << ": a piece played once has no loop";
        }
        if (row.play == Play::Once) {
            // Music played once rings out to silence (-60 dBFS over its last
            // 10 ms), so that nothing is cut off when it stops.
            const size_t tail = kRate / 100;
            // Sums the mean square of the two channels, so the root of power / tail is the RMS
            // level of the pair. The limit of 1e-3 of full scale is 20 * log10(0.001) = -60 dB.
            double power = 0.0;
            for (size_t i = d.left.size() - tail; i < d.left.size(); ++i) {
                power += 0.5 * (static_cast<double>(d.left[i]) * d.left[i] +
                                static_cast<double>(d.right[i]) * d.right[i]);
            }
            EXPECT_LT(std::sqrt(power / tail), 1e-3) << row.path << ": it does not end in silence";
        }
        if (row.play == Play::Effect) {
            // Effects play on touch-down: audible within the first 5 ms.
            const size_t within = kRate * 5 / 1000;
            float early = 0.0f;
            // The window is 44100 * 5 / 1000 = 220 frames, with the half frame cut off by the
            // integer division. The second condition keeps a shorter file from being read past its
            // end.
            for (size_t i = 0; i < within && i < d.left.size(); ++i) {
                // Takes the peak over both channels, so a sound that begins on one side only still
                // counts as heard.
                early = std::max({early, std::abs(d.left[i]), std::abs(d.right[i])});
            }
            EXPECT_GT(early, 0.05f) << row.path << ": silent in its first 5 ms";
        }
    }
}

// At the jump a loop plays frame `last` and then frame `start`, which do not lie side by side in
// the file. The test measures the step between those two samples and compares it with the steps
// the music itself makes within 10 ms of the seam. The limit thus follows the piece: a loud or
// bright passage may have a larger step than a soft one.
TEST_F(SoundAssets, LoopsJumpBackWithoutAClick) {
    // Counts the loops, so the test fails if the table has none and nothing was compared.
    int loops = 0;
    for (const SoundRow& row : kSounds) {
        if (row.play != Play::Loop) continue;
        ++loops;
        const Decoded d = decode(assetPath(row.path));
        ASSERT_TRUE(d.ok && d.loopLength > 0) << row.path;
        const size_t start = static_cast<size_t>(d.loopStart);
        // The last frame before the jump, hence the 1 taken off: a start of 1000 and a length of
        // 500 play the frames 1000 to 1499, and `last` is 1499.
        const size_t last = static_cast<size_t>(d.loopStart + d.loopLength) - 1;
        ASSERT_LT(last, d.left.size()) << row.path;
        constexpr size_t kNear = kRate / 100;  // 10 ms either side of the seam
        // The loop has to be longer than the two windows together, 882 frames, so that the one
        // after the jump and the one before it do not overlap.
        ASSERT_GT(last, start + 2 * kNear) << row.path;
        // Each channel is judged by itself, because a click on one side would be halved if the two
        // were averaged.
        for (const std::vector<float>* channel : {&d.left, &d.right}) {
            const std::vector<float>& x = *channel;
            float largest = 0.0f;
            double before = 0.0, after = 0.0;
            // Stops before `last` because each step also reads x[i + 1]. The final pair is x[last
            // - 1] and x[last], so no frame behind the loop's end gets into the measure.
            for (size_t i = last - kNear; i < last; ++i) {
                largest = std::max(largest, std::abs(x[i + 1] - x[i]));
                before += static_cast<double>(x[i]) * x[i];
            }
            // Does the same for the 10 ms after the jump. `largest` is not reset, so it ends as
            // the biggest step on either side of the seam, while the two sums stay apart.
            for (size_t i = start; i < start + kNear; ++i) {
                largest = std::max(largest, std::abs(x[i + 1] - x[i]));
                after += static_cast<double>(x[i]) * x[i];
            }
            // The step that is heard at the jump. If the largest step nearby is 0.04, a jump of
            // 0.03 passes and one of 0.05 fails.
            const float jump = std::abs(x[start] - x[last]);
            EXPECT_LE(jump, largest) << row.path << ": a click at the seam";
            // -60 dBFS: neither side of the seam is silence
            EXPECT_GT(std::sqrt(before / kNear), 1e-3) << row.path << ": silent before the seam";
            // With pure silence around the seam the jump and `largest` would both be 0, and 0 <= 0
            // passes without proving anything, so both sides must carry sound.
            EXPECT_GT(std::sqrt(after / kNear), 1e-3) << row.path << ": silent after the seam";
        }
    }
    EXPECT_GT(loops, 0);
}

}  // namespace

// Every layout the game loads by a resource name is packaged and builds into
// a tree. Four names stand in the table for files nothing loads: the battle
// has no scene of its own; the message bar, the state plate and the log
// window are parts of other layouts (the log is the main screen's node).
TEST(AssetTest, EveryLayoutTheGameLoadsByNameBuilds) {
    // These names are only counted below and never loaded. A name belongs in `loaded` as soon as
    // the game loads its file.
    const std::string* const unused[] = {&R::kLayoutBattleScene, &R::kLayoutMessagePlate,
                                         &R::kLayoutStatePlate, &R::kLayoutLogDialog};
    const std::string* const loaded[] = {
        &R::kLayoutCastleDetailDialog, &R::kLayoutHumanDetailDialog, &R::kLayoutConfigDialog,
        &R::kLayoutMessageDialog,      &R::kLayoutNationInfoDialog,  &R::kLayoutCountryInfoDialog,
        &R::kLayoutCastleInfoDialog,   &R::kLayoutFactionInfoDialog, &R::kLayoutHumanListDialog,
        &R::kLayoutTyouheiDialog,      &R::kLayoutEventDialog,       &R::kLayoutShinanshoDialog,
        &R::kLayoutGameConfigDialog,   &R::kLayoutTutorial,          &R::kLayoutUnitEffect,
        &R::kLayoutHumanTypeIcon,      &R::kLayoutEquipTypeIcon,     &R::kLayoutArrowValue,
        &R::kLayoutHumanInfoPlate,     &R::kLayoutNationInfoPlate,   &R::kLayoutCountryInfoPlate,
        &R::kLayoutCastleInfoPlate,    &R::kLayoutFactionInfoPlate,  &R::kLayoutLogPlate,
        &R::kLayoutNationListPlate,    &R::kLayoutSaveDataPlate,     &R::kLayoutAchievementPlate};
    // The two lists together are the whole table, each name once.
    std::set<std::string> names;
    for (const std::string* name : unused)
        names.insert(*name);
    for (const std::string* name : loaded)
        names.insert(*name);
    // The 4 unused and 27 loaded names must give 31 entries. The set drops duplicates, so a name
    // listed twice, or two constants that hold the same path, makes it smaller.
    EXPECT_EQ(names.size(), std::size(unused) + std::size(loaded));

    // The loader looks files up through this shared object, so its paths are kept and put back
    // after the loop, or later tests would run with the ones set here.
    auto& search = eng::Files::instance();
    const auto saved = search.searchPaths();
    search.setSearchPaths(
        {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
    for (const std::string* name : loaded) {
        // Adds the layout's name to any failure reported in this pass of the loop.
        SCOPED_TRACE(*name);
        // Loads by name and not from text as the sample test does, so finding the file through the
        // search paths is tested along with building the tree.
        eng::RefPtr<eng::Node> root = eng::LayoutLoader::instance().loadUI(*name);
        EXPECT_TRUE(root) << eng::LayoutLoader::instance().lastError();
    }
    search.setSearchPaths(saved);
}
