#pragma once

#include <cstdint>
#include <string>

#include "core/BaseModel.h"

namespace platform {
class LocalStore;
class PushNotifications;
}  // namespace platform

namespace core::notification::models {

// The notification that the gate can be used again, with the player's switch kept in the store
// "notification". Scheduling happens only while the switch is on, and only on a phone: a desktop system
// has no notification service.
class LocalNotificationModel final : public BaseModel {
  public:
    static constexpr int ID_RECOVER_BP = 1;
    static constexpr int ID_ADVENTURE_COOLTIME = 2;
    static constexpr const char* TITLE = "モルヴェ";
    static constexpr const char* PUSH_PROJECT_ID = "Morvessian";

    void activate(int id);
    void deactivate(int id);
    void confirm();
    void registerNotification(int id, const std::string& message, std::int64_t second);
    void cancel(int id);
    bool isActive() const { return _isActive; }
    void saveData();

  protected:
    void onAttached() override;

  private:
    platform::LocalStore* _so = nullptr;
    platform::PushNotifications* _push = nullptr;
    bool _isActive = true;
};

}  // namespace core::notification::models
