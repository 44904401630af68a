#pragma once

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {
namespace Castle {
class Castle;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::MainUI {

// The panel of the touched castle on the main screen ("CastleMiniInfo"):
// its picture and its durability and food bars. It reads the castle when it
// is told to and keeps the figures until the next update.
class CastleMiniInfo : public ObjectBase {
public:
    static CastleMiniInfo* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    // False, with one line on stderr, when the layout lacks one of its nodes.
    virtual bool init(Scene::SceneBase* scene);

    // Shows the panel for the castle: the picture of its graphic and its two
    // bars. Null shows the panel with no picture and both bars full (1/1).
    void updateCastleInfo(Castle::Castle* castle);
    // Fills a bar layout ("BarValue" and "BarText"): value of maximum as a
    // percentage and the text "value/maximum". A maximum of 0 shows an empty
    // bar and "value/0".
    void setParam(eng::Node* barLayout, int value, float maximum);

    eng::Node* getCastleImageLayout() const;
    eng::Node* getDurabilityLayout() const;
    eng::Node* getFoodLayout() const;
    // The castle shown, or null.
    Castle::Castle* getCastle() const { return castle; }

private:
    void onCastleMiniInfoTouched();

    eng::Node* panelNode = nullptr;    // in the scene's layout
    Castle::Castle* castle = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::MainUI
