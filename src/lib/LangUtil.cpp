/*
 * Keeps one parsed language file in static storage and answers lookups by key from it.
 * openStringLanguageFile() replaces the whole set of texts at once, and getSharedStringArray()
 * builds on getStringArray() and remembers what it found. A failed lookup is reported and yields
 * an empty result, so callers need no error path of their own.
 */
#include "lib/LangUtil.h"

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/platform/Json.h"

namespace Zandrel::Lib {

std::string LangUtil::mResources;
rapidjson::Document LangUtil::mDocument;
// Lists already handed out by getSharedStringArray(), by key. They belong to the current file
// only.
std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>>
    LangUtil::mSharedArrays;

bool LangUtil::openStringLanguageFile(const std::string& path) {
    eng::Files& files = eng::Files::instance();
    if (!files.exists(path)) {
        eng::report("language file not found: %s", path.c_str());
        return false;
    }
    std::string text = files.readText(path);
    // Parsed into a local document first, so a bad file cannot damage the texts in use.
    rapidjson::Document document;
    if (!eng::parseJson(document, text) || !document.IsObject()) {
        eng::report("language file is not a JSON object: %s", path.c_str());
        return false;
    }
    mResources = std::move(text);
    mDocument.Swap(document);
    // Without this, keys looked up earlier would keep returning the previous file's texts. Callers
    // still holding a list keep it alive through their shared pointer.
    mSharedArrays.clear();
    return true;
}

std::string LangUtil::getString(const std::string& key) {
    const rapidjson::Document& texts = mDocument;
    // Before a file is opened the document is a JSON null, so the lookup falls through to the
    // report.
    if (texts.IsObject()) {
        const auto it = texts.FindMember(key.c_str());
        if (it != texts.MemberEnd() && it->value.IsString()) {
            return std::string(it->value.GetString(), it->value.GetStringLength());
        }
    }
    eng::report("language text missing: %s", key.c_str());
    return "";
}

void LangUtil::getStringArray(std::vector<std::string>* list, const std::string& key) {
    if (!list) return;
    const rapidjson::Document& texts = mDocument;
    if (texts.IsObject()) {
        const auto it = texts.FindMember(key.c_str());
        if (it != texts.MemberEnd() && it->value.IsArray()) {
            const auto& array = it->value;
            // All elements are checked before the first is appended, so a mixed array leaves the
            // caller's list untouched. An empty array passes the check and adds nothing, without a
            // report.
            bool allTexts = true;
            for (const auto& element : array.GetArray())
                allTexts = allTexts && element.IsString();
            if (allTexts) {
                for (const auto& element : array.GetArray()) {
                    list->emplace_back(element.GetString(), element.GetStringLength());
                }
                return;
            }
        }
    }
    eng::report("language array missing: %s", key.c_str());
}

std::shared_ptr<const std::vector<std::string>> LangUtil::getSharedStringArray(
    const std::string& key) {
    // A list found here is returned without touching the document again.
    if (const auto it = mSharedArrays.find(key); it != mSharedArrays.end()) return it->second;
    auto texts = std::make_shared<std::vector<std::string>>();
    getStringArray(texts.get(), key);
    // Only a found array is kept; a missing one is reported at every call.
    if (!texts->empty()) mSharedArrays.emplace(key, texts);
    return texts;
}

}  // namespace Zandrel::Lib
