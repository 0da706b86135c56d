#include "GameSceneTable.h"

#include "core/scene/SceneConst.h"
#include "scenes/story/events/StoryEvent.h"
#include "scenes/story/views/StoryView.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/views/TitleView.h"

using core::scene::SceneConst;
using core::scene::sceneRow;

// One row per scene, in this order: title, prologue, opening, interlude, ending, epilogue, evolution,
// story, home, cage, adventure.
GameSceneTable::GameSceneTable()
    : SceneTable({
          sceneRow<scenes::title::events::TitleEvent, scenes::title::views::TitleView>(SceneConst::TITLE),
          sceneRow<scenes::story::events::StoryEvent, scenes::story::views::StoryView>(SceneConst::STORY),
      }) {}
