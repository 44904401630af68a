/*
 * Lets the player change volumes and map size during a game, and leads on to saving, loading or
 * the title. init reads the stored settings into fields, and the controls then work on those
 * fields. Volume changes go to the sound player at once but reach the settings through the OK
 * button, whereas a map choice is stored as soon as it is pressed. On the main screen a new map
 * choice also sets the zoom and centres the map again.
 */
#include "ui/dialog/ConfigDialog.h"

#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/platform/Settings.h"
#include "eng/ui/Button.h"
#include "eng/ui/Slider.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/ZDSound.h"
#include "ui/dialog/LoadDialog.h"
#include "ui/dialog/SaveDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/TitleScene.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora {

namespace {

// Used until a volume has been stored.
constexpr float kDefaultVolume = 0.5f;
// Serves twice: as the choice when none is stored, and as the replacement for a stored one outside
// the list.
constexpr int kDefaultMapChoice = 1;

// The percent a slider shows for a stored volume: truncated, so that a
// stored 0.53 (just below 53 in single precision) shows 52.
int percentOf(float volume) {
    return static_cast<int>(volume * 100.0f);
}

// Wires a volume slider: it opens at the stored volume and every change is
// heard at once through `apply`; the value is kept only on OK.
void wireSlider(eng::Slider* slider, float* volume, void (Util::ZDSound::*apply)(float)) {
    if (!slider) return;
    // Set before the listener is added, so that opening the dialog can't pass the truncated
    // percent back: a stored 0.53 shows 52 and would otherwise become 0.52.
    slider->setPercent(percentOf(*volume));
    // Holds a pointer to the dialog's own volume field, so the slider must not outlive the dialog.
    slider->addEventListener([slider, volume, apply](eng::Ref*, eng::Slider::Event event) {
        if (event != eng::Slider::Event::PercentChanged) return;
        *volume = static_cast<float>(slider->getPercent()) / 100.0f;
        (Util::ZDSound::getInstance()->*apply)(*volume);
    });
}

// kConfigMap names two things: the string array read here and the settings key that holds the
// chosen index.
std::vector<std::string> mapChoices() {
    std::vector<std::string> names;
    Lib::LangUtil::getStringArray(&names, Resource::kConfigMap);
    return names;
}

}  // namespace

ConfigDialog* ConfigDialog::create() {
    return eng::createAutoreleased<ConfigDialog>();
}

bool ConfigDialog::init() {
    if (!DialogBase::init()) return false;
    setName("ConfigDialog");
    layout = eng::loadUI(kLayout);
    if (!layout) return false;
    addChild(layout);

    touch(
        getButton(),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type != eng::TouchEventType::Ended) return;
            eng::Settings& settings = eng::Settings::instance();
            settings.setFloat(Resource::kVolumeBGM, bgmVolume);
            settings.setFloat(Resource::kVolumeSE, seVolume);
            close();
        },
        SE_CANCEL);

    eng::Settings& settings = eng::Settings::instance();
    // Both fields must be read before the sliders are wired, since wireSlider takes its opening
    // position from them.
    bgmVolume = settings.getFloat(Resource::kVolumeBGM, kDefaultVolume);
    seVolume = settings.getFloat(Resource::kVolumeSE, kDefaultVolume);
    wireSlider(findLayoutNode<eng::Slider>(layout, "Panel/Dialog/Config/BGMSlider"), &bgmVolume,
               &Util::ZDSound::setBGMVolume);
    wireSlider(findLayoutNode<eng::Slider>(layout, "Panel/Dialog/Config/SESlider"), &seVolume,
               &Util::ZDSound::setEffectsVolume);

    configMap = settings.getInt(Resource::kConfigMap, kDefaultMapChoice);
    // Must be set before updateMapTitle, which returns at once without a button and would leave
    // the title unwritten.
    mapButton = requireLayoutNode<eng::Button>(layout, "Panel/Dialog/Config/MapButton", kLayout);
    updateMapTitle();
    touch(
        mapButton,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) onMapButton();
        },
        SE_DECIDE);
    // The save and load screens lie above the settings, outside the queue;
    // the settings stay open beneath them.
    const auto openAbove = [](eng::Node* (*make)()) {
        // Copies the function pointer, because openAbove has long returned when the touch comes.
        return [make](eng::Ref*, eng::TouchEventType type) {
            if (type != eng::TouchEventType::Ended) return;
            Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
            // The screen is made only when there is a layer to put it on.
            eng::Node* screen = layer ? make() : nullptr;
            if (screen) layer->addChild(screen);
        };
    };
    // The lambda captures nothing and names eng::Node* as its return type, so that it converts to
    // the plain function pointer openAbove takes.
    touch(findLayoutNode<eng::Widget>(layout, "Panel/Dialog/ButtonSave"),
          openAbove([]() -> eng::Node* { return SaveDialog::create(); }), SE_DECIDE);
    touch(findLayoutNode<eng::Widget>(layout, "Panel/Dialog/ButtonLoad"),
          openAbove([]() -> eng::Node* { return LoadDialog::create(); }), SE_DECIDE);
    touch(
        findLayoutNode<eng::Widget>(layout, "Panel/Dialog/ButtonEnd"),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) onEndButton();
        },
        SE_DECIDE);
    return true;
}

