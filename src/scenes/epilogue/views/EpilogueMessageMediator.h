#pragma once

#include "scenes/epilogue/events/EpilogueMessageEvent.h"
#include "scenes/epilogue/models/EpilogueMessageModel.h"
#include "scenes/narrative/CaptionMessageMediator.h"

namespace scenes::epilogue::views {

// Runs the epilogue's captions.
class EpilogueMessageMediator final
    : public narrative::CaptionMessageMediator<models::EpilogueMessageModel, events::EpilogueMessageEvent> {};

}  // namespace scenes::epilogue::views
