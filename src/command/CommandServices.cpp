#include "command/CommandServices.h"

#include "command/SceneCommandServices.h"

namespace Zandrel::Vantora::Command {
namespace {

// The installed scopes, innermost last.
std::vector<CommandServices*>& scopes() {
    static std::vector<CommandServices*> installed;
    return installed;
}

}  // namespace

CommandServices* CommandServices::current() {
    if (!scopes().empty()) return scopes().back();
    // The game's services hold no world of their own: they read the current
    // scene layer at each call.
    static SceneCommandServices sceneServices;
    return &sceneServices;
}

CommandServices::Scope::Scope(CommandServices* installed) : services(installed) {
    scopes().push_back(services);
}

CommandServices::Scope::~Scope() {
    auto& list = scopes();
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (*it == services) {
            list.erase(it);
            break;
        }
    }
}

}  // namespace Zandrel::Vantora::Command
