#include "GuideLayout.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <utility>

namespace Zandrel::Guide {

namespace {

using rapidjson::Value;
using Alloc = rapidjson::Document::AllocatorType;

// Geometry of the guide book, in design units (y up).
constexpr float kWindowX = 60.f, kWindowY = 24.f, kWindowW = 1800.f, kWindowH = 876.f;
constexpr float kBodyX = 40.f, kBodyY = 36.f, kBodyW = 1720.f, kBodyH = 780.f;
constexpr float kContentsW = 440.f, kItemW = 420.f, kItemH = 68.f, kItemGap = 8.f;
constexpr float kPagesX = 470.f;
constexpr float kPageW = kBodyW - kPagesX, kPageH = kBodyH;
constexpr float kViewX = 24.f, kViewY = 20.f;
constexpr float kViewW = kPageW - 2 * kViewX, kViewH = kPageH - 2 * kViewY;
// The text column inside the scroll view, clear of its scroll bar.
constexpr float kColumnX = 16.f, kColumnW = kViewW - kColumnX - 34.f;

constexpr float kHeadingSize = 36.f, kBodySize = 28.f, kTableSize = 26.f, kMailTitleSize = 40.f;
constexpr float kBulletIndent = 34.f;
constexpr float kCellPadX = 12.f, kCellPadY = 8.f;
constexpr float kMailH = 150.f;
constexpr float kBottomPad = 32.f;

const int kSumi[3] = {32, 28, 26};
const int kWhite[3] = {255, 255, 255};
const int kYellow[3] = {255, 255, 0};

class Builder {
public:
    explicit Builder(Alloc& a) : a_(a) {}

    Value node(const char* kind, const std::string& name = "") {
        Value v(rapidjson::kObjectType);
        v.AddMember("kind", str(kind), a_);
        if (!name.empty()) v.AddMember("name", str(name), a_);
        return v;
    }
    Value str(const std::string& s) {
        return Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a_);
    }
    Value nums(std::initializer_list<float> xs) {
        Value v(rapidjson::kArrayType);
        for (float x : xs) {
            const float r = std::round(x);
            if (r == x)
                v.PushBack(Value(static_cast<int>(r)), a_);
            else
                v.PushBack(Value(static_cast<double>(x)), a_);
        }
        return v;
    }
    Value ints(const int* xs, int n) {
        Value v(rapidjson::kArrayType);
        for (int i = 0; i < n; ++i)
            v.PushBack(Value(xs[i]), a_);
        return v;
    }
    Value rgba(const int rgb[3], int alpha) {
        Value v = ints(rgb, 3);
        v.PushBack(Value(alpha), a_);
        return v;
    }
    void set(Value& v, const char* key, Value&& value) { v.AddMember(str(key), value, a_); }
    void set(Value& v, const char* key, bool b) { v.AddMember(str(key), Value(b), a_); }
    void set(Value& v, const char* key, int i) { v.AddMember(str(key), Value(i), a_); }
    void add(Value& parent, Value&& child) {
        if (!parent.HasMember("children")) set(parent, "children", Value(rapidjson::kArrayType));
        parent["children"].PushBack(child, a_);
    }
    Value imageBg(const char* path, int l, int r, int t, int b) {
        Value bg(rapidjson::kObjectType);
        set(bg, "image", str(path));
        const int slice[4] = {l, r, t, b};
        set(bg, "slice", ints(slice, 4));
        return bg;
    }
    Value colorBg(const int rgb[3], int alpha) {
        Value bg(rapidjson::kObjectType);
        set(bg, "color", rgba(rgb, alpha));
        return bg;
    }
    Value whiteBar() {
        Value bar(rapidjson::kObjectType);
        set(bar, "color", ints(kWhite, 3));
        set(bar, "autoHide", false);
        return bar;
    }
    // A text in a box of the given size, its top left at (x, top), y up.
    Value text(const std::string& name, const std::string& s, float size, const int color[3],
               float x, float top, float w, float h, const char* halign = "left",
               const char* valign = "top") {
        Value t = node("Text", name);
        set(t, "pos", nums({x, top}));
        set(t, "anchor", nums({0, 1}));
        set(t, "box", nums({w, h}));
        set(t, "font", static_cast<int>(size));
        set(t, "textColor", ints(color, 3));
        Value align(rapidjson::kArrayType);
        align.PushBack(str(halign), a_);
        align.PushBack(str(valign), a_);
        set(t, "align", std::move(align));
        set(t, "text", str(s));
        return t;
    }

private:
    Alloc& a_;
};

float up(float x) {
    return std::ceil(x);
}

// Column widths for a table of the given natural widths: each column gets
// its natural width while the table fits; otherwise the narrow columns keep
// theirs and the wide ones share what is left. What is left over widens
// every column alike, so a table spans the page.
std::vector<float> columnWidths(const std::vector<float>& natural, float total) {
    const std::size_t n = natural.size();
    std::vector<float> widths(n, 0.f);
    std::vector<bool> fixed(n, false);
    float left = total;
    std::size_t open = n;
    bool changed = true;
    while (changed && open > 0) {
        changed = false;
        const float share = left / static_cast<float>(open);
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i] || natural[i] > share) continue;
            widths[i] = natural[i];
            fixed[i] = true;
            left -= natural[i];
            --open;
            changed = true;
        }
    }
    if (open > 0) {
        const float share = left / static_cast<float>(open);
        for (std::size_t i = 0; i < n; ++i)
            if (!fixed[i]) widths[i] = share;
        return widths;
    }
    const float extra = left / static_cast<float>(n);
    for (float& w : widths)
        w += extra;
    return widths;
}

