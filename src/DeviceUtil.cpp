/*
 * Answers device questions by case-sensitive substring search in two stored strings, which are
 * replaced together.
 */
#include "DeviceUtil.h"

#include "IllegalOperationError.h"

namespace {
bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

DeviceUtil::DeviceUtil() {
    throw IllegalOperationError("DeviceUtil is static class");
}

void DeviceUtil::setDeviceStrings(std::string os, std::string manufacturer) {
    _os = std::move(os);
    _manufacturer = std::move(manufacturer);
}

bool DeviceUtil::isSmartPhone() {
    return !has(_os, "Windows") && !has(_os, "Mac OS");
}

// Searches the manufacturer string, while the other two tests search the OS string.
bool DeviceUtil::isAndroid() {
    return has(_manufacturer, "Android");
}

bool DeviceUtil::isPad() {
    return has(_os, "iPad");
}
