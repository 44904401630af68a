/*
 * Builds the scrolling strategic map and turns touches on its castle icons into callbacks or a
 * choice of castles. The first onEnter runs build, which puts icons, roads and the selection arrow
 * on the scroll view's CastleMap; later updates go over the same icon list to refresh types,
 * numbers and highlights. In normal mode a touch moves the arrow or runs the second-touch
 * callback, while in select mode it edits a list until OK or NO ends the choice. Zooming and
 * scrolling both work from the unzoomed size that build records.
 */
#include "ui/main/JapanMap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "eng/core/Diagnostics.h"
#include "eng/nodes/DrawNode.h"
#include "eng/platform/Files.h"
#include "eng/platform/Settings.h"
#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "lib/ResourceConstants.h"
#include "rules/HumanUtil.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/ArrowValue.h"
#include "ui/main/CastleIcon.h"
#include "ui/main/CastleSelectedArrow.h"
#include "ui/main/Effect.h"
#include "ui/main/NationInfo.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora {

namespace {

constexpr const char* kWhat = "strategic map";
constexpr int kIconZ = 1000;
constexpr int kRoadZ = 8;
constexpr int kEffectZ = 100000;
constexpr float kRoadRadius = 5.f;
const eng::Color4B kRoadColour{66, 66, 66, 136};
const eng::Color3B kSelectableColour{255, 255, 0};
const eng::Color3B kChosenColour{255, 0, 0};
constexpr float kZoomOfChoice[JapanMap::kZoomChoices] = {0.8f, 1.0f, 1.2f};
constexpr int kNormalZoomChoice = 1;
// Where the map's entry scroll ends, and how long scrolls take.
const eng::Vec2 kEntryPercent{55.f, 70.f};
constexpr float kEntrySeconds = 1.0f;
constexpr float kScrollSeconds = 0.8f;

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// One axis of toPosition: the share of the scroll range that puts the point
// in the middle of the view, within the map's edges.
float centredShare(float point, float unzoomed, float zoom, float view) {
    // With point 1000, length 2000, zoom 1.2 and view 800, the range is 1600 and the share is
    // (1200 - 400) / 1600 = 0.5. A point near an edge would give a share outside 0 to 1, which the
    // clamp brings back.
    const float range = unzoomed * zoom - view;
    // A map no longer than the view has nothing to scroll, and the division below needs a positive
    // range.
    if (range <= 0.f) return 0.f;
    return std::clamp((point * zoom - view / 2.f) / range, 0.f, 1.f);
}

}  // namespace

JapanMap* JapanMap::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<JapanMap>(scene);
}

JapanMap* JapanMap::current() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    return main ? main->getJapanMap() : nullptr;
}

bool JapanMap::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init()) return false;
    scene = sceneLayer;
    // A missing node does not fail init; build returns early without it, and no icons are made.
    mapNode = scene ? requireLayoutNode<eng::Node>(scene->getScene(), "JapanMap", kWhat) : nullptr;
    layout = mapNode;
    selectCastleID = 0;
    selectEndCallback = nullptr;
    firstTouchCallback = nullptr;
    secondTouchCallback = nullptr;
    return true;
}

void JapanMap::onEnter() {
    ObjectBase::onEnter();
    // A node can enter the screen more than once; the flag keeps a later entry from adding the
    // icons and roads again.
    if (!built) build();
}

eng::Node* JapanMap::sceneNode(const char* path) const {
    return scene ? requireLayoutNode<eng::Node>(scene->getScene(), path, kWhat) : nullptr;
}

