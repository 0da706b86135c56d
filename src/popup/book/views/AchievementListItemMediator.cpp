/*
 * Sets up an achievement row when it is registered and handles the tap that claims its reward. The
 * state comes from two facts: whether the achievement is unlocked, and whether the achievement
 * model still holds a reward for it. Claiming goes out as a RELEASE event, and the outcome is read
 * back from that model.
 */
#include "popup/book/views/AchievementListItemMediator.h"

#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/alert/event/AlertEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/UserModel.h"
#include "models/data/AchievementData.h"

namespace popup::book::views {

using common::achievement::events::AchievementRewardEvent;

void AchievementListItemMediator::onRegister() {
    // Taps stay off unless the first branch below finds a waiting reward.
    view().setTouchable(false);
    listenToTaps(view());
    const auto& data = view().data();
    const auto& achievements = inject<common::achievement::models::AchievementModel>();
    if (data.unlock && achievements.checkExistsRewardById(data.id)) {
        view().setTouchable(true);
        view().showRewardButton();
        // Unlocked with no reward left means it was already taken.
        view().replaceBack("back_achievement_achieved");
    } else if (data.unlock) {
        view().hideRewardButton();
        view().replaceBack("back_achievement");
    } else if (data.type == "link") {
        // A link achievement has no count to show, only that it is not achieved yet.
        view().updateProgress("未達成");
    } else {
        // A current value of 3 toward a goal of 10 shows as "3/10".
        view().updateProgress(std::to_string(achievements.getCurrentValue(data.type)) + "/" +
                              std::to_string(data.value));
    }
    addContextListener<AchievementRewardEvent>(AchievementRewardEvent::UPDATE,
                                               [this](const AchievementRewardEvent& e) {
                                                   // The event reaches the listeners of other rows too,
                                                   // so the id picks out the row that was claimed.
                                                   if (e.id() != view().data().id) return;
                                                   view().hideRewardButton();
                                                   view().replaceBack("back_achievement");
                                               });
}

void AchievementListItemMediator::processTouch() {
    const auto& data = view().data();
    // Checked before touch is switched off, so a refused row can be tapped again once there is
    // room.
    if (data.rewardType == "meat" && !inject<::models::UserModel>().canReceiveMeat()) {
        using common::alert::event::AlertEvent;
        dispatch(AlertEvent(AlertEvent::OPEN, "所持数オーバー", "英雄幻晶は最大99個までしか所持できません"));
        return;
    }
    // Off before the claim is sent, so a second tap can't claim the same reward meanwhile.
    view().setTouchable(false);
    // The claim rebuilds the list, which removes this row: keep what the row's handler still needs.
    const std::string id = data.id;
    dispatch(AchievementRewardEvent(AchievementRewardEvent::RELEASE, id));
    // A reward the player cannot take now (it would pass the most fever items held) stays claimable.
    if (inject<common::achievement::models::AchievementModel>().checkExistsRewardById(id)) {
        view().setTouchable(true);
        return;
    }
    using core::sound::events::SoundPlayEvent;
    // Reached only when the reward is no longer waiting, so a claim that failed stays silent.
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
}

}  // namespace popup::book::views
