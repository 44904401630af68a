/*
 * Keeps the reference counts of engine objects and deletes an object when its count reaches zero.
 * An autoreleased object sits in one shared pool, with its count unchanged, until a drain releases
 * it. Construction and destruction adjust a live total.
 */
#include "eng/core/Ref.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
long gLive = 0;
}

Ref::Ref() {
    ++gLive;
}

Ref::~Ref() {
    --gLive;
}

long Ref::liveCount() {
    return gLive;
}

void Ref::retain() {
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others;
    // keep going until the pool is empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // The swap lets the releases below add to `objects_` without upsetting the loop over
        // `batch`.
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

}  // namespace eng
