/*
 * Turns each request into one call on the advertising model, and ignores any other type. Whether
 * the service runs and a video is ready is tested by the model, so a request that comes too early
 * is simply dropped there.
 */
#include "core/advert/controllers/AdvertAppLovinCommand.h"

#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/models/AdvertAppLovinModel.h"

namespace core::advert::controllers {

using events::AdvertAppLovinEvent;

void AdvertAppLovinCommand::execute() {
    auto& model = inject<models::AdvertAppLovinModel>();
    const auto type = event().type();
    if (type == AdvertAppLovinEvent::INIT) {
        model.init();
    } else if (type == AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO) {
        model.preloadAd(platform::AdvertSdk::Kind::RewardedVideo);
    } else if (type == AdvertAppLovinEvent::SHOW_REWARDED_VIDEO) {
        model.showAd(platform::AdvertSdk::Kind::RewardedVideo);
    }
}

}  // namespace core::advert::controllers
