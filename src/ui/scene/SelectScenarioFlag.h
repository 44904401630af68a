#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/ObjectBase.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {

// One scenario's banner on the scenario selection: it wraps the node
// "Background"/"Scenario%d" of the scene's layout (not its own layout), owns
// the scenario header read for it and reports a touch on its "Panel". It is
// not in the node tree; the scene keeps it.
class SelectScenarioFlag : public ObjectBase {
public:
    using TouchCallback = std::function<void(SelectScenarioFlag* flag)>;

    // Takes the scenario over, also when it returns null (a null node).
    static SelectScenarioFlag* create(eng::Node* node, const std::string& fileName,
                                      Scenario::Scenario* scenario, TouchCallback callback);
    using ObjectBase::init;
    virtual bool init(eng::Node* node, const std::string& fileName, Scenario::Scenario* scenario,
                      TouchCallback callback);
    virtual Scenario::Scenario* getScenario() const { return scenario.get(); }
    // Takes the scenario over; the one held before is deleted.
    virtual void setScenario(Scenario::Scenario* header) { scenario.reset(header); }
    virtual const std::string& getFileName() const { return fileName; }
    virtual void setFileName(const std::string& name) { fileName = name; }

    // The banner raised ("On" shown, "Off" hidden) or furled.
    void setOnOffState(bool on);

private:
    std::unique_ptr<Scenario::Scenario> scenario;
    std::string fileName;
    TouchCallback touchCallback;
};

}  // namespace Zandrel::Vantora
