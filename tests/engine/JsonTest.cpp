/*
 * Checks that parseJson accepts documents up to a nesting limit and refuses deeper or malformed
 * ones. The limit is kJsonMaxDepth unless a third argument gives another. Helpers build text of an
 * exact depth so that both sides of the limit can be tried.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/platform/Json.h"

namespace {

// A depth of 2 gives "[[1]]"; the number inside adds no level.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "1" +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A depth of 2 gives {"a":{"a":1}}.
std::string nestedObjects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\":";
    s += "1";
    s += std::string(static_cast<std::size_t>(depth), '}');
    return s;
}

TEST(JsonTest, NestingIsLimitedAndStringsDoNotCount) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"at the limit", nested(eng::kJsonMaxDepth), true},
        {"one beyond the limit", nested(eng::kJsonMaxDepth + 1), false},
        {"objects at the limit", nestedObjects(eng::kJsonMaxDepth), true},
        {"objects one beyond the limit", nestedObjects(eng::kJsonMaxDepth + 1), false},
        {"brackets in strings", "{\"k\": \"" + std::string(500, '[') + "\"}", true},
        {"an escaped quote keeps the string open", "[\"\\\"[[[[\", 2]", true},
        {"cut short far down", std::string(200000, '['), false},
        {"not JSON", "{\"a\": ", false},
    };
    for (const Case& c : cases) {
        rapidjson::Document doc;
        EXPECT_EQ(eng::parseJson(doc, c.text), c.parses) << c.name;
    }
}

TEST(JsonTest, ParsedDocumentHoldsTheValues) {
    rapidjson::Document doc;
    // The text nests three deep: object, array, object. A limit of 3 therefore accepts it, and the
    // limit of 2 below refuses it.
    ASSERT_TRUE(eng::parseJson(doc, "{\"a\": [1, {\"b\": \"c\"}]}", 3));
    EXPECT_EQ(std::string(doc["a"][1]["b"].GetString()), "c");
    EXPECT_FALSE(eng::parseJson(doc, "{\"a\": [1, {\"b\": \"c\"}]}", 2));
}

}  // namespace
