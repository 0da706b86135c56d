#include "GameSceneTable.h"

#include "core/scene/SceneConst.h"
#include "scenes/adventure/events/AdventureEvent.h"
#include "scenes/adventure/views/AdventureView.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/views/PrologueView.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/views/TitleView.h"

using core::scene::SceneConst;
using core::scene::sceneRow;

// One row per scene, in this order: title, prologue, opening, interlude, ending, epilogue, evolution,
// story, home, cage, adventure.
GameSceneTable::GameSceneTable()
    : SceneTable(
          {sceneRow<scenes::title::events::TitleEvent, scenes::title::views::TitleView>(SceneConst::TITLE),
           sceneRow<scenes::prologue::events::PrologueEvent, scenes::prologue::views::PrologueView>(
               SceneConst::PROLOGUE),
           sceneRow<scenes::adventure::events::AdventureEvent, scenes::adventure::views::AdventureView>(
               SceneConst::ADVENTURE)}) {}
