/*
 * Shows progress by drawing a slice of the bar whose width is the stored percentage of the full
 * size. setPercent cleans the value on the way in, so draw can use it without further checks.
 */
#include "eng/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"

namespace eng {

LoadingBar::LoadingBar() = default;

LoadingBar* LoadingBar::create(const std::string& path, float percent) {
    return createAutoreleased<LoadingBar>(path, percent);
}

bool LoadingBar::init() {
    return init("", 0.f);
}

bool LoadingBar::init(const std::string& path, float percent) {
    if (!Widget::init()) return false;
    if (!path.empty()) loadTexture(path);
    setPercent(percent);
    return true;
}

void LoadingBar::setPercent(float percent) {
    // A rate over a zero maximum arrives as NaN or infinity: an empty bar.
    if (!std::isfinite(percent)) percent = 0.f;
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::loadTexture(const std::string& path) {
    path_ = path;
    texture_ = path.empty() ? nullptr : TextureCache::instance().get(path);
    // A failed load keeps the size, and draw then falls back to the filled rectangle.
    if (texture_) setContentSize(texture_->size());
}

void LoadingBar::draw(Renderer& renderer, const Affine& world) {
    const Size& s = getContentSize();
    const float f = percent_ / 100.f;
    const float w = s.width * f;
    if (w <= 0.f) return;
    const float x = direction_ == BarDirection::Left ? 0.f : s.width - w;
    const Rect local(x, 0.f, w, s.height);
    if (!texture_) {
        renderer.fillRect(world, local, displayedColor());
        return;
    }
    const Size t = texture_->size();
    // The image is cropped by the same fraction as the bar, so it is uncovered rather than
    // squeezed. At 30 percent from the right, a 200 wide bar fills x 140 to 200 and a 100 wide
    // image supplies texels 70 to 100.
    const float tw = t.width * f;
    const Rect source(direction_ == BarDirection::Left ? 0.f : t.width - tw, 0.f, tw, t.height);
    renderer.drawTexture(*texture_, source, world, local, displayedColor());
}

}  // namespace eng
