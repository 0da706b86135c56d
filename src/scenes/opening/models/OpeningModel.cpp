/*
 * Supplies the data that describes the opening and the skip button view made for it.
 */
#include "scenes/opening/models/OpeningModel.h"

#include "core/scene/SceneConst.h"
#include "scenes/opening/views/SkipButtonView.h"

namespace scenes::opening::models {

using core::scene::SceneConst;

const narrative::PictureStory& OpeningModel::story() {
    // Built on the first call and kept until the program ends, so mediators can hold a reference
    // to it. The second script's completion, "opening_001", is what closing() returns; the first
    // script's first row bears the same id.
    static const narrative::PictureStory opening{
        .scene = SceneConst::OPENING,
        .atlases = {"opening", "story", "background_event"},
        .figurePrefix = "opening",
        .skipNeedsComplete = "",
        .scripts = {{"opening_001", "opening_000"}, {"opening_101", "opening_001"}},
        .storyId = "opening",
        .nextScene = SceneConst::HOME,
        .takesOffBars = false,
    };
    return opening;
}

std::shared_ptr<narrative::PictureSkipButtonView> OpeningModel::makeSkipButton() const {
    // Must be the view class that OpeningCommand pairs with the opening's SkipButtonMediator.
    return std::make_shared<views::SkipButtonView>();
}

}  // namespace scenes::opening::models
