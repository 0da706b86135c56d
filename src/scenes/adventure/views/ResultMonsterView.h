#pragma once

#include <memory>

#include "core/BaseView.h"

namespace models::data {
struct MonsterData;
}
namespace platform {
class SliceImage;
}

namespace scenes::adventure::views {

// One kind of the catch in the result list: its picture, how many were caught and, for a kind new to
// the book, the NEW mark.
class ResultMonsterView final : public core::BaseView {
  public:
    ResultMonsterView(const ::models::data::MonsterData& data, int count);

    void showNewIcon();
    const ::models::data::MonsterData& data() const { return _data; }
    int count() const { return _count; }
    const platform::SliceImage& newIcon() const { return *_newIcon; }

  protected:
    void onDispose() override;

  private:
    const ::models::data::MonsterData& _data;
    int _count;
    std::shared_ptr<platform::SliceImage> _newIcon;
};

}  // namespace scenes::adventure::views
