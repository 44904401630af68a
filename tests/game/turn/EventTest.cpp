// The event framework: the factory's draw and table, the tests of whether an
// event concerns the player, and what a bare event shows.

#include <gtest/gtest.h>

#include <vector>

#include "event/Event.h"
#include "event/EventFactory.h"
#include "game/support/TestEvent.h"
#include "game/turn/TurnWorld.h"

namespace Zandrel::Vantora {
namespace {

using GameTest::ScopedEventCreator;
using GameTest::TestEvent;
using RulesTest::RulesWorld;
using TurnTest::LanguageWorld;

TEST(EventFactory, CallsTheCreatorOfTheDrawnIndexWithOneDrawPerCall) {
    LanguageWorld world;
    std::vector<int> asked;
    ScopedEventCreator hook([&](int index) -> Event::Event* {
        asked.push_back(index);
        return index == 4 ? TestEvent::create({}) : nullptr;
    });
    Util::Utility::scriptRandom({3, 20, 7});
    EXPECT_EQ(Event::EventFactory::createRandom(), nullptr);
    EXPECT_NE(dynamic_cast<TestEvent*>(Event::EventFactory::createRandom()), nullptr);
    EXPECT_EQ(Event::EventFactory::createRandom(), nullptr);
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{16, 16, 16}));
}

TEST(EventFactory, TheHookGoesAndTheTableComesBack) {
    LanguageWorld world;
    int calls = 0;
    {
        ScopedEventCreator hook([&](int) -> Event::Event* {
            ++calls;
            return nullptr;
        });
        Event::EventFactory::createRandom();
    }
    Event::EventFactory::createRandom();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RulesWorld::draws().size(), 2u);
}

// The player's nation 1 holds castle 10 in province 1; nation 2 holds
// castle 20 in province 2, next to it.
class EventWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.addNation(1, 1, "Oda");
        world.addNation(2, 2, "Asai");
        world.addCastle(10, 1, 1);
        world.addCastle(20, 2, 2);
        world.addRoad(10, 20);
        world.setPlayer(1);
        ASSERT_TRUE(world.run());
    }
    TurnTest::LayerWorld world;
};

TEST_F(EventWorldTest, WhetherAnEventConcernsThePlayer) {
    Event::Event* event = TestEvent::create({});
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->isSelfAreaEvent(1));
    EXPECT_FALSE(event->isSelfAreaEvent(2));  // a neighbouring province
    EXPECT_FALSE(event->isSelfAreaEvent(0));
    EXPECT_TRUE(event->isSelfHumanEvent(1));
    EXPECT_FALSE(event->isSelfHumanEvent(2));
    EXPECT_FALSE(event->isSelfHumanEvent(0));
    EXPECT_FALSE(event->isSelfHumanEvent(9));  // no such nation
    world.attribute->setSelectNation(9);
    EXPECT_FALSE(event->isSelfHumanEvent(9));
}

// Shows the language arrays a bare event holds.
class BareEvent : public Event::Event {
public:
    std::size_t titles() const { return eventNames.size(); }
    std::size_t messages() const { return eventMessages.size(); }
};

TEST_F(EventWorldTest, ABareEventIsWhiteWithPictureOneAndTheLanguageArrays) {
    auto* event = eng::createAutoreleased<BareEvent>();
    ASSERT_NE(event, nullptr);
    // Every kind reads its title and message template by index, up to 16.
    EXPECT_GE(event->titles(), 17u);
    EXPECT_GE(event->messages(), 17u);
    EXPECT_EQ(event->getTitle(), "");
    EXPECT_EQ(event->getShowMessage(), "");
    EXPECT_EQ(event->getMessageColor(), (eng::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(event->getImageType(), 1);
    event->setMinusColor();
    EXPECT_EQ(event->getMessageColor(), (eng::Color4B{255, 0, 0, 255}));
    event->setPlusColor();
    EXPECT_EQ(event->getMessageColor(), (eng::Color4B{0, 255, 0, 255}));
    event->setUnkownColor();
    EXPECT_EQ(event->getMessageColor(), (eng::Color4B{255, 0, 255, 255}));
    event->setMessage("m");
    EXPECT_EQ(event->getShowMessage(), "m");
}

}  // namespace
}  // namespace Zandrel::Vantora
