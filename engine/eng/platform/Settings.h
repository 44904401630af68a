#pragma once

#include <map>
#include <string>
#include <variant>

namespace eng {

// Stored user settings: bool, int and float values by key. Every set writes
// the whole store through to "<writable folder>/settings.json" (a temporary
// file renamed over the old one), so nothing needs flushing. Floats are kept
// bit-exact. The store follows the writable folder: when it changes, the next
// access reads the file of the new folder.
class Settings {
public:
    static Settings& instance();

    // A missing key, or a key holding another type, gives the default.
    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    float getFloat(const std::string& key, float defaultValue = 0.f);

    // False when the file could not be written (the value is kept in memory).
    bool setBool(const std::string& key, bool value);
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);

    // Rereads the file of the current writable folder (a missing file is an
    // empty store; a damaged one is reported and ignored).
    void load();
    // The file the store is kept in.
    std::string filePath() const;

private:
    using Value = std::variant<bool, int, float>;
    Settings() = default;
    void ensureLoaded();
    bool set(const std::string& key, Value value);
    bool save() const;

    std::map<std::string, Value> values_;
    std::string loadedFrom_;
    bool loaded_ = false;
};

}  // namespace eng
