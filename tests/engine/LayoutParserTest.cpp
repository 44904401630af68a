/*
 * Checks parseLayout on plain text, without building any nodes, and then the sampling and easing
 * of timeline tracks. Good layouts are read back field by field from the LayoutDocument. Bad ones
 * are tables that pair a fragment with its message, and the test wraps the fragment into a full
 * document before parsing. A message starts with the file label, followed by a node path, a
 * timeline path or "(file)" and then the fault; text that breaks the syntax gives a line and
 * column instead. The sampling tests fill their tracks by hand and do not need the parser.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/layout/LayoutDocument.h"

namespace {

using eng::LayoutDocument;
using eng::LayoutKind;

// Fixes the file label, which is why the expected messages in this file start with
// "Layer/Test.lyb: ". Returns true on success; otherwise error holds the message.
bool parse(const std::string& text, LayoutDocument& doc, std::string& error) {
    return eng::parseLayout(text, "Layer/Test.lyb", doc, error);
}

TEST(LayoutParser, ReadsNodesChildrenAndKindFields) {
    // The text also carries a line comment, a block comment and commas after last elements. Strict
    // JSON forbids all three, so the parse succeeds only while the parser tolerates them.
    const std::string text = R"({
      "lyb": 1, // version
      /* the dialog */
      "root": { "kind": "Node", "size": [1920, 1080], "children": [
        { "kind": "Panel", "name": "Panel", "touch": true, "bg": { "color": [0, 0, 0, 120] },
          "children": [
            { "kind": "Text", "name": "Text", "pos": [500, 290], "box": [900, 240], "font": 40,
              "align": ["center", "middle"], "text": "はい", "textColor": [255, 0, 0] },
            { "kind": "Button", "name": "ButtonOK", "visible": false, "size": [260, 96],
              "images": { "normal": "a.png", "disabled": "c.png" }, "slice": [16, 16, 8, 8],
              "title": { "text": "OK", "font": 36 } },
            { "kind": "ListView", "name": "List", "direction": "horizontal", "margin": 4,
              "gravity": "bottom", "bar": { "color": [255, 255, 255], "autoHide": false } },
            { "kind": "Slider", "percent": 40, "bar": "b.png", "ball": { "normal": "n.png" } },
          ] },
      ] },
    })";
    LayoutDocument doc;
    std::string error;
    ASSERT_TRUE(parse(text, doc, error)) << error;
    EXPECT_EQ(doc.root.kind, LayoutKind::Node);
    ASSERT_EQ(doc.root.children.size(), 1u);
    const auto& panel = doc.root.children[0];
    EXPECT_EQ(panel.name, "Panel");
    // Held as an optional, which leaves room to tell a layout that is silent about touch from one
    // that says false. The loader needs that difference for its defaults by kind.
    EXPECT_EQ(panel.touch, std::optional<bool>(true));
    EXPECT_EQ(panel.bgColor, std::optional<eng::Color4B>(eng::Color4B(0, 0, 0, 120)));
    ASSERT_EQ(panel.children.size(), 4u);
    const auto& t = panel.children[0];
    EXPECT_EQ(t.text, "はい");
    EXPECT_EQ(t.hAlign, eng::HAlign::Center);
    EXPECT_EQ(t.vAlign, eng::VAlign::Middle);
    // The text gives three components, [255, 0, 0]; the missing alpha is filled in as 255, fully
    // opaque.
    EXPECT_EQ(t.textColor, eng::Color4B(255, 0, 0, 255));
    EXPECT_EQ(t.box, std::optional<eng::Size>(eng::Size(900, 240)));
    const auto& b = panel.children[1];
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(b.images.normal, "a.png");
    EXPECT_EQ(b.images.pressed, "");
    EXPECT_EQ(b.titleText, "OK");
    EXPECT_FLOAT_EQ(b.titleFont, 36.f);
    EXPECT_EQ(b.slice, std::optional<eng::SliceInsets>(eng::SliceInsets{16, 16, 8, 8}));
    const auto& l = panel.children[2];
    EXPECT_EQ(l.direction, eng::ScrollDirection::Horizontal);
    // "bottom" is accepted because this list is horizontal. Gravity is checked against the
    // direction, and the fault table below has "top" refused for a vertical list.
    EXPECT_EQ(l.gravity, eng::ListGravity::Bottom);
    EXPECT_FALSE(l.bar.autoHide);
    const auto& s = panel.children[3];
    EXPECT_FLOAT_EQ(s.percent, 40.f);
    // The field "bar" depends on the kind: for a Slider it is an image name, for the ListView
    // above an object with scroll bar settings.
    EXPECT_EQ(s.sliderBar, "b.png");
    EXPECT_EQ(s.ball.normal, "n.png");
    EXPECT_FALSE(doc.timeline.has_value());
}

