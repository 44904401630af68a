#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

namespace Zandrel::Lib {

// The language file: one JSON object mapping a key to a text or to an array
// of texts. Opened once at launch; every text the player sees is looked up
// here by key.
class LangUtil {
public:
    // False for a missing file or one that is not a JSON object; the texts
    // opened before stay in place then.
    static bool openStringLanguageFile(const std::string& path);
    // The text of the key; "" and one line on stderr when the key is missing
    // or not a text.
    static std::string getString(const std::string& key);
    // Appends the texts of the array to the list (which is not cleared).
    // Appends nothing, and writes one line on stderr, when the key is missing
    // or not an array of texts.
    static void getStringArray(std::vector<std::string>* list, const std::string& key);
    // The texts of the array, read once per opened file and shared by every
    // caller (who may keep them past the next open). Empty, with one line on
    // stderr, when the key is missing or not an array of texts.
    static std::shared_ptr<const std::vector<std::string>> getSharedStringArray(
        const std::string& key);

private:
    static std::string mResources;
    static rapidjson::Document mDocument;
    static std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>>
        mSharedArrays;
};

}  // namespace Zandrel::Lib
