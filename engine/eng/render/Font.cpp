/*
 * Finds a font file, opens it once per pixel size, and uses it to break, measure and render text.
 * Layout, width and line height go through open, which resolves the file on first use. When no
 * font can be opened they fall back to estimated sizes, so layout still works while rendering
 * returns null. Changing the font file raises a generation number by which users can tell that
 * their measurements are stale.
 */
#include "eng/render/Font.h"

#include "eng/core/Diagnostics.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {

// Decodes one UTF-8 code point at text[i] and advances i (a broken byte is
// taken as U+FFFD so that breaking never stalls).
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // The lead byte gives the number of continuation bytes and the top bits, and each further byte
    // adds six. E3 81 82 gives 3, then 0xC1, then 0x3042.
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte would lie past the end, so the rest of the text becomes a single
    // U+FFFD.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {  // cut short
        i = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // Only the lead byte is skipped, so the bytes after it are decoded afresh: E3 41 42 gives
        // U+FFFD, "A", "B".
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
// Digits and punctuation count as well, so "3.5" or "end," stays in one piece.
bool isAsciiWord(char32_t c) {
    return c < 0x80 && !isSpace(c);
}

// Marks that must not begin a line, and marks that must not end one.
bool noLineStart(char32_t c) {
    switch (c) {
        case U'。':
        case U'、':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'〕':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
            return true;
        default:
            return false;
    }
}
bool noLineEnd(char32_t c) {
    switch (c) {
        case U'「':
        case U'（':
        case U'『':
        case U'【':
        case U'〔':
            return true;
        default:
            return false;
    }
}

// The mark rules come first and win over spaces: no break falls between a space and a following
// "。". Otherwise a break is refused only inside a run of ASCII, so "ab" holds together while two
// kana, or a letter beside a kanji, may part.
bool breakAllowed(char32_t before, char32_t after) {
    if (noLineStart(after) || noLineEnd(before)) return false;
    if (isSpace(before) || isSpace(after)) return true;
    return !(isAsciiWord(before) && isAsciiWord(after));
}

// Works on bytes. E3 is a lead byte, so in valid UTF-8 the three-byte match cannot begin inside
// another character.
std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    // A trailing ideographic space (E3 80 80).
    while (s.size() >= 3 && s.substr(s.size() - 3) == "\xE3\x80\x80") {
        s.remove_suffix(3);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
    }
    return s;
}

// Greedy filling: each line takes code points until one no longer fits, then goes back to the last
// allowed break. With every character one unit wide and a width of 5, "ab cd ef" gives "ab cd" and
// "ef".
void breakParagraph(std::string_view para, float wrapWidth, const Font::Measure& measure,
                    std::vector<std::string>& out) {
    // Byte offsets of each code point, plus the end.
    std::vector<std::size_t> at;
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < para.size();) {
        at.push_back(i);
        cps.push_back(nextCodePoint(para, i));
    }
    const std::size_t n = cps.size();
    // The extra offset makes at[e] valid for e == n.
    at.push_back(para.size());
    // An empty paragraph still yields one empty line, which keeps blank lines in the layout.
    // Unwrapped text keeps its trailing spaces.
    if (n == 0 || wrapWidth <= 0.f) {
        out.emplace_back(para);
        return;
    }
    std::size_t s = 0;
    while (s < n) {
        std::size_t lastBreak = s;
        std::size_t e = s + 1;
        bool all = false;
        for (; e <= n; ++e) {
            const float w = measure(trimRight(para.substr(at[s], at[e] - at[s])));
            // The first code point is accepted even when wider than the line; otherwise a narrow
            // box would never advance. Trailing spaces are trimmed before measuring and so never
            // force a break.
            if (w > wrapWidth && e > s + 1) break;
            // Leaving here also keeps cps[e] below within range.
            if (e == n) {
                all = true;
                break;
            }
            if (breakAllowed(cps[e - 1], cps[e])) lastBreak = e;
        }
        // Without an allowed break the line is cut before the code point that did not fit:
        // "abcdef" at three units gives "abc" and "def". The mark rules give way here too, so "。"
        // can then begin a line.
        std::size_t end;
        if (all)
            end = n;
        else if (lastBreak > s)
            end = lastBreak;
        else
            end = std::max(s + 1, e - 1);  // one word wider than the line: cut it
        out.emplace_back(trimRight(para.substr(at[s], at[end] - at[s])));
        s = end;
        // Runs only after a line has been taken, so spaces that open the paragraph are kept.
        while (s < n && isSpace(cps[s]))
            ++s;  // spaces at a wrap vanish
    }
}

}  // namespace