class PageWriter {
public:
    PageWriter(Builder& b, Alloc& a, const GuideOptions& options, const TextMetrics& metrics)
        : b_(b), alloc_(a), options_(options), metrics_(metrics) {}

    // The content of one page's scroll view and its height.
    bool layout(const Page& page, Value& content, float& innerHeight, std::string& error) {
        // First pass: every block's top; the texts are placed in the
        // second, once the content's height is known.
        struct Placed {
            const Block* block;
            float top;
            float height;
            std::vector<float> columns, rowHeights;
            int picW = 0, picH = 0;
        };
        std::vector<Placed> placed;
        float cursor = 24.f;
        const Block* previous = nullptr;
        for (const Block& block : page.blocks) {
            Placed p{&block, 0.f, 0.f, {}, {}, 0, 0};
            float before = previous ? 14.f : 0.f;
            switch (block.kind) {
                case Block::Kind::Heading:
                    if (previous) before = 34.f;
                    p.height = up(metrics_.height(block.text, kHeadingSize, kColumnW)) + 10.f;
                    break;
                case Block::Kind::Paragraph:
                    p.height = up(metrics_.height(block.text, kBodySize, kColumnW));
                    break;
                case Block::Kind::Bullet:
                    if (previous && previous->kind == Block::Kind::Bullet) before = 8.f;
                    p.height = up(metrics_.height(block.text, kBodySize, kColumnW - kBulletIndent));
                    break;
                case Block::Kind::Table: {
                    before = previous ? 20.f : 0.f;
                    const std::size_t cols = block.rows.front().size();
                    std::vector<float> natural(cols, 0.f);
                    for (const auto& row : block.rows)
                        for (std::size_t c = 0; c < cols; ++c)
                            natural[c] =
                                std::max(natural[c], up(metrics_.width(row[c], kTableSize)) +
                                                         2 * kCellPadX + 2.f);
                    p.columns = columnWidths(natural, kColumnW);
                    for (const auto& row : block.rows) {
                        float h = 0.f;
                        for (std::size_t c = 0; c < cols; ++c)
                            h = std::max(h, up(metrics_.height(row[c], kTableSize,
                                                               p.columns[c] - 2 * kCellPadX)));
                        p.rowHeights.push_back(h + 2 * kCellPadY);
                        p.height += h + 2 * kCellPadY;
                    }
                    break;
                }
                case Block::Kind::Picture: {
                    before = previous ? 20.f : 0.f;
                    if (!pngSize(options_.assetsDir + "/" + block.path, p.picW, p.picH)) {
                        error = page.file + ":" + std::to_string(block.line) + ": picture " +
                                block.path + " cannot be read";
                        return false;
                    }
                    if (static_cast<float>(p.picW) > kColumnW) {
                        error = page.file + ":" + std::to_string(block.line) + ": picture " +
                                block.path + " is wider than the page";
                        return false;
                    }
                    p.height = static_cast<float>(p.picH);
                    break;
                }
                case Block::Kind::Mail:
                    before = previous ? 20.f : 0.f;
                    p.height = kMailH;
                    break;
            }
            cursor += before;
            p.top = cursor;
            cursor += p.height;
            placed.push_back(std::move(p));
            previous = &block;
        }
        innerHeight = std::max(kViewH, up(cursor + kBottomPad));
        content = Value(rapidjson::kArrayType);
        int index = 0;
        for (const Placed& p : placed) {
            const float top = innerHeight - p.top;
            const Block& block = *p.block;
            const std::string name = "Block" + std::to_string(index++);
            switch (block.kind) {
                case Block::Kind::Heading: {
                    Value t = b_.text(name, block.text, kHeadingSize, kSumi, kColumnX, top,
                                      kColumnW, p.height - 10.f);
                    push(content, std::move(t));
                    Value rule = b_.node("Image");
                    b_.set(rule, "pos", b_.nums({kColumnX, top - p.height + 4.f}));
                    b_.set(rule, "anchor", b_.nums({0, 0.5f}));
                    b_.set(rule, "size", b_.nums({kColumnW, 16}));
                    b_.set(rule, "image", b_.str("Image/ui/rule.png"));
                    const int slice[4] = {64, 64, 0, 0};
                    b_.set(rule, "slice", b_.ints(slice, 4));
                    push(content, std::move(rule));
                    break;
                }
                case Block::Kind::Paragraph:
                    push(content, b_.text(name, block.text, kBodySize, kSumi, kColumnX, top,
                                          kColumnW, p.height));
                    break;
                case Block::Kind::Bullet:
                    push(content, b_.text("", "・", kBodySize, kSumi, kColumnX, top, kBulletIndent,
                                          up(metrics_.height("・", kBodySize, 0))));
                    push(content,
                         b_.text(name, block.text, kBodySize, kSumi, kColumnX + kBulletIndent, top,
                                 kColumnW - kBulletIndent, p.height));
                    break;
                case Block::Kind::Table:
                    push(content, table(name, block, p.columns, p.rowHeights, top));
                    break;
                case Block::Kind::Picture: {
                    Value pic = b_.node("Image", name);
                    b_.set(pic, "pos", b_.nums({kColumnX + kColumnW / 2, top - p.height / 2}));
                    b_.set(pic, "image", b_.str(block.path));
                    push(content, std::move(pic));
                    break;
                }
                case Block::Kind::Mail:
                    push(content, mail(top));
                    break;
            }
        }
        return true;
    }

private:
    void push(Value& array, Value&& v) { array.PushBack(v, alloc_); }

