/*
 * Draws a castle marker as five stacked pictures and passes a finished touch on to a callback.
 * init builds all the pictures, and the setters here only swap a texture, move a texture window,
 * tint, or show and hide. Each of them tests its picture first and does nothing when there is
 * none.
 */
#include "ui/main/CastleIcon.h"

#include <algorithm>

#include "eng/core/Ref.h"
#include "eng/ui/ImageView.h"
#include "lib/ResourceConstants.h"

namespace Zandrel::Vantora {

namespace {

// Returns null when the picture cannot be made, which makes init fail. The pictures share z-order
// 0, so the order of the calls decides which one lies on top.
eng::ImageView* addPicture(eng::Node* parent, const std::string& path, const char* name,
                           eng::Vec2 centre) {
    eng::ImageView* picture = eng::ImageView::create(path);
    if (!picture) return nullptr;
    picture->setName(name);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(centre);
    parent->addChild(picture, 0);
    return picture;
}

}  // namespace

const std::string& CastleIcon::imageOf(CastleIconType type) {
    switch (type) {
        case CASTLE_ICON_SELF:
            return Resource::kImageCastleIcon0;
        case CASTLE_ICON_ALLY:
            return Resource::kImageCastleIcon2;
        case CASTLE_ICON_VASSAL:
            return Resource::kImageCastleIcon3;
        case CASTLE_ICON_INDIRECT:
            return Resource::kImageCastleIcon4;
        case CASTLE_ICON_NONE:
        default:
            return Resource::kImageCastleIcon1;
    }
}

CastleIcon* CastleIcon::create(CastleIconType type) {
    return eng::createAutoreleased<CastleIcon>(type);
}

bool CastleIcon::init(CastleIconType type) {
    if (!ObjectBase::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({kWidth, kHeight});
    const eng::Vec2 middle{kWidth / 2, kHeight / 2};

    // The calls run from back to front: the highlight lies behind the castle, the selection frame
    // above everything else.
    selectedImage = addPicture(this, Resource::kImageSelectCastle, "Selected", middle);
    castleImage = addPicture(this, imageOf(type), "Castle", middle);
    numberImage = addPicture(this, Resource::kImageCastleNumber, "HumanNumber",
                             {kWidth / 2, kNumberFrame / 2});
    plusIcon = addPicture(this, Resource::kImagePlusIcon, "Plus", {5.f, 10.f});
    selectableImage = addPicture(this, Resource::kImageCastleSelectable, "Selectable", middle);
    if (!selectedImage || !castleImage || !numberImage || !plusIcon || !selectableImage)
        return false;
    // The plus mark is not hidden here; setVisiblePlusIcon decides about it.
    selectedImage->setVisible(false);
    selectableImage->setVisible(false);
    // The number picture is a strip of frames side by side, and this cuts it down to the first
    // one.
    setNumber(0);

    touch(
        this,
        [this](eng::Ref*, eng::TouchEventType kind) {
            // The callback is read at the release, not copied at init, so it can be set or
            // replaced later. With none set the touch only plays its sound.
            if (kind == eng::TouchEventType::Ended && touchCallback) touchCallback();
        },
        SE_DECIDE);
    return true;
}

void CastleIcon::setCastleType(CastleIconType type) {
    if (castleImage) castleImage->loadTexture(imageOf(type));
}

void CastleIcon::setNumber(int n) {
    if (!numberImage) return;
    // The clamp keeps the window on the strip: 7 starts at x = 420, 50 and 80 both start at 3000,
    // and a negative count shows frame 0.
    const int frame = std::clamp(n, 0, kMaxNumber);
    numberImage->setTextureRect(
        {kNumberFrame * static_cast<float>(frame), 0.f, kNumberFrame, kNumberFrame});
}

void CastleIcon::setVisiblePlusIcon(bool visible) {
    if (plusIcon) plusIcon->setVisible(visible);
}

void CastleIcon::setVisibleSelectable(bool visible) {
    if (selectableImage) selectableImage->setVisible(visible);
}

void CastleIcon::setVisibleSelected(bool visible) {
    if (selectedImage) selectedImage->setVisible(visible);
}

void CastleIcon::setSelectableColor(const eng::Color3B& colour) {
    if (selectableImage) selectableImage->setColor(colour);
}

}  // namespace Zandrel::Vantora
