#pragma once

#include <functional>

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class ImageView;
}

namespace Zandrel::Vantora {

namespace Castle {
class Castle;
}

// The castle picture of an icon, by the castle's tie to the player's nation.
enum CastleIconType : int {
    CASTLE_ICON_SELF = 0,      // the player's own castle
    CASTLE_ICON_NONE = 1,      // no tie: other nations and ownerless castles
    CASTLE_ICON_ALLY = 2,      // allied
    CASTLE_ICON_VASSAL = 3,    // vassal or overlord
    CASTLE_ICON_INDIRECT = 4,  // tied through an overlord's treaty
};

// One castle's marker on the strategic map, 60 by 70 and anchored at its
// centre: the castle picture in the colour of its tie, the number of its
// officers, a plus mark while masterless people stay there, a highlight for
// the castles of the nation touched last and the tinted frame of the
// castle-selection mode.
class CastleIcon : public ObjectBase {
public:
    static constexpr float kWidth = 60.f;
    static constexpr float kHeight = 70.f;
    static constexpr float kNumberFrame = 60.f;
    // The last frame of the number picture, drawn as "50+".
    static constexpr int kMaxNumber = 50;

    static CastleIcon* create(CastleIconType type);
    using ObjectBase::init;
    virtual bool init(CastleIconType type);

    virtual Castle::Castle* getCastle() const { return castle; }
    virtual void setCastle(Castle::Castle* value) { castle = value; }

    void setCastleType(CastleIconType type);
    // Frame n of the number picture; counts above the last frame show it.
    void setNumber(int n);
    void setVisiblePlusIcon(bool visible);
    void setVisibleSelectable(bool visible);
    void setVisibleSelected(bool visible);
    void setSelectableColor(const eng::Color3B& colour);
    eng::ImageView* getNumberImage() const { return numberImage; }
    void setTouchCallback(std::function<void()> callback) { touchCallback = std::move(callback); }

    // The picture path of a type; types outside 0..4 take the no-tie picture.
    static const std::string& imageOf(CastleIconType type);

private:
    Castle::Castle* castle = nullptr;           // not owned
    eng::ImageView* castleImage = nullptr;      // not owned: a child
    eng::ImageView* plusIcon = nullptr;         // not owned: a child
    eng::ImageView* numberImage = nullptr;      // not owned: a child
    eng::ImageView* selectableImage = nullptr;  // not owned: a child
    eng::ImageView* selectedImage = nullptr;    // not owned: a child
    std::function<void()> touchCallback;
};

}  // namespace Zandrel::Vantora