void JapanMap::build() {
    // Set before the checks, so a build that stops early is not tried again on the next onEnter.
    built = true;
    if (!mapNode || !scene || !scene->getPipe()) return;
    scrollView = requireLayoutNode<eng::ScrollView>(mapNode, "ScrollView", kWhat);
    if (!scrollView) return;
    castleMap = scrollView->getChildByName("CastleMap");
    if (!castleMap) {
        eng::report("%s: JapanMap/ScrollView/CastleMap is missing", kWhat);
        return;
    }
    scrollView->setScrollBarEnabled(false);
    scrollView->setWheelListener(
        [this](eng::Widget*, eng::Vec2 point, int steps) { onWheel(point, steps); });
    scrollView->scrollToPercentBothDirection(kEntryPercent, kEntrySeconds, true);
    // Read before any zoom is applied, because setZoomRate multiplies this size. mapHeight has to
    // be set before the first iconCentre call, which subtracts from it.
    unzoomedSize = scrollView->getInnerContainerSize();
    mapHeight = std::trunc(unzoomedSize.height);

    castleSelectedArrow = Common::CastleSelectedArrow::create(scene);

    DatabasePipe* pipe = scene->getPipe();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
        CastleIcon* icon = CastleIcon::create(CASTLE_ICON_SELF);
        if (!castle || !icon) continue;
        icon->setCastle(castle);
        icon->setPosition(iconCentre(*castle));
        icon->setVisiblePlusIcon(false);
        // The mode is read when the touch comes, not when the icon is made, so one callback serves
        // both modes. It holds a plain castle pointer, which must stay valid as long as the icon
        // can be touched.
        icon->setTouchCallback([this, castle] { onTouchCastleIcon(castle, mode); });
        castleMap->addChild(icon, kIconZ);
        castleIconList.emplace_back(icon);
    }

    // The roads lie under the icons; a road to a castle that is not in the
    // list is left out. A road that runs mostly over water is a sea lane,
    // drawn dashed in the colour of deep water.
    if (!landMask.isLoaded()) landMask.load(eng::Files::instance().fullPath(Lib::LandMask::kPath));
    eng::DrawNode* roads = eng::DrawNode::create();
    eng::DrawNode* seaLanes = eng::DrawNode::create();
    if (roads && seaLanes) {
        CastlePathway::CastlePathwayDatabase* ways = pipe->getCastlePathwayDatabase();
        for (int i = 0; i < ways->getCount(); ++i) {
            CastlePathway::CastlePathway* road = ways->getCastlePathway(i);
            if (!road) continue;
            Castle::Castle* from = castles->getCastleByID(road->getCastleID());
            Castle::Castle* to = castles->getCastleByID(road->getCastleID2());
            if (!from || !to) continue;
            const eng::Vec2 a = iconCentre(*from), b = iconCentre(*to);
            // The land mask takes y measured from the opposite edge to the drawing, so the ends
            // are flipped for the test only; a and b themselves are drawn unflipped.
            if (!landMask.isSeaLane(mapPoint(a), mapPoint(b))) {
                roads->drawSegment(a, b, kRoadRadius, kRoadColour);
                continue;
            }
            for (const auto& [dashFrom, dashTo] :
                 Lib::SeaLane::dashes(a, b, Lib::SeaLane::kDash, Lib::SeaLane::kGap))
                seaLanes->drawSegment(dashFrom, dashTo, Lib::SeaLane::kRadius,
                                      Lib::SeaLane::kColour);
        }
        roads->setName("Roads");
        seaLanes->setName("SeaLanes");
        castleMap->addChild(roads, kRoadZ);
        castleMap->addChild(seaLanes, kRoadZ);
    }
    if (castleSelectedArrow) castleMap->addChild(castleSelectedArrow, kIconZ);

    // Both updates walk castleIconList, so they have to follow the loop that fills it.
    updateRelationMap();
    updateRouninnMap();
    setZoomRate(1.0f);
}

// A castle's position is the icon's upper left corner with y counted downwards, while the map's
// nodes count y upwards. With mapHeight 3000 and posy 500 the icon's top edge lies at 2500, and
// its centre half an icon height below that.
eng::Vec2 JapanMap::iconCentre(const Castle::Castle& castle) const {
    return {static_cast<float>(castle.getPosx()) + CastleIcon::kWidth / 2,
            mapHeight - static_cast<float>(castle.getPosy()) - CastleIcon::kHeight / 2};
}

eng::Vec2 JapanMap::mapPoint(eng::Vec2 contentPoint) const {
    return {contentPoint.x, mapHeight - contentPoint.y};
}

CastleIcon* JapanMap::getIcon(int castleID) const {
    for (const auto& icon : castleIconList) {
        if (icon->getCastle() && icon->getCastle()->getCastleID() == castleID) return icon.get();
    }
    return nullptr;
}

// Answers from the counts of the last updateRouninnMap; a castle it has not counted gives 0.
int JapanMap::getRouninnCount(int castleID) const {
    auto it = rouninnCountMap.find(castleID);
    return it == rouninnCountMap.end() ? 0 : it->second;
}

