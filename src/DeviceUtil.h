#pragma once

#include <string>

// Device tests, read anew from the device strings at every call. The strings come from the platform
// (or the command line's overrides) and are set once at start; tests set them to reach every branch.
class DeviceUtil {
  public:
    DeviceUtil();

    static void setDeviceStrings(std::string os, std::string manufacturer);
    static const std::string& os() { return _os; }
    static const std::string& manufacturer() { return _manufacturer; }

    // False on Windows and Mac OS, true everywhere else (Linux included).
    static bool isSmartPhone();
    static bool isAndroid();
    static bool isPad();

  private:
    static inline std::string _os = "Linux";
    static inline std::string _manufacturer = "Linux";
};
