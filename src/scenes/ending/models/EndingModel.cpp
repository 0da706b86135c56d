/*
 * Describes the ending as data for the shared picture scene and supplies its skip button.
 */
#include "scenes/ending/models/EndingModel.h"

#include "core/scene/SceneConst.h"
#include "scenes/ending/views/SkipButtonView.h"

namespace scenes::ending::models {

using core::scene::SceneConst;

const narrative::PictureStory& EndingModel::story() {
    // Built on the first call and kept to the program's end, so the model and the mediators can
    // all refer to this one story.
    static const narrative::PictureStory ending{
        .scene = SceneConst::ENDING,
        .atlases = {"ending", "chara", "story", "background_event"},
        .figurePrefix = "ending",
        // Only once the epilogue has been seen to its end.
        .skipNeedsComplete = "epilogue_001",
        .scripts = {{"ending_001", "ending_000"}},
        .storyId = "ending",
        .nextScene = SceneConst::EPILOGUE,
        .takesOffBars = true,
    };
    return ending;
}

// Makes the ending's own type, the one EndingCommand names together with SkipButtonMediator.
std::shared_ptr<narrative::PictureSkipButtonView> EndingModel::makeSkipButton() const {
    return std::make_shared<views::SkipButtonView>();
}

}  // namespace scenes::ending::models
