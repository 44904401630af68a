#pragma once

namespace eng {

// Small value types shared by the widgets and the layout files.

enum class TextureFilter { Linear, Nearest };
enum class ScrollDirection { Vertical, Horizontal, Both };
// Cross-axis placement of list items: Left/Right for vertical lists,
// Top/Bottom for horizontal ones; Center serves both.
enum class ListGravity { Left, Center, Right, Top, Bottom };
// The side a loading bar fills from.
enum class BarDirection { Left, Right };

// Nine-slice insets: left, right, top, bottom.
struct SliceInsets {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    bool operator==(const SliceInsets&) const = default;
    bool empty() const { return left <= 0.f && right <= 0.f && top <= 0.f && bottom <= 0.f; }
};

}  // namespace eng
