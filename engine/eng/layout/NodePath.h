#pragma once

#include <string>
#include <string_view>

namespace eng {

class Node;

// The children a path walks through: a view's items, pages or content for
// list, page and scroll views, the node's own children otherwise.
std::size_t pathChildCount(const Node* node);
Node* pathChildAt(const Node* node, std::size_t index);
// The first such child with this name (direct children only).
Node* pathChildNamed(const Node* node, std::string_view name);

// Walks a path of names from `from`: "Panel/Dialog/ButtonOK". A segment "#i"
// takes the i-th child (item, page). Null when a segment is missing.
Node* findNodeByPath(Node* from, std::string_view path);

// The path of names from `top` down to `node` ("#i" for unnamed nodes);
// empty when `node` is not below `top`.
std::string pathBetween(const Node* top, const Node* node);

}  // namespace eng
