#pragma once

#include <cstdint>

#include "platform/time/Timer.h"
#include "scenes/narrative/CaptionMediator.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/events/PrologueMessageEvent.h"

namespace scenes::prologue::views {

// The prologue's screen: takes the bars off, starts its music half a second in, and leads on to the
// opening when the captions are over or skipped.
class PrologueMediator final
    : public narrative::CaptionMediator<events::PrologueEvent, events::PrologueMessageEvent> {
  public:
    static constexpr std::int64_t MUSIC_DELAY_MS = 500;

    void gotoNextScene();

  protected:
    void onShown() override;
    void onSkip() override;
    void onChainEnd() override { gotoNextScene(); }

  private:
    platform::Timer _music;
};

}  // namespace scenes::prologue::views
