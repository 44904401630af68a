#pragma once

#include <string>

#include <rapidjson/document.h>

namespace eng {

// Arrays and objects nested deeper than this are refused by parseJson.
constexpr int kJsonMaxDepth = 64;

// Parses a JSON text into `doc` without recursion (rapidjson's iterative
// parser), so that damaged input cannot overflow the stack. A text whose
// arrays and objects nest deeper than `maxDepth` is refused before it is
// parsed. False, with `doc` holding no useful value, for either fault.
bool parseJson(rapidjson::Document& doc, const std::string& text, int maxDepth = kJsonMaxDepth);

}  // namespace eng
