/*
 * Checks how references are counted: by hand, through the autorelease pool, in RefVector and in
 * RefPtr. A probe object adds one to a counter on the test's stack when it dies, and the tests
 * compare that counter with reference counts and the number of live objects. The pool is shared by
 * the whole process, so the tests that measure it drain it first.
 */
#include <gtest/gtest.h>

#include "eng/core/Ref.h"

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Probe() override {
        // A probe made without a counter dies uncounted.
        if (destroyed_) ++*destroyed_;
    }
    bool init(int* destroyed) {
        destroyed_ = destroyed;
        return true;
    }
    int* destroyed_;
};

struct Refusing : eng::Ref {
    bool init() { return false; }
};

// An object whose destructor autoreleases another: the pool must keep
// draining until it is empty.
struct Chained : eng::Ref {
    Probe* next = nullptr;
    ~Chained() override {
        if (next) next->autorelease();
    }
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    auto& pool = eng::AutoreleasePool::instance();
    pool.drain();
    // Live objects are compared as a difference, since others may exist before the test starts.
    const long live = eng::Ref::liveCount();
    int destroyed = 0;

    Probe* kept = eng::createAutoreleased<Probe>(&destroyed);
    Probe* dropped = eng::createAutoreleased<Probe>(&destroyed);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    kept->retain();
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(eng::Ref::liveCount(), live + 2);

    // The pool gives up one reference on both probes: the dropped one goes from 1 to 0 and dies,
    // the kept one from 2 to 1.
    pool.drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(eng::Ref::liveCount(), live);
}

TEST(Ref, FailedInitGivesNullAndLeaksNothing) {
    auto& pool = eng::AutoreleasePool::instance();
    pool.drain();
    const long live = eng::Ref::liveCount();
    EXPECT_EQ(eng::createAutoreleased<Refusing>(), nullptr);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(eng::Ref::liveCount(), live);
}

TEST(Ref, DrainReleasesObjectsAutoreleasedDuringTheDrain) {
    auto& pool = eng::AutoreleasePool::instance();
    pool.drain();
    int destroyed = 0;
    auto* chained = new Chained();
    // The reference from this new is the one the destructor passes to the pool, in the middle of
    // the drain.
    chained->next = new Probe(&destroyed);
    chained->autorelease();
    pool.drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefVector, HoldsOneReferencePerElement) {
    int destroyed = 0;
    auto* a = new Probe(&destroyed);
    auto* b = new Probe(&destroyed);
    {
        eng::RefVector<Probe> v;
        v.pushBack(a);
        v.insert(0, b);
        v.pushBack(nullptr);  // ignored
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[0], b);
        EXPECT_EQ(v.at(5), nullptr);
        // The test gives up its own references here, so from now on the vectors alone keep the
        // probes alive.
        a->release();
        b->release();
        EXPECT_EQ(destroyed, 0);

        eng::RefVector<Probe> copy = v;
        // The first erase gives up one reference to a; the second finds no such element and
        // reports false.
        EXPECT_TRUE(v.eraseObject(a));
        EXPECT_FALSE(v.eraseObject(a));
        EXPECT_EQ(destroyed, 0);  // the copy still holds a
        copy.clear();
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, CopiesAndMovesKeepCountsRight) {
    int destroyed = 0;
    auto* p = new Probe(&destroyed);
    {
        eng::RefPtr<Probe> a(p);
        // The count goes 1 at new, 2 with the RefPtr, and back to 1 here, so the pointers below
        // decide when the probe dies.
        p->release();
        eng::RefPtr<Probe> b = a;
        EXPECT_EQ(p->referenceCount(), 2u);
        eng::RefPtr<Probe> c = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(p->referenceCount(), 2u);
        // Assigning a pointer to the object it already holds must not let the count touch 0 or
        // grow; it stays at 2.
        b = c;  // same object
        EXPECT_EQ(p->referenceCount(), 2u);
        b.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
