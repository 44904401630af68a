/*
 * Builds the paths of the save files under the writable folder. The folder string ends in "/"
 * because file names are appended to it directly; slot 3 gives savedata3.vtx, and the slot number
 * is not range-checked here.
 */
#include "world/SaveData.h"

#include "eng/platform/Files.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora::Stream {

std::string SaveData::getSaveFilePath() {
    return eng::Files::instance().writablePath() + "SaveData" + "/";
}

std::string SaveData::getSaveFullFileName(int slot) {
    return eng::Files::instance().fullPath(getSaveFilePath() +
                                           Util::Utility::format("savedata%d.%s", slot, "vtx"));
}

std::string SaveData::getAutoSaveFullFilename() {
    return eng::Files::instance().fullPath(getSaveFilePath() +
                                           Util::Utility::format("auto_savedata.%s", "vtx"));
}

}  // namespace Zandrel::Vantora::Stream
