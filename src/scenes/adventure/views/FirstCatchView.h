#pragma once

#include <memory>

#include "core/BaseView.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::adventure::views {

// The banner that announces a kind caught for the first time: its back, attribute icon, picture, the
// heading and the monster's name, all in one container that slides in from the right edge. Takes no
// touches.
class FirstCatchView final : public core::BaseView {
  public:
    static constexpr float START_X = 640;
    static constexpr float Y = 620;
    static inline const std::string HEADING = "新しいモンスター捕獲！";

    explicit FirstCatchView(const ::models::data::MonsterData& data);

    platform::DisplayObjectContainer& container() const { return *_container; }
    const ::models::data::MonsterData& data() const { return _data; }

  protected:
    void onDispose() override;

  private:
    const ::models::data::MonsterData& _data;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
};

}  // namespace scenes::adventure::views
