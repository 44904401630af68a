#pragma once

#include <algorithm>
#include <vector>

namespace Zandrel::Vantora {

// The record list of a database: an owned vector of owned records in
// insertion order. Records taken out with takeOut() leave the list but stay
// alive, kept by the list, until it is cleared or destroyed, so a pointer
// held elsewhere (a dialog, a battle side) stays valid. Whoever takes a record
// out must not delete it.
template <class T>
class RecordList {
public:
    RecordList() : list(new std::vector<T*>()) {}
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
    ~RecordList() {
        releaseAll(list);
        delete list;
        releaseAll(&removed);
    }

    // Null records are not added.
    void add(T* record) {
        if (!record) return;
        std::erase(removed, record);
        list->push_back(record);
    }
    void clear() {
        releaseAll(list);
        releaseAll(&removed);
    }
    int count() const { return static_cast<int>(list->size()); }
    T* at(std::size_t position) const {
        return position < list->size() ? (*list)[position] : nullptr;
    }
    std::vector<T*>& items() const { return *list; }

    // Deletes the current records and adopts the given vector and its records.
    void adopt(std::vector<T*>* other) {
        if (!other || other == list) return;
        releaseAll(list);
        delete list;
        list = other;
        std::erase(*list, nullptr);
    }

    // Takes the record at the position out of the list; it stays alive.
    void takeOutAt(std::size_t position) {
        if (position >= list->size()) return;
        removed.push_back((*list)[position]);
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
    }
    void takeOut(T* record) {
        const auto it = std::find(list->begin(), list->end(), record);
        if (it != list->end()) takeOutAt(static_cast<std::size_t>(it - list->begin()));
    }

    static void releaseAll(std::vector<T*>* records) {
        if (!records) return;
        std::vector<T*> old;
        old.swap(*records);
        for (T* r : old)
            delete r;
    }

private:
    std::vector<T*>* list;
    std::vector<T*> removed;
};

}  // namespace Zandrel::Vantora
