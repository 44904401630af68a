/*
 * Maps a touch along the bar to a whole percentage and draws the bar, its filled part and the ball
 * from it. Touches run through followFinger(), which stores the new value before it calls the
 * listener; setPercent() only stores it. draw() reads the value afresh and falls back to plain
 * shapes when textures are missing.
 */
#include "eng/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"

namespace eng {

namespace {

// An empty path gives null, which clears the slot it is assigned to.
Texture* load(const std::string& path) {
    return path.empty() ? nullptr : TextureCache::instance().get(path);
}

}  // namespace

Slider::Slider() = default;

Slider* Slider::create() {
    return createAutoreleased<Slider>();
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void Slider::loadBarTexture(const std::string& path) {
    bar_ = load(path);
    // The bar's texture sets the slider's size, and with it the touch range; the other textures do
    // not.
    if (bar_) setContentSize(bar_->size());
}

void Slider::loadProgressBarTexture(const std::string& path) {
    progress_ = load(path);
}

void Slider::loadBallTextures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled) {
    ball_ = load(normal);
    ballPressed_ = load(pressed);
    ballDisabled_ = load(disabled);
}

void Slider::touchBegan(Vec2 worldPoint) {
    Widget::touchBegan(worldPoint);
    followFinger(worldPoint);
}

void Slider::touchMoved(Vec2 worldPoint) {
    Widget::touchMoved(worldPoint);
    followFinger(worldPoint);
}

void Slider::followFinger(Vec2 worldPoint) {
    const float w = getContentSize().width;
    if (!(w > 0.f)) return;
    const float x = convertToNodeSpace(worldPoint).x;
    // At x = 50 on a width of 200 this gives 25. A drag can leave the bar, so x = -10, which gives
    // -5, is held at 0.
    const int p = std::clamp(static_cast<int>(std::lround(x / w * 100.f)), 0, 100);
    if (p == percent_) return;
    percent_ = p;
    if (!listener_ || !*listener_) return;
    // The listener may release this slider or set another listener; both stay alive until it
    // returns.
    RefPtr<Slider> keep(this);
    std::shared_ptr<Listener> call = listener_;
    (*call)(this, Event::PercentChanged);
}

void Slider::draw(Renderer& renderer, const Affine& world) {
    const Size& s = getContentSize();
    const Color4B tint = displayedColor();
    const Rect whole(0.f, 0.f, s.width, s.height);
    const float f = static_cast<float>(percent_) / 100.f;
    const Rect filled(0.f, 0.f, s.width * f, s.height);
    if (bar_)
        renderer.drawTexture(*bar_, Rect(0.f, 0.f, bar_->size().width, bar_->size().height), world,
                             whole, tint);
    else
        renderer.fillRect(world, whole, modulate(Color4B(70, 70, 70, 255), tint));
    if (progress_) {
        // Source and target are cut by the same fraction, so the texture is uncovered, not
        // squeezed: at 40 percent a 200 wide texture shows its left 80.
        const Size t = progress_->size();
        renderer.drawTexture(*progress_, Rect(0.f, 0.f, t.width * f, t.height), world, filled,
                             tint);
    } else if (!bar_) {
        renderer.fillRect(world, filled, modulate(Color4B(90, 160, 230, 255), tint));
    }
    Texture* ball = ball_.get();
    // The disabled texture wins over the pressed one; without a match the normal one stays.
    if (!isEnabled() && ballDisabled_)
        ball = ballDisabled_.get();
    else if (isHighlighted() && ballPressed_)
        ball = ballPressed_.get();
    const Vec2 centre(s.width * f, s.height / 2.f);
    if (ball) {
        const Size b = ball->size();
        renderer.drawTexture(
            *ball, Rect(0.f, 0.f, b.width, b.height), world,
            Rect(centre.x - b.width / 2.f, centre.y - b.height / 2.f, b.width, b.height), tint);
    } else {
        renderer.drawDot(world, centre, std::max(8.f, s.height), modulate(Color4B(), tint));
    }
}

}  // namespace eng
