#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace models::data {
struct MonsterData;
}
namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace scenes::home::views {

// The banner of a monster caught for the first time: a window holding its attribute, its name and the
// monster itself, in a container that waits just off the right edge of the screen.
class FirstCatchView final : public core::BaseView {
  public:
    static constexpr float OFF_SCREEN_X = 640, SHOWN_X = 222, Y = 600;
    static inline const std::string HEADING = "新しいモンスター捕獲！";

    explicit FirstCatchView(const ::models::data::MonsterData& data);

    // The region word of an attribute (1 fire ... 6 thunder); empty for any other value.
    static std::string attributeWord(int attr);

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }
    // Null when the attribute has no icon.
    const std::shared_ptr<platform::SliceImage>& attributeIcon() const { return _attributeIcon; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::SliceImage> _attributeIcon;
};

}  // namespace scenes::home::views
