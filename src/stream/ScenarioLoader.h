#pragma once

#include <string>

#include "stream/Loader.h"

namespace Zandrel::Vantora::Stream {

// Reads packaged scenario files: the scenario header, then the seven lists.
class ScenarioLoader : public Loader {
public:
    ScenarioLoader() = default;
    ~ScenarioLoader() = default;

    // False for a missing, empty or damaged file; then neither the header nor
    // the pipe's world is touched. With headerOnly the pipe is never touched.
    // A full load ends with the closing pass.
    bool load(const std::string& path, Scenario::Scenario* scenario, DatabasePipe* pipe,
              bool headerOnly);
    // Persons of 15 or less who head no nation become masterless; then
    // persons whose death year has come are dead.
    void clearMasterComingOfAge(DatabasePipe* pipe, int beginYear);
};

}  // namespace Zandrel::Vantora::Stream
