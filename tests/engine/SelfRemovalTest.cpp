/*
 * Lets nodes, timers and actions take themselves or their ancestors out of the tree while the
 * engine is still calling them, and checks that nothing leaks. A test builds a small tree on a
 * stage inside a block, steps the stage and inspects what remains. The fixture notes the number of
 * live objects beforehand and compares it after the block, once the stage and the local references
 * are gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "engine/support/Stage.h"

namespace {

using enginetest::Stage;
using namespace eng;

// Runs a function from its per-frame update.
class Hook : public Node {
public:
    static Hook* create(std::function<void(Hook*)> fn) {
        Hook* h = createAutoreleased<Hook>();
        h->fn_ = std::move(fn);
        return h;
    }
    void update(float) override {
        ++updates;
        if (fn_) fn_(this);
    }
    int updates = 0;

private:
    std::function<void(Hook*)> fn_;
};

class SelfRemoval : public ::testing::Test {
protected:
    // The pool is emptied first; otherwise objects still waiting there from an earlier test would
    // raise the baseline and could hide a leak.
    void SetUp() override {
        AutoreleasePool::instance().drain();
        live_ = Ref::liveCount();
    }
    void expectNoLeak() {
        AutoreleasePool::instance().drain();
        EXPECT_EQ(Ref::liveCount(), live_);
    }
    long live_ = 0;
};

TEST_F(SelfRemoval, ReferencesFollowTheTree) {
    {
        Stage stage;
        Node* child = Node::create();
        EXPECT_EQ(child->referenceCount(), 1u);  // the pool's
        stage.root()->addChild(child);
        EXPECT_EQ(child->referenceCount(), 2u);
        stage.step();  // the pool lets go at the end of the frame
        EXPECT_EQ(child->referenceCount(), 1u);

        // The vector takes its own reference, so once the parent lets go the count is 1 + 1 - 1 =
        // 1, and child stays valid until clear().
        RefVector<Node> kept;
        kept.pushBack(child);
        child->removeFromParent();
        EXPECT_EQ(child->referenceCount(), 1u);
        EXPECT_EQ(child->getParent(), nullptr);
        kept.clear();

        // Neither node joins the stage. The pool holds both, and unused holds its child too, so
        // the final drain has to free the pair.
        Node* unused = Node::create();
        unused->addChild(Node::create());
    }
    expectNoLeak();
}

TEST_F(SelfRemoval, NodeRemovesItselfInItsUpdate) {
    {
        Stage stage;
        Hook* other = Hook::create(nullptr);
        Hook* self = Hook::create([](Hook* h) { h->removeFromParent(); });
        stage.root()->addChild(self);
        stage.root()->addChild(other);
        other->scheduleUpdate();
        self->scheduleUpdate();
        stage.step(3);
        EXPECT_EQ(stage.root()->getChildrenCount(), 1u);
        EXPECT_EQ(other->updates, 3);
    }
    expectNoLeak();
}

TEST_F(SelfRemoval, NodeRemovesItsParentInATimer) {
    {
        Stage stage;
        Node* dialog = Node::create();
        Node* button = Node::create();
        dialog->addChild(button);
        stage.root()->addChild(dialog);
        int fired = 0;
        // Removing dialog also takes away the button that owns the running timer, and the frames
        // after that must not fire it again.
        button->schedule(
            [&fired, button](float) {
                ++fired;
                button->getParent()->removeFromParent();
            },
            0.1f, "close");
        stage.step(9);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(stage.root()->getChildrenCount(), 0u);
    }
    expectNoLeak();
}

TEST_F(SelfRemoval, ActionRemovesTheGrandparentOfItsTarget) {
    {
        Stage stage;
        Node* effect = Node::create();
        Node* root = Node::create();
        Node* panel = Node::create();
        root->addChild(panel);
        effect->addChild(root);
        stage.root()->addChild(effect);
        // The callback detaches effect, two levels above panel, while the sequence still has its
        // FadeIn to come. The second run of six frames checks that stepping goes on without
        // trouble after the removal.
        panel->runAction(Sequence::create(
            {Spawn::create({MoveBy::create(0.2f, {0.f, 50.f}), FadeOut::create(0.2f)}),
             CallFunc::create([panel] { panel->getParent()->getParent()->removeFromParent(); }),
             FadeIn::create(0.2f)}));
        stage.step(6);
        EXPECT_EQ(stage.root()->getChildrenCount(), 0u);
        stage.step(6);
    }
    expectNoLeak();
}

TEST_F(SelfRemoval, ActionStoppedWhileItStepsFinishesSafely) {
    {
        Stage stage;
        Node* node = Node::create();
        stage.root()->addChild(node);
        // The sequence is stopped from within its own first step, so the MoveBy behind it must not
        // complete: x stays below 30.
        node->runAction(Sequence::create({CallFunc::create([node] { node->stopAllActions(); }),
                                          MoveBy::create(0.1f, {30.f, 0.f})}));
        Action* other = node->runAction(MoveBy::create(0.1f, {0.f, 30.f}));
        node->runAction(CallFunc::create([node, other] { node->stopAction(other); }));
        stage.step(5);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_LT(node->getPositionX(), 30.f);
    }
    expectNoLeak();
}

TEST_F(SelfRemoval, CapturedReferencesAreFreedWithTheTimer) {
    {
        Stage stage;
        Node* node = Node::create();
        stage.root()->addChild(node);
        RefPtr<Node> captured(Node::create());
        // Each closure copies the RefPtr, so the reset does not free the node. It can go only when
        // the closures of the timer and the action are destroyed.
        node->schedule([captured](float) {}, 0.1f, "hold");
        node->runAction(CallFunc::create([captured] {}));
        captured.reset();
        stage.step(2);
        node->removeFromParent();
    }
    expectNoLeak();
}

}  // namespace
