#pragma once

#include "scenes/epilogue/events/EpilogueEvent.h"
#include "scenes/epilogue/events/EpilogueMessageEvent.h"
#include "scenes/narrative/CaptionMediator.h"

namespace scenes::epilogue::views {

// The epilogue's screen: the close of the game, after the ending, whose music goes on. Its end records
// that the epilogue has been seen and goes home; from then on it can be skipped.
class EpilogueMediator final
    : public narrative::CaptionMediator<events::EpilogueEvent, events::EpilogueMessageEvent> {
  public:
    static inline const std::string SEEN_ID = "epilogue_001";

  protected:
    void onShown() override;
    void onSkip() override;
    void onChainEnd() override;
};

}  // namespace scenes::epilogue::views
