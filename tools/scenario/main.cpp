// Compiles the readable tables of a scenario into its packaged file.
//
//   vantora_scenario --sources DIR --projection JSON --land PNG --out FILE
//
// The projection and the land mask are those of the map tool (tools/map).
// Every problem in the tables is printed as "table:line (key): problem"; the
// file is written only when there is none.
#include <cstdio>
#include <string>
#include <vector>

#include "Compiler.h"

using namespace Zandrel::Vantora::ScenarioTool;

int main(int argc, char** argv) {
    std::string sources;
    std::string out;
    std::string projectionPath;
    std::string landPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--sources") {
            sources = argv[i + 1];
        } else if (option == "--projection") {
            projectionPath = argv[i + 1];
        } else if (option == "--land") {
            landPath = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        } else {
            std::fprintf(stderr, "vantora_scenario: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (sources.empty() || out.empty() || projectionPath.empty() || landPath.empty()) {
        std::fprintf(stderr,
                     "usage: vantora_scenario --sources DIR --projection JSON --land PNG --out "
                     "FILE\n");
        return 2;
    }

    std::vector<std::string> errors;
    SourceTables tables;
    ScenarioData data;
    CompileInfo info;
    MapProjection projection;
    MaskImage mask;
    std::string error;
    if (!projection.load(projectionPath, error) || !mask.load(landPath, error)) {
        std::fprintf(stderr, "vantora_scenario: %s\n", error.c_str());
        return 1;
    }
    const MaskLand land(mask, projection.getMapWidth());
    const bool ok = loadSourceTables(sources, tables, errors) &&
                    compileScenario(tables, projection, &land, data, info, errors);
    if (!ok) {
        for (const std::string& problem : errors) {
            std::fprintf(stderr, "%s/%s\n", sources.c_str(), problem.c_str());
        }
        std::fprintf(stderr, "vantora_scenario: %zu problem(s); %s not written\n", errors.size(),
                     out.c_str());
        return 1;
    }
    if (!writeScenarioFile(data, out, error)) {
        std::fprintf(stderr, "vantora_scenario: %s\n", error.c_str());
        return 1;
    }
    std::printf("vantora_scenario: %s: %zu nations, %zu persons, %zu castles, %zu roads\n",
                out.c_str(), data.nations.size(), data.persons.size(), data.castles.size(),
                data.roads.size());
    return 0;
}