// Every fault names the file, the node path and what is wrong.
TEST(LayoutParser, FaultsNameFileAndNodePath) {
    // The fragment is just the root node; the loop adds the "lyb" field and the outer braces.
    struct Case {
        const char* root;
        const char* expected;
    };
    // The top node is called "root" in messages, even when it has a name, as the {"name":"X"} row
    // shows. Below it, a step is the child's name or, without one, # and its index. The gravity
    // row sets no direction, so its message also fixes vertical as a list's default.
    const Case cases[] = {
        {R"({"kind":"Node","children":[{"kind":"Panel","name":"Panel","children":[
            {"kind":"Button","name":"OK","titel":{}}]}]})",
         "Layer/Test.lyb: root/Panel/OK: unknown field \"titel\""},
        {R"({"kind":"Node","children":[{"kind":"Buton"}]})",
         "Layer/Test.lyb: root/#0: unknown kind \"Buton\""},
        {R"({"kind":"Node","children":[{"kind":"Text","name":"T","pos":"10,20"}]})",
         "Layer/Test.lyb: root/T: field \"pos\": expected [x, y]"},
        {R"({"kind":"Node","children":[{"kind":"Text","visible":1}]})",
         "Layer/Test.lyb: root/#0: field \"visible\": expected true or false"},
        {R"({"kind":"Text","clip":true})",
         "Layer/Test.lyb: root: field \"clip\" does not belong to kind Text"},
        {R"({"name":"X"})", "Layer/Test.lyb: root: missing field \"kind\""},
        {R"({"kind":"Node","opacity":300})",
         "Layer/Test.lyb: root: field \"opacity\": must lie within 0 and 255"},
        {R"({"kind":"Image","filter":"cubic"})",
         "Layer/Test.lyb: root: field \"filter\": \"cubic\" is not one of \"linear\", \"nearest\""},
        {R"({"kind":"Button","title":{"txt":"a"}})",
         "Layer/Test.lyb: root: field \"title\": unknown field \"txt\""},
        {R"({"kind":"Panel","bg":{"color":[0,0,0],"image":"a.png"}})",
         "Layer/Test.lyb: root: field \"bg\": give either \"color\" or \"image\""},
        {R"({"kind":"Slider","percent":40.5})",
         "Layer/Test.lyb: root: field \"percent\": expected an integer"},
        {R"({"kind":"ListView","gravity":"top"})",
         "Layer/Test.lyb: root: field \"gravity\": does not suit a vertical list"},
        {R"({"kind":"Node","children":{}})",
         "Layer/Test.lyb: root: field \"children\": expected an array"},
        {R"({"kind":"Text","font":100000})",
         "Layer/Test.lyb: root: field \"font\": must lie within 1 and 512"},
        {R"({"kind":"Node","color":[255,255,256]})",
         "Layer/Test.lyb: root: field \"color\": expected [r, g, b] with integers 0..255"},
    };
    for (const Case& c : cases) {
        LayoutDocument doc;
        std::string error;
        const std::string text = std::string(R"({"lyb":1,"root":)") + c.root + "}";
        EXPECT_FALSE(parse(text, doc, error)) << c.root;
        // The complete message is compared, so any change of wording in the parser has to be
        // repeated in this table.
        EXPECT_EQ(error, c.expected) << c.root;
    }
}

