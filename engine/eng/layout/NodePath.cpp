/*
 * Converts between nodes and slash-separated paths, in both directions. Each lookup by index or
 * name goes through pathChildCount and pathChildAt, which present list items, pages and scroll
 * content as direct children. pathBetween climbs the parents and numbers unnamed nodes with the
 * same pair, so its "#i" segments match what findNodeByPath resolves.
 */
#include "eng/layout/NodePath.h"

#include <charconv>

#include "eng/scene/Node.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "eng/ui/ScrollView.h"

namespace eng {

std::size_t pathChildCount(const Node* node) {
    // The list and page tests come before the ScrollView test; a view matching both would
    // otherwise be counted by its inner container. pathChildAt must keep the same order, or counts
    // and indices would disagree.
    if (auto* list = dynamic_cast<const ListView*>(node)) return list->getItemCount();
    if (auto* pages = dynamic_cast<const PageView*>(node)) return pages->getPageCount();
    if (auto* view = dynamic_cast<const ScrollView*>(node))
        return view->getInnerContainer()->getChildrenCount();
    return node->getChildrenCount();
}

Node* pathChildAt(const Node* node, std::size_t index) {
    if (auto* list = dynamic_cast<const ListView*>(node)) return list->getItem(index);
    if (auto* pages = dynamic_cast<const PageView*>(node)) return pages->getPage(index);
    if (auto* view = dynamic_cast<const ScrollView*>(node))
        return view->getInnerContainer()->getChildAt(index);
    return node->getChildAt(index);
}

Node* pathChildNamed(const Node* node, std::string_view name) {
    const std::size_t n = pathChildCount(node);
    for (std::size_t i = 0; i < n; ++i) {
        Node* child = pathChildAt(node, i);
        if (child && child->getName() == name) return child;
    }
    return nullptr;
}

Node* findNodeByPath(Node* from, std::string_view path) {
    Node* node = from;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        // For "Panel/#2" the first pass takes "Panel" and leaves "#2"; the second finds no slash,
        // takes the rest and empties the path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skipping empty segments makes "/A//B/" equal to "A/B".
        if (seg.empty()) continue;
        // A lone "#" is looked up as a name.
        if (seg.size() > 1 && seg[0] == '#') {
            std::size_t index = 0;
            const auto* end = seg.data() + seg.size();
            auto [ptr, ec] = std::from_chars(seg.data() + 1, end, index);
            // The whole rest of the segment must be digits: "#1x" stops at the x and yields null.
            if (ec != std::errc() || ptr != end) return nullptr;
            node = pathChildAt(node, index);
        } else {
            node = pathChildNamed(node, seg);
        }
    }
    return node;
}

std::string pathBetween(const Node* top, const Node* node) {
    std::string path;
    for (const Node* n = node; n != top; n = n->getParent()) {
        // The climb went past the root without meeting `top`, so the partial path is dropped.
        if (!n) return {};
        const Node* parent = n->getParent();
        // The inner container of a scroll view is not a step of a path.
        if (parent && dynamic_cast<const ScrollView*>(parent) &&
            static_cast<const ScrollView*>(parent)->getInnerContainer() == n)
            continue;
        std::string seg = n->getName();
        const Node* owner = parent;
        // A child of an inner container is numbered by the scroll view above it, the node a path
        // lookup will ask.
        if (owner && owner->getParent() && dynamic_cast<const ScrollView*>(owner->getParent()) &&
            static_cast<const ScrollView*>(owner->getParent())->getInnerContainer() == owner)
            owner = owner->getParent();
        if (seg.empty() && owner) {
            for (std::size_t i = 0; i < pathChildCount(owner); ++i)
                if (pathChildAt(owner, i) == n) seg = "#" + std::to_string(i);
        }
        // Reached when an unnamed node has no owner or is not among its path children.
        if (seg.empty()) seg = "?";
        path = path.empty() ? seg : seg + "/" + path;
    }
    return path;
}

}  // namespace eng
