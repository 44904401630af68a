#pragma once

#include <string>
#include <vector>

#include "ui/framework/DialogBase.h"
#include "world/WorldForward.h"

namespace eng {
class PageView;
}

namespace Zandrel::Vantora {

// A castle's detail window, queued: page 0 its figures and picture, page 1
// its officers by ability, page 2 by service. A touch on an officer opens his
// sheet above. Built once at open.
class CastleDetailDialog : public DialogBase {
public:
    static CastleDetailDialog* create(Castle::Castle* castle);
    using DialogBase::init;
    virtual bool init(Castle::Castle* castle);

    eng::PageView* getPageView() const;
    eng::Node* getCastlePage() const;
    eng::Node* getHumanTypeAPage() const;
    eng::Node* getHumanTypeBPage() const;
    void updateCastleInfo(Castle::Castle* castle);
    void updateHumanListTypeA(const std::vector<Human::Human*>& list);
    void updateHumanListTypeB(const std::vector<Human::Human*>& list);
    // Shows the castle's picture of graphic n; none for a graphic without one.
    void setVisibleCastleImage(int n);
    void setCastleStatus(const std::string& name, const std::string& text);

private:
    void fillList(eng::Node* page, const char* listPath, int type,
                  const std::vector<Human::Human*>& list);

    Castle::Castle* castle = nullptr;  // not owned
    std::vector<std::string> optionNames;
};

}  // namespace Zandrel::Vantora