void JapanMap::updateRelationMap() {
    if (!scene || !scene->getPipe() || !scene->getPlayerAttribute()) return;
    DatabasePipe* pipe = scene->getPipe();
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    const int player = scene->getPlayerAttribute()->getSelectNation();
    // The officers of every castle are counted in one pass over the persons;
    // the tie is asked once per owning nation.
    std::vector<int> castleIDs;
    castleIDs.reserve(castleIconList.size());
    for (const auto& icon : castleIconList) {
        if (Castle::Castle* castle = icon->getCastle()) castleIDs.push_back(castle->getCastleID());
    }
    const std::vector<int> counts = Human::HumanUtil::getCountsByCastleIDs(pipe, castleIDs);
    std::unordered_map<int, int> ties;
    // Icons without a castle are skipped both when the ids are gathered and in the loop below, so
    // counts[next] belongs to the icon at hand. Changing one skip without the other would shift
    // the numbers onto the wrong castles.
    std::size_t next = 0;
    for (const auto& icon : castleIconList) {
        Castle::Castle* castle = icon->getCastle();
        if (!castle) continue;
        const int nationID = castle->getNationID();
        auto tie = ties.find(nationID);
        if (tie == ties.end())
            tie = ties.emplace(nationID, relations->isRelation(player, nationID)).first;
        // A vassal tie while the player's nation has an overlord looks like
        // any vassal tie.
        const int type = tie->second == 5 ? CASTLE_ICON_VASSAL : tie->second;
        // Tie values other than 5 become the icon type unchanged, so the relation numbers and
        // CastleIconType have to stay in step.
        icon->setCastleType(static_cast<CastleIconType>(type));
        icon->setNumber(counts[next++]);
    }
}

void JapanMap::updateRouninnMap() {
    if (!scene || !scene->getPipe()) return;
    const std::unordered_map<int, int> counts =
        scene->getPipe()->getHumanDatabase()->getRouninnCountsByCastle();
    for (const auto& icon : castleIconList) {
        Castle::Castle* castle = icon->getCastle();
        if (!castle) continue;
        const auto at = counts.find(castle->getCastleID());
        // A castle absent from the result is written as 0, which clears an earlier count and hides
        // its plus icon.
        const int count = at == counts.end() ? 0 : at->second;
        rouninnCountMap[castle->getCastleID()] = count;
        icon->setVisiblePlusIcon(count > 0);
    }
}

void JapanMap::selectCastle(int castleID) {
    if (!scene || !scene->getPipe()) return;
    Castle::Castle* castle = scene->getPipe()->getCastleDatabase()->getCastleByID(castleID);
    // An id without a castle counts as nation 0, so every highlight goes out.
    const int nationID = castle ? castle->getNationID() : 0;
    for (const auto& icon : castleIconList) {
        // Nation 0 is no nation: ownerless castles do not light each other.
        const bool same =
            nationID != 0 && icon->getCastle() && icon->getCastle()->getNationID() == nationID;
        icon->setVisibleSelected(same);
    }
    // The arrow holds the id that onTouchCastleIcon compares to tell a second touch from a first.
    if (castleSelectedArrow) castleSelectedArrow->setCastleID(castleID);
}

void JapanMap::onTouchCastleIcon(Castle::Castle* castle, Mode touchMode) {
    if (!castle) return;
    if (touchMode == MODE_SELECT) {
        touchSelectMode(castle);
        return;
    }
    // A hidden arrow counts as no selection, so touching its castle is a first touch again.
    if (castleSelectedArrow && castleSelectedArrow->isVisible() &&
        castleSelectedArrow->getCastleID() == castle->getCastleID()) {
        if (secondTouchCallback) secondTouchCallback(castle, touchMode);
        return;
    }
    // Runs before the arrow and highlights move, so the callback still finds the previous
    // selection on the map.
    if (firstTouchCallback) firstTouchCallback(castle, touchMode);
    selectCastle(castle->getCastleID());
}

void JapanMap::touchSelectMode(Castle::Castle* castle) {
    if (scene) {
        // The caption follows every touched castle, including one that cannot be chosen; only the
        // list below depends on selectableCastleList.
        if (auto* caption = dynamic_cast<MainUI::NationInfo*>(
                scene->getChildByName(Resource::kNodeNationInfo))) {
            Nation::Nation* owner =
                scene->getPipe()
                    ? scene->getPipe()->getNationDatabase()->getNationByID(castle->getNationID())
                    : nullptr;
            caption->setNationText(owner ? owner->getName() : "");
            caption->setCastleText(castle->getCastleName());
        }
    }
    const int id = castle->getCastleID();
    if (contains(selectableCastleList, id)) {
        // A single choice is replaced, and touching it again keeps it. A multiple choice is
        // toggled: from {3, 7}, touching 3 leaves {7}, and touching 9 then gives {7, 9}.
        if (!multipleSelect) {
            selectedCastleList = {id};
        } else if (contains(selectedCastleList, id)) {
            selectedCastleList.erase(
                std::remove(selectedCastleList.begin(), selectedCastleList.end(), id),
                selectedCastleList.end());
        } else {
            selectedCastleList.push_back(id);
        }
    }
    updateSelectable();
}

