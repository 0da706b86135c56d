#pragma once

#include <memory>
#include <vector>

#include "core/BaseView.h"

namespace models::data {
struct MonsterData;
}
namespace platform {
class ScrollContainer;
class SliceImage;
}  // namespace platform

namespace scenes::adventure::views {

// The expedition's result window, placed by its centre: the title plate, the window, the list of the
// catch by kind and the close button.
class ResultView final : public core::BaseView {
  public:
    ResultView();

    // One cell per kind, in the order the kinds were first drawn, each with how many were caught.
    void updateMonster(const std::vector<const ::models::data::MonsterData*>& monsters);

    platform::SliceImage& button() const { return *_button; }
    platform::ScrollContainer& list() const { return *_list; }

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::ScrollContainer> _list;
    std::shared_ptr<platform::SliceImage> _button;
};

}  // namespace scenes::adventure::views
