/*
 * Creates its one shared object on first use and hands out a new empty list for each folder query.
 */
#include "lib/DirectoryUtils.h"

namespace Zandrel::Util {

DirectoryUtils* DirectoryUtils::mInstance = nullptr;

DirectoryUtils* DirectoryUtils::getInstance() {
    if (!mInstance) mInstance = new DirectoryUtils();
    return mInstance;
}

std::vector<std::string>* DirectoryUtils::getFiles(const std::string&) {
    return new std::vector<std::string>();
}

}  // namespace Zandrel::Util
