#pragma once

#include <string>
#include <vector>

#include "eng/core/Ref.h"

namespace Zandrel::Util {

// Folder helpers kept for the library's completeness; the game lists no
// folders.
class DirectoryUtils : public eng::Ref {
public:
    static DirectoryUtils* getInstance();

    // A new, empty list owned by the caller; the folder is not read.
    std::vector<std::string>* getFiles(const std::string& path);
    std::string getExecutePath() { return ""; }

private:
    DirectoryUtils() = default;
    ~DirectoryUtils() override = default;

    static DirectoryUtils* mInstance;
};

}  // namespace Zandrel::Util
