#pragma once

#include <functional>
#include <map>
#include <vector>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"
#include "lib/LandMask.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

namespace Zandrel::Vantora {

class CastleIcon;
namespace Castle {
class Castle;
}
namespace Common {
class CastleSelectedArrow;
}
namespace Effect {
class Effect;
}

// The strategic map of Japan: one icon per castle and one line per road on
// the scrollable, zoomable picture of the scene's node "JapanMap", with the
// arrow over the castle touched last. In the normal mode a touch reports
// the castle (first touch) or, on the arrowed castle, reports it again
// (second touch); in the selection mode only the given castles can be
// picked and "Selectable"'s OK and NO buttons hand the choice back.
//
// Placement inside the scroll view's content (origin bottom-left, y up):
// the centre of a castle's icon is at (posx + 30, H - posy - 35), with H the
// content's unzoomed height; zooming scales the content as a whole.
class JapanMap : public ObjectBase {
public:
    enum Mode : int { MODE_NORMAL = 0, MODE_SELECT = 1 };
    using TouchCallback = std::function<void(Castle::Castle*, Mode)>;
    using SelectCallback = std::function<void(std::vector<int>)>;

    static JapanMap* create(Scene::SceneBase* scene);
    // The map of the main scene while it is the current layer; null otherwise.
    static JapanMap* current();
    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* sceneLayer);
    virtual int getSelectCastleID() const { return selectCastleID; }
    virtual void setSelectCastleID(int id) { selectCastleID = id; }
    virtual TouchCallback getFirstTouchCastle() const { return firstTouchCallback; }
    virtual void setFirstTouchCastle(TouchCallback callback) {
        firstTouchCallback = std::move(callback);
    }
    virtual TouchCallback getSecondTouchCastle() const { return secondTouchCallback; }
    virtual void setSecondTouchCastle(TouchCallback callback) {
        secondTouchCallback = std::move(callback);
    }

    // Builds the map the first time it enters the screen.
    void onEnter() override;

    // Wires "Selectable"'s "ButtonOK" and "ButtonNO" of the scene's layout.
    void createSelectableButtons();
    void updateRelationMap();
    void updateRouninnMap();
    // Highlights the castles of the castle's owner (none for an ownerless
    // castle) and moves the arrow there.
    void selectCastle(int castleID);
    void onTouchCastleIcon(Castle::Castle* castle, Mode touchMode);

    void changeSelectMode(std::vector<int> selectable, bool multiple);
    void changeNormalMode();
    void setSelectEndCallbck(SelectCallback callback) { selectEndCallback = std::move(callback); }
    void setSelectClosedCallbck(SelectCallback callback) {
        selectClosedCallback = std::move(callback);
    }
    Mode getMode() const { return mode; }
    const std::vector<int>& getSelectedCastleList() const { return selectedCastleList; }

    // Scrolls so that the map point (map pixels, y down) is as near the
    // centre of the view as the map's edges allow, at any zoom: at once, or
    // by a decelerating scroll of 0.8 s.
    void toCastle(int castleID, bool immediately);
    void toSelectedCastle(bool immediately);
    void toPosition(eng::Vec2 point, bool immediately);
    // The scroll percentages toPosition aims at for the point.
    eng::Vec2 percentForPoint(eng::Vec2 point) const;

    // Scales the content from its unzoomed size; calls do not add up.
    void setZoomRate(float rate);
    float getZoomRate() const;
    // The map's three sizes, by the stored "ConfigMap" choice: 0 far (0.8),
    // 1 normal (1.0), 2 near (1.2). A choice outside them counts as 1.
    static constexpr int kZoomChoices = 3;
    static int validZoomChoice(int choice);
    static float zoomOfChoice(int choice);
    // The stored choice, counted as above.
    static int storedZoomChoice();
    // Mouse wheel over the map: each step away from the player goes one
    // size nearer, each step towards the player one farther, stopping at
    // either end. The new choice is stored, and the map point under the
    // pointer stays under it as far as the map's edges allow.
    void onWheel(eng::Vec2 worldPoint, int steps);
    // Zooms to the rate keeping the map point at the world point in place.
    void zoomAround(eng::Vec2 worldPoint, float rate);
    // Places the effect over the castle's icon, above everything on the map;
    // nothing for an ID that matches no castle.
    void setEffect(int castleID, Effect::Effect* effect);
    // A rising (green, up) or falling (red, down) number over the castle.
    void showValue(int castleID, bool up, int value);

    // The icon centre of a castle in content units (unzoomed).
    eng::Vec2 iconCentre(const Castle::Castle& castle) const;
    // A point of the content (unzoomed, y up) in map pixels (y down).
    eng::Vec2 mapPoint(eng::Vec2 contentPoint) const;
    const Lib::LandMask& getLandMask() const { return landMask; }
    CastleIcon* getIcon(int castleID) const;
    const std::vector<eng::RefPtr<CastleIcon>>& getIcons() const { return castleIconList; }
    Common::CastleSelectedArrow* getArrow() const { return castleSelectedArrow; }
    eng::ScrollView* getScrollView() const { return scrollView; }
    int getRouninnCount(int castleID) const;

private:
    void build();
    void touchSelectMode(Castle::Castle* castle);
    void updateSelectable();
    eng::Node* sceneNode(const char* path) const;

    eng::Node* mapNode = nullptr;                                // not owned
    Common::CastleSelectedArrow* castleSelectedArrow = nullptr;  // owned by the node tree
    std::vector<eng::RefPtr<CastleIcon>> castleIconList;
    std::map<int, int> rouninnCountMap;
    int selectCastleID = 0;
    std::vector<int> selectedCastleList;
    std::vector<int> selectableCastleList;
    Mode mode = MODE_NORMAL;
    bool multipleSelect = false;
    SelectCallback selectEndCallback;
    SelectCallback selectClosedCallback;
    TouchCallback firstTouchCallback;
    TouchCallback secondTouchCallback;

    eng::ScrollView* scrollView = nullptr;  // not owned: in the layout
    eng::Node* castleMap = nullptr;         // not owned: in the layout
    eng::Size unzoomedSize;
    float mapHeight = 0.f;   // H
    Lib::LandMask landMask;  // tells sea lanes from roads
    bool built = false;
};

}  // namespace Zandrel::Vantora
