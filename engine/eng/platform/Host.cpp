/*
 * Keeps callbacks in a map keyed by class, method and signature together, so methods that differ
 * in signature alone are separate entries.
 */
#include "eng/platform/Host.h"

#include <utility>

namespace eng {

Host& Host::instance() {
    static Host host;
    return host;
}

void Host::registerStatic(const std::string& className, const std::string& method,
                          const std::string& signature, Method fn) {
    // An empty function is ignored and an earlier registration stays. Every stored entry can
    // therefore be called, where an empty std::function would throw.
    if (!fn) return;
    methods_[Key{className, method, signature}] = std::move(fn);
}

void Host::unregisterStatic(const std::string& className, const std::string& method,
                            const std::string& signature) {
    methods_.erase(Key{className, method, signature});
}

bool Host::hasStatic(const std::string& className, const std::string& method,
                     const std::string& signature) const {
    return methods_.count(Key{className, method, signature}) != 0;
}

bool Host::callStatic(const std::string& className, const std::string& method,
                      const std::string& signature) {
    // All three strings must match exactly.
    auto it = methods_.find(Key{className, method, signature});
    if (it == methods_.end()) return false;
    // A copy, so that the method may unregister itself while it runs.
    Method fn = it->second;
    fn();
    return true;
}

}  // namespace eng