// Empty text has no lines, but a final newline adds an empty one: "a\n" gives "a" and "". The
// carriage return of a CRLF ending is dropped before measuring.
std::vector<std::string> Font::breakLines(std::string_view text, float wrapWidth,
                                          const Measure& measure) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        breakParagraph(para, wrapWidth, measure, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

Font& Font::instance() {
    // Never destroyed: its open fonts are kept for the whole program.
    static Font* font = new Font();
    return *font;
}

void Font::setFontFile(const std::string& path) {
    // Pointers obtained from open are invalid after this. An empty path goes back to the automatic
    // choice, and clearing warned_ lets the new choice report a failure once.
    closeAll();
    pinned_ = !path.empty();
    pinnedPath_ = path;
    resolved_ = false;
    warned_ = false;
    ++generation_;
}

void Font::closeAll() {
    for (auto& [size, font] : sizes_)
        TTF_CloseFont(font);
    sizes_.clear();
}

void Font::resolve() {
    if (resolved_) return;
    // Set up front so that a failed search is not repeated on every measurement.
    resolved_ = true;
    file_.clear();
    faceIndex_ = 0;
    std::string wanted = pinnedPath_;
    // A pinned path goes before the environment variable, and either goes before the fontconfig
    // search. A named file that is missing does not fall through to the search.
    if (!pinned_) {
        if (const char* env = std::getenv("VANTORA_FONT"); env && *env) wanted = env;
    }
    if (!wanted.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(wanted, ec)) {
            file_ = wanted;
        } else if (!warned_) {
            warned_ = true;
            report("eng: font file \"%s\" not found; text is measured only", wanted.c_str());
        }
        return;
    }
    if (!FcInit()) {
        if (!warned_) report("eng: fontconfig is not available; no font");
        warned_ = true;
        return;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    for (const char* family : {"IPAGothic", "Noto Sans CJK JP", "sans-serif"})
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // Both substitutions must be applied before sorting; they fill in the user's configuration and
    // the default values.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) continue;
            // The list is sorted best match first, and the first font holding all three samples
            // wins: hiragana あ, the kanji 漢 and the full-width digit ０. A preferred family that
            // lacks one is passed over.
            if (!FcCharSetHasChar(chars, 0x3042) || !FcCharSetHasChar(chars, 0x6F22) ||
                !FcCharSetHasChar(chars, 0xFF10))
                continue;
            FcChar8* file = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            int index = 0;
            // A collection file holds several faces; the index picks the matched one and stays 0
            // when none is given.
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // Copied because the string belongs to the pattern, which is released with the font
            // set below.
            file_ = reinterpret_cast<const char*>(file);
            faceIndex_ = index;
            break;
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    if (file_.empty() && !warned_) {
        warned_ = true;
        report("eng: no Japanese font found; text is measured only");
    }
}

const std::string& Font::fontFile() {
    resolve();
    return file_;
}

bool Font::available() {
    // Opens a real size, since a file that exists may still not be a usable font. That size stays
    // cached.
    return open(24.f) != nullptr;
}

// The returned font belongs to sizes_ and must not be closed by the caller. Sizes are rounded to
// whole pixels, at least 1, so 23.6 and 24.2 share the entry for 24.
TTF_Font* Font::open(float size) {
    resolve();
    if (file_.empty()) return nullptr;
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    if (auto it = sizes_.find(px); it != sizes_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!warned_) report("eng: cannot start SDL_ttf: %s", TTF_GetError());
        warned_ = true;
        file_.clear();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), px, faceIndex_);
    if (!font) {
        if (!warned_) report("eng: cannot open font \"%s\": %s", file_.c_str(), TTF_GetError());
        warned_ = true;
        // With resolved_ still set, an empty file_ makes each later call return null at once, for
        // sizes already open too, until setFontFile is called.
        file_.clear();
        return nullptr;
    }
    sizes_[px] = font;
    return font;
}

float Font::lineHeight(float size) {
    if (TTF_Font* font = open(size)) return static_cast<float>(TTF_FontLineSkip(font));
    return std::max(0.f, size);
}

float Font::width(std::string_view line, float size) {
    if (line.empty()) return 0.f;
    if (TTF_Font* font = open(size)) {
        // SDL_ttf needs a terminated string, which a view into a longer text does not provide.
        const std::string copy(line);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0) return static_cast<float>(w);
        return 0.f;
    }
    float w = 0.f;
    for (std::size_t i = 0; i < line.size();)
        w += nextCodePoint(line, i) < 0x80 ? 0.6f : 1.f;
    return w * std::max(0.f, size);
}

TextLayout Font::layout(const std::string& text, float size, float wrapWidth) {
    TextLayout out;
    out.lineHeight = lineHeight(size);
    out.lines = breakLines(text, wrapWidth, [&](std::string_view s) { return width(s, size); });
    float widest = 0.f;
    for (const auto& line : out.lines) {
        // widths[i] belongs to lines[i]; renderWhite depends on that pairing to align each line.
        out.widths.push_back(width(line, size));
        widest = std::max(widest, out.widths.back());
    }
    out.size = {widest, out.lineHeight * static_cast<float>(out.lines.size())};
    return out;
}

// The caller owns the returned surface. Pass the size the layout was made with, or the glyphs will
// not fit the stored widths and line height.
SDL_Surface* Font::renderWhite(const TextLayout& layout, float size, HAlign align) {
    TTF_Font* font = open(size);
    if (!font || layout.lines.empty()) return nullptr;
    // Rounded up so that a fractional width or height does not lose its last pixel column or row.
    const int w = static_cast<int>(std::ceil(layout.size.width));
    const int h = static_cast<int>(std::ceil(layout.size.height));
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Transparent white rather than transparent black, so that smoothing at glyph edges mixes in
    // no dark colour.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // A skipped line keeps its row, because the vertical position comes from the index.
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!line) continue;
        float x = 0.f;
        // In a layout 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        if (align == HAlign::Center) x = (layout.size.width - layout.widths[i]) / 2.f;
        if (align == HAlign::Right) x = layout.size.width - layout.widths[i];
        SDL_Rect dst{static_cast<int>(std::lround(x)),
                     static_cast<int>(std::lround(layout.lineHeight * static_cast<float>(i))),
                     line->w, line->h};
        // Without blending the blit copies the glyphs' colour and alpha unchanged.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, out, &dst);
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace eng
