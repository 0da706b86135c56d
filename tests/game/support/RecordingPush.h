#pragma once

#include <string>
#include <vector>

#include "platform/notification/PushNotifications.h"

namespace testing_support {

// The device's notifications as a list of what was asked of them, one line per call.
struct RecordingPush final : platform::PushNotifications {
    std::vector<std::string> calls;
    void setBadgeNumber(int number) override { calls.push_back("badge " + std::to_string(number)); }
    void registerForPush(const std::string& id) override { calls.push_back("push " + id); }
    void schedule(const Scheduled& n) override {
        calls.push_back("schedule " + std::to_string(n.id) + " " + n.title + " " +
                        std::to_string(n.fireAtSecond));
    }
    void cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
};

}  // namespace testing_support