void JapanMap::changeSelectMode(std::vector<int> selectable, bool multiple) {
    selectableCastleList = std::move(selectable);
    multipleSelect = multiple;
    mode = MODE_SELECT;
    // An earlier choice must not carry over; with the list empty, updateSelectable also disables
    // OK until a castle is chosen.
    selectedCastleList.clear();
    updateSelectable();
    if (eng::Node* node = sceneNode("ControlPanel")) node->setVisible(false);
    if (eng::Node* node = sceneNode("Selectable")) node->setVisible(true);
    if (eng::Node* node = sceneNode(Resource::kNodeCommandPlate.c_str())) node->setVisible(false);
}

void JapanMap::changeNormalMode() {
    mode = MODE_NORMAL;
    multipleSelect = false;
    selectableCastleList.clear();
    selectedCastleList.clear();
    // Both lists are empty by now, so this call removes the highlights from all icons.
    updateSelectable();
    if (eng::Node* node = sceneNode("ControlPanel")) node->setVisible(true);
    if (eng::Node* node = sceneNode("Selectable")) node->setVisible(false);
    if (eng::Node* node = sceneNode(Resource::kNodeCommandPlate.c_str())) node->setVisible(true);
}

// Repaints from the two lists alone, so it has to be called after either changes. The order of the
// passes matters: a chosen castle is also in the selectable list, and the last pass turns its
// yellow into red.
void JapanMap::updateSelectable() {
    for (const auto& icon : castleIconList)
        icon->setVisibleSelectable(false);
    for (const auto& icon : castleIconList) {
        if (!icon->getCastle() || !contains(selectableCastleList, icon->getCastle()->getCastleID()))
            continue;
        icon->setSelectableColor(kSelectableColour);
        icon->setVisibleSelectable(true);
    }
    for (const auto& icon : castleIconList) {
        if (!icon->getCastle() || !contains(selectedCastleList, icon->getCastle()->getCastleID()))
            continue;
        icon->setSelectableColor(kChosenColour);
        icon->setVisibleSelectable(true);
    }
    if (auto* ok =
            scene ? findLayoutNode<eng::Button>(scene->getScene(), "Selectable/ButtonOK") : nullptr)
        ok->setEnabled(!selectedCastleList.empty());
}

void JapanMap::createSelectableButtons() {
    if (!scene) return;
    auto* ok = requireLayoutNode<eng::Button>(scene->getScene(), "Selectable/ButtonOK", kWhat);
    auto* no = requireLayoutNode<eng::Button>(scene->getScene(), "Selectable/ButtonNO", kWhat);
    // Each callback gets its own copy of the choice, and may replace the
    // callbacks: the map runs a copy of the stored one.
    const auto finish = [this](bool confirmed) {
        return [this, confirmed](eng::Ref*, eng::TouchEventType kind) {
            // Leaving select mode changes the mode, so a further release of either button does
            // nothing.
            if (kind != eng::TouchEventType::Ended || mode != MODE_SELECT) return;
            SelectCallback callback = confirmed ? selectEndCallback : selectClosedCallback;
            if (callback) callback(selectedCastleList);
            // Comes after the callback, which therefore still runs in select mode; a selection
            // begun inside the callback is ended here too.
            changeNormalMode();
        };
    };
    touch(ok, finish(true), SE_DECIDE);
    touch(no, finish(false), SE_CANCEL);
}

void JapanMap::toCastle(int castleID, bool immediately) {
    if (!scene || !scene->getPipe()) return;
    Castle::Castle* castle = scene->getPipe()->getCastleDatabase()->getCastleByID(castleID);
    if (!castle) return;
    // Passes posx and posy as stored, without the flip of iconCentre, since toPosition expects y
    // counted the same way.
    toPosition({static_cast<float>(castle->getPosx()), static_cast<float>(castle->getPosy())},
               immediately);
}

void JapanMap::toSelectedCastle(bool immediately) {
    toCastle(selectCastleID, immediately);
}

