#include "lib/LangUtil.h"

#include <cstdio>

#include "eng/platform/Files.h"

namespace Zandrel::Lib {

std::string LangUtil::mResources;
rapidjson::Document LangUtil::mDocument;

bool LangUtil::openStringLanguageFile(const std::string& path) {
    eng::Files& files = eng::Files::instance();
    if (!files.exists(path)) {
        std::fprintf(stderr, "language file not found: %s\n", path.c_str());
        return false;
    }
    std::string text = files.readText(path);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "language file is not a JSON object: %s\n", path.c_str());
        return false;
    }
    mResources = std::move(text);
    mDocument.Swap(document);
    return true;
}

std::string LangUtil::getString(const std::string& key) {
    if (mDocument.IsObject()) {
        const auto it = mDocument.FindMember(key.c_str());
        if (it != mDocument.MemberEnd() && it->value.IsString()) {
            return std::string(it->value.GetString(), it->value.GetStringLength());
        }
    }
    std::fprintf(stderr, "language text missing: %s\n", key.c_str());
    return "";
}

void LangUtil::getStringArray(std::vector<std::string>* list, const std::string& key) {
    if (!list) return;
    if (mDocument.IsObject()) {
        const auto it = mDocument.FindMember(key.c_str());
        if (it != mDocument.MemberEnd() && it->value.IsArray()) {
            const auto& array = it->value;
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
    std::fprintf(stderr, "language array missing: %s\n", key.c_str());
}

}  // namespace Zandrel::Lib