eng::Button* ConfigDialog::getButton() const {
    return findLayoutNode<eng::Button>(layout, "Panel/Dialog/ButtonOK");
}

void ConfigDialog::updateMapTitle() {
    const std::vector<std::string> names = mapChoices();
    if (!mapButton || names.empty()) return;
    // A stored choice outside the list shows as the middle one.
    const bool valid = configMap >= 0 && configMap < static_cast<int>(names.size());
    // Corrects the field, not the stored setting. With three names a stored 7 becomes 1, and the
    // next press goes on to 2; with a single name, index 1 doesn't exist, so 0 is taken.
    if (!valid)
        configMap = kDefaultMapChoice < static_cast<int>(names.size()) ? kDefaultMapChoice : 0;
    mapButton->setTitleText(names[configMap]);
}

void ConfigDialog::onMapButton() {
    const std::vector<std::string> names = mapChoices();
    if (names.empty()) return;
    // Steps through the choices in a circle: with three names, 0, 1, 2 and then 0 again.
    configMap = (configMap + 1) % static_cast<int>(names.size());
    if (mapButton) mapButton->setTitleText(names[configMap]);
    eng::Settings::instance().setInt(Resource::kConfigMap, configMap);
    // On the main screen the map takes the new size at once.
    if (Scene::MainScene* main = Scene::MainScene::getCurrent()) {
        if (JapanMap* map = main->getJapanMap()) {
            // The zoom is set first, and the map is then centred at the new size.
            map->setZoomRate(JapanMap::zoomOfChoice(configMap));
            toMainCastle();
        }
    }
}

// Follows a chain of IDs: the player's selected nation, its head, and the castle where the head
// is. A break anywhere in it leaves the map's selection and position as they were.
void ConfigDialog::toMainCastle() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    JapanMap* map = main ? main->getJapanMap() : nullptr;
    DatabasePipe* pipe = main ? main->getPipe() : nullptr;
    if (!map || !pipe || !main->getPlayerAttribute()) return;
    const Nation::Nation* nation =
        pipe->getNationDatabase()->getNationByID(main->getPlayerAttribute()->getSelectNation());
    const Human::Human* head =
        nation ? pipe->getHumanDatabase()->getHumanByID(nation->getHeadID()) : nullptr;
    // The castle is looked up only to prove that it exists; the map is given the ID.
    if (!head || !pipe->getCastleDatabase()->getCastleByID(head->getCastleID())) return;
    // Selecting comes first because toSelectedCastle takes no ID and goes by the map's selection.
    map->setSelectCastleID(head->getCastleID());
    map->toSelectedCastle(true);
}

// Only asks the question; leaving or closing happens later, in the callback, once the player has
// answered. Without a current layer there is nowhere to show the box, and nothing happens.
void ConfigDialog::onEndButton() {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer) return;
    MessageDialog* box = MessageDialog::create(Lib::LangUtil::getString("MessageGotoTitleConfirm"),
                                               MessageDialog::TYPE_YES_NO);
    if (!box) return;
    box->setName("MessageGotoTitleConfirm");
    box->setTouchCallback([this](MessageDialog::State state) {
        if (state == MessageDialog::STATE_YES) {
            // The game in progress is left without saving.
            Util::Utility::changeScene(Scene::TitleScene::createScene(), true);
        } else if (state == MessageDialog::STATE_NO) {
            close();
        }
    });
    layer->addChild(box);
}

}  // namespace Zandrel::Vantora
