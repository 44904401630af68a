#pragma once

#include <string>

#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

class Texture;

// A bar filled to a percentage, from the left or from the right. The
// percentage is kept within 0 and 100; NaN and infinities count as 0. Without
// an image the bar is a filled rectangle in its tint.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(const std::string& path = "", float percent = 0.f);
    LoadingBar();
    bool init() override;
    bool init(const std::string& path, float percent);

    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(BarDirection direction) { direction_ = direction; }
    BarDirection getDirection() const { return direction_; }
    // Sets the size to the image's.
    void loadTexture(const std::string& path);
    const std::string& getImagePath() const { return path_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::string path_;
    RefPtr<Texture> texture_;
    float percent_ = 0.f;
    BarDirection direction_ = BarDirection::Left;
};

}  // namespace eng
