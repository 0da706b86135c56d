#include "platform/loader/Json.h"

namespace platform {

JsonParseResult parseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        result.value = nullptr;
        result.error = e.what();
    }
    return result;
}

}  // namespace platform