TEST(LayoutParser, NumbersMustFitTheirFieldAndTheBound) {
    // 1e39 is a finite double but no float; 100001 is a float but no real
    // layout's size or position.
    const std::string bound = "must lie within -100000 and 100000";
    struct Case {
        std::string root;
        std::string expected;  // empty: accepted
    };
    // The bound is inclusive: the last row puts 100000 and -100000 in position, size and scale and
    // is accepted, while 100001 is refused. The ListView row shows that the bound applies at depth
    // too, with the full path root/P/L in the message.
    const Case cases[] = {
        {R"({"kind":"Text","box":[1e39,40]})", "root: field \"box\": " + bound},
        {R"({"kind":"Node","pos":[100001,0]})", "root: field \"pos\": " + bound},
        {R"({"kind":"Node","size":[0,1e300]})", "root: field \"size\": " + bound},
        {R"({"kind":"Node","scale":-1e39})", "root: field \"scale\": " + bound},
        {R"({"kind":"Node","rotation":3e5})", "root: field \"rotation\": " + bound},
        {R"({"kind":"Image","rect":[0,0,1e6,1]})", "root: field \"rect\": " + bound},
        {R"({"kind":"Node","children":[{"kind":"Panel","name":"P","children":[
            {"kind":"ListView","name":"L","margin":1e39}]}]})",
         "root/P/L: field \"margin\": " + bound},
        {R"({"kind":"Node","pos":[100000,-100000],"size":[100000,0.5],"scale":[-100000,1]})", ""},
    };
    for (const Case& c : cases) {
        LayoutDocument doc;
        std::string error;
        const std::string text = std::string(R"({"lyb":1,"root":)") + c.root + "}";
        // An empty expectation doubles as the success flag: parse must return true exactly for
        // those rows, and must then leave error empty.
        EXPECT_EQ(parse(text, doc, error), c.expected.empty()) << c.root;
        EXPECT_EQ(error, c.expected.empty() ? "" : "Layer/Test.lyb: " + c.expected) << c.root;
    }
    // The same bound holds in the timeline.
    LayoutDocument doc;
    std::string error;
    // The value sits in the first key of the first track, hence tracks/#0/keys/#0. Inside a key it
    // has no field name of its own, so the message calls it "value".
    EXPECT_FALSE(parse(R"({"lyb":1,"root":{"kind":"Node"},"timeline":{"tracks":[
        {"node":"P","prop":"pos","keys":[[0,[1e39,0]]]}]}})",
                       doc, error));
    EXPECT_EQ(error, "Layer/Test.lyb: timeline/tracks/#0/keys/#0: field \"value\": " + bound);
}

