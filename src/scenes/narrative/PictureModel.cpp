/*
 * Loads what a picture scene needs and keeps its skip button for the length of the visit. init()
 * gathers the atlas names and starts the loading, whose callback shows the button if allowed and
 * reports the scene ready. dispose() takes back both the button and the textures.
 */
#include "scenes/narrative/PictureModel.h"

#include <algorithm>

#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "models/TutorialDataModel.h"
#include "scenes/narrative/PictureSkipButtonView.h"

namespace scenes::narrative {

using common::indicator::events::IndicatorEvent;

namespace {
// The script overlay cuts its first figure from this atlas, whatever faces the scripts name.
const std::string FIRST_FIGURE_ATLAS = "figure101";
}  // namespace

void PictureModel::init(platform::DisplayObjectContainer& root) {
    dispatch(IndicatorEvent(IndicatorEvent::START));
    _skipButton = makeSkipButton();
    _skipButton->setVisible(false);
    root.addChild(_skipButton);
    // The callback holds its own reference, so the button outlives a reset of _skipButton.
    const std::shared_ptr<PictureSkipButtonView> button = _skipButton;
    initTextures(atlasList(), [this, button] {
        if (skipShown()) button->setVisible(true);
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, _story.scene));
    });
}

void PictureModel::dispose(platform::DisplayObjectContainer& root) {
    // The parent check leaves alone a button that was never made or is no longer on this root.
    if (_skipButton && _skipButton->parent() == &root) root.removeChild(*_skipButton);
    _skipButton.reset();
    disposeTextures();
}

std::vector<std::string> PictureModel::atlasList() const {
    auto atlases = _story.atlases;
    for (auto& figure : inject<::models::TutorialDataModel>().getFigureTextureNameList(_story.figurePrefix)) {
        atlases.push_back(std::move(figure));
    }
    // Appended only when the story or its figures have not named it already, so this step adds no
    // duplicate.
    if (std::find(atlases.begin(), atlases.end(), FIRST_FIGURE_ATLAS) == atlases.end()) {
        atlases.push_back(FIRST_FIGURE_ATLAS);
    }
    return atlases;
}

bool PictureModel::skipShown() const {
    // An empty skipNeedsComplete means no condition; otherwise the button stays hidden until that
    // id counts as complete.
    return _story.skipNeedsComplete.empty() ||
           inject<common::tutorial::models::TutorialModel>().checkComplete(_story.skipNeedsComplete);
}

}  // namespace scenes::narrative