    Value table(const std::string& name, const Block& block, const std::vector<float>& columns,
                const std::vector<float>& rowHeights, float top) {
        float height = 0.f;
        for (float h : rowHeights)
            height += h;
        Value t = b_.node("Node", name);
        b_.set(t, "pos", b_.nums({kColumnX, top - height}));
        b_.set(t, "size", b_.nums({kColumnW, height}));
        float rowTop = height;
        const int indigo[3] = {38, 52, 96};
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            const bool header = r == 0;
            Value row = b_.node("Panel");
            b_.set(row, "pos", b_.nums({0, rowTop - rowHeights[r]}));
            b_.set(row, "size", b_.nums({kColumnW, rowHeights[r] - 2.f}));
            if (header)
                b_.set(row, "bg", b_.colorBg(indigo, 255));
            else if (r % 2 == 0)
                b_.set(row, "bg", b_.colorBg(kSumi, 22));
            else
                b_.set(row, "bg", b_.colorBg(kSumi, 8));
            float x = 0.f;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                b_.add(row, b_.text("", block.rows[r][c], kTableSize, header ? kWhite : kSumi,
                                    x + kCellPadX, rowHeights[r] - 2.f - kCellPadY + 1.f,
                                    columns[c] - 2 * kCellPadX, rowHeights[r] - 2 * kCellPadY));
                x += columns[c];
            }
            b_.add(t, std::move(row));
            rowTop -= rowHeights[r];
        }
        return t;
    }

    Value mail(float top) {
        Value panel = b_.node("Panel", "MailPanel");
        b_.set(panel, "pos", b_.nums({kColumnX, top - kMailH}));
        b_.set(panel, "size", b_.nums({kColumnW, kMailH}));
        b_.set(panel, "touch", true);
        b_.set(panel, "bg", b_.imageBg("Image/ui/plate_dark.png", 24, 24, 24, 24));
        b_.add(panel, b_.text("Name", options_.gameName, kMailTitleSize, kWhite, 0, kMailH - 20.f,
                              kColumnW, 56.f, "center", "middle"));
        b_.add(panel, b_.text("Version", "バージョン " + options_.version, kBodySize, kWhite, 0,
                              kMailH - 84.f, kColumnW, 44.f, "center", "middle"));
        return panel;
    }

    Builder& b_;
    Alloc& alloc_;
    const GuideOptions& options_;
    const TextMetrics& metrics_;
};

