#pragma once

#include <memory>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace models::data {
struct MonsterData;
}
namespace common::share {
class ScenePictureView;
}

namespace popup::book::views {

// A met monster's page of the book, centred on its origin: its name, the scene picture of it on its
// area, its rarity in stars, how often it was caught or driven off, and the share and close buttons.
class MonsterView final : public core::BaseView {
  public:
    explicit MonsterView(const ::models::data::MonsterData& data);

    const ::models::data::MonsterData& data() const { return _data; }
    const platform::SliceImagePtr& facebookButton() const { return _facebookButton; }
    const platform::SliceImagePtr& twitterButton() const { return _twitterButton; }
    const platform::SliceImagePtr& closeButton() const { return _closeButton; }
    const std::shared_ptr<common::share::ScenePictureView>& picture() const { return _picture; }

    static std::string countLabel(const ::models::data::MonsterData& data);

  private:
    void addInfoWindow(float x, const std::string& label);
    void addRarityStars(float x, int rarity);

    const ::models::data::MonsterData& _data;
    platform::SliceImagePtr _facebookButton, _twitterButton, _closeButton;
    std::shared_ptr<common::share::ScenePictureView> _picture;
};

}  // namespace popup::book::views
