/*
 * Announces a caption visit as ready within the single init() call: the indicator's START and
 * COMPLETE, then the scene change completed under the stored name.
 */
#include "scenes/narrative/CaptionModel.h"

#include "common/indicator/events/IndicatorEvent.h"
#include "core/scene/events/SceneChangeEvent.h"

namespace scenes::narrative {

using common::indicator::events::IndicatorEvent;
using core::scene::events::SceneChangeEvent;

void CaptionModel::init() {
    dispatch(IndicatorEvent(IndicatorEvent::START));
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, _sceneName));
}

}  // namespace scenes::narrative
