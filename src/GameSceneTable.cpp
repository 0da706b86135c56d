#include "GameSceneTable.h"

#include "core/scene/SceneConst.h"
#include "scenes/adventure/events/AdventureEvent.h"
#include "scenes/adventure/views/AdventureView.h"
#include "scenes/cage/events/CageEvent.h"
#include "scenes/cage/views/CageView.h"
#include "scenes/ending/events/EndingEvent.h"
#include "scenes/ending/views/EndingView.h"
#include "scenes/epilogue/events/EpilogueEvent.h"
#include "scenes/epilogue/views/EpilogueView.h"
#include "scenes/evolution/events/EvolutionEvent.h"
#include "scenes/evolution/views/EvolutionView.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/views/HomeView.h"
#include "scenes/interlude/events/InterludeEvent.h"
#include "scenes/interlude/views/InterludeView.h"
#include "scenes/opening/events/OpeningEvent.h"
#include "scenes/opening/views/OpeningView.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/views/PrologueView.h"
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
          sceneRow<scenes::prologue::events::PrologueEvent, scenes::prologue::views::PrologueView>(
              SceneConst::PROLOGUE),
          sceneRow<scenes::opening::events::OpeningEvent, scenes::opening::views::OpeningView>(
              SceneConst::OPENING),
          sceneRow<scenes::interlude::events::InterludeEvent, scenes::interlude::views::InterludeView>(
              SceneConst::INTERLUDE),
          sceneRow<scenes::ending::events::EndingEvent, scenes::ending::views::EndingView>(
              SceneConst::ENDING),
          sceneRow<scenes::epilogue::events::EpilogueEvent, scenes::epilogue::views::EpilogueView>(
              SceneConst::EPILOGUE),
          sceneRow<scenes::evolution::events::EvolutionEvent, scenes::evolution::views::EvolutionView>(
              SceneConst::EVOLUTION),
          sceneRow<scenes::story::events::StoryEvent, scenes::story::views::StoryView>(SceneConst::STORY),
          sceneRow<scenes::home::events::HomeEvent, scenes::home::views::HomeView>(SceneConst::HOME),
          sceneRow<scenes::cage::events::CageEvent, scenes::cage::views::CageView>(SceneConst::CAGE),
          sceneRow<scenes::adventure::events::AdventureEvent, scenes::adventure::views::AdventureView>(
              SceneConst::ADVENTURE),
      }) {}
