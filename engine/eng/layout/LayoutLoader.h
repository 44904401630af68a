#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "eng/layout/LayoutDocument.h"

namespace eng {

class Node;
class Timeline;

// Builds node trees from our layout files (".lyb", see docs/layouts.md).
// Files are parsed once and cached; every load builds a fresh tree. A file
// that cannot be read or fails the strict check gives null and one line on
// stderr naming the file and the node path of the fault.
class LayoutLoader {
public:
    static LayoutLoader& instance();

    // The file's root, autoreleased and not attached, stamped with the file
    // name as its layout source.
    Node* loadUI(const std::string& path);
    // The file's timeline, autoreleased, to be run on a tree of the same
    // file. Null when the file has none.
    Timeline* loadTimeline(const std::string& path);

    // The same from a layout text; `name` stands for the file in messages.
    Node* loadUIFromText(const std::string& text, const std::string& name);
    Timeline* loadTimelineFromText(const std::string& text, const std::string& name);

    // The message of the last failure.
    const std::string& lastError() const { return lastError_; }
    void clearCache() { cache_.clear(); }

    // A tree from a parsed description.
    static Node* build(const LayoutNode& desc, const std::string& source);

private:
    LayoutLoader() = default;
    std::shared_ptr<const LayoutDocument> document(const std::string& path);
    std::shared_ptr<const LayoutDocument> parse(const std::string& text, const std::string& name);
    void report(const std::string& message);

    std::map<std::string, std::shared_ptr<const LayoutDocument>> cache_;
    std::string lastError_;
};

// Shorthands for LayoutLoader::instance().
inline Node* loadUI(const std::string& path) {
    return LayoutLoader::instance().loadUI(path);
}
inline Timeline* loadTimeline(const std::string& path) {
    return LayoutLoader::instance().loadTimeline(path);
}

}  // namespace eng
