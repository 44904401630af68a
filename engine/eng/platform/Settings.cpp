/*
 * Holds typed values in memory and mirrors them to a JSON file in the writable folder. Getters and
 * setters first call ensureLoaded, which rereads the store when that folder has changed. A set
 * then rewrites the whole file. Each value is stored in a small object whose single key names its
 * type, so the type survives the round trip.
 */
#include "eng/platform/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/platform/Json.h"

namespace eng {

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

std::string Settings::filePath() const {
    return Files::instance().writablePath() + "settings.json";
}

void Settings::ensureLoaded() {
    if (!loaded_ || loadedFrom_ != filePath()) load();
}

void Settings::load() {
    values_.clear();
    // Set before reading, so a missing or damaged file is not read again at each access.
    loaded_ = true;
    loadedFrom_ = filePath();
    Files& files = Files::instance();
    if (!files.exists(loadedFrom_)) return;
    const std::string text = files.readText(loadedFrom_);
    rapidjson::Document doc;
    if (!parseJson(doc, text) || !doc.IsObject()) {
        report("eng: settings file \"%s\" is damaged; starting empty", loadedFrom_.c_str());
        return;
    }
    const rapidjson::Document& read = doc;
    for (auto it = read.MemberBegin(); it != read.MemberEnd(); ++it) {
        // An entry looks like "volume": {"f": "0.5"}. Entries of another shape are skipped, and
        // since save writes only values_, they are gone from the file after the next set.
        if (!it->name.IsString() || !it->value.IsObject() || it->value.MemberCount() != 1) continue;
        const std::string key(it->name.GetString(), it->name.GetStringLength());
        const auto& entry = *it->value.MemberBegin();
        const std::string kind = entry.name.GetString();
        const auto& v = entry.value;
        if (kind == "b" && v.IsBool()) {
            values_[key] = v.GetBool();
        } else if (kind == "i" && v.IsInt()) {
            values_[key] = v.GetInt();
        } else if (kind == "f" && v.IsString()) {
            char* end = nullptr;
            errno = 0;
            const float f = std::strtof(v.GetString(), &end);
            // The whole string must be a number: "1.5x" stops before its end and "" consumes
            // nothing, so both are dropped.
            if (end && *end == '\0' && end != v.GetString()) values_[key] = f;
        }
    }
}

bool Settings::save() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        // The length is passed so that a key holding a null byte is written whole; load reads it
        // back by length too.
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writer.StartObject();
        if (const bool* b = std::get_if<bool>(&value)) {
            writer.Key("b");
            writer.Bool(*b);
        } else if (const int* i = std::get_if<int>(&value)) {
            writer.Key("i");
            writer.Int(*i);
        } else {
            // Nine significant digits give every float back bit for bit.
            char text[32];
            // 0.1f becomes "0.100000001". Being a string, it can also hold inf and nan, for which
            // JSON has no number.
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
            writer.Key("f");
            writer.String(text);
        }
        writer.EndObject();
    }
    writer.EndObject();

    // Relies on ensureLoaded having run just before: it makes loadedFrom_ the file of the current
    // writable folder, the one created below.
    const std::string path = loadedFrom_;
    const std::string temp = path + ".tmp";
    Files::instance().createDirectories(Files::instance().writablePath());
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    bool ok = out != nullptr;
    if (ok) {
        ok = std::fwrite(buffer.GetString(), 1, buffer.GetSize(), out) == buffer.GetSize();
        // The calls stand left of && so that flushing and closing still happen after a short
        // write. Closing comes before the rename.
        ok = Files::flushToDisk(out) && ok;
        ok = (std::fclose(out) == 0) && ok;
    }
    if (ok) ok = Files::replaceFile(temp, path);
    if (!ok) {
        // Only the temporary file is removed; the previous settings file is still in place.
        std::remove(temp.c_str());
        report("eng: cannot write settings file \"%s\"", path.c_str());
    }
    return ok;
}

// The value enters the map before the write, so getters see it even when saving fails. It may also
// change the key's type.
bool Settings::set(const std::string& key, Value value) {
    ensureLoaded();
    values_[key] = value;
    return save();
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // No conversion between types: a key stored as the float 2 gives the default here.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

bool Settings::setBool(const std::string& key, bool value) {
    return set(key, value);
}
bool Settings::setInt(const std::string& key, int value) {
    return set(key, value);
}
bool Settings::setFloat(const std::string& key, float value) {
    return set(key, value);
}

}  // namespace eng