TEST(LayoutParser, FaultsOfTheFileItself) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"lyb\":1,\n\"root\":{\"kind\":\"Node\"}", "Layer/Test.lyb: line 2, column 23"},
        {R"({"root":{"kind":"Node"}})", "Layer/Test.lyb: (file): missing field \"lyb\""},
        {R"({"lyb":2,"root":{"kind":"Node"}})",
         "Layer/Test.lyb: (file): field \"lyb\": must lie within 1 and 1"},
        {R"({"lyb":1})", "Layer/Test.lyb: (file): missing field \"root\""},
        {R"({"lyb":1,"root":{"kind":"Node"},"extra":0})",
         "Layer/Test.lyb: (file): unknown field \"extra\""},
        {R"([1])", "Layer/Test.lyb: (file): expected an object"},
        {"", "Layer/Test.lyb: line 1, column 1"},
    };
    for (const Case& c : cases) {
        LayoutDocument doc;
        std::string error;
        EXPECT_FALSE(parse(c.text, doc, error)) << c.text;
        // rfind with start 0 can match only at the beginning, so this is a prefix test. The syntax
        // rows give just the position and leave the words after it open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

// A damaged file nesting far too deep is refused, not a crash.
TEST(LayoutParser, RefusesDeepNesting) {
    std::string nodes;
    // Builds 200 nodes, each the only child of the one before. The second loop closes every
    // bracket again, so the text is well formed and its depth is the one thing to refuse.
    for (int i = 0; i < 200; ++i)
        nodes += R"({"kind":"Node","children":[)";
    nodes += R"({"kind":"Node"})";
    for (int i = 0; i < 200; ++i)
        nodes += "]}";
    LayoutDocument doc;
    std::string error;
    EXPECT_FALSE(parse(R"({"lyb":1,"root":)" + nodes + "}", doc, error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;

    const std::string arrays(1000000, '[');
    EXPECT_FALSE(parse(R"({"lyb":1,"root":)" + arrays, doc, error));
    EXPECT_EQ(error.rfind("Layer/Test.lyb: line 1", 0), 0u) << error;
}

TEST(LayoutParser, ReadsTimelineAndRejectsBadTracks) {
    LayoutDocument doc;
    std::string error;
    // A key is [frame, value] with an optional easing as third element. The type of the value
    // follows "prop": a number for opacity, true or false for visible, and [x, y] for pos.
    ASSERT_TRUE(parse(R"({"lyb":1,"root":{"kind":"Node"},"timeline":{"tracks":[
        {"node":"Panel","prop":"opacity","keys":[[0,0],[6,255],[24,255,"step"]]},
        {"node":"Panel/Star","prop":"visible","keys":[[0,false],[12,true]]}]}})",
                      doc, error))
        << error;
    ASSERT_TRUE(doc.timeline.has_value());
    // The text sets no "fps", so 30 is the default.
    EXPECT_EQ(doc.timeline->fps, 30);
    EXPECT_EQ(doc.timeline->end, 24);  // defaults to the last key
    ASSERT_EQ(doc.timeline->tracks.size(), 2u);
    EXPECT_EQ(doc.timeline->tracks[0].keys[2].easing, eng::Easing::Step);
    // Truth values are stored in the key value's flag member, opacity in its number member; the
    // sampling tests below fill the same two.
    EXPECT_TRUE(doc.timeline->tracks[1].keys[1].value.flag);

    struct Case {
        const char* timeline;
        const char* expected;
    };
    // Two keys on frame 5 are refused, so frames must strictly increase and no segment between
    // keys can have zero length. An empty "keys" array is refused as well, so a parsed track has
    // at least one key to sample.
    const Case cases[] = {
        {R"({"tracks":[{"node":"P","prop":"alpha","keys":[[0,1]]}]})",
         "Layer/Test.lyb: timeline/tracks/#0: field \"prop\": \"alpha\" is not one of"},
        {R"({"tracks":[{"node":"P","prop":"opacity","keys":[[5,1],[5,2]]}]})",
         "Layer/Test.lyb: timeline/tracks/#0/keys/#1: frames must increase"},
        {R"({"tracks":[{"node":"P","prop":"pos","keys":[[0,1]]}]})",
         "Layer/Test.lyb: timeline/tracks/#0/keys/#0: field \"value\": expected [x, y]"},
        {R"({"tracks":[{"node":"P","prop":"pos","keys":[[0,[1,2],"bounce"]]}]})",
         "Layer/Test.lyb: timeline/tracks/#0/keys/#0: field \"easing\""},
        {R"({"tracks":[{"node":"P","prop":"pos","keys":[]}]})",
         "Layer/Test.lyb: timeline/tracks/#0: field \"keys\": expected a non-empty array"},
        {R"({"fps":30,"loop":true,"tracks":[]})",
         "Layer/Test.lyb: timeline: unknown field \"loop\""},
        {R"({"tracks":[{"prop":"pos","keys":[[0,[1,2]]]}]})",
         "Layer/Test.lyb: timeline/tracks/#0: missing field \"node\""},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string(R"({"lyb":1,"root":{"kind":"Node"},"timeline":)") + c.timeline + "}";
        // doc still holds the good timeline from above, and error the message of the previous row,
        // so a failing parse has to replace the message rather than add to it.
        EXPECT_FALSE(parse(text, doc, error)) << c.timeline;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST(TimelineTrack, SamplesKeysWithEasingAndSteps) {
    eng::TimelineTrack opacity;
    opacity.prop = eng::TimelineProp::Opacity;
    // A key's easing shapes the segment that leads into it, not the one after it. The EaseIn on
    // key 30 therefore bends frames 20 to 30, and the Step on key 40 holds 200 from frame 30 on.
    // Each value starts as {} and is filled in below.
    opacity.keys = {{10, {}, eng::Easing::Linear},
                    {20, {}, eng::Easing::Linear},
                    {30, {}, eng::Easing::EaseIn},
                    {40, {}, eng::Easing::Step}};
    opacity.keys[0].value.number = 0.f;
    opacity.keys[1].value.number = 100.f;
    opacity.keys[2].value.number = 200.f;
    opacity.keys[3].value.number = 0.f;

    eng::TimelineTrack visible;
    visible.prop = eng::TimelineProp::Visible;
    // Both keys say Linear, yet a flag cannot be blended: it stays false up to frame 11 and turns
    // true at 12.
    visible.keys = {{0, {}, eng::Easing::Linear}, {12, {}, eng::Easing::Linear}};
    visible.keys[1].value.flag = true;

    struct Case {
        int frame;
        float opacity;
        bool visible;
    };
    // Frame 15 is half way from 10 to 20, so opacity is 0 + 0.5 * 100 = 50. Frame 25 is half way
    // from 20 to 30, but easing in turns 0.5 into 0.25, giving 100 + 0.25 * 100 = 125.
    const Case cases[] = {
        {0, 0.f, false},                       // before the first key: the first value
        {10, 0.f, false},  {15, 50.f, true},   // linear
        {11, 10.f, false}, {12, 20.f, true},   // stepped flag turns at its key
        {25, 125.f, true},                     // easeIn at half way: a quarter of the segment
        {30, 200.f, true}, {39, 200.f, true},  // step holds until its key
        {40, 0.f, true},   {99, 0.f, true},    // after the last key: the last value
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(opacity.sample(c.frame).number, c.opacity) << "frame " << c.frame;
        EXPECT_EQ(visible.sample(c.frame).flag, c.visible) << "frame " << c.frame;
    }
}

TEST(TimelineTrack, EasingCurvesMeetTheirEnds) {
    // A curve that missed 0 or 1 at its ends would make a value jump when a segment starts or
    // reaches its key. Step is not among the curves tested here.
    for (eng::Easing e :
         {eng::Easing::Linear, eng::Easing::EaseIn, eng::Easing::EaseOut, eng::Easing::EaseInOut}) {
        EXPECT_FLOAT_EQ(eng::applyEasing(e, 0.f), 0.f);
        EXPECT_FLOAT_EQ(eng::applyEasing(e, 1.f), 1.f);
    }
    // The values fit quadratic curves: 1 - 0.5 * 0.5 = 0.75 for easing out, and 2 * 0.25 * 0.25 =
    // 0.125 for the first half of easing in and out. Cubic curves would give 0.875 and 0.0625.
    EXPECT_FLOAT_EQ(eng::applyEasing(eng::Easing::EaseOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(eng::applyEasing(eng::Easing::EaseInOut, 0.25f), 0.125f);
}

}  // namespace
