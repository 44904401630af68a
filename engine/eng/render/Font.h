#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "eng/core/Math.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Text laid out in lines, in design units.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> widths;  // one per line
    float lineHeight = 0.f;
    Size size;  // widest line by lines x line height
};

// The system font: one Japanese-capable font file, opened at every size text
// asks for. The file is, in this order: the one pinned with setFontFile, the
// one named by the environment variable VANTORA_FONT, or the first font
// fontconfig offers for Japanese ("IPAGothic", "Noto Sans CJK JP",
// "sans-serif" preferred) that holds kana, kanji and full-width digits.
// Without a usable file a warning is printed once and text is measured as
// 0.6 x size per ASCII character and 1.0 x size per other character, with a
// line height of 1.0 x size, so that sizes still exist; nothing is drawn.
class Font {
public:
    static Font& instance();

    // Pins a font file (an empty path returns to the lookup). A missing file
    // is reported once and leaves no font.
    void setFontFile(const std::string& path);
    // The file in use, empty when there is none.
    const std::string& fontFile();
    bool available();
    // Changes whenever the font file changes (part of text cache keys).
    int generation() const { return generation_; }

    float lineHeight(float size);
    float width(std::string_view line, float size);
    // Lines for the text: "\n" always breaks; with wrapWidth > 0 lines are
    // also wrapped to that width.
    TextLayout layout(const std::string& text, float size, float wrapWidth = 0.f);
    Size measure(const std::string& text, float size, float wrapWidth = 0.f) {
        return layout(text, size, wrapWidth).size;
    }
    // The laid-out text in white on transparent (RGBA32), each line aligned
    // within the widest; null without a font or for empty text. The caller
    // frees the surface.
    SDL_Surface* renderWhite(const TextLayout& layout, float size, HAlign align);

    // Line breaking with any width function (design units of a byte range).
    // Japanese may break between any two characters, except before closing
    // marks such as 。、）」 and after opening ones such as 「（; runs of ASCII
    // letters and digits break only at spaces, unless a single word is wider
    // than the line. Spaces at a wrap are dropped.
    using Measure = std::function<float(std::string_view)>;
    static std::vector<std::string> breakLines(std::string_view text, float wrapWidth,
                                               const Measure& measure);

    // Closes every opened size (tests; the process end).
    void closeAll();

private:
    Font() = default;
    void resolve();
    TTF_Font* open(float size);

    bool resolved_ = false;
    bool pinned_ = false;
    std::string pinnedPath_;
    std::string file_;
    long faceIndex_ = 0;
    int generation_ = 0;
    bool warned_ = false;
    std::map<int, TTF_Font*> sizes_;
};

}  // namespace eng
