/*
 * Checks the castle map of a launched game: the icons, roads and marks it draws, what touches on
 * it do, and how zoom and scrolling place a point on the screen. Expected values come mostly from
 * the world's databases, so icons are compared with the same castles, people and ties the game
 * uses. gtest builds a new fixture for each test, so the game is launched again and a test may
 * move people or add a road. A castle has to be scrolled into view before it is touched, which is
 * why taps go through tapCastle or follow a toCastle call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "eng/nodes/DrawNode.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "lib/ResourceConstants.h"
#include "rules/HumanUtil.h"
#include "ui/main/CastleSelectedArrow.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::CastleIcon;
using Vantora::JapanMap;
using Vantora::Castle::Castle;

// Null when the child is missing or is no ImageView. The callers use the result unchecked, so a
// renamed child shows up as a crash and not as a failed expectation.
eng::ImageView* picture(CastleIcon* icon, const char* name) {
    return dynamic_cast<eng::ImageView*>(icon->getChildByName(name));
}

TEST_F(MapScene, OneIconPerCastleInListOrderAtItsCentreOverTheRoads) {
    const auto& icons = map->getIcons();
    ASSERT_EQ(static_cast<int>(icons.size()), castles()->getCount());
    for (int i = 0; i < castles()->getCount(); ++i) {
        Castle* c = castles()->getCastle(static_cast<unsigned>(i));
        ASSERT_EQ(icons[i]->getCastle(), c) << i;
        // A castle's position is the top left corner of its icon in map pixels with y down, while
        // nodes count y up from the bottom of the 3600 pixel map. Half the icon, 30 by 35, leads
        // to the centre: a castle at (100, 200) has its icon at (130, 3365).
        EXPECT_EQ(icons[i]->getPosition(),
                  (eng::Vec2{c->getPosx() + 30.f, 3600.f - c->getPosy() - 35.f}))
            << c->getCastleName();
        EXPECT_EQ(icons[i]->getLocalZOrder(), 1000);
        EXPECT_EQ(icons[i]->getContentSize(), (eng::Size{60.f, 70.f}));
    }
    EXPECT_FALSE(map->getArrow()->isVisible());
    EXPECT_EQ(map->getArrow()->getLocalZOrder(), 1000);

    eng::Node* castleMap = map->getScrollView()->getChildByName("CastleMap");
    auto* roads = dynamic_cast<eng::DrawNode*>(castleMap->getChildByName("Roads"));
    ASSERT_NE(roads, nullptr);
    EXPECT_LT(roads->getLocalZOrder(), 1000);
    auto* seaLanes = dynamic_cast<eng::DrawNode*>(castleMap->getChildByName("SeaLanes"));
    ASSERT_NE(seaLanes, nullptr);
    EXPECT_LT(seaLanes->getLocalZOrder(), 1000);
    // A road that runs mostly over water is dashed; every other is one band.
    auto* ways = scene->getPipe()->getCastlePathwayDatabase();
    ASSERT_TRUE(map->getLandMask().isLoaded());
    int lanes = 0;
    std::size_t dashes = 0;
    for (int i = 0; i < ways->getCount(); ++i) {
        auto* road = ways->getCastlePathway(i);
        // The icon centres are node positions. The land mask is asked in map points, so both ends
        // go through mapPoint for it, while the dashes are measured between the node positions
        // themselves.
        const eng::Vec2 a = map->iconCentre(*castles()->getCastleByID(road->getCastleID()));
        const eng::Vec2 b = map->iconCentre(*castles()->getCastleByID(road->getCastleID2()));
        if (!map->getLandMask().isSeaLane(map->mapPoint(a), map->mapPoint(b))) continue;
        ++lanes;
        dashes += Lib::SeaLane::dashes(a, b, Lib::SeaLane::kDash, Lib::SeaLane::kGap).size();
    }
    EXPECT_GT(lanes, 0);
    // Each land road is one shape in Roads and each dash is one shape in SeaLanes, so the two
    // counts together show that no way is drawn twice or left out.
    EXPECT_EQ(static_cast<int>(roads->shapeCount()), ways->getCount() - lanes);
    EXPECT_EQ(seaLanes->shapeCount(), dashes);
    EXPECT_GT(dashes, static_cast<std::size_t>(lanes));  // each lane in several dashes
}

TEST_F(MapScene, ARoadToAMissingCastleIsNotDrawn) {
    // A second map over a world with one more road, to a castle that is not
    // in the list.
    auto* ways = scene->getPipe()->getCastlePathwayDatabase();
    const int before = ways->getCount();
    auto* road = new Vantora::CastlePathway::CastlePathway();
    road->setCastleID(castles()->getCastle(0)->getCastleID());
    // The first end is a real castle and only the second is unknown, so the road is dropped
    // because of one bad end.
    road->setCastleID2(999999);
    ways->add(road);
    eng::RefPtr<JapanMap> second(JapanMap::create(scene));
    eng::Node* holder = eng::Node::create();
    holder->addChild(second.get());
    // Entering builds it; the layout's scroll view is shared, so look at the
    // draw node the second map added.
    eng::Node* castleMap = map->getScrollView()->getChildByName("CastleMap");
    eng::Node* first = castleMap->getChildByName("Roads");
    scene->addChild(holder);
    eng::DrawNode* added = nullptr;
    // Both maps put a node called Roads under the same parent, so the name alone can't tell them
    // apart; the pointer to the first one, taken before the second map entered, does.
    for (eng::Node* child : castleMap->getChildren()) {
        if (child != first && child->getName() == "Roads")
            added = dynamic_cast<eng::DrawNode*>(child);
    }
    ASSERT_NE(added, nullptr);
    // The database now holds one road more than the first map was built from, yet both draw nodes
    // have the same number of shapes: the road with the unknown end added nothing.
    EXPECT_EQ(added->shapeCount(), dynamic_cast<eng::DrawNode*>(first)->shapeCount());
    EXPECT_GT(ways->getCount(), before);
    holder->removeFromParent();
}

TEST_F(MapScene, IconsShowTheTieTheOfficersAndTheMasterless) {
    // Indexed by the tie that isRelation returns, 0 to 5. Ties 3 and 5 share one picture, so the
    // list has six entries but five different images.
    const std::vector<std::string> byTie = {
        Vantora::Resource::kImageCastleIcon0, Vantora::Resource::kImageCastleIcon1,
        Vantora::Resource::kImageCastleIcon2, Vantora::Resource::kImageCastleIcon3,
        Vantora::Resource::kImageCastleIcon4, Vantora::Resource::kImageCastleIcon3};
    auto* diplomacy = scene->getPipe()->getDiplomacyDatabase();
    auto* humans = scene->getPipe()->getHumanDatabase();
    bool own = false;
    bool other = false;
    for (const auto& icon : map->getIcons()) {
        Castle* c = icon->getCastle();
        const int tie = diplomacy->isRelation(kPlayer, c->getNationID());
        ASSERT_GE(tie, 0);
        ASSERT_LE(tie, 5);
        // Remembers that ties 0 and 1 both turned up. Without this the loop could pass on a world
        // where every castle shows the same picture.
        own = own || tie == 0;
        other = other || tie == 1;
        EXPECT_EQ(picture(icon.get(), "Castle")->getImagePath(), byTie[tie]) << c->getCastleName();
        const int officers =
            Vantora::Human::HumanUtil::getCountByCastleID(scene->getPipe(), c->getCastleID());
        // The numbers lie side by side in one strip, 60 pixels each, and the texture rectangle
        // picks one. 7 officers start at x = 420; from 50 officers on it stays at 3000, the last
        // cell used.
        EXPECT_EQ(icon->getNumberImage()->getTextureRect().origin.x,
                  60.f * static_cast<float>(std::min(officers, 50)));
        EXPECT_EQ(picture(icon.get(), "Plus")->isVisible(),
                  humans->getRouninnCountByCastleID(c->getCastleID()) > 0);
    }
    EXPECT_TRUE(own);
    EXPECT_TRUE(other);
}

TEST_F(MapScene, ThePlusMarkFollowsTheMasterless) {
    auto* humans = scene->getPipe()->getHumanDatabase();
    Vantora::Human::Human* rouninn = nullptr;
    for (int i = 0; i < humans->getCount() && !rouninn; ++i) {
        Vantora::Human::Human* h = humans->getHuman(i);
        // The person must be masterless and in a castle, since castle ID 0 names no home here, and
        // the castle's own count must agree, so that there is a Plus mark to move.
        if (humans->getRouninnCountByCastleID(h->getCastleID()) > 0 && h->isRouninn() &&
            h->getCastleID() != 0)
            rouninn = h;
    }
    ASSERT_NE(rouninn, nullptr);
    const int home = rouninn->getCastleID();
    Castle* empty = nullptr;
    for (const auto& icon : map->getIcons()) {
        if (humans->getRouninnCountByCastleID(icon->getCastle()->getCastleID()) == 0) {
            empty = icon->getCastle();
            break;
        }
    }
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(picture(map->getIcon(empty->getCastleID()), "Plus")->isVisible());
    // Every masterless person of the home castle moves to the empty one.
    for (int i = 0; i < humans->getCount(); ++i) {
        Vantora::Human::Human* h = humans->getHuman(i);
        if (h->isRouninn() && h->getCastleID() == home) h->setCastleID(empty->getCastleID());
    }
    // The people were moved directly in the database, so the map has to count again before its
    // marks and its own count are read.
    map->updateRouninnMap();
    EXPECT_TRUE(picture(map->getIcon(empty->getCastleID()), "Plus")->isVisible());
    EXPECT_EQ(map->getRouninnCount(empty->getCastleID()),
              humans->getRouninnCountByCastleID(empty->getCastleID()));
    // Compared with the database's count and not with a fixed false, so the check holds whatever
    // that count still finds in the old home.
    EXPECT_EQ(picture(map->getIcon(home), "Plus")->isVisible(),
              humans->getRouninnCountByCastleID(home) > 0);
}

// The castles whose icons show the selected mark.
std::vector<int> marked(JapanMap* map) {
    std::vector<int> ids;
    for (const auto& icon : map->getIcons()) {
        if (icon->getChildByName("Selected")->isVisible())
            ids.push_back(icon->getCastle()->getCastleID());
    }
    return ids;
}

// The IDs come in the order of the castle list, which is also the order of the icons, so the
// result can be compared with marked() without sorting either.
std::vector<int> castlesOf(Vantora::Castle::CastleDatabase* castles, int nationID) {
    std::vector<int> ids;
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle* c = castles->getCastle(static_cast<unsigned>(i));
        if (c->getNationID() == nationID) ids.push_back(c->getCastleID());
    }
    return ids;
}

TEST_F(MapScene, TouchSequencesOfFirstAndSecondTouches) {
    int first = 0;
    int second = 0;
    map->setFirstTouchCastle([&](Castle*, JapanMap::Mode) { ++first; });
    map->setSecondTouchCastle([&](Castle*, JapanMap::Mode) { ++second; });
    Castle* kiyosu = castleNamed("清洲城");
    Castle* other = nullptr;
    Castle* ownerless = nullptr;
    for (const auto& icon : map->getIcons()) {
        Castle* c = icon->getCastle();
        // Nation ID 0 stands for no owner here, so it is kept out of the choice of a foreign
        // castle and gets its own case.
        if (!other && c->getNationID() != 0 && c->getNationID() != kiyosu->getNationID()) other = c;
        if (!ownerless && c->getNationID() == 0) ownerless = c;
    }
    ASSERT_TRUE(kiyosu && other && ownerless);

    struct Step {
        Castle* castle;
        int first;
        int second;
        std::vector<int> marks;
    };
    // The counts run on through all steps. A castle touched for the first time raises the first
    // counter, the same castle again raises the second, and moving to another castle starts over:
    // after kiyosu twice and other once they stand at 2 and 1. Ownerless castles light no marks,
    // although several may share nation ID 0.
    const std::vector<Step> steps = {
        {kiyosu, 1, 0, castlesOf(castles(), kiyosu->getNationID())},
        {kiyosu, 1, 1, castlesOf(castles(), kiyosu->getNationID())},
        {other, 2, 1, castlesOf(castles(), other->getNationID())},
        {ownerless, 3, 1, {}},
        {ownerless, 3, 2, {}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(tapCastle(step.castle->getCastleID())) << d.lastError();
        EXPECT_EQ(first, step.first) << step.castle->getCastleName();
        EXPECT_EQ(second, step.second) << step.castle->getCastleName();
        EXPECT_EQ(marked(map), step.marks) << step.castle->getCastleName();
        EXPECT_TRUE(map->getArrow()->isVisible());
        EXPECT_EQ(map->getArrow()->getCastleID(), step.castle->getCastleID());
        EXPECT_EQ(map->getArrow()->getPositionX(), step.castle->getPosx() + 30.f);
    }
    EXPECT_GT(d.effectCount(Vantora::Resource::kSoundDecide), 0);
}

TEST_F(MapScene, ADragThatStartsOnAnIconPansAndTouchesNoCastle) {
    int touched = 0;
    map->setFirstTouchCastle([&](Castle*, JapanMap::Mode) { ++touched; });
    Castle* kiyosu = castleNamed("清洲城");
    map->toCastle(kiyosu->getCastleID(), true);
    d.frames(1);
    // Read after a frame has passed since toCastle, so that the pan is measured from the place
    // where the map has settled.
    const eng::Vec2 before = map->getScrollView()->getInnerContainerPosition();
    ASSERT_TRUE(d.press(map->getIcon(kiyosu->getCastleID()))) << d.lastError();
    for (int i = 0; i < 5; ++i)
        d.moveBy({-40.f, 0.f});
    d.release();
    d.frames(1);
    EXPECT_EQ(touched, 0);
    EXPECT_FALSE(map->getArrow()->isVisible());
    // Five moves of 40 pixels to the left make 200, and the content must follow the finger one to
    // one. The castle callback stays silent because the press turned into a drag.
    EXPECT_NEAR(map->getScrollView()->getInnerContainerPosition().x, before.x - 200.f, 1.f);
}

// No icon covers another: a tap at the centre of any icon, or just inside
// any of its corners, with the map brought to it, reaches that castle.
TEST_F(MapScene, ATapAnywhereOnEveryIconGetsItsCastle) {
    d.seconds(1.0);  // the entry scroll has run out
    ASSERT_EQ(map->getZoomRate(), 1.0f);
    const float w = CastleIcon::kWidth, h = CastleIcon::kHeight;
    // The centre and four points two pixels inside the corners. If a neighbouring icon overlapped
    // this one, a corner would give the wrong castle even where the centre gives the right one.
    const eng::Vec2 spots[] = {{w / 2, h / 2}, {2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}};
    for (const auto& icon : map->getIcons()) {
        const int id = icon->getCastle()->getCastleID();
        map->toCastle(id, true);
        for (const eng::Vec2 spot : spots) {
            // The command menu of the player's own castle would cover the map,
            // and a second touch would open the castle's details.
            d.find("~/CommandPlate")->setVisible(false);
            // Clearing the arrow also makes each check stand for its own tap: with the ID left
            // from the previous spot, a tap that did nothing would still pass.
            map->getArrow()->setCastleID(0);
            d.frames(1);
            EXPECT_TRUE(d.tap(icon.get(), spot))
                << icon->getCastle()->getCastleName() << " " << spot.x << "," << spot.y << ": "
                << d.lastError();
            EXPECT_EQ(map->getArrow()->getCastleID(), id) << icon->getCastle()->getCastleName();
        }
    }
}

TEST_F(MapScene, AClickOnKiyosuLightsTheOdaCastlesAtEveryZoom) {
    Castle* kiyosu = castleNamed("清洲城");
    // The castle is tapped once, before the loop, so the arrow, the marks and the menu have to
    // survive each change of zoom without another touch.
    ASSERT_TRUE(tapCastle(kiyosu->getCastleID())) << d.lastError();
    for (float zoom : {0.8f, 1.0f, 1.2f}) {
        map->setZoomRate(zoom);
        map->toCastle(kiyosu->getCastleID(), true);
        d.frames(2);
        EXPECT_TRUE(map->getArrow()->isVisible());
        EXPECT_EQ(map->getArrow()->getCastleID(), kiyosu->getCastleID());
        for (const auto& icon : map->getIcons()) {
            EXPECT_EQ(icon->getChildByName("Selected")->isVisible(),
                      icon->getCastle()->getNationID() == kPlayer)
                << icon->getCastle()->getCastleName();
        }
        EXPECT_TRUE(d.shown("~/CommandPlate/Panel/Main"));
        // lround rounds to the nearest whole number where a plain cast would cut off, so the
        // pictures are named kinai80, kinai100 and kinai120 even if the float product falls
        // slightly short.
        shot("kinai" + std::to_string(static_cast<int>(std::lround(zoom * 100))) + ".png");
    }
}

TEST_F(MapScene, ClickingAnOwnCastleShowsTheCommandMenu) {
    Castle* kiyosu = castleNamed("清洲城");
    ASSERT_EQ(kiyosu->getNationID(), kPlayer);
    ASSERT_TRUE(tapCastle(kiyosu->getCastleID())) << d.lastError();
    EXPECT_TRUE(d.shown("~/CommandPlate"));
    EXPECT_EQ(scene->getPlayerAttribute()->getSelectCastle(), kiyosu->getCastleID());
    Castle* other = nullptr;
    for (const auto& icon : map->getIcons()) {
        // There is no break, so the last castle that isn't the player's is kept; it may be a
        // foreign one or one without an owner.
        if (icon->getCastle()->getNationID() != kPlayer) other = icon->getCastle();
    }
    ASSERT_TRUE(tapCastle(other->getCastleID())) << d.lastError();
    EXPECT_FALSE(d.shown("~/CommandPlate"));
    // Touching a castle of someone else hides the menu but leaves the player's selected castle as
    // it was.
    EXPECT_EQ(scene->getPlayerAttribute()->getSelectCastle(), kiyosu->getCastleID());
}

// Reads the Selectable frame of an icon, whose visibility says that the castle may be chosen and
// whose colour says whether it is. Both helpers use getIcon's result unchecked, so they need the
// ID of a castle that has an icon.
class SelectionMode : public MapScene {
protected:
    eng::Color3B frame(int castleID) {
        return map->getIcon(castleID)->getChildByName("Selectable")->getColor();
    }
    bool framed(int castleID) {
        return map->getIcon(castleID)->getChildByName("Selectable")->isVisible();
    }
};

TEST_F(SelectionMode, SingleAndMultipleChoicesHandBackTheChoice) {
    const std::vector<int> own = castlesOf(castles(), kPlayer);
    ASSERT_GE(own.size(), 2u);
    const int a = own[0];
    const int b = own[1];
    Castle* outside = nullptr;
    for (const auto& icon : map->getIcons()) {
        if (icon->getCastle()->getNationID() != kPlayer) outside = icon->getCastle();
    }
    const eng::Color3B yellow{255, 255, 0};
    const eng::Color3B red{255, 0, 0};

    struct Case {
        bool multiple;
        std::vector<int> taps;
        std::vector<int> chosen;
        bool ok;  // confirm with OK, else close with NO
    };
    // In single choice a tap replaces the choice, so a then b leaves b, and a tap on a castle that
    // isn't offered changes nothing. In multiple choice a tap toggles: a, b, a leaves b, and a, a
    // leaves nothing. The empty choice can only be closed with NO, since OK is disabled then.
    const std::vector<Case> cases = {
        {false, {a}, {a}, true},
        {false, {a, b}, {b}, true},
        {false, {a, outside->getCastleID()}, {a}, true},
        {true, {a, b}, {a, b}, true},
        {true, {a, b, a}, {b}, false},
        {true, {a, a}, {}, false},
    };
    for (const Case& c : cases) {
        // {-1} marks a callback that hasn't run. An empty list would not do, because closing with
        // nothing chosen hands back exactly that.
        std::vector<int> ended = {-1};
        std::vector<int> closed = {-1};
        map->setSelectEndCallbck([&](std::vector<int> ids) { ended = ids; });
        map->setSelectClosedCallbck([&](std::vector<int> ids) { closed = ids; });
        map->changeSelectMode({a, b}, c.multiple);
        EXPECT_TRUE(d.shown("~/Selectable"));
        EXPECT_FALSE(d.shown("~/ControlPanel/TurnEnd"));
        EXPECT_FALSE(d.enabled("~/Selectable/ButtonOK"));
        EXPECT_EQ(frame(a), yellow);
        for (int id : c.taps) {
            ASSERT_TRUE(tapCastle(id)) << d.lastError();
            // The castle's name is shown for each tap, including the one on a castle that can't be
            // chosen, so looking at a castle is separate from choosing it.
            EXPECT_EQ(d.text("~/NationInfo/Panel/CastleName"),
                      castles()->getCastleByID(id)->getCastleName());
        }
        EXPECT_EQ(map->getSelectedCastleList(), c.chosen);
        EXPECT_EQ(d.enabled("~/Selectable/ButtonOK"), !c.chosen.empty());
        for (int id : {a, b}) {
            const bool chosen = std::find(c.chosen.begin(), c.chosen.end(), id) != c.chosen.end();
            EXPECT_TRUE(framed(id));
            EXPECT_EQ(frame(id), chosen ? red : yellow);
        }
        EXPECT_FALSE(framed(outside->getCastleID()));
        d.frames(1);
        if (c.chosen.size() == 1) shot("select.png");  // yellow frames and one red
        // No touch callback runs and the arrow stays where it was.
        EXPECT_FALSE(map->getArrow()->isVisible());

        ASSERT_TRUE(d.tap(c.ok ? "~/Selectable/ButtonOK" : "~/Selectable/ButtonNO"))
            << d.lastError();
        EXPECT_EQ(c.ok ? ended : closed, c.chosen);
        // Exactly one of the two callbacks may run; the other must still hold its {-1}.
        EXPECT_EQ((c.ok ? closed : ended), std::vector<int>{-1});
        EXPECT_EQ(map->getMode(), JapanMap::MODE_NORMAL);
        EXPECT_FALSE(d.shown("~/Selectable"));
        EXPECT_TRUE(d.shown("~/ControlPanel/TurnEnd"));
        EXPECT_FALSE(framed(a));
        EXPECT_FALSE(framed(b));
    }
    // The next touch is a normal first touch.
    ASSERT_TRUE(tapCastle(a));
    EXPECT_EQ(map->getArrow()->getCastleID(), a);
}

// 6400 × 1.2 = 7680 and 3600 × 1.2 = 4320. Going back to 1.0 must give the plain size again; a
// factor applied to the current size instead would leave 7680 by 4320.
TEST_F(MapScene, ZoomStartsFromTheUnzoomedSize) {
    map->setZoomRate(1.2f);
    EXPECT_FLOAT_EQ(map->getScrollView()->getInnerContainerSize().width, 7680.f);
    EXPECT_FLOAT_EQ(map->getScrollView()->getInnerContainerSize().height, 4320.f);
    map->setZoomRate(1.0f);
    EXPECT_EQ(map->getScrollView()->getInnerContainerSize(), (eng::Size{6400.f, 3600.f}));
    EXPECT_EQ(map->getScrollView()->getInnerContainer()->getScaleX(), 1.f);
}

TEST_F(MapScene, ToPositionCentresThePointAtEveryZoomWithinTheEdges) {
    struct Case {
        eng::Vec2 point;
        eng::Vec2 percent;  // NAN: centred
    };
    // NAN marks an axis on which the point should reach the middle of the screen. It has to be
    // tested with isnan, as NaN compares unequal even to itself.
    const float centred = NAN;
    // The first two points lie far enough inside to be centred at all three zooms. The others are
    // too close to an edge, so the scroll stops at 0 or 100 percent on each axis: (100, 3500) ends
    // at the left and the bottom.
    const std::vector<Case> cases = {
        {{3000.f, 2100.f}, {centred, centred}},
        {{4600.f, 2700.f}, {centred, centred}},
        {{0.f, 0.f}, {0.f, 0.f}},
        {{6400.f, 3600.f}, {100.f, 100.f}},
        {{6000.f, 0.f}, {100.f, 0.f}},
        {{100.f, 3500.f}, {0.f, 100.f}},
    };
    for (float zoom : {0.8f, 1.0f, 1.2f}) {
        map->setZoomRate(zoom);
        for (const Case& c : cases) {
            map->toPosition(c.point, true);
            const eng::Vec2 percent = d.scrollPercent("~/JapanMap/ScrollView");
            const eng::Vec2 screen = onScreen(c.point);
            if (std::isnan(c.percent.x)) {
                // The view is 1920 by 1080, so its middle is (960, 540). One pixel of slack allows
                // for rounding in the scroll percentage.
                EXPECT_NEAR(screen.x, 960.f, 1.f) << zoom << " " << c.point.x;
            } else {
                EXPECT_FLOAT_EQ(percent.x, c.percent.x) << zoom << " " << c.point.x;
            }
            if (std::isnan(c.percent.y)) {
                EXPECT_NEAR(screen.y, 540.f, 1.f) << zoom << " " << c.point.y;
            } else {
                EXPECT_FLOAT_EQ(percent.y, c.percent.y) << zoom << " " << c.point.y;
            }
        }
    }
    // At zoom 1 on the full-screen view the aim is the plain share of the
    // scroll range.
    map->setZoomRate(1.0f);
    const eng::Vec2 area3 = map->percentForPoint({4600.f, 2700.f});
    // Half a view is taken off the point and a whole view off the map: 100 × 3640 / 4480 = 81.25
    // percent across, and 100 × 2160 / 2520, about 85.7, down.
    EXPECT_FLOAT_EQ(area3.x, 100.f * (4600.f - 960.f) / (6400.f - 1920.f));
    EXPECT_FLOAT_EQ(area3.y, 100.f * (2700.f - 540.f) / (3600.f - 1080.f));
}

TEST_F(MapScene, TheArrowFloatsAboveItsCastleAndKeepsItsPlaceOnZero) {
    Castle* kiyosu = castleNamed("清洲城");
    auto* arrow = map->getArrow();
    arrow->setCastleID(kiyosu->getCastleID());
    EXPECT_TRUE(arrow->isVisible());
    // 3600 - posy is the top edge of the icon, and the arrow stands one arrow height above it, in
    // line with the icon's middle.
    const eng::Vec2 at{kiyosu->getPosx() + 30.f,
                       3600.f - kiyosu->getPosy() + arrow->getContentSize().height};
    EXPECT_EQ(arrow->getPosition(), at);
    arrow->setCastleID(0);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getPosition(), at);
    // An ID without a castle must leave the arrow in place too, just as 0 does.
    arrow->setCastleID(999999);
    EXPECT_EQ(arrow->getPosition(), at);
}

// The fixture stores no choice of its own here, so this is the zoom a game enters with by default.
TEST_F(MapScene, TheStoredZoomChoiceIsAppliedAtEntry) {
    EXPECT_EQ(map->getZoomRate(), 1.0f);
}

// SetUp calls prepareSettings before it launches the game, so the choice is already stored when
// the map enters and reads it.
class StoredZoom : public MapScene, public ::testing::WithParamInterface<std::pair<int, float>> {
    void prepareSettings(eng::Settings& s) override { s.setInt("ConfigMap", GetParam().first); }
};

TEST_P(StoredZoom, EntryZoom) {
    EXPECT_FLOAT_EQ(map->getZoomRate(), GetParam().second);
}

// Choices 0 to 2 have a zoom each; 3 is outside them and falls back to 1.0.
INSTANTIATE_TEST_SUITE_P(Choices, StoredZoom,
                         ::testing::Values(std::pair{0, 0.8f}, std::pair{1, 1.0f},
                                           std::pair{2, 1.2f}, std::pair{3, 1.0f}));

}  // namespace
}  // namespace Zandrel::GameTest
