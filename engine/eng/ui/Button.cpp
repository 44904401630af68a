/*
 * Turns a widget's enabled and highlighted state into a picture at draw time. loadTextures fetches
 * the looks from the shared texture cache and draw chooses among them on each call, so a change of
 * state needs no reload. The title is a child node that ensureTitle makes when a title setter
 * first needs it; the title getters do not create it and answer with defaults instead. Resizing
 * goes through the setContentSize override, which also moves the title.
 */
#include "eng/ui/Button.h"

#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"
#include "eng/ui/Text.h"
#include "eng/ui/WidgetDraw.h"

namespace eng {

namespace {

Texture* load(const std::string& path) {
    return path.empty() ? nullptr : TextureCache::instance().get(path);
}

}  // namespace

Button::Button() = default;

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    return createAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init() {
    return init("", "", "");
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    // Replaces the three looks together: a path left out of a later call clears that look.
    normal_ = load(normal);
    pressed_ = load(pressed);
    disabled_ = load(disabled);
    // Slice insets have to be set before this call if a size chosen by the caller is to survive
    // it.
    if (normal_ && slice_.empty()) setContentSize(normal_->size());
}

Text* Button::ensureTitle() {
    if (!title_) {
        title_ = Text::create("", 24.f);
        title_->setCascadeColorEnabled(true);
        addChild(title_);
        setContentSize(getContentSize());  // centre it
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontSize(float size) {
    ensureTitle()->setFontSize(size);
}

float Button::getTitleFontSize() const {
    return title_ ? title_->getFontSize() : 24.f;
}

void Button::setTitleColor(Color4B color) {
    ensureTitle()->setTextColor(color);
}

Color4B Button::getTitleColor() const {
    return title_ ? title_->getTextColor() : Color4B();
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // A 200 by 80 button places its title at (100, 40).
    if (title_) title_->setPosition(size.width / 2.f, size.height / 2.f);
}

void Button::draw(Renderer& renderer, const Affine& world) {
    const Size& s = getContentSize();
    const Rect local(0.f, 0.f, s.width, s.height);
    Color4B tint = displayedColor();
    Texture* look = normal_.get();
    // Disabled is tested first, so a disabled button does not show its pressed look even while
    // highlighted.
    if (!isEnabled()) {
        if (disabled_)
            look = disabled_.get();
        else
            tint = modulate(tint, Color4B(128, 128, 128, 255));
    } else if (isHighlighted()) {
        if (pressed_)
            look = pressed_.get();
        else
            tint = modulate(tint, Color4B(200, 200, 200, 255));
    }
    // Reached when neither the current state nor the normal look has a picture; the state's tint
    // still applies, so the rectangle changes with it.
    if (!look) {
        renderer.fillRect(world, local, modulate(Color4B(96, 96, 110, 255), tint));
        return;
    }
    drawImage(renderer, *look, Rect(0.f, 0.f, look->size().width, look->size().height), slice_,
              world, local, tint, Sampling::Linear);
}

}  // namespace eng
