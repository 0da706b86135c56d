#pragma once

#include "scenes/narrative/CaptionMessageMediator.h"
#include "scenes/prologue/events/PrologueMessageEvent.h"
#include "scenes/prologue/models/PrologueMessageModel.h"

namespace scenes::prologue::views {

// Runs the prologue's captions.
class PrologueMessageMediator final
    : public narrative::CaptionMessageMediator<models::PrologueMessageModel, events::PrologueMessageEvent> {};

}  // namespace scenes::prologue::views
