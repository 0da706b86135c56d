#pragma once

#include "scenes/epilogue/models/EpilogueMessageModel.h"
#include "scenes/narrative/CaptionMessageCommand.h"

namespace scenes::epilogue::controllers {

// The epilogue's NEXT: on to the next caption row.
class EpilogueMessageCommand final : public narrative::CaptionMessageCommand<models::EpilogueMessageModel> {};

}  // namespace scenes::epilogue::controllers
