#pragma once

namespace eng {
class ListView;
class Node;
}  // namespace eng

namespace Zandrel::Vantora::ListRows {

// Empties a list dialog's list view and gives it a white scroll bar that
// stays shown.
void prepare(eng::ListView* listView);
// The child of a row's layout that lightens every second row.
inline constexpr const char* kStripe = "Stripe";

// Appends the row (a plate) as a custom item: a plain widget of the row's
// size with the row inside; the second, fourth ... row shows its stripe.
void append(eng::ListView* listView, eng::Node* row);

}  // namespace Zandrel::Vantora::ListRows
