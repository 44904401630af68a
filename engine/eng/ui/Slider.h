#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

class Texture;

// A horizontal slider with an integer percentage. Its listener runs when the
// player moves the ball (touching or dragging along the bar changes the
// percentage), never on setPercent.
class Slider : public Widget {
public:
    enum class Event { PercentChanged };
    using Listener = std::function<void(Ref* sender, Event event)>;

    static Slider* create();
    Slider();
    bool init() override;

    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(Listener listener) {
        listener_ = std::make_shared<Listener>(std::move(listener));
    }

    void loadBarTexture(const std::string& path);
    void loadProgressBarTexture(const std::string& path);
    void loadBallTextures(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");

    void touchBegan(Vec2 worldPoint) override;
    void touchMoved(Vec2 worldPoint) override;

    void draw(Renderer& renderer, const Affine& world) override;
    // The ball reaches beyond the bar: never culled.
    bool drawnRect(Rect&) const override { return false; }

private:
    void followFinger(Vec2 worldPoint);

    int percent_ = 0;
    std::shared_ptr<Listener> listener_;
    RefPtr<Texture> bar_;
    RefPtr<Texture> progress_;
    RefPtr<Texture> ball_;
    RefPtr<Texture> ballPressed_;
    RefPtr<Texture> ballDisabled_;
};

}  // namespace eng
