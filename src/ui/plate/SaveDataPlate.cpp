/*
 * Builds the rows of a save-slot list. fillSlotList reads the header of each slot's file and
 * creates a row from it, or an empty row when there is none to read. init takes "Panel" out of a
 * freshly loaded layout, has setSaveData write the header's values into its "Default" part, and
 * updatePlate shows either "Default" or "None" according to plateState. The header is read during
 * init and its pointer is not kept.
 */
#include "ui/plate/SaveDataPlate.h"

#include <string>
#include <utility>

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "stream/SaveDataLoader.h"
#include "ui/framework/NodeLookup.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

namespace {

void setText(eng::Node* from, const char* path, const std::string& value) {
    if (auto* text = requireLayoutNode<eng::Text>(from, path, SaveDataPlate::kLayout))
        text->setString(value);
}

}  // namespace

SaveDataPlate* SaveDataPlate::create(int slot, Stream::SaveData* header, Callback callback) {
    return eng::createAutoreleased<SaveDataPlate>(slot, header, std::move(callback));
}

bool SaveDataPlate::init(int slot, Stream::SaveData* header, Callback callback) {
    if (!ObjectBase::init()) return false;
    // These references keep the nodes alive during the move: once detached, the panel has no
    // parent to hold it until addChild takes it. The rest of the loaded layout is released when
    // init returns.
    eng::RefPtr<eng::Node> root(Util::WidgetUtility::loadUI(kLayout));
    eng::RefPtr<eng::Node> panel(root ? root->getChildByName("Panel") : nullptr);
    if (!panel) {
        eng::report("%s: the row \"Panel\" is missing", kLayout);
        return false;
    }
    // A node can have only one parent, so the panel must leave the loaded root before it is added
    // here. Passing false detaches it without the cleanup meant for nodes being discarded.
    panel->removeFromParentAndCleanup(false);
    layout = panel.get();
    addChild(layout);

    if (header) {
        setSaveData(header, slot);
        plateState = 1;
        emptyData = false;
    } else {
        plateState = 0;
        emptyData = true;
    }
    updatePlate();

    const eng::Size size = layout->getContentSize();
    // The row takes the panel's size so that a list can space its rows by it. A panel of 600 by
    // 100 puts the row at (300, 50).
    setContentSize(size);
    setPosition({size.width / 2, size.height / 2});
    slotNumber = slot;

    // The callback is moved into the handler, so the row owns it for as long as the handler
    // exists. It is tested before the call because calling an empty std::function throws.
    touch(
        dynamic_cast<eng::Widget*>(layout),
        [this, callback = std::move(callback)](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended && callback) callback(this, nullptr);
        },
        SE_DECIDE);
    return true;
}

void SaveDataPlate::fillSlotList(eng::ListView* list, const Callback& callback) {
    if (!list) return;
    // Clearing first lets the list be filled again, for instance after a save, without a second
    // set of rows.
    list->removeAllItems();
    list->setScrollBarAutoHideEnabled(false);
    list->setScrollBarColor(eng::Color3B{255, 255, 255});
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The header lives for one pass of the loop, which is enough because the row copies its
        // values into texts while it is created.
        Stream::SaveData header;
        Stream::SaveDataLoader loader;
        // A missing file and an unreadable one look the same to the player: both give the empty
        // row.
        const bool readable =
            loader.loadHeaderOnly(Stream::SaveData::getSaveFullFileName(slot), &header);
        // A row that cannot be created is left out, so a row's place in the list need not match
        // its slot; slots count from 1 in any case.
        if (SaveDataPlate* row = create(slot, readable ? &header : nullptr, callback))
            list->pushBackCustomItem(row);
    }
}

// Writes the texts only; which part of the row is visible depends on plateState and updatePlate.
// The nation, castle count, money and fame come from values cached in the header, so the full save
// need not be loaded.
void SaveDataPlate::setSaveData(Stream::SaveData* header, int slot) {
    eng::Node* filled = layout ? layout->getChildByName("Default") : nullptr;
    if (!header || !filled) return;
    setText(filled, "Slot",
            Util::Utility::format(Lib::LangUtil::getString("SaveDataSlotName"), slot));
    setText(filled, "ScenarioName", header->getScenarioName());
    setText(filled, "Date",
            Util::Utility::format(Lib::LangUtil::getString("AgePlate"), header->getNowYear(),
                                  header->getNowMonth()));
    setText(filled, "PlayerNation", header->getCacheNationHeadName());
    setText(filled, "CastleCountPanel/Value",
            Util::Utility::format("%d", header->getCacheCastleCount()));
    setText(filled, "MoneyPanel/Value", Util::Utility::format("%d", header->getCacheMoney()));
    setText(filled, "FamePanel/Value", Util::Utility::format("%d", header->getCacheFame()));
}

void SaveDataPlate::updatePlate() {
    eng::Node* filled = layout ? layout->getChildByName("Default") : nullptr;
    eng::Node* empty = layout ? layout->getChildByName("None") : nullptr;
    // A state other than 0 (empty) or 1 (filled) leaves both parts as they are.
    if (plateState != 0 && plateState != 1) return;
    if (filled) filled->setVisible(plateState == 1);
    if (empty) empty->setVisible(plateState == 0);
}

}  // namespace Zandrel::Vantora
