#pragma once

#include "Logger.h"
#include "core/BaseMediator.h"
#include "models/data/TutorialData.h"
#include "platform/text/TextField.h"
#include "platform/time/Juggler.h"
#include "scenes/narrative/CaptionMessageView.h"
#include "scenes/narrative/CaptionTimeline.h"

namespace scenes::narrative {

// Shows a caption scene's rows one after another: each caption fades in over 1 s, stays 3 s and fades
// out over 1 s on the display clock; then a "next" row asks for the next caption (NEXT) and the chain's
// last row tells the scene that the captions are over (COMPLETE). A row that is missing, or one whose
// action is unknown, ends the chain like a last row, so that the scene always goes on.
template <class MessageModel, class MessageEvent>
class CaptionMessageMediator : public core::BaseMediator<CaptionMessageView> {
  public:
    void onRegister() override {
        inject<MessageModel>().initialize();
        addContextListener(MessageEvent::UPDATE, [this](const framework::Event&) { showMessage(); });
        showMessage();
    }
    void onRemove() override {
        // No caption may end after its scene has gone.
        _timeline.kill();
        view().dispose();
    }

  protected:
    // The chain is over: `last` is its final row (null when a missing row broke it off).
    virtual void endChain(const ::models::data::TutorialData* last) {
        (void)last;
        dispatch(MessageEvent(MessageEvent::COMPLETE));
    }

  private:
    void showMessage() {
        const auto* row = inject<MessageModel>().tutorialData();
        view().updateMessage(row ? row->message : std::string());
        _timeline = inject<platform::Juggler>().add(
            CaptionTimeline::make(view().message(), [this] { finishIntro(); }));
    }
    void finishIntro() {
        const auto* row = inject<MessageModel>().tutorialData();
        if (row && row->isNext()) {
            dispatch(MessageEvent(MessageEvent::NEXT));
            return;
        }
        if (row && !row->isComplete()) {
            Logger::error("captions: row \"" + row->id + "\" has the unknown action \"" + row->action + "\"");
        }
        endChain(row);
    }

    platform::TweenHandle _timeline;
};

}  // namespace scenes::narrative
