#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace eng {

// The bridge to the program hosting the game: static methods registered by
// class name, method name and signature (for example "sendMail", "()V").
// Calling a method nobody registered does nothing.
class Host {
public:
    using Method = std::function<void()>;

    static Host& instance();

    // Replaces an earlier registration under the same three names.
    void registerStatic(const std::string& className, const std::string& method,
                        const std::string& signature, Method fn);
    void unregisterStatic(const std::string& className, const std::string& method,
                          const std::string& signature);
    bool hasStatic(const std::string& className, const std::string& method,
                   const std::string& signature) const;
    // Runs the method; false (and nothing happens) when it is not registered.
    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature);
    void clear() { methods_.clear(); }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    Host() = default;
    std::map<Key, Method> methods_;
};

}  // namespace eng
