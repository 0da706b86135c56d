#pragma once

#include "scenes/narrative/CaptionMessageCommand.h"
#include "scenes/prologue/models/PrologueMessageModel.h"

namespace scenes::prologue::controllers {

// The prologue's NEXT: on to the next caption row.
class PrologueMessageCommand final : public narrative::CaptionMessageCommand<models::PrologueMessageModel> {};

}  // namespace scenes::prologue::controllers
