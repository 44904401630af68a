/*
 * Loads packaged layout files and checks that the nodes game code looks up are there and have the
 * expected class. The expectations come from a fixed table and from battleContract(), which
 * generates the long, regular list for the battle screen. The test joins both lists, points the
 * shared file lookup at the asset directories, loads each layout and walks its paths. hasKind()
 * turns an expected kind into a class check. The generated paths live in a global string list,
 * because the contracts hold plain character pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/layout/LayoutLoader.h"
#include "eng/layout/NodePath.h"
#include "eng/platform/Files.h"
#include "eng/scene/Node.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"

namespace {

// The node paths and kinds code relies on, per packaged layout file. A row
// is added with each screen that finds nodes in a layout.
enum class Kind {
    // Asks only that the node exists; hasKind() accepts it without looking at its class. It suits
    // rows where code needs nothing beyond a plain node.
    Any,
    // Matches eng::Widget and classes derived from it, so it is looser than a row naming one
    // particular control but stricter than Any.
    Widget,
    Button,
    Text,
    Image,
    Panel,
    LoadingBar,
    Slider,
    ListView,
    PageView,
    // A new kind added here also needs a case in hasKind(), since a value without one falls
    // through to false and its rows would fail as having the wrong kind.
    ScrollView
};

// One node that must be found in a layout, with the class it must have.
struct Required {
    // Steps from the loaded root, joined by '/'. A step is a node's name or '#' with a number
    // counted from 0, as in "List/#0/Text". The pointer is not owned: it refers to a string
    // literal for table rows and to an entry of storage for battle rows.
    const char* path;
    // Checked with a dynamic cast, so an object of a derived class passes as well.
    Kind kind;
};

// The nodes expected in one layout file. The same file may appear in more than one Contract:
// Scene/MainScene.lyb has a table row here and a second contract from battleContract(). Each is
// loaded and checked separately.
struct Contract {
    // Handed to the layout loader as it stands and looked up through the search paths, so it is
    // relative to an asset directory. It is also the first part of a failure message.
    const char* file;
    // Checked in this order, each path starting again from the root. A parent row is therefore not
    // required for its children, but listing it gives the parent its own kind check and a clearer
    // message when it is missing.
    std::vector<Required> nodes;
};

// Tells whether a node has the class named by the kind. The casts test the object's real class at
// run time, which works because the node classes are polymorphic. For a null node the casts give
// null and so false, but Any would still answer true, which is why the caller tests for null
// first.
bool hasKind(eng::Node* n, Kind k) {
    // There is deliberately a case for each enumerator and no default label, which lets compilers
    // that check switches over enums point out a kind that has been left out.
    switch (k) {
        case Kind::Any:
            return true;
        case Kind::Widget:
            // The cast gives a null pointer when the class does not match, and the return turns
            // the pointer into a bool.
            return dynamic_cast<eng::Widget*>(n);
        case Kind::Button:
            return dynamic_cast<eng::Button*>(n);
        case Kind::Text:
            return dynamic_cast<eng::Text*>(n);
        case Kind::Image:
            return dynamic_cast<eng::ImageView*>(n);
        case Kind::Panel:
            return dynamic_cast<eng::Panel*>(n);
        case Kind::LoadingBar:
            return dynamic_cast<eng::LoadingBar*>(n);
        case Kind::Slider:
            return dynamic_cast<eng::Slider*>(n);
        case Kind::ListView:
            return dynamic_cast<eng::ListView*>(n);
        case Kind::PageView:
            return dynamic_cast<eng::PageView*>(n);
        case Kind::ScrollView:
            // ScrollView and Widget have no include of their own at the top; their full
            // definitions arrive through the other ui headers. Removing one of those headers can
            // therefore break these two casts.
            return dynamic_cast<eng::ScrollView*>(n);
    }
    // Reached only by a value that matches no case. It answers false, so that such a row fails
    // instead of passing unnoticed.
    return false;
}

// One entry per layout file. Paths are compared with the packaged files, so a node renamed in a
// layout must be renamed here and in the code that finds it; names such as Millitary and
// EqupmentIconPanel are kept as they appear. Runs of rows follow a pattern but differ in length:
// under CommandPlate/Panel, Main has six buttons, Strategy eight and Millitary five, so rows must
// not be filled up to a common count.
const Contract kContracts[] = {
    {"Scene/DemoScene.lyb",
     {{"Button", Kind::Button},
      {"Counter", Kind::Text},
      {"Status", Kind::Text},
      {"List", Kind::ListView},
      {"List/#0/Text", Kind::Text},
      {"List/Row6/Text", Kind::Text},
      {"Pages", Kind::PageView},
      {"Pages/#2/Text", Kind::Text},
      {"Slider", Kind::Slider},
      {"Bar", Kind::LoadingBar},
      {"Bar/Text", Kind::Text}}},
    {"Layer/Plate/AchievementPlate.lyb", {{"Panel", Kind::Panel}, {"Panel/Name", Kind::Text}}},
    {"Scene/AchieveScene.lyb",
     {{"ButtonPanel/ButtonBack", Kind::Button},
      {"ListView", Kind::ListView},
      {"ListView/Kouseki1", Kind::Panel},
      {"ListView/Kouseki1/Text", Kind::Text},
      {"ListView/Kouseki2", Kind::Panel},
      {"ListView/Kouseki2/Text", Kind::Text},
      {"ListView/Kouseki3", Kind::Panel},
      {"ListView/Kouseki3/Text", Kind::Text},
      {"ListView/Kouseki4", Kind::Panel},
      {"ListView/Kouseki4/Text", Kind::Text},
      {"ListView/Kouseki5", Kind::Panel},
      {"ListView/Kouseki5/Text", Kind::Text},
      {"ListView/Kouseki6", Kind::Panel},
      {"ListView/Kouseki6/Text", Kind::Text},
      {"ListView/Kouseki7", Kind::Panel},
      {"ListView/Kouseki7/Text", Kind::Text},
      {"ListView/Kouseki8", Kind::Panel},
      {"ListView/Kouseki8/Text", Kind::Text},
      {"ListView/Kouseki9", Kind::Panel},
      {"ListView/Kouseki9/Text", Kind::Text},
      {"ListView/Kouseki10", Kind::Panel},
      {"ListView/Kouseki10/Text", Kind::Text},
      {"ListView/Kouseki11", Kind::Panel},
      {"ListView/Kouseki11/Text", Kind::Text},
      {"ListView/Kouseki12", Kind::Panel},
      {"ListView/Kouseki12/Text", Kind::Text},
      {"ListView/Kouseki13", Kind::Panel},
      {"ListView/Kouseki13/Text", Kind::Text},
      {"ListView/Kouseki14", Kind::Panel},
      {"ListView/Kouseki14/Text", Kind::Text},
      {"ListView/Kouseki15", Kind::Panel},
      {"ListView/Kouseki15/Text", Kind::Text},
      {"ListView/Kouseki16", Kind::Panel},
      {"ListView/Kouseki16/Text", Kind::Text},
      {"ListView/Kouseki17", Kind::Panel},
      {"ListView/Kouseki17/Text", Kind::Text},
      {"ListView/Kouseki18", Kind::Panel},
      {"ListView/Kouseki18/Text", Kind::Text},
      {"ListView/Kouseki19", Kind::Panel},
      {"ListView/Kouseki19/Text", Kind::Text},
      {"ListView/Kouseki20", Kind::Panel},
      {"ListView/Kouseki20/Text", Kind::Text},
      {"ListView/Kouseki21", Kind::Panel},
      {"ListView/Kouseki21/Text", Kind::Text},
      {"ListView/Kouseki22", Kind::Panel},
      {"ListView/Kouseki22/Text", Kind::Text},
      {"ListView/Kouseki23", Kind::Panel},
      {"ListView/Kouseki23/Text", Kind::Text},
      {"ListView/Kouseki24", Kind::Panel},
      {"ListView/Kouseki24/Text", Kind::Text},
      {"Message/Text", Kind::Text}}},
    {"Scene/EndingScene.lyb", {{"Panel", Kind::Panel}}},
    {"Scene/GameOverScene.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Message", Kind::Any},
      {"Panel/Message/Message1", Kind::Text},
      {"Panel/Message/Message2", Kind::Text}}},
    {"Layer/Dialog/ConfigDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/ButtonSave", Kind::Button},
      {"Panel/Dialog/ButtonLoad", Kind::Button},
      {"Panel/Dialog/ButtonEnd", Kind::Button},
      {"Panel/Dialog/Config/BGMSlider", Kind::Slider},
      {"Panel/Dialog/Config/SESlider", Kind::Slider},
      {"Panel/Dialog/Config/MapButton", Kind::Button}}},
    {"Scene/TitleScene.lyb", {{"Title", Kind::Any}, {"Title/Title", Kind::Widget}}},
    {"Scene/MenuScene.lyb",
     {{"Menu", Kind::Any},
      {"Menu/MenuNew", Kind::Panel},
      {"Menu/MenuNew/MenuPanel1", Kind::Panel},
      {"Menu/MenuNew/MenuPanel1/Button", Kind::Button},
      {"Menu/MenuNew/MenuPanel2", Kind::Panel},
      {"Menu/MenuNew/MenuPanel2/Button", Kind::Button},
      {"Menu/MenuNew/MenuPanel3", Kind::Panel},
      {"Menu/MenuNew/MenuPanel3/Button", Kind::Button},
      {"Menu/MenuNew/MenuPanel4", Kind::Panel},
      {"Menu/MenuNew/MenuPanel4/Button", Kind::Button},
      {"Menu/MenuNew/MenuPanel5", Kind::Panel},
      {"Menu/MenuNew/MenuPanel5/Button", Kind::Button},
      {"Menu/MenuLoad", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel1", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel1/Button", Kind::Button},
      {"Menu/MenuLoad/MenuPanel2", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel2/Button", Kind::Button},
      {"Menu/MenuLoad/MenuPanel3", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel3/Button", Kind::Button},
      {"Menu/MenuLoad/MenuPanel4", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel4/Button", Kind::Button},
      {"Menu/MenuLoad/MenuPanel5", Kind::Panel},
      {"Menu/MenuLoad/MenuPanel5/Button", Kind::Button},
      {"Menu/MenuGunryaku", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel1", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel1/Button", Kind::Button},
      {"Menu/MenuGunryaku/MenuPanel2", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel2/Button", Kind::Button},
      {"Menu/MenuGunryaku/MenuPanel3", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel3/Button", Kind::Button},
      {"Menu/MenuGunryaku/MenuPanel4", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel4/Button", Kind::Button},
      {"Menu/MenuGunryaku/MenuPanel5", Kind::Panel},
      {"Menu/MenuGunryaku/MenuPanel5/Button", Kind::Button},
      {"Menu/MenuKouseki", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel1", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel1/Button", Kind::Button},
      {"Menu/MenuKouseki/MenuPanel2", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel2/Button", Kind::Button},
      {"Menu/MenuKouseki/MenuPanel3", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel3/Button", Kind::Button},
      {"Menu/MenuKouseki/MenuPanel4", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel4/Button", Kind::Button},
      {"Menu/MenuKouseki/MenuPanel5", Kind::Panel},
      {"Menu/MenuKouseki/MenuPanel5/Button", Kind::Button},
      {"Menu/MenuManual", Kind::Panel},
      {"Menu/MenuManual/MenuPanel1", Kind::Panel},
      {"Menu/MenuManual/MenuPanel1/Button", Kind::Button},
      {"Menu/MenuManual/MenuPanel2", Kind::Panel},
      {"Menu/MenuManual/MenuPanel2/Button", Kind::Button},
      {"Menu/MenuManual/MenuPanel3", Kind::Panel},
      {"Menu/MenuManual/MenuPanel3/Button", Kind::Button},
      {"Menu/MenuManual/MenuPanel4", Kind::Panel},
      {"Menu/MenuManual/MenuPanel4/Button", Kind::Button},
      {"Menu/MenuManual/MenuPanel5", Kind::Panel},
      {"Menu/MenuManual/MenuPanel5/Button", Kind::Button},
      {"Menu/MenuLogoPanel", Kind::Panel},
      {"Menu/MenuLogoPanel/Menu", Kind::Image},
      {"Menu/MenuLogoPanel/Scenario", Kind::Image},
      {"Menu/MenuLogoPanel/Nation", Kind::Image},
      {"Menu/MenuLogoPanel/Load", Kind::Image},
      {"Menu/MenuLogoPanel/Save", Kind::Image},
      {"Menu/MenuLogoPanel/Shinansho", Kind::Image}}},
    {"Scene/MainScene.lyb",
     {{"JapanMap", Kind::Any},
      {"JapanMap/ScrollView", Kind::ScrollView},
      {"JapanMap/ScrollView/CastleMap", Kind::Any},
      {"DateInfo/Panel/Year", Kind::Text},
      {"InfoBar/Panel/Icon/Flag1", Kind::Any},
      {"InfoBar/Panel/Icon/Flag2", Kind::Any},
      {"InfoBar/Panel/Icon/Flag3", Kind::Any},
      {"InfoBar/Panel/Icon/Flag4", Kind::Any},
      {"InfoBar/Panel/Icon/Flag5", Kind::Any},
      {"InfoBar/Panel/NationName", Kind::Text},
      {"InfoBar/Panel/MoneyPanel/Text", Kind::Text},
      {"InfoBar/Panel/PointPanel/Text", Kind::Text},
      {"InfoBar/Panel/FamePanel/Text", Kind::Text},
      {"NationInfo/Panel/NationName", Kind::Text},
      {"NationInfo/Panel/CastleName", Kind::Text},
      {"NationInfo/Panel/CountryName", Kind::Text},
      {"CastleMiniInfo", Kind::Any},
      {"CastleMiniInfo/Panel", Kind::Widget},
      {"CastleMiniInfo/Panel/CastleImage/#0", Kind::Any},
      {"CastleMiniInfo/Panel/CastleImage/#1", Kind::Any},
      {"CastleMiniInfo/Panel/CastleImage/#2", Kind::Any},
      {"CastleMiniInfo/Panel/CastleImage/#3", Kind::Any},
      {"CastleMiniInfo/Panel/CastleImage/#4", Kind::Any},
      {"CastleMiniInfo/Panel/Durability/BarValue", Kind::LoadingBar},
      {"CastleMiniInfo/Panel/Durability/BarText", Kind::Text},
      {"CastleMiniInfo/Panel/Food/BarValue", Kind::LoadingBar},
      {"CastleMiniInfo/Panel/Food/BarText", Kind::Text},
      {"MessageBar", Kind::Any},
      {"MessageBar/Panel/Text", Kind::Text},
      {"ThinkDialog", Kind::Any},
      {"ThinkDialog/Panel/Background/LoadingBar", Kind::LoadingBar},
      {"ThinkDialog/Panel/Background/LoadingBar/Text", Kind::Text},
      {"CommandPlate", Kind::Panel},
      {"MiniMap", Kind::Any},
      {"MiniMap/Panel", Kind::Panel},
      {"MiniMap/Panel/MiniMapBackground", Kind::Image},
      {"MiniMap/Panel/MiniMapBackground/MiniMap", Kind::Image},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area0", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area1", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area2", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area3", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area4", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area5", Kind::Widget},
      {"MiniMap/Panel/MiniMapBackground/MiniMap/Area6", Kind::Widget},
      {"CommandPlate/Panel", Kind::Panel},
      {"CommandPlate/Panel/Help", Kind::Button},
      {"CommandPlate/Panel/Help2", Kind::Button},
      {"CommandPlate/Panel/Main", Kind::Panel},
      {"CommandPlate/Panel/Main/Button1", Kind::Button},
      {"CommandPlate/Panel/Main/Button2", Kind::Button},
      {"CommandPlate/Panel/Main/Button3", Kind::Button},
      {"CommandPlate/Panel/Main/Button4", Kind::Button},
      {"CommandPlate/Panel/Main/Button5", Kind::Button},
      {"CommandPlate/Panel/Main/Button6", Kind::Button},
      {"CommandPlate/Panel/Government", Kind::Panel},
      {"CommandPlate/Panel/Government/Button1", Kind::Button},
      {"CommandPlate/Panel/Government/Button2", Kind::Button},
      {"CommandPlate/Panel/Government/Button3", Kind::Button},
      {"CommandPlate/Panel/Government/Button4", Kind::Button},
      {"CommandPlate/Panel/Government/Button5", Kind::Button},
      {"CommandPlate/Panel/Government/Button6", Kind::Button},
      {"CommandPlate/Panel/Government/Button7", Kind::Button},
      {"CommandPlate/Panel/Diplomacy", Kind::Panel},
      {"CommandPlate/Panel/Diplomacy/Button1", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button2", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button3", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button4", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button5", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button6", Kind::Button},
      {"CommandPlate/Panel/Diplomacy/Button7", Kind::Button},
      {"CommandPlate/Panel/Strategy", Kind::Panel},
      {"CommandPlate/Panel/Strategy/Button1", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button2", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button3", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button4", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button5", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button6", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button7", Kind::Button},
      {"CommandPlate/Panel/Strategy/Button8", Kind::Button},
      {"CommandPlate/Panel/Human", Kind::Panel},
      {"CommandPlate/Panel/Human/Button1", Kind::Button},
      {"CommandPlate/Panel/Human/Button2", Kind::Button},
      {"CommandPlate/Panel/Human/Button3", Kind::Button},
      {"CommandPlate/Panel/Human/Button4", Kind::Button},
      {"CommandPlate/Panel/Human/Button5", Kind::Button},
      {"CommandPlate/Panel/Human/Button6", Kind::Button},
      {"CommandPlate/Panel/Human/Button7", Kind::Button},
      {"CommandPlate/Panel/Millitary", Kind::Panel},
      {"CommandPlate/Panel/Millitary/Button1", Kind::Button},
      {"CommandPlate/Panel/Millitary/Button2", Kind::Button},
      {"CommandPlate/Panel/Millitary/Button3", Kind::Button},
      {"CommandPlate/Panel/Millitary/Button4", Kind::Button},
      {"CommandPlate/Panel/Millitary/Button5", Kind::Button},
      {"CommandPlate/Panel/Info", Kind::Panel},
      {"CommandPlate/Panel/Info/Button1", Kind::Button},
      {"CommandPlate/Panel/Info/Button2", Kind::Button},
      {"CommandPlate/Panel/Info/Button3", Kind::Button},
      {"CommandPlate/Panel/Info/Button4", Kind::Button},
      {"CommandPlate/Panel/Info/Button5", Kind::Button},
      {"CommandPlate/Panel/Info/Button6", Kind::Button},
      {"Selectable", Kind::Panel},
      {"Selectable/ButtonOK", Kind::Button},
      {"Selectable/ButtonNO", Kind::Button},
      {"ControlPanel/Config", Kind::Button},
      {"ControlPanel/IconMinimap", Kind::Button},
      {"ControlPanel/TurnEnd", Kind::Button},
      {"DebugView", Kind::ListView},
      {"LogDialog", Kind::Any},
      {"LogDialog/Panel", Kind::Panel},
      {"LogDialog/Panel/Dialog/ButtonOK", Kind::Button},
      {"LogDialog/Panel/Dialog/ListView", Kind::ListView},
      {"LogDialog/Panel/Dialog/NamePlate/Name", Kind::Any},
      {"LogDialog/Panel/Dialog/NamePlate/Name2", Kind::Any},
      {"LogDialog/Panel/Dialog/NamePlate/Name3", Kind::Any},
      {"LogDialog/Panel/Dialog/NamePlate/Name4", Kind::Any}}},
    {"Layer/Plate/LogPlate.lyb", {{"Panel/Text", Kind::Text}}},
    {"Layer/Tutorial/Tutorial.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Plate", Kind::Panel},
      {"Panel/Plate/Message", Kind::Panel},
      {"Panel/Plate/Message/Text", Kind::Text}}},
    {"Layer/Parts/ArrowValue.lyb",
     {{"Panel", Kind::Any},
      {"Panel/ImageUp", Kind::Image},
      {"Panel/ImageDown", Kind::Image},
      {"Panel/Text", Kind::Text}}},
    {"Layer/Dialog/EventDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog", Kind::Widget},
      {"Panel/Dialog/Background/Image1", Kind::Any},
      {"Panel/Dialog/Background/Image2", Kind::Any},
      {"Panel/Dialog/Background/Image5", Kind::Any},
      {"Panel/Dialog/Background/Image7", Kind::Any},
      {"Panel/Dialog/Background/Image8", Kind::Any},
      {"Panel/Dialog/Background/Image10", Kind::Any},
      {"Panel/Dialog/Background/Image11", Kind::Any},
      {"Panel/Dialog/Background/Image12", Kind::Any},
      {"Panel/Dialog/Title/Text", Kind::Text},
      {"Panel/Dialog/Plate/Message/Text", Kind::Text}}},
    {"Layer/BattleUI/UnitEffect.lyb", {{"Panel", Kind::Any}, {"Panel/Text", Kind::Text}}},
    {"Layer/Dialog/MessageDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/Text", Kind::Text},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/ButtonYes", Kind::Button},
      {"Panel/Dialog/ButtonNo", Kind::Button}}},
    {"Layer/Dialog/TyouheiDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel", Kind::ListView},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/ButtonNO", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human1", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human1/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human2", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human2/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human3", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human3/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human4", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human4/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human5", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human5/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human6", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human6/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human7", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human7/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human8", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human8/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human9", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/CountPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/CountPanel/Text", Kind::Text},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/ControlPanel", Kind::Panel},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/ControlPanel/Plus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/ControlPanel/PlusPlus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/ControlPanel/Minus", Kind::Button},
      {"Panel/Dialog/TyouheiPanel/Human9/Panel/ControlPanel/MinusMinus", Kind::Button},
      {"Panel/Dialog/StatePlate/Panel/Normal", Kind::Panel},
      {"Panel/Dialog/StatePlate/Panel/Normal/Money", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Normal/Point", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Normal/Count", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei", Kind::Panel},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Money", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Point", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Count", Kind::Text}}},
    {"Layer/Dialog/CastleDetailDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/PageView", Kind::PageView},
      {"Panel/Dialog/PageView/#0/CastleName", Kind::Text},
      {"Panel/Dialog/PageView/#0/CountryName", Kind::Text},
      {"Panel/Dialog/PageView/#0/CastleImagePanel", Kind::Panel},
      {"Panel/Dialog/PageView/#0/CastleImagePanel/#0", Kind::Image},
      {"Panel/Dialog/PageView/#0/CastleImagePanel/#1", Kind::Image},
      {"Panel/Dialog/PageView/#0/CastleImagePanel/#2", Kind::Image},
      {"Panel/Dialog/PageView/#0/CastleImagePanel/#3", Kind::Image},
      {"Panel/Dialog/PageView/#0/CastleImagePanel/#4", Kind::Image},
      {"Panel/Dialog/PageView/#0/TownValueStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/TownValueStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/FarmStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/FarmStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/ApprovalRateStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/ApprovalRateStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/DurabilityRateStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/DurabilityRateStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/FoodRateStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/FoodRateStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/NationStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/NationStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/OptionStatus", Kind::Panel},
      {"Panel/Dialog/PageView/#0/OptionStatus/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/TotalSoldier", Kind::Panel},
      {"Panel/Dialog/PageView/#0/TotalSoldier/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/TotalHuman", Kind::Panel},
      {"Panel/Dialog/PageView/#0/TotalHuman/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#0/IsKoueki", Kind::Panel},
      {"Panel/Dialog/PageView/#0/IsKoueki/ValueText", Kind::Text},
      {"Panel/Dialog/PageView/#1/HumanListPage1/Panel/ListView", Kind::ListView},
      {"Panel/Dialog/PageView/#2/HumanListPage2/Panel/ListView", Kind::ListView}}},
    {"Layer/Dialog/HumanDetailDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/NamePlate/HumanTypeIcon", Kind::Panel},
      {"Panel/Dialog/NamePlate/Name", Kind::Text},
      {"Panel/Dialog/NamePlate/Castle", Kind::Text},
      {"Panel/Dialog/StatusPanel/PowerStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/PowerStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/PowerStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/DiplomacyStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/DiplomacyStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/DiplomacyStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/IntellectStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/IntellectStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/IntellectStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/GovernmentStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/GovernmentStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/GovernmentStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/PopularityStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/PopularityStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/PopularityStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/AllegianceStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/AllegianceStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/AllegianceStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/MilitaryPowerStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/MilitaryPowerStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/MilitaryPowerStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/FightingSpiritStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/FightingSpiritStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/FightingSpiritStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel/OfficialPayStatus", Kind::Panel},
      {"Panel/Dialog/StatusPanel/OfficialPayStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel/OfficialPayStatus/BarValue", Kind::LoadingBar},
      {"Panel/Dialog/StatusPanel2/EquipmentStatus/EqupmentIconPanel", Kind::Panel},
      {"Panel/Dialog/StatusPanel2/EquipmentLevelStatus/BarText", Kind::Text},
      {"Panel/Dialog/StatusPanel2/HumanStatus/BarText", Kind::Text}}},
    {"Layer/Dialog/HumanListDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/PageView", Kind::PageView},
      {"Panel/Dialog/PageView/#0/HumanListPage1", Kind::Panel},
      {"Panel/Dialog/PageView/#0/HumanListPage1/Panel", Kind::Panel},
      {"Panel/Dialog/PageView/#0/HumanListPage1/Panel/ListView", Kind::ListView},
      {"Panel/Dialog/PageView/#0/HeaderA", Kind::Panel},
      {"Panel/Dialog/PageView/#0/HeaderB", Kind::Panel},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/ButtonNO", Kind::Button},
      {"Panel/Dialog/StatePlate", Kind::Panel},
      {"Panel/Dialog/StatePlate/Panel/Normal", Kind::Panel},
      {"Panel/Dialog/StatePlate/Panel/Normal/Money", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Normal/Point", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Normal/Count", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei", Kind::Panel},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Money", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Point", Kind::Text},
      {"Panel/Dialog/StatePlate/Panel/Tyouhei/Count", Kind::Text}}},
    {"Layer/Dialog/NationInfoDialog.lyb",
     {{"Panel", Kind::Panel},
      {"Panel/Dialog/Page/ListView", Kind::ListView},
      {"Panel/Dialog/ButtonOK", Kind::Button},
      {"Panel/Dialog/ButtonNO", Kind::Button}}},
    {"Layer/Plate/HumanInfo.lyb",
     {{"#0", Kind::Panel},
      {"#0/Name", Kind::Text},
      {"#0/HumanTypeIcon", Kind::Panel},
      {"#0/Param1", Kind::Text},
      {"#0/Param2", Kind::Text},
      {"#0/Param3", Kind::Text},
      {"#0/Param4", Kind::Text},
      {"#0/Param5", Kind::Text},
      {"#0/Param6", Kind::Text}}},
    {"Layer/Plate/NationInfo.lyb",
     {{"#0", Kind::Panel},
      {"#0/Param1", Kind::Text},
      {"#0/Param2", Kind::Text},
      {"#0/Param3", Kind::Text},
      {"#0/Param4", Kind::Text},
      {"#0/Param5", Kind::Text},
      {"#0/Param6", Kind::Text}}},
    {"Layer/Parts/HumanTypeIcon.lyb",
     {{"Panel/#0", Kind::Image},
      {"Panel/#1", Kind::Image},
      {"Panel/#2", Kind::Image},
      {"Panel/#3", Kind::Image},
      {"Panel/#4", Kind::Image}}},
    {"Layer/Parts/EquipTypeIcon.lyb",
     {{"Panel/#0", Kind::Image},
      {"Panel/#1", Kind::Image},
      {"Panel/#2", Kind::Image},
      {"Panel/#3", Kind::Image},
      {"Panel/#4", Kind::Image},
      {"Panel/#5", Kind::Image}}},
};

// The battle screen's subtree of the main scene: its header, message bar,
// side buttons, menu and log, and the same nodes for each of the 18 cells.
std::vector<std::string> storage;
// Builds the battle part in three steps: collect the paths without their common prefix, add the
// prefix while copying them into storage, then point the contract at those copies. There are 11
// fixed paths, 14 from the short loops and 30 for each of 18 cells, 565 in all. Calling it again
// clears storage, so a contract from an earlier call must no longer be used.
Contract battleContract() {
    // These hold std::string, unlike Required, because most of the paths are put together at run
    // time. The entries are relative to BattleDialog, which is added in the last loop.
    std::vector<std::pair<std::string, Kind>> paths = {
        {"Panel", Kind::Panel},
        {"Panel/Info/Panel/Title", Kind::Text},
        {"Panel/Info/Panel/Text", Kind::Text},
        {"Panel/Info/Panel/Date", Kind::Text},
        {"Panel/MessageBar/Text", Kind::Text},
        {"Panel/BattleMenu", Kind::Any},
        {"Panel/BattleMenu/Panel", Kind::Panel},
        {"Panel/LogDialog", Kind::Any},
        {"Panel/LogDialog/Panel", Kind::Panel},
        {"Panel/LogDialog/Panel/Dialog/ButtonOK", Kind::Button},
        {"Panel/LogDialog/Panel/Dialog/ListView", Kind::ListView},
    };
    // Buttons count from 1, so this gives Button1 to Button3. The cells further down count from 0.
    for (int n = 1; n <= 3; ++n) {
        paths.emplace_back("Panel/BattleMenuSub/Button" + std::to_string(n), Kind::Button);
    }
    // Button1 to Button7, inside the menu's own panel; BattleMenuSub above is a separate node next
    // to BattleMenu.
    for (int n = 1; n <= 7; ++n) {
        paths.emplace_back("Panel/BattleMenu/Panel/Button" + std::to_string(n), Kind::Button);
    }
    // The first label carries no number and the others start at 2, so the names are written out
    // instead of being counted.
    for (const char* name : {"Name", "Name2", "Name3", "Name4"}) {
        // The std::string around the literal is needed: two character pointers cannot be joined
        // with +.
        paths.emplace_back(std::string("Panel/LogDialog/Panel/Dialog/NamePlate/") + name,
                           Kind::Any);
    }
    // Unit0 to Unit17, each with a matching UnitInfo of the same number under a different parent.
    // One pass adds 20 paths for the unit and 10 for its info, which makes 540 over the 18 cells.
    for (int n = 0; n < 18; ++n) {
        // Ends in a slash, since the node names are added straight to it: for cell 0, adding
        // "Fire" gives "Panel/FieldPanel/UnitPanel/Unit0/Panel/Fire". The panel itself gets no row
        // of its own.
        const std::string unit = "Panel/FieldPanel/UnitPanel/Unit" + std::to_string(n) + "/Panel/";
        // Each string holds the colour's node and the start of the image name, so only the digit
        // is still missing.
        for (const char* colour : {"Blue/Image", "Red/Image"}) {
            // Image0 to Image5 for each colour, twelve images per cell. For cell 0 they run from
            // ".../Unit0/Panel/Blue/Image0" to ".../Unit0/Panel/Red/Image5".
            for (int k = 0; k < 6; ++k) {
                paths.emplace_back(unit + colour + std::to_string(k), Kind::Image);
            }
        }
        // Any widget will do here, whereas the Fire row below asks only for the node to exist.
        paths.emplace_back(unit + "Selectable", Kind::Widget);
        paths.emplace_back(unit + "Fire", Kind::Any);
        // Both bars are built alike: a holder of any class with a LoadingBar and a Text directly
        // inside it, so each bar adds three paths.
        for (const char* bar : {"SoldierBar", "FightingSpritBar"}) {
            paths.emplace_back(unit + bar, Kind::Any);
            paths.emplace_back(unit + bar + "/LoadingBar", Kind::LoadingBar);
            paths.emplace_back(unit + bar + "/Text", Kind::Text);
        }
        // No slash at the end, unlike unit: this path is itself a required node, so the parts
        // below bring their own leading slash. Adding "/Level" for cell 0 gives
        // "Panel/FieldPanel/UnitInfoPanel/UnitInfo0/Panel/Level".
        const std::string info =
            "Panel/FieldPanel/UnitInfoPanel/UnitInfo" + std::to_string(n) + "/Panel";
        paths.emplace_back(info, Kind::Widget);
        // These four need only exist; their class is not checked. The next loop covers the four
        // labels, which must be Text.
        for (const char* part :
             {"/HumanTypeIcon", "/EquipTypeIcon", "/EndIcon", "/ConfusionIcon"}) {
            paths.emplace_back(info + part, Kind::Any);
        }
        for (const char* part : {"/Level", "/Status", "/Name", "/CastleName"}) {
            paths.emplace_back(info + part, Kind::Text);
        }
        paths.emplace_back(info + "/Attackable", Kind::Widget);
    }
    // Names a file that the table already lists. It stays a separate contract because the table
    // holds string literals while these paths need storage behind them.
    Contract contract{"Scene/MainScene.lyb", {}};
    // Drops the paths of any earlier call, which also ends the life of the text that an earlier
    // contract points to.
    storage.clear();
    // Must come before the loop. Without the room set aside, a push_back could move the strings to
    // new memory, and the pointers already taken with c_str() would dangle. Reserving for all of
    // the paths means that the loop never reallocates.
    storage.reserve(paths.size());
    for (const auto& [path, kind] : paths) {
        // Gives the full path from the scene's root: "Panel/BattleMenu" becomes
        // "BattleDialog/Panel/BattleMenu". The string goes into storage first, because the pointer
        // taken on the next line must refer to the lasting copy and not to a temporary.
        storage.push_back("BattleDialog/" + path);
        contract.nodes.push_back({storage.back().c_str(), kind});
    }
    // Moving or copying the contract copies only the pointers; the text stays in storage, which is
    // global and so outlives the test's list.
    return contract;
}

// Checks the packaged files themselves, so a layout edit that removes or retypes a listed node
// fails here rather than on the screen that uses it.
TEST(LayoutContract, EveryPackagedLayoutHoldsWhatTheCodeFinds) {
    auto& files = eng::Files::instance();
    // The search paths belong to the shared Files instance. This takes a copy before they are
    // replaced, so that the earlier list can be put back at the end.
    const auto saved = files.searchPaths();
    // Limits lookup to the two asset directories, the build one listed first. Both names are
    // macros that must be defined when this test is compiled.
    files.setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
    // The table is constant, so it is copied into a vector that can take one more contract. The
    // copied path pointers refer to string literals and stay valid.
    std::vector<Contract> contracts(std::begin(kContracts), std::end(kContracts));
    contracts.push_back(battleContract());
    for (const Contract& c : contracts) {
        // Owns the loaded tree for one pass of the loop. The nodes found below are plain pointers
        // into it, so they must not be kept beyond this pass.
        eng::RefPtr<eng::Node> root = eng::LayoutLoader::instance().loadUI(c.file);
        // A fatal check, since without a root there is nothing to search. The loader's last error
        // gives the reason in the message.
        ASSERT_TRUE(root) << eng::LayoutLoader::instance().lastError();
        for (const Required& r : c.nodes) {
            eng::Node* n = eng::findNodeByPath(root.get(), r.path);
            // A non-fatal check, so one run lists all the missing nodes of a layout instead of
            // stopping at the first.
            EXPECT_NE(n, nullptr) << c.file << ": " << r.path << " is missing";
            // A missing node has already been reported, so its kind is not checked as well. This
            // also keeps null away from hasKind(), which would accept it for Any.
            if (n) {
                EXPECT_TRUE(hasKind(n, r.kind))
                    << c.file << ": " << r.path << " has the wrong kind";
            }
        }
    }
    files.setSearchPaths(saved);
}

}  // namespace
