// The strict reader of our layout files: JSON with comments and trailing
// commas. Every fault names the file and the node path it was found at.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "eng/layout/LayoutDocument.h"

namespace eng {

// Gives the word for a kind as it stands in a layout file. kindFromName compares against these
// same words, so changing one changes what files may say, not just the messages. The switch has no
// default, which lets a compiler warn when a new kind is left out.
const char* layoutKindName(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::Node:
            return "Node";
        case LayoutKind::Panel:
            return "Panel";
        case LayoutKind::Widget:
            return "Widget";
        case LayoutKind::Image:
            return "Image";
        case LayoutKind::Text:
            return "Text";
        case LayoutKind::Button:
            return "Button";
        case LayoutKind::LoadingBar:
            return "LoadingBar";
        case LayoutKind::Slider:
            return "Slider";
        case LayoutKind::ScrollView:
            return "ScrollView";
        case LayoutKind::ListView:
            return "ListView";
        case LayoutKind::PageView:
            return "PageView";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

namespace {

using Value = rapidjson::Value;

// Every number of a layout file lies within plus and minus this: far beyond
// any real position, size, scale or angle, and far inside the float range.
constexpr float kLayoutNumberBound = 100000.f;

// The kinds a file may name. A kind missing here is refused as unknown even if layoutKindName has
// a word for it, so a new kind needs an entry in both, and a case in the loader's makeNode.
constexpr LayoutKind kAllKinds[] = {
    LayoutKind::Node,       LayoutKind::Panel,    LayoutKind::Widget,     LayoutKind::Image,
    LayoutKind::Text,       LayoutKind::Button,   LayoutKind::LoadingBar, LayoutKind::Slider,
    LayoutKind::ScrollView, LayoutKind::ListView, LayoutKind::PageView,
};

// Exact match including case: "Button" is found, "button" is not. On failure `out` keeps its
// value.
bool kindFromName(std::string_view name, LayoutKind& out) {
    for (LayoutKind k : kAllKinds) {
        if (name == layoutKindName(k)) {
            out = k;
            return true;
        }
    }
    return false;
}

// Accepted for the kinds in general, except that fieldAllowed takes the four touch fields away
// from a plain Node. "kind" and "children" are listed so that they pass that check, although
// readNode handles them itself.
constexpr const char* kCommonFields[] = {
    "kind",     "name",    "pos",       "anchor",  "size",     "scale",
    "rotation", "z",       "visible",   "opacity", "color",    "cascade",
    "touch",    "swallow", "propagate", "enabled", "children",
};

// Fields that belong to one or more kinds only.
struct KindField {
    const char* field;
    LayoutKind kind;
};
// Says which kind may carry which field; readField says how it is read. A new field needs both:
// without a row here it is refused before readField sees it. A name may appear in several rows
// with different meanings, as "bar" does: an image name for a Slider, an object for a ScrollView
// or ListView.
constexpr KindField kKindFields[] = {
    {"bg", LayoutKind::Panel},           {"clip", LayoutKind::Panel},
    {"image", LayoutKind::Image},        {"rect", LayoutKind::Image},
    {"slice", LayoutKind::Image},        {"filter", LayoutKind::Image},
    {"text", LayoutKind::Text},          {"font", LayoutKind::Text},
    {"textColor", LayoutKind::Text},     {"box", LayoutKind::Text},
    {"align", LayoutKind::Text},         {"images", LayoutKind::Button},
    {"slice", LayoutKind::Button},       {"title", LayoutKind::Button},
    {"image", LayoutKind::LoadingBar},   {"direction", LayoutKind::LoadingBar},
    {"percent", LayoutKind::LoadingBar}, {"bar", LayoutKind::Slider},
    {"progress", LayoutKind::Slider},    {"ball", LayoutKind::Slider},
    {"percent", LayoutKind::Slider},     {"direction", LayoutKind::ScrollView},
    {"inner", LayoutKind::ScrollView},   {"bar", LayoutKind::ScrollView},
    {"direction", LayoutKind::ListView}, {"margin", LayoutKind::ListView},
    {"gravity", LayoutKind::ListView},   {"bar", LayoutKind::ListView},
    {"threshold", LayoutKind::PageView},
};

bool isCommonField(std::string_view f) {
    for (const char* c : kCommonFields)
        if (f == c) return true;
    return false;
}

// These four are also in kCommonFields; this test singles them out where a plain Node is
// concerned.
bool isTouchField(std::string_view f) {
    return f == "touch" || f == "swallow" || f == "propagate" || f == "enabled";
}

bool fieldAllowed(std::string_view f, LayoutKind kind) {
    // A plain node takes no touches.
    if (kind == LayoutKind::Node && isTouchField(f)) return false;
    // Must follow the Node test above, since the touch fields count as common and would pass here.
    if (isCommonField(f)) return true;
    for (const KindField& kf : kKindFields)
        if (f == kf.field && kf.kind == kind) return true;
    return false;
}

// Chooses the message, not the outcome. "clip" on an Image is reported as not belonging to that
// kind, while a misspelt "clp" is an unknown field.
bool fieldKnownElsewhere(std::string_view f) {
    for (const KindField& kf : kKindFields)
        if (f == kf.field) return true;
    return false;
}

// A view into the parsed document, without a copy, so it must not outlive it. The value must be a
// string. The explicit length keeps embedded null characters in comparisons.
std::string_view str(const Value& v) {
    return {v.GetString(), v.GetStringLength()};
}

// Collects the first fault; every reader returns false once it has failed.
class Reader {
public:
    // Keeps a reference to the name, so the string must outlive the reader; in parseLayout it is
    // the caller's argument.
    explicit Reader(const std::string& file) : file_(file) {}

    // Returns false so that a caller can write `return r.fail(...)`. A later call leaves the first
    // message in place.
    bool fail(const std::string& path, const std::string& message) {
        if (error_.empty()) error_ = file_ + ": " + path + ": " + message;
        return false;
    }
    const std::string& error() const { return error_; }

    // Integers pass as well as fractions. On failure `out` keeps its value, so the default
    // survives.
    bool number(const std::string& path, const char* field, const Value& v, float& out) {
        if (!v.IsNumber()) return wrong(path, field, "a number");
        if (!toFloat(v, out)) return outOfBounds(path, field);
        return true;
    }
    bool numberAtLeast(const std::string& path, const char* field, const Value& v, float minimum,
                       float& out) {
        if (!number(path, field, v, out)) return false;
        // By now `out` already holds the refused value. That does no harm because parseLayout
        // clears the whole document on failure.
        if (out < minimum) return fail(path, quoted(field) + ": must be at least " + trim(minimum));
        return true;
    }
    bool fontSize(const std::string& path, const char* field, const Value& v, float& out) {
        if (!number(path, field, v, out)) return false;
        // Both limits are accepted: 1 and 512 pass, 0.5 and 513 do not.
        if (out < 1.f || out > 512.f)
            return fail(path, quoted(field) + ": must lie within 1 and 512");
        return true;
    }
    bool integer(const std::string& path, const char* field, const Value& v, int& out) {
        // Strict about the form: 3.0 is stored as a floating point number and is refused, as is a
        // whole number beyond the range of int.
        if (!v.IsInt()) return wrong(path, field, "an integer");
        out = v.GetInt();
        return true;
    }
    bool integerIn(const std::string& path, const char* field, const Value& v, int lo, int hi,
                   int& out) {
        if (!integer(path, field, v, out)) return false;
        if (out < lo || out > hi)
            return fail(path, quoted(field) + ": must lie within " + std::to_string(lo) + " and " +
                                  std::to_string(hi));
        return true;
    }
    bool boolean(const std::string& path, const char* field, const Value& v, bool& out) {
        if (!v.IsBool()) return wrong(path, field, "true or false");
        out = v.GetBool();
        return true;
    }
    bool string(const std::string& path, const char* field, const Value& v, std::string& out) {
        if (!v.IsString()) return wrong(path, field, "a string");
        out.assign(v.GetString(), v.GetStringLength());
        return true;
    }
    // Reads an array of exactly `count` numbers into `out`, which must have room for them. `shape`
    // is the expected form as shown in the message. A fault partway leaves the earlier elements
    // written, so the callers use a local array and assign their result once it is complete.
    bool numbers(const std::string& path, const char* field, const Value& v, float* out,
                 unsigned count, const char* shape) {
        if (!v.IsArray() || v.Size() != count) return wrong(path, field, shape);
        for (unsigned i = 0; i < count; ++i) {
            if (!v[i].IsNumber()) return wrong(path, field, shape);
            if (!toFloat(v[i], out[i])) return outOfBounds(path, field);
        }
        return true;
    }
    bool vec2(const std::string& path, const char* field, const Value& v, Vec2& out) {
        float n[2] = {};
        if (!numbers(path, field, v, n, 2, "[x, y]")) return false;
        out = {n[0], n[1]};
        return true;
    }
    bool size(const std::string& path, const char* field, const Value& v, Size& out) {
        float n[2] = {};
        if (!numbers(path, field, v, n, 2, "[width, height]")) return false;
        // Zero is allowed, so an empty size is valid.
        if (n[0] < 0.f || n[1] < 0.f) return fail(path, quoted(field) + ": must not be negative");
        out = {n[0], n[1]};
        return true;
    }
    bool scale(const std::string& path, const char* field, const Value& v, Vec2& out) {
        // A single number scales both axes: 2 gives the same as [2, 2]. Negative values are
        // accepted in either form.
        if (v.IsNumber()) {
            float s = 0.f;
            if (!number(path, field, v, s)) return false;
            out = {s, s};
            return true;
        }
        float n[2] = {};
        if (!numbers(path, field, v, n, 2, "a number or [sx, sy]")) return false;
        out = {n[0], n[1]};
        return true;
    }
    bool rect(const std::string& path, const char* field, const Value& v, Rect& out) {
        float n[4] = {};
        if (!numbers(path, field, v, n, 4, "[x, y, width, height]")) return false;
        // The origin may be negative; just the extent is restricted.
        if (n[2] < 0.f || n[3] < 0.f)
            return fail(path, quoted(field) + ": width and height must not be negative");
        out = Rect(n[0], n[1], n[2], n[3]);
        return true;
    }
    bool slice(const std::string& path, const char* field, const Value& v, SliceInsets& out) {
        float n[4] = {};
        if (!numbers(path, field, v, n, 4, "[left, right, top, bottom]")) return false;
        for (float x : n)
            if (x < 0.f) return fail(path, quoted(field) + ": insets must not be negative");
        // Passed on in the order of the file: left, right, top, bottom.
        out = {n[0], n[1], n[2], n[3]};
        return true;
    }
    // Reads three channels, or four when alpha is allowed, and sets `count` to the number found.
    // `out` needs room for four with alpha and three without.
    bool colorChannels(const std::string& path, const char* field, const Value& v,
                       std::uint8_t* out, bool allowAlpha, unsigned& count) {
        const char* shape = allowAlpha ? "[r, g, b] or [r, g, b, a] with integers 0..255"
                                       : "[r, g, b] with integers 0..255";
        if (!v.IsArray() || (v.Size() != 3 && !(allowAlpha && v.Size() == 4)))
            return wrong(path, field, shape);
        count = v.Size();
        for (unsigned i = 0; i < count; ++i) {
            // Checked before the narrowing below, where 256 would otherwise wrap to 0.
            if (!v[i].IsInt() || v[i].GetInt() < 0 || v[i].GetInt() > 255)
                return wrong(path, field, shape);
            out[i] = static_cast<std::uint8_t>(v[i].GetInt());
        }
        return true;
    }
    bool color3(const std::string& path, const char* field, const Value& v, Color3B& out) {
        std::uint8_t c[3];
        unsigned n = 0;
        if (!colorChannels(path, field, v, c, false, n)) return false;
        out = {c[0], c[1], c[2]};
        return true;
    }
    bool color4(const std::string& path, const char* field, const Value& v, Color4B& out) {
        // The alpha set here stays when the file gives three channels, so [10, 20, 30] becomes an
        // opaque 10, 20, 30, 255.
        std::uint8_t c[4] = {255, 255, 255, 255};
        unsigned n = 0;
        if (!colorChannels(path, field, v, c, true, n)) return false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    // One of the given words; `index` receives its position in `words`.
    bool word(const std::string& path, const char* field, const Value& v,
              std::initializer_list<const char*> words, int& index) {
        // Lists the choices for both messages below. With "linear" and "nearest" a wrong word
        // "blur" on filter gives: field "filter": "blur" is not one of "linear", "nearest".
        std::string choices;
        for (const char* w : words)
            choices += (choices.empty() ? "\"" : ", \"") + std::string(w) + "\"";
        if (!v.IsString()) return wrong(path, field, "one of " + choices);
        int i = 0;
        for (const char* w : words) {
            if (str(v) == w) {
                // Several callers cast this position straight to an enumeration, so the order of
                // `words` matters to them.
                index = i;
                return true;
            }
            ++i;
        }
        return fail(path,
                    quoted(field) + ": \"" + std::string(str(v)) + "\" is not one of " + choices);
    }
    bool object(const std::string& path, const char* field, const Value& v) {
        if (!v.IsObject()) return wrong(path, field, "an object");
        return true;
    }
    // Rejects any member of `v` not named in `allowed`.
    bool onlyFields(const std::string& path, const char* field, const Value& v,
                    std::initializer_list<const char*> allowed) {
        // The value must be an object here; the callers test that first.
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            bool ok = false;
            for (const char* a : allowed)
                ok = ok || str(m->name) == a;
            if (!ok) {
                // An empty field name stands for the object at the path itself, so the message
                // then has no field in front.
                const std::string where = *field ? quoted(field) + ": " : std::string();
                return fail(path, where + "unknown field \"" + std::string(str(m->name)) + "\"");
            }
        }
        return true;
    }

    static std::string quoted(const char* field) { return std::string("field \"") + field + "\""; }

private:
    // The number as the float it becomes; false when that is not finite or
    // lies beyond the bound (so that no sum or product the nodes and the
    // renderer form of it leaves the float range).
    static bool toFloat(const Value& v, float& out) {
        // The bound is checked in double, before the conversion, so a huge value never reaches the
        // cast.
        const double d = v.GetDouble();
        if (!std::isfinite(d) || std::fabs(d) > kLayoutNumberBound) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool outOfBounds(const std::string& path, const char* field) {
        return fail(path, quoted(field) + ": must lie within -" + trim(kLayoutNumberBound) +
                              " and " + trim(kLayoutNumberBound));
    }
    bool wrong(const std::string& path, const char* field, const std::string& expected) {
        return fail(path, quoted(field) + ": expected " + expected);
    }
    // Shortens a number for messages. 100000 is first "100000.000000", then "100000." once the
    // zeros are gone, then "100000". The point stops the loop before it can eat zeros of the whole
    // part.
    static std::string trim(float f) {
        std::string s = std::to_string(f);
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    const std::string& file_;
    std::string error_;
};

// Reads the looks of a button or of a slider's ball. Each look is optional and stays empty when
// left out. Faults within are reported under the inner name, such as field "pressed", at the
// node's path.
bool readStateImages(Reader& r, const std::string& path, const char* field, const Value& v,
                     StateImages& out) {
    if (!r.object(path, field, v)) return false;
    if (!r.onlyFields(path, field, v, {"normal", "pressed", "disabled"})) return false;
    if (auto m = v.FindMember("normal"); m != v.MemberEnd())
        if (!r.string(path, "normal", m->value, out.normal)) return false;
    if (auto m = v.FindMember("pressed"); m != v.MemberEnd())
        if (!r.string(path, "pressed", m->value, out.pressed)) return false;
    if (auto m = v.FindMember("disabled"); m != v.MemberEnd())
        if (!r.string(path, "disabled", m->value, out.disabled)) return false;
    return true;
}

// The object form of "bar", for scroll containers. Members left out keep the defaults of
// ScrollBarDesc, so an empty object changes nothing.
bool readBar(Reader& r, const std::string& path, const Value& v, ScrollBarDesc& out) {
    if (!r.object(path, "bar", v)) return false;
    if (!r.onlyFields(path, "bar", v, {"enabled", "color", "autoHide"})) return false;
    if (auto m = v.FindMember("enabled"); m != v.MemberEnd())
        if (!r.boolean(path, "enabled", m->value, out.enabled)) return false;
    if (auto m = v.FindMember("color"); m != v.MemberEnd())
        if (!r.color4(path, "color", m->value, out.color)) return false;
    if (auto m = v.FindMember("autoHide"); m != v.MemberEnd())
        if (!r.boolean(path, "autoHide", m->value, out.autoHide)) return false;
    return true;
}

// Reads one field into `n`. readNode must have set the kind and let the field through fieldAllowed
// first, because a name shared by kinds is told apart here by the kind alone. `gravityGiven` is
// set when a gravity is read, for the check readNode makes at the end.
bool readField(Reader& r, const std::string& path, std::string_view f, const Value& v,
               LayoutNode& n, bool& gravityGiven) {
    const LayoutKind k = n.kind;
    // readNode has read it already, before the other fields.
    if (f == "kind") return true;
    if (f == "name") return r.string(path, "name", v, n.name);
    if (f == "pos") return r.vec2(path, "pos", v, n.pos);
    if (f == "anchor") {
        // Read into a local first, so that the optional is filled only by a good value and
        // otherwise still says "default by kind" to the loader.
        Vec2 a;
        if (!r.vec2(path, "anchor", v, a)) return false;
        n.anchor = a;
        return true;
    }
    if (f == "size") {
        Size s;
        if (!r.size(path, "size", v, s)) return false;
        n.size = s;
        return true;
    }
    if (f == "scale") return r.scale(path, "scale", v, n.scale);
    if (f == "rotation") return r.number(path, "rotation", v, n.rotation);
    if (f == "z") return r.integer(path, "z", v, n.z);
    if (f == "visible") return r.boolean(path, "visible", v, n.visible);
    if (f == "opacity") {
        int o = 0;
        if (!r.integerIn(path, "opacity", v, 0, 255, o)) return false;
        n.opacity = static_cast<std::uint8_t>(o);
        return true;
    }
    if (f == "color") return r.color3(path, "color", v, n.color);
    if (f == "cascade") return r.boolean(path, "cascade", v, n.cascade);
    if (f == "touch") {
        bool t = false;
        if (!r.boolean(path, "touch", v, t)) return false;
        n.touch = t;
        return true;
    }
    if (f == "swallow") return r.boolean(path, "swallow", v, n.swallow);
    if (f == "propagate") return r.boolean(path, "propagate", v, n.propagate);
    if (f == "enabled") return r.boolean(path, "enabled", v, n.enabled);
    if (f == "children") return true;  // read by the caller, after the node's own fields

    if (f == "bg") {
        if (!r.object(path, "bg", v)) return false;
        if (!r.onlyFields(path, "bg", v, {"color", "image", "slice"})) return false;
        const bool hasColor = v.HasMember("color");
        const bool hasImage = v.HasMember("image");
        // Equal flags mean both or neither, and either case is refused.
        if (hasColor == hasImage)
            return r.fail(path, "field \"bg\": give either \"color\" or \"image\"");
        if (hasColor) {
            if (v.HasMember("slice"))
                return r.fail(path, "field \"bg\": \"slice\" goes with \"image\" only");
            Color4B c;
            if (!r.color4(path, "color", v["color"], c)) return false;
            n.bgColor = c;
            return true;
        }
        if (!r.string(path, "image", v["image"], n.bgImage)) return false;
        if (auto m = v.FindMember("slice"); m != v.MemberEnd()) {
            SliceInsets s;
            if (!r.slice(path, "slice", m->value, s)) return false;
            // Stored in the same member as the slice of an Image or a Button; a node has one kind,
            // so the uses cannot meet.
            n.slice = s;
        }
        return true;
    }
    if (f == "clip") return r.boolean(path, "clip", v, n.clip);
    if (f == "image") return r.string(path, "image", v, n.image);
    if (f == "rect") {
        Rect rc;
        if (!r.rect(path, "rect", v, rc)) return false;
        n.rect = rc;
        return true;
    }
    if (f == "slice") {
        SliceInsets s;
        if (!r.slice(path, "slice", v, s)) return false;
        n.slice = s;
        return true;
    }
    if (f == "filter") {
        int i = 0;
        if (!r.word(path, "filter", v, {"linear", "nearest"}, i)) return false;
        // Set by an explicit choice, so this one does not depend on the order of the enumeration.
        n.filter = i == 0 ? TextureFilter::Linear : TextureFilter::Nearest;
        return true;
    }
    if (f == "text") return r.string(path, "text", v, n.text);
    if (f == "font") return r.fontSize(path, "font", v, n.font);
    if (f == "textColor") return r.color4(path, "textColor", v, n.textColor);
    if (f == "box") {
        Size s;
        if (!r.size(path, "box", v, s)) return false;
        n.box = s;
        return true;
    }
    if (f == "align") {
        if (!v.IsArray() || v.Size() != 2)
            return r.fail(path, "field \"align\": expected [horizontal, vertical]");
        int h = 0;
        int vv = 0;
        if (!r.word(path, "align", v[0], {"left", "center", "right"}, h)) return false;
        if (!r.word(path, "align", v[1], {"top", "middle", "bottom"}, vv)) return false;
        // The casts need the words above to stand in the order of HAlign and VAlign; a change to
        // either side must be made to both.
        n.hAlign = static_cast<HAlign>(h);
        n.vAlign = static_cast<VAlign>(vv);
        return true;
    }
    if (f == "images") return readStateImages(r, path, "images", v, n.images);
    if (f == "title") {
        if (!r.object(path, "title", v)) return false;
        if (!r.onlyFields(path, "title", v, {"text", "font", "color"})) return false;
        // Set even for an empty object, which makes the loader apply the default font and colour
        // to the button's title.
        n.hasTitle = true;
        if (auto m = v.FindMember("text"); m != v.MemberEnd())
            if (!r.string(path, "text", m->value, n.titleText)) return false;
        if (auto m = v.FindMember("font"); m != v.MemberEnd())
            if (!r.fontSize(path, "font", m->value, n.titleFont)) return false;
        if (auto m = v.FindMember("color"); m != v.MemberEnd())
            if (!r.color4(path, "color", m->value, n.titleColor)) return false;
        return true;
    }
    if (f == "percent") {
        // A slider takes whole percents, since the loader hands it an int. A LoadingBar takes
        // fractions too, so 12.5 is valid there and refused here.
        if (k == LayoutKind::Slider) {
            int p = 0;
            if (!r.integerIn(path, "percent", v, 0, 100, p)) return false;
            n.percent = static_cast<float>(p);
            return true;
        }
        if (!r.number(path, "percent", v, n.percent)) return false;
        if (n.percent < 0.f || n.percent > 100.f)
            return r.fail(path, "field \"percent\": must lie within 0 and 100");
        return true;
    }
    if (f == "direction") {
        int i = 0;
        if (k == LayoutKind::LoadingBar) {
            if (!r.word(path, "direction", v, {"left", "right"}, i)) return false;
            n.barDirection = i == 0 ? BarDirection::Left : BarDirection::Right;
            return true;
        }
        // A list cannot scroll both ways. Its two words are the first two of the longer list, so
        // position 1 means horizontal in both and the cast below serves them alike.
        if (k == LayoutKind::ListView) {
            if (!r.word(path, "direction", v, {"vertical", "horizontal"}, i)) return false;
        } else if (!r.word(path, "direction", v, {"vertical", "horizontal", "both"}, i)) {
            return false;
        }
        n.direction = static_cast<ScrollDirection>(i);
        return true;
    }
    if (f == "bar") {
        // The same name holds an image name for a slider and a description of the scroll bar for
        // the scroll containers.
        if (k == LayoutKind::Slider) return r.string(path, "bar", v, n.sliderBar);
        return readBar(r, path, v, n.bar);
    }
    if (f == "progress") return r.string(path, "progress", v, n.sliderProgress);
    if (f == "ball") return readStateImages(r, path, "ball", v, n.ball);
    if (f == "inner") {
        Size s;
        if (!r.size(path, "inner", v, s)) return false;
        n.inner = s;
        return true;
    }
    if (f == "margin") return r.numberAtLeast(path, "margin", v, 0.f, n.margin);
    if (f == "gravity") {
        int i = 0;
        if (!r.word(path, "gravity", v, {"left", "center", "right", "top", "middle", "bottom"}, i))
            return false;
        // Indexed by the position in the words above. "center" (1) and "middle" (4) both give
        // Center, which is why the later check against the direction cannot tell them apart and
        // accepts either.
        constexpr ListGravity map[] = {ListGravity::Left, ListGravity::Center, ListGravity::Right,
                                       ListGravity::Top,  ListGravity::Center, ListGravity::Bottom};
        n.gravity = map[i];
        gravityGiven = true;
        return true;
    }
    if (f == "threshold") return r.numberAtLeast(path, "threshold", v, 0.f, n.threshold);
    // Reached when kKindFields allows a field that has no branch above.
    return r.fail(path, "unknown field \"" + std::string(f) + "\"");
}

// Deeper trees are refused rather than risking the stack on a damaged file.
constexpr int kMaxDepth = 64;

// Reads one node and then its subtree, depth first. `path` names the node in messages and `n` is
// expected to hold its defaults, since absent fields are not touched.
bool readNode(Reader& r, const std::string& path, const Value& v, LayoutNode& n, int depth) {
    // The root has depth 0, so a node 64 steps below it is still read and one 65 steps below is
    // refused.
    if (depth > kMaxDepth)
        return r.fail(path, "nodes nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!v.IsObject()) return r.fail(path, "expected a node object");
    // Looked up ahead of the loop because it decides which fields are allowed, and the file may
    // give the fields in any order.
    auto kind = v.FindMember("kind");
    if (kind == v.MemberEnd()) return r.fail(path, "missing field \"kind\"");
    if (!kind->value.IsString()) return r.fail(path, "field \"kind\": expected a string");
    if (!kindFromName(str(kind->value), n.kind))
        return r.fail(path, "unknown kind \"" + std::string(str(kind->value)) + "\"");

    bool gravityGiven = false;
    // A plain field that occurs twice is read twice, and the later value stays.
    for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
        const std::string_view f = str(m->name);
        if (!fieldAllowed(f, n.kind)) {
            if (fieldKnownElsewhere(f) || isTouchField(f))
                return r.fail(path, "field \"" + std::string(f) + "\" does not belong to kind " +
                                        layoutKindName(n.kind));
            return r.fail(path, "unknown field \"" + std::string(f) + "\"");
        }
        if (!readField(r, path, f, m->value, n, gravityGiven)) return false;
    }
    // Checked after the loop because direction may follow gravity in the file. With "top" ahead of
    // "horizontal", an earlier check would see the default vertical direction and refuse a valid
    // list. The flag leaves the default gravity alone.
    if (gravityGiven) {
        const bool vertical = n.direction == ScrollDirection::Vertical;
        const ListGravity g = n.gravity;
        // A vertical list places its items across at left, center or right, a horizontal one at
        // top, middle or bottom. Center suits both.
        if ((vertical && (g == ListGravity::Top || g == ListGravity::Bottom)) ||
            (!vertical && (g == ListGravity::Left || g == ListGravity::Right)))
            return r.fail(path, std::string("field \"gravity\": does not suit a ") +
                                    (vertical ? "vertical" : "horizontal") + " list");
    }

    auto children = v.FindMember("children");
    if (children == v.MemberEnd()) return true;
    if (!children->value.IsArray()) return r.fail(path, "field \"children\": expected an array");
    const Value& list = children->value;
    // Sized once before the recursion, so the references handed to readNode stay valid while the
    // children are read.
    n.children.resize(list.Size());
    for (unsigned i = 0; i < list.Size(); ++i) {
        // A child is named in paths by its name, or by its index when it has none.
        std::string seg = "#" + std::to_string(i);
        if (list[i].IsObject()) {
            // A look ahead, just for the path. A name that is empty or not a string leaves the
            // index in use, and a wrong type is then reported by the child's own reading.
            auto nm = list[i].FindMember("name");
            if (nm != list[i].MemberEnd() && nm->value.IsString() && nm->value.GetStringLength())
                seg = std::string(str(nm->value));
        }
        if (!readNode(r, path + "/" + seg, list[i], n.children[i], depth + 1)) return false;
    }
    return true;
}

// The property decides which member of KeyValue is filled, so whoever uses a key must go by its
// track's property to pick the same one.
bool readKeyValue(Reader& r, const std::string& path, TimelineProp prop, const Value& v,
                  KeyValue& out) {
    switch (prop) {
        case TimelineProp::Pos:
            return r.vec2(path, "value", v, out.vec);
        case TimelineProp::Scale:
            return r.scale(path, "value", v, out.vec);
        case TimelineProp::Rotation:
            return r.number(path, "value", v, out.number);
        case TimelineProp::Opacity: {
            int o = 0;
            if (!r.integerIn(path, "value", v, 0, 255, o)) return false;
            // Opacity shares the number member with rotation, but only whole values from 0 to 255
            // get in.
            out.number = static_cast<float>(o);
            return true;
        }
        case TimelineProp::Color:
            return r.color3(path, "value", v, out.color);
        case TimelineProp::Visible:
            return r.boolean(path, "value", v, out.flag);
        case TimelineProp::Image:
            return r.string(path, "value", v, out.text);
    }
    return false;
}

// Reads the tracks and their keys. The name in "node" is taken as it is and not looked up in the
// tree.
bool readTimeline(Reader& r, const Value& v, TimelineData& out) {
    const std::string path = "timeline";
    if (!v.IsObject()) return r.fail(path, "expected an object");
    if (!r.onlyFields(path, "", v, {"fps", "end", "tracks"})) return false;
    if (auto m = v.FindMember("fps"); m != v.MemberEnd())
        if (!r.integerIn(path, "fps", m->value, 1, 240, out.fps)) return false;
    // Needed because an explicit end of 0 is valid and must not be replaced by the last key's
    // frame.
    bool endGiven = false;
    if (auto m = v.FindMember("end"); m != v.MemberEnd()) {
        if (!r.integerIn(path, "end", m->value, 0, 1 << 24, out.end)) return false;
        endGiven = true;
    }
    auto tracks = v.FindMember("tracks");
    if (tracks == v.MemberEnd()) return r.fail(path, "missing field \"tracks\"");
    if (!tracks->value.IsArray()) return r.fail(path, "field \"tracks\": expected an array");
    int lastKey = 0;
    for (unsigned t = 0; t < tracks->value.Size(); ++t) {
        const Value& tv = tracks->value[t];
        const std::string tpath = path + "/tracks/#" + std::to_string(t);
        if (!tv.IsObject()) return r.fail(tpath, "expected a track object");
        if (!r.onlyFields(tpath, "", tv, {"node", "prop", "keys"})) return false;
        TimelineTrack track;
        auto node = tv.FindMember("node");
        if (node == tv.MemberEnd()) return r.fail(tpath, "missing field \"node\"");
        if (!r.string(tpath, "node", node->value, track.node)) return false;
        auto prop = tv.FindMember("prop");
        if (prop == tv.MemberEnd()) return r.fail(tpath, "missing field \"prop\"");
        int p = 0;
        if (!r.word(tpath, "prop", prop->value,
                    {"pos", "scale", "rotation", "opacity", "color", "visible", "image"}, p))
            return false;
        // Relies on the words above being in the order of TimelineProp. The property must be known
        // before the keys, whose values are read according to it.
        track.prop = static_cast<TimelineProp>(p);
        auto keys = tv.FindMember("keys");
        if (keys == tv.MemberEnd()) return r.fail(tpath, "missing field \"keys\"");
        // Guarantees at least one key in a stored track.
        if (!keys->value.IsArray() || keys->value.Empty())
            return r.fail(tpath, "field \"keys\": expected a non-empty array");
        for (unsigned k = 0; k < keys->value.Size(); ++k) {
            const Value& kv = keys->value[k];
            const std::string kpath = tpath + "/keys/#" + std::to_string(k);
            if (!kv.IsArray() || (kv.Size() != 2 && kv.Size() != 3))
                return r.fail(kpath, "expected [frame, value] or [frame, value, easing]");
            Keyframe key;
            if (!r.integerIn(kpath, "frame", kv[0], 0, 1 << 24, key.frame)) return false;
            // Equal frames are refused too: after a key at frame 10 the next may be at 11 at the
            // earliest. The keys are therefore stored sorted and without duplicates.
            if (!track.keys.empty() && key.frame <= track.keys.back().frame)
                return r.fail(kpath, "frames must increase from key to key");
            if (!readKeyValue(r, kpath, track.prop, kv[1], key.value)) return false;
            // Without a third element the key keeps the default easing of Keyframe.
            if (kv.Size() == 3) {
                int e = 0;
                if (!r.word(kpath, "easing", kv[2],
                            {"linear", "easeIn", "easeOut", "easeInOut", "step"}, e))
                    return false;
                // The words above must stay in the order of Easing.
                key.easing = static_cast<Easing>(e);
            }
            // The maximum runs over the whole timeline: tracks ending at frames 30 and 45 give 45.
            lastKey = std::max(lastKey, key.frame);
            track.keys.push_back(std::move(key));
        }
        out.tracks.push_back(std::move(track));
    }
    // With no tracks in the array this leaves an end of 0. A given end is kept even when keys lie
    // beyond it.
    if (!endGiven) out.end = lastKey;
    return true;
}

}  // namespace

bool parseLayout(const std::string& text, const std::string& file, LayoutDocument& out,
                 std::string& error) {
    // Starts from the defaults, so nothing from an earlier use of `out` shows through where the
    // file leaves a field out.
    out = LayoutDocument{};
    Reader r(file);
    rapidjson::Document doc;
    // Iterative parsing: no recursion, however deep a damaged file nests.
    doc.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
              rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError()) {
        // Turns the parser's offset into a position for the message. The limit keeps the loop
        // within the text.
        const std::size_t offset = std::min(doc.GetErrorOffset(), text.size());
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                ": " + rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    // The chain stops at the first fault, and its order matters: the member lookups need an
    // object, and the version is checked before the root is read, so a file of another version is
    // reported as such and not by some field in it.
    bool ok = true;
    if (!doc.IsObject()) {
        ok = r.fail("(file)", "expected an object with \"lyb\" and \"root\"");
    } else if (!r.onlyFields("(file)", "", doc, {"lyb", "root", "timeline"})) {
        ok = false;
    } else if (!doc.HasMember("lyb")) {
        ok = r.fail("(file)", "missing field \"lyb\" (the format version)");
    } else if (!r.integerIn("(file)", "lyb", doc["lyb"], 1, 1, out.version)) {
        ok = false;
    } else if (!doc.HasMember("root")) {
        ok = r.fail("(file)", "missing field \"root\"");
    } else {
        ok = readNode(r, "root", doc["root"], out.root, 0);
        if (ok && doc.HasMember("timeline")) {
            // Created only when the file has a timeline; the loader takes an empty optional to
            // mean there is none.
            out.timeline.emplace();
            ok = readTimeline(r, doc["timeline"], *out.timeline);
        }
    }
    if (!ok) {
        error = r.error();
        // Drops whatever was read before the fault, so a failed call hands back an empty document
        // and not half a tree.
        out = LayoutDocument{};
    }
    return ok;
}

}  // namespace eng
