#pragma once

#include <optional>
#include <string>

#include "Logger.h"
#include "core/BaseModel.h"
#include "models/TutorialDataModel.h"
#include "models/data/TutorialData.h"

namespace scenes::narrative {

// The caption row a caption scene shows, walked from the scene's first row along the `value` links.
// MessageEvent is the scene's message event class, whose UPDATE tells that the row has moved on.
template <class MessageEvent>
class CaptionMessageModel : public core::BaseModel {
  public:
    // Makes the scene's first row current (none when the table lacks it).
    void initialize() { show(_firstId); }
    // Makes the row named by the current row's `value` current and sends UPDATE.
    void nextMessage() {
        show(_tutorialData ? _tutorialData->value : std::string());
        dispatch(MessageEvent(MessageEvent::UPDATE));
    }
    // The current row, or null when the chain named a row that does not exist.
    const ::models::data::TutorialData* tutorialData() const {
        return _tutorialData ? &*_tutorialData : nullptr;
    }
    const std::string& firstId() const { return _firstId; }

  protected:
    explicit CaptionMessageModel(std::string firstId) : _firstId(std::move(firstId)) {}

  private:
    void show(const std::string& id) {
        const auto* row = inject<::models::TutorialDataModel>().getDataById(id);
        _tutorialData.reset();
        if (row) {
            _tutorialData = *row;
        } else {
            Logger::error("captions: there is no row \"" + id + "\"");
        }
    }

    std::string _firstId;
    std::optional<::models::data::TutorialData> _tutorialData;
};

}  // namespace scenes::narrative
