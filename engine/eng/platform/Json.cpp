#include "eng/platform/Json.h"

namespace eng {

namespace {

// True when no array or object of the text lies deeper than `maxDepth`.
// Brackets inside strings do not count; a text that is not JSON may pass
// and is then refused by the parser.
bool withinDepth(const std::string& text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

bool parseJson(rapidjson::Document& doc, const std::string& text, int maxDepth) {
    if (!withinDepth(text, maxDepth)) {
        doc.SetNull();
        return false;
    }
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !doc.HasParseError();
}

}  // namespace eng
