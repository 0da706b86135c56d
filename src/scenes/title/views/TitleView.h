#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace scenes::title::views {

// The title screen: the title picture over the whole design area and the version in its top-right
// corner.
class TitleView final : public core::BaseView {
  public:
    static inline const std::string ATLAS = "title";
    static inline const std::string VERSION_PREFIX = "Ver.";

    // The version label is the application's; empty shows "Ver." alone.
    explicit TitleView(const std::string& versionLabel);
    // With the running application's version label.
    TitleView();

    const std::shared_ptr<platform::SliceImage>& background() const { return _background; }
    const std::shared_ptr<platform::TextField>& version() const { return _version; }

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> _background;
    std::shared_ptr<platform::TextField> _version;
};

}  // namespace scenes::title::views
