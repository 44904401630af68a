#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "eng/layout/TimelineData.h"
#include "eng/render/Font.h"
#include "eng/ui/UiTypes.h"

namespace eng {

// The kinds of node a layout file may declare.
enum class LayoutKind {
    Node,
    Panel,
    Widget,
    Image,
    Text,
    Button,
    LoadingBar,
    Slider,
    ScrollView,
    ListView,
    PageView,
};

const char* layoutKindName(LayoutKind kind);

// Normal, pressed and disabled looks of a button or of a slider's ball.
struct StateImages {
    std::string normal;
    std::string pressed;
    std::string disabled;
};

struct ScrollBarDesc {
    bool enabled = true;
    Color4B color{255, 255, 255, 255};
    bool autoHide = true;
};

// One node of a parsed layout file. Everything has been checked by the
// parser; fields that do not belong to the node's kind keep their defaults.
struct LayoutNode {
    LayoutKind kind = LayoutKind::Node;
    std::string name;
    Vec2 pos;
    std::optional<Vec2> anchor;  // default by kind
    std::optional<Size> size;    // default by kind
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f;
    int z = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color3B color = Color3B::white();
    bool cascade = true;
    std::optional<bool> touch;  // default by kind
    bool swallow = true;
    bool propagate = true;
    bool enabled = true;
    std::vector<LayoutNode> children;

    // Panel
    std::optional<Color4B> bgColor;
    std::string bgImage;
    bool clip = false;

    // Image, Panel background, Button
    std::optional<SliceInsets> slice;

    // Image, LoadingBar
    std::string image;
    std::optional<Rect> rect;
    TextureFilter filter = TextureFilter::Linear;

    // Text
    std::string text;
    float font = 24.f;
    Color4B textColor{255, 255, 255, 255};
    std::optional<Size> box;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;

    // Button
    StateImages images;
    bool hasTitle = false;  // the file gives a title, maybe with empty text
    std::string titleText;
    float titleFont = 24.f;
    Color4B titleColor{255, 255, 255, 255};

    // LoadingBar
    BarDirection barDirection = BarDirection::Left;
    float percent = 0.f;  // LoadingBar and Slider

    // Slider
    std::string sliderBar;
    std::string sliderProgress;
    StateImages ball;

    // ScrollView, ListView
    ScrollDirection direction = ScrollDirection::Vertical;
    std::optional<Size> inner;
    ScrollBarDesc bar;
    float margin = 0.f;
    ListGravity gravity = ListGravity::Center;

    // PageView
    float threshold = 30.f;
};

struct LayoutDocument {
    int version = 1;
    LayoutNode root;
    std::optional<TimelineData> timeline;
};

// Parses the text of a layout file. On failure returns false and sets
// `error` to one line naming `file` and the node path of the fault, for
// example `Layer/Dialog/X.lyb: root/Panel/ButtonOK: unknown field "titel"`.
bool parseLayout(const std::string& text, const std::string& file, LayoutDocument& out,
                 std::string& error);

}  // namespace eng
