#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// Intrusive reference counting. An object starts with one reference owned by
// whoever created it; `autorelease` hands that reference to the pool, which
// gives it back at the end of the current frame. Parents, vectors and RefPtr
// take their own references.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

    // Number of Ref objects alive in the process (leak checks in tests).
    static long liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

// Holds the references handed over by `autorelease` until `drain`.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object added so far, including objects that are
    // autoreleased by destructors running during the drain.
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

// Two-phase creation: construct, run `init(args...)`, autorelease on success,
// destroy and return null on failure.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A strong pointer for engine objects.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor)
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }
    void reset() {
        if (T* p = std::exchange(p_, nullptr)) p->release();
    }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// A vector that holds a reference to each element (the game's lists of
// pending commands, icons, plates ...).
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) {
        for (T* p : items_)
            p->retain();
    }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            for (T* p : o.items_)
                p->retain();
            clear();
            items_ = o.items_;
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* p) {
        if (!p) return;
        p->retain();
        items_.push_back(p);
    }
    void insert(std::size_t index, T* p) {
        if (!p) return;
        if (index > items_.size()) index = items_.size();
        p->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), p);
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* p = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        p->release();
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(const T* p) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == p) {
                erase(i);
                return true;
            }
        }
        return false;
    }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* p : old)
            p->release();
    }
    bool contains(const T* p) const {
        for (T* q : items_)
            if (q == p) return true;
        return false;
    }
    T* at(std::size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    T* operator[](std::size_t i) const { return items_[i]; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

}  // namespace eng
