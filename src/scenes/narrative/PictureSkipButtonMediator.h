#pragma once

#include "core/BaseMediator.h"
#include "scenes/narrative/PictureSkipButtonView.h"
#include "scenes/narrative/PictureStory.h"

namespace scenes::narrative {

// A tap on a picture scene's skip button ends the scene as its last script would: the confirm sound,
// the scene's closing completion, and the open script overlay taken away. It acts once, and not at all
// once the scene has ended by itself.
class PictureSkipButtonMediator : public core::BaseMediator<PictureSkipButtonView> {
  public:
    void onRegister() override;
    void onRemove() override;

  protected:
    explicit PictureSkipButtonMediator(const PictureStory& story) : _story(story) {}

  private:
    void skip();

    const PictureStory& _story;
    bool _done = false;
};

}  // namespace scenes::narrative
