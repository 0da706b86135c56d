#pragma once

#include <nlohmann/json.hpp>

#include "platform/notification/PushNotifications.h"

namespace platform {

class LocalStore;

// Notifications on a machine without a notification service: every request is logged, and what is
// scheduled is kept in a schedule file (a local store) so that it can be inspected.
class StandInPushNotifications final : public PushNotifications {
  public:
    explicit StandInPushNotifications(LocalStore& schedule) : _schedule(schedule) {}

    void setBadgeNumber(int number) override;
    void registerForPush(const std::string& projectId) override;
    void schedule(const Scheduled& notification) override;
    void cancel(int id) override;

  private:
    // The store's entries by id; a store whose entries are not an object is set aside first.
    nlohmann::json& scheduled();

    LocalStore& _schedule;
};

}  // namespace platform
