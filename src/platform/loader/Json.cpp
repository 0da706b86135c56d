/*
 * Parses JSON into a result that carries either the value or an error text. A linear scan measures
 * the nesting first, so the parser is not given text beyond the depth limit.
 */
#include "platform/loader/Json.h"

#include <algorithm>

namespace platform {

namespace {

// The deepest nesting of arrays and objects in the text, brackets inside strings aside; it stops
// counting once past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields just the next character: in "a\"[" the inner quote does not end
            // the string, and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // Unbalanced closers can take the depth below zero; the scan does not judge syntax and
            // leaves that to the parser.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonParseResult parseJson(std::string_view text) {
    JsonParseResult result;
    if (nestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) {
        result.error = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return result;
    }
    try {
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Callers get a null value along with the error.
        result.value = nullptr;
        result.error = e.what();
    }
    return result;
}

}  // namespace platform
