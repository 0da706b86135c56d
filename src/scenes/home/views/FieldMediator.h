#pragma once

#include <string>
#include <vector>

#include "core/BaseMediator.h"
#include "platform/time/Timer.h"
#include "platform/time/TweenHandle.h"
#include "scenes/home/views/FieldView.h"

namespace scenes::home::views {

// Drives the home field: steps the home models once per game tick and redraws every field object in
// depth order, makes and drops their images as the models report them, turns touches on the field into
// swipes, and passes damage numbers, shakes, the zoom and the field-name banner on to the view.
class FieldMediator final : public core::BaseMediator<FieldView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    // Makes the images of what a kind model created in this step, and drops those of what it removed.
    template <class Event, class Model, class Record>
    void followKind(const std::vector<Record*>& (Model::*created)() const,
                    const std::vector<Record*>& (Model::*removed)() const,
                    void (FieldView::*make)(const Record&), void (FieldView::*drop)(int));
    void tick();
    void onTouch(platform::TouchEvent& touch);
    void showFieldName();
    void shake();

    std::string _currentFieldName;
    std::vector<platform::Timer> _shakes;
    platform::TweenHandle _zoom;
};

}  // namespace scenes::home::views
