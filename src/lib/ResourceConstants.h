/*
 * Gathers the strings that tie the code to the asset files and to the stored settings, so that
 * each is spelled in one place. Asset paths are relative and grouped by folder, while node names
 * are bare names without a folder or an extension. The compiler cannot check any of them: a
 * renamed file or node has to be changed here as well. A changed settings key no longer finds the
 * value stored under the old one. Being inline, each string is a single object shared by all the
 * source files that include it.
 */
#pragma once

#include <string>

namespace Zandrel::Vantora::Resource {

// The names shared by the code and the asset files: stored-settings keys,
// images, layouts, node names of the main screen, sounds and music. The
// layouts' node names and these paths are the contract with the assets.

// Stored setting: music volume, float 0..1, default 0.5.
inline const std::string kVolumeBGM = "VolumeBGM";
// Stored setting: effects volume, float 0..1, default 0.5.
inline const std::string kVolumeSE = "VolumeSE";
inline const std::string kImageCastleNumber = "Image/castle/number.png";
inline const std::string kImageCastleArrow = "Image/castle/arrow.png";
// Easily confused with the next entry: castle_selectable.png and select_castle.png are two
// different pictures.
inline const std::string kImageCastleSelectable = "Image/castle/castle_selectable.png";
inline const std::string kImageSelectCastle = "Image/castle/select_castle.png";
// The five castle icons differ only in the digit, 0 to 4. Each has its own constant, so a further
// icon needs a new line here.
inline const std::string kImageCastleIcon0 = "Image/castle/castle_icon0.png";
inline const std::string kImageCastleIcon1 = "Image/castle/castle_icon1.png";
inline const std::string kImageCastleIcon2 = "Image/castle/castle_icon2.png";
inline const std::string kImageCastleIcon3 = "Image/castle/castle_icon3.png";
inline const std::string kImageCastleIcon4 = "Image/castle/castle_icon4.png";
inline const std::string kImagePlusIcon = "Image/common/icons/plus_icon.png";
// Used by nothing.
inline const std::string kLayoutBattleScene = "Scene/BattleScene.lyb";
// Also loaded once at launch.
inline const std::string kLayoutCastleDetailDialog = "Layer/Dialog/CastleDetailDialog.lyb";
// In the Layer/Dialog group the constant is named after the file: kLayout followed by the file
// name without its extension. Keeping to this makes either one easy to find from the other.
inline const std::string kLayoutHumanDetailDialog = "Layer/Dialog/HumanDetailDialog.lyb";
inline const std::string kLayoutConfigDialog = "Layer/Dialog/ConfigDialog.lyb";
inline const std::string kLayoutMessageDialog = "Layer/Dialog/MessageDialog.lyb";
// Used by nothing: the log window is a node of the screens that show it.
inline const std::string kLayoutLogDialog = "Layer/Dialog/LogDialog.lyb";
inline const std::string kLayoutNationInfoDialog = "Layer/Dialog/NationInfoDialog.lyb";
inline const std::string kLayoutCountryInfoDialog = "Layer/Dialog/CountryInfoDialog.lyb";
inline const std::string kLayoutCastleInfoDialog = "Layer/Dialog/CastleInfoDialog.lyb";
inline const std::string kLayoutFactionInfoDialog = "Layer/Dialog/FactionInfoDialog.lyb";
inline const std::string kLayoutHumanListDialog = "Layer/Dialog/HumanListDialog.lyb";
inline const std::string kLayoutTyouheiDialog = "Layer/Dialog/TyouheiDialog.lyb";
inline const std::string kLayoutEventDialog = "Layer/Dialog/EventDialog.lyb";
inline const std::string kLayoutShinanshoDialog = "Layer/Dialog/ShinanshoDialog.lyb";
inline const std::string kLayoutGameConfigDialog = "Layer/Dialog/GameConfigDialog.lyb";
inline const std::string kLayoutTutorial = "Layer/Tutorial/Tutorial.lyb";
inline const std::string kLayoutUnitEffect = "Layer/BattleUI/UnitEffect.lyb";
// No screen builds it.
inline const std::string kLayoutMessagePlate = "Layer/MainUI/MessagePlate.lyb";
// Layouts in the Parts folder, again named after their files.
inline const std::string kLayoutHumanTypeIcon = "Layer/Parts/HumanTypeIcon.lyb";
inline const std::string kLayoutEquipTypeIcon = "Layer/Parts/EquipTypeIcon.lyb";
inline const std::string kLayoutArrowValue = "Layer/Parts/ArrowValue.lyb";
// The five plates from here to FactionInfo.lyb have Plate in the constant but not in the file
// name, so a search for HumanInfoPlate does not lead to the file.
inline const std::string kLayoutHumanInfoPlate = "Layer/Plate/HumanInfo.lyb";
inline const std::string kLayoutNationInfoPlate = "Layer/Plate/NationInfo.lyb";
inline const std::string kLayoutCountryInfoPlate = "Layer/Plate/CountryInfo.lyb";
inline const std::string kLayoutCastleInfoPlate = "Layer/Plate/CastleInfo.lyb";
inline const std::string kLayoutFactionInfoPlate = "Layer/Plate/FactionInfo.lyb";
// Used by nothing.
inline const std::string kLayoutStatePlate = "Layer/Plate/StatePlate.lyb";
// From here on the file names do end in Plate, unlike those of the info plates above.
inline const std::string kLayoutLogPlate = "Layer/Plate/LogPlate.lyb";
inline const std::string kLayoutNationListPlate = "Layer/Plate/NationListPlate.lyb";
inline const std::string kLayoutSaveDataPlate = "Layer/Plate/SaveDataPlate.lyb";
inline const std::string kLayoutAchievementPlate = "Layer/Plate/AchievementPlate.lyb";
// Node names from here to AgePlate have to match the names in the layouts letter for letter,
// including upper and lower case.
inline const std::string kNodeDatabasePipe = "DatabasePipe";
inline const std::string kNodeInfoBar = "InfoBar";
inline const std::string kNodeNationInfo = "NationInfo";  // the nation panel of the main screen
// Used by nothing.
inline const std::string kNodeCastleCursor = "CastleCursor";
// Shares its first letters with the next name, but the two are separate nodes.
inline const std::string kNodeCastleMiniInfo = "CastleMiniInfo";
inline const std::string kNodeCastleSelectedArrow = "CastleSelectedArrow";
inline const std::string kNodeMessageBar = "MessageBar";
inline const std::string kNodeCommandPlate = "CommandPlate";
inline const std::string kNodeControlPanel = "ControlPanel";
inline const std::string kNodeSelectable = "Selectable";
inline const std::string kNodeThinkDialog = "ThinkDialog";
inline const std::string kNodeTurnCycle = "TurnCycle";
inline const std::string kNodeAgePlate = "AgePlate";
// Stored setting: map zoom choice, int, default 1.
inline const std::string kConfigMap = "ConfigMap";
// The number is part of the sound's file name. Effects lie in the se folder and music in the bgm
// folder beside it.
inline const std::string kSoundDecide = "BGM_SE/android/se/button68.ogg";
inline const std::string kSoundCancel = "BGM_SE/android/se/button49.ogg";
inline const std::string kMusicOpening = "BGM_SE/android/bgm/opening.ogg";
inline const std::string kMusicEnding = "BGM_SE/android/bgm/ending.ogg";
inline const std::string kMusicGameOver = "BGM_SE/android/bgm/gameover.ogg";
// There are two battle pieces, each with its own constant. The first has no number in its name.
inline const std::string kMusicBattle = "BGM_SE/android/bgm/battle.ogg";
inline const std::string kMusicBattle2 = "BGM_SE/android/bgm/battle2.ogg";
inline const std::string kMusicWin = "BGM_SE/android/bgm/win.ogg";
inline const std::string kMusicLose = "BGM_SE/android/bgm/lose.ogg";
inline const std::string kMusicLobby = "BGM_SE/android/bgm/lobby.ogg";
// One constant for each nation rank from 1 to 5, so code can name a rank without knowing which
// ranks share a file.
inline const std::string kMusicNationRank1 = "BGM_SE/android/bgm/nation_rank1.ogg";
inline const std::string kMusicNationRank2 = "BGM_SE/android/bgm/nation_rank2.ogg";
inline const std::string kMusicNationRank3 = "BGM_SE/android/bgm/nation_rank3.ogg";
// Ranks 3 to 5 share one piece.
inline const std::string kMusicNationRank4 = "BGM_SE/android/bgm/nation_rank3.ogg";
// Giving this rank a piece of its own takes only a new path here.
inline const std::string kMusicNationRank5 = "BGM_SE/android/bgm/nation_rank3.ogg";

// The language file, opened at launch.
inline const std::string kLanguageFile = "Lng/jp.json";

}  // namespace Zandrel::Vantora::Resource
