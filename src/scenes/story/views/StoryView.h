#pragma once

#include <memory>

#include "core/BaseView.h"

namespace models::data {
struct MonsterData;
struct StoryData;
}  // namespace models::data

namespace scenes::story::views {

class StoryFieldView;

// The story scene's root view: a layer for the field, with the result screen put above it.
class StoryView final : public core::BaseView {
  public:
    StoryView();

    // Puts a new field of the story and its boss into the field layer.
    void startFieldPhase(const ::models::data::StoryData& story, const ::models::data::MonsterData& boss);

    const std::shared_ptr<StoryFieldView>& field() const { return _field; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _fieldLayer;
    std::shared_ptr<StoryFieldView> _field;
};

}  // namespace scenes::story::views