// Takes a point in unzoomed map units and gives percentages from 0 to 100 for the current zoom, so
// a result goes stale once the zoom changes.
eng::Vec2 JapanMap::percentForPoint(eng::Vec2 point) const {
    if (!scrollView) return {};
    const float zoom = getZoomRate();
    const eng::Size& view = scrollView->getContentSize();
    return {100.f * centredShare(point.x, unzoomedSize.width, zoom, view.width),
            100.f * centredShare(point.y, unzoomedSize.height, zoom, view.height)};
}

void JapanMap::toPosition(eng::Vec2 point, bool immediately) {
    if (!scrollView) return;
    const eng::Vec2 percent = percentForPoint(point);
    if (immediately) {
        scrollView->jumpToPercentBothDirection(percent);
    } else {
        scrollView->scrollToPercentBothDirection(percent, kScrollSeconds, true);
    }
}

// Scales the content and resizes the scroll area together; changing one alone would make the
// scroll limits disagree with what is drawn. The size comes from unzoomedSize, so rates do not
// build up: 0.8 followed by 1.2 gives 1.2 times the original, not 0.96.
void JapanMap::setZoomRate(float rate) {
    if (!scrollView || rate <= 0.f) return;
    scrollView->getInnerContainer()->setScale(rate);
    scrollView->setInnerContainerSize({unzoomedSize.width * rate, unzoomedSize.height * rate});
}

// An index outside the table, such as one from a stored setting, becomes the normal choice 1
// instead of the nearest end. This keeps the lookup in zoomOfChoice within its array.
int JapanMap::validZoomChoice(int choice) {
    return choice >= 0 && choice < kZoomChoices ? choice : kNormalZoomChoice;
}

float JapanMap::zoomOfChoice(int choice) {
    return kZoomOfChoice[validZoomChoice(choice)];
}

int JapanMap::storedZoomChoice() {
    return validZoomChoice(
        eng::Settings::instance().getInt(Resource::kConfigMap, kNormalZoomChoice));
}

void JapanMap::onWheel(eng::Vec2 worldPoint, int steps) {
    if (!scrollView || steps == 0) return;
    const int choice = storedZoomChoice();
    // Steps past either end stop there. From choice 1, one step up gives choice 2 and rate 1.2;
    // another step up changes nothing, so nothing is stored or zoomed.
    const int next = std::clamp(choice + steps, 0, kZoomChoices - 1);
    if (next == choice) return;
    eng::Settings::instance().setInt(Resource::kConfigMap, next);
    zoomAround(worldPoint, zoomOfChoice(next));
}

// Keeps the map point under worldPoint in place while the zoom changes.
void JapanMap::zoomAround(eng::Vec2 worldPoint, float rate) {
    if (!scrollView || rate <= 0.f) return;
    // A scroll still on its way aims at a place of the old size.
    scrollView->stopAutoScroll();
    eng::Node* content = scrollView->getInnerContainer();
    const eng::Vec2 inView = scrollView->convertToNodeSpace(worldPoint);
    // Has to be taken before setZoomRate, because the conversion depends on the old scale and
    // position.
    const eng::Vec2 onMap = content->convertToNodeSpace(worldPoint);
    setZoomRate(rate);
    // If the point is 400 into the view and 1000 into the map, rate 1.2 puts the container at 400
    // - 1200 = -800, and the map point lands at 400 again. The new size must already be set by
    // then.
    scrollView->setInnerContainerPosition(inView - onMap * rate);
}

float JapanMap::getZoomRate() const {
    if (!scrollView) return 1.f;
    // The scale on the container is the only record of the rate; setZoomRate gives both axes the
    // same value, so x is enough.
    const float scale = scrollView->getInnerContainer()->getScaleX();
    return scale > 0.f ? scale : 1.f;
}

void JapanMap::setEffect(int castleID, Effect::Effect* effect) {
    if (!effect || !scrollView || !scene || !scene->getPipe()) return;
    Castle::Castle* castle = scene->getPipe()->getCastleDatabase()->getCastleByID(castleID);
    if (!castle) return;
    // Uses the icon's own centre, so the effect appears over the castle's icon at any zoom.
    effect->setPosition(iconCentre(*castle));
    scrollView->addChild(effect, kEffectZ);
}

void JapanMap::showValue(int castleID, bool up, int value) {
    // If no arrow is created, or the castle is unknown, setEffect returns without showing
    // anything.
    setEffect(castleID, Effect::ArrowValue::create(
                            up ? Effect::ArrowValue::UP : Effect::ArrowValue::DOWN, value));
}

}  // namespace Zandrel::Vantora