std::string serialise(const Value& root, const char* heading) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 1);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    root.Accept(writer);
    return std::string(heading) + buffer.GetString() + "\n";
}

Value button(Builder& b, const std::string& name, float x, float y, const std::string& title) {
    Value v = b.node("Button", name);
    b.set(v, "pos", b.nums({x, y}));
    b.set(v, "size", b.nums({240, 84}));
    Value images(rapidjson::kObjectType);
    b.set(images, "normal", b.str("Image/ui/button2_normal.png"));
    b.set(images, "pressed", b.str("Image/ui/button2_pressed.png"));
    b.set(images, "disabled", b.str("Image/ui/button2_disabled.png"));
    b.set(v, "images", std::move(images));
    const int slice[4] = {32, 32, 24, 24};
    b.set(v, "slice", b.ints(slice, 4));
    Value t(rapidjson::kObjectType);
    b.set(t, "text", b.str(title));
    b.set(t, "font", 32);
    b.set(v, "title", std::move(t));
    return v;
}

}  // namespace

bool pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return false;
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    width = be(16);
    height = be(20);
    return width > 0 && height > 0;
}

bool buildGuide(const std::vector<Page>& pages, const GuideOptions& options,
                const TextMetrics& metrics, GuideFiles& out, std::string& error) {
    rapidjson::Document doc;
    Alloc& a = doc.GetAllocator();
    Builder b(a);
    PageWriter writer(b, a, options, metrics);

    // The guide tree: a full-screen modal panel holding the window.
    Value root = b.node("Node");
    b.set(root, "size", b.nums({1920, 1080}));
    Value shade = b.node("Panel", "Panel");
    b.set(shade, "size", b.nums({1920, 1080}));
    b.set(shade, "touch", true);
    b.set(shade, "bg", b.colorBg(kSumi, 140));

    Value window = b.node("Panel", "Dialog");
    b.set(window, "pos", b.nums({kWindowX, kWindowY}));
    b.set(window, "size", b.nums({kWindowW, kWindowH}));
    b.set(window, "bg", b.imageBg("Image/ui/sheet.png", 64, 64, 64, 64));

    Value body = b.node("Panel", "Panel");
    b.set(body, "pos", b.nums({kBodyX, kBodyY}));
    b.set(body, "size", b.nums({kBodyW, kBodyH}));

    Value contents = b.node("ListView", "TableOfContents");
    b.set(contents, "size", b.nums({kContentsW, kBodyH}));
    b.set(contents, "direction", b.str("vertical"));
    b.set(contents, "margin", static_cast<int>(kItemGap));
    b.set(contents, "gravity", b.str("center"));
    b.set(contents, "bar", b.whiteBar());

    Value container = b.node("Panel", "Panel");
    b.set(container, "pos", b.nums({kPagesX, 0}));
    b.set(container, "size", b.nums({kPageW, kPageH}));

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        Value item = b.node("Panel", "Item" + std::to_string(i));
        b.set(item, "size", b.nums({kItemW, kItemH}));
        b.set(item, "touch", true);
        b.set(item, "bg", b.imageBg("Image/ui/row.png", 24, 24, 16, 16));
        b.add(item, b.text("Text", page.title, kBodySize, i == 0 ? kYellow : kWhite, 20.f, kItemH,
                           kItemW - 40.f, kItemH, "center", "middle"));
        b.add(contents, std::move(item));

        Value content;
        float inner = 0.f;
        if (!writer.layout(page, content, inner, error)) return false;
        Value pageNode = b.node("Panel", "Page" + std::to_string(i));
        b.set(pageNode, "size", b.nums({kPageW, kPageH}));
        b.set(pageNode, "bg", b.imageBg("Image/ui/plate_light.png", 24, 24, 24, 24));
        if (i != 0) b.set(pageNode, "visible", false);
        // A dark rail under the white scroll bar, which would not show on
        // the paper.
        Value rail = b.node("Panel", "Rail");
        b.set(rail, "pos", b.nums({kViewX + kViewW - 8.f, kViewY}));
        b.set(rail, "size", b.nums({10, kViewH}));
        b.set(rail, "bg", b.colorBg(kSumi, 150));
        b.add(pageNode, std::move(rail));
        Value view = b.node("ScrollView", "ScrollView");
        b.set(view, "pos", b.nums({kViewX, kViewY}));
        b.set(view, "size", b.nums({kViewW, kViewH}));
        b.set(view, "direction", b.str("vertical"));
        b.set(view, "inner", b.nums({kViewW, inner}));
        b.set(view, "bar", b.whiteBar());
        b.set(view, "children", std::move(content));
        b.add(pageNode, std::move(view));
        b.add(container, std::move(pageNode));
    }
    b.add(body, std::move(contents));
    b.add(body, std::move(container));
    b.add(window, std::move(body));

    Value ribbon = b.node("Image", "TitleRibbon");
    b.set(ribbon, "pos", b.nums({kWindowW / 2, kWindowH}));
    b.set(ribbon, "size", b.nums({480, 96}));
    b.set(ribbon, "image", b.str("Image/ui/title_ribbon.png"));
    const int ribbonSlice[4] = {160, 160, 0, 0};
    b.set(ribbon, "slice", b.ints(ribbonSlice, 4));
    Value ribbonText = b.node("Text", "Text");
    b.set(ribbonText, "pos", b.nums({240, 48}));
    b.set(ribbonText, "font", 38);
    b.set(ribbonText, "text", b.str("指南書"));
    b.add(ribbon, std::move(ribbonText));
    b.add(window, std::move(ribbon));

    // Shown by the pop-up only.
    Value close = button(b, "ButtonNO", kWindowW - 180.f, kWindowH, "閉じる");
    b.set(close, "visible", false);
    b.add(window, std::move(close));

    b.add(shade, std::move(window));
    b.add(root, std::move(shade));

    Value dialogFile(rapidjson::kObjectType);
    b.set(dialogFile, "lyb", 1);
    Value dialogRoot(root, a);
    b.set(dialogFile, "root", std::move(dialogRoot));
    out.dialog = serialise(dialogFile,
                           "// The guide book as a pop-up over a running screen. Written by the\n"
                           "// build (tools/guide) from the pages in data/guide/; do not edit.\n");

    // The guide-book scene: the menu ground, the guide tree as "Dialog",
    // the screen's title graphic and the way back.
    Value scene = b.node("Node");
    b.set(scene, "size", b.nums({1920, 1080}));
    Value ground = b.node("Image", "Background");
    b.set(ground, "pos", b.nums({960, 540}));
    b.set(ground, "image", b.str("Image/scene/menu.jpg"));
    b.add(scene, std::move(ground));
    Value embedded(root, a);
    b.set(embedded, "name", b.str("Dialog"));
    b.add(scene, std::move(embedded));

    Value menu = b.node("Node", "Menu");
    Value logo = b.node("Panel", "MenuLogoPanel");
    b.set(logo, "pos", b.nums({380, 996}));
    const char* titles[6][2] = {{"Menu", "title_menu"},     {"Scenario", "title_scenario"},
                                {"Nation", "title_nation"}, {"Load", "title_load"},
                                {"Save", "title_save"},     {"Shinansho", "title_shinansho"}};
    for (const auto& t : titles) {
        Value img = b.node("Image", t[0]);
        b.set(img, "image", b.str(std::string("Image/title/") + t[1] + ".png"));
        if (std::string(t[0]) != "Shinansho") b.set(img, "visible", false);
        b.add(logo, std::move(img));
    }
    b.add(menu, std::move(logo));
    b.add(scene, std::move(menu));

    Value buttons = b.node("Panel", "ButtonPanel");
    b.add(buttons, button(b, "ButtonBack", 1740, 996, "戻る"));
    b.add(scene, std::move(buttons));

    Value sceneFile(rapidjson::kObjectType);
    b.set(sceneFile, "lyb", 1);
    b.set(sceneFile, "root", std::move(scene));
    out.scene = serialise(sceneFile,
                          "// The guide-book scene of the top menu; its node \"Dialog\" is the\n"
                          "// guide book. Written by the build (tools/guide) from the pages in\n"
                          "// data/guide/; do not edit.\n");
    return true;
}

}  // namespace Zandrel::Guide
