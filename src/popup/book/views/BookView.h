#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace platform {
class TextField;
}

namespace popup::book::views {

class MenuView;

// The monster book's window over the home scene: a half-opaque backdrop that takes every touch below
// it, the title plate with the tab's title and its counter, the content's back, the tab bar's layer,
// the close button and the list layer; a monster page and the reward pop-up are put above them.
class BookView final : public core::BaseView {
  public:
    static constexpr float MODAL_ALPHA = 0.5f;

    BookView();

    // Shows the title of the tab of that word.
    void changeMode(const std::string& type);
    void updateCount(int num, int max);

    const platform::SliceImagePtr& closeButton() const { return _closeButton; }
    platform::DisplayObjectContainer& container() const { return *_container; }
    // The layer the tab bar draws its images into.
    platform::DisplayObjectContainer& imageLayer() const { return *_images; }
    const std::shared_ptr<platform::TextField>& counter() const { return _counter; }
    const std::shared_ptr<MenuView>& menu() const { return _menu; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _images;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    platform::SliceImagePtr _title;
    platform::SliceImagePtr _closeButton;
    std::shared_ptr<platform::TextField> _counter;
    std::shared_ptr<MenuView> _menu;
};

}  // namespace popup::book::views
