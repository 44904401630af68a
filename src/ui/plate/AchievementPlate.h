#pragma once

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// The banner of an achievement just earned: its name fades in for a
// second, stays three, fades out for one, and the banner removes itself.
// Its content size is its layout's, so the caller can place it by it.
class AchievementPlate : public ObjectBase {
public:
    static constexpr const char* kLayout = "Layer/Plate/AchievementPlate.lyb";

    static AchievementPlate* create(int number);
    using ObjectBase::init;
    virtual bool init(int number);
};

}  // namespace Zandrel::Vantora
