/*
 * Reduces a button's touch stream to one plain callback.
 */
#include "scenes/home/views/ButtonTap.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace scenes::home::views {

void onButtonTap(platform::DisplayObject& button, std::function<void()> tapped) {
    // The listener holds the button by reference, so the button must outlive it.
    button.addTouchListener([&button, tapped = std::move(tapped)](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended && button.touchable() && touch.getTouch(button))
            tapped();
    });
}

}  // namespace scenes::home::views
