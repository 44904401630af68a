#pragma once

// The all-computer games of the tests: scenario 1 as the build compiles it,
// the packaged layouts and language file, each game in its own temporary
// writable folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunner.h"
#include "eng/platform/Files.h"
#include "game/support/GameDriver.h"

namespace Zandrel::Vantora::SimTest {

inline std::string scenario1Path() {
    return std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx";
}

class SimGame : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths = eng::Files::instance().searchPaths();
        eng::Files::instance().setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
        GameTest::openPackagedLanguage();
    }
    void TearDown() override { eng::Files::instance().setSearchPaths(savedSearchPaths); }

    static Sim::GameOptions options(std::uint32_t seed, int months) {
        Sim::GameOptions o;
        o.scenarioPath = scenario1Path();
        o.seed = seed;
        o.months = months;
        return o;
    }

private:
    std::vector<std::string> savedSearchPaths;
};

}  // namespace Zandrel::Vantora::SimTest
