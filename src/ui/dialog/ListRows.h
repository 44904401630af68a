#pragma once

namespace eng {
class ListView;
class Node;
}  // namespace eng

namespace Zandrel::Vantora::ListRows {

// Empties a list dialog's list view and gives it a white scroll bar that
// stays shown.
void prepare(eng::ListView* listView);
// Appends the row as a custom item: a plain widget of the row's size with
// the row inside.
void append(eng::ListView* listView, eng::Node* row);

}  // namespace Zandrel::Vantora::ListRows
