#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Logger.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/BaseModel.h"
#include "platform/display/DisplayObjectContainer.h"

namespace popup {

// A modal window over the current scene: opening shows the busy indicator while the window's atlases
// load (at once when they are loaded already), then lays a new window on top of the target container;
// closing takes it away and lets go of the atlases.
template <class View>
class PopupModel : public core::BaseModel {
  public:
    void openPopup(const std::shared_ptr<platform::DisplayObjectContainer>& target) {
        if (_view) {
            Logger::warning(_name + ": asked to open while it is open");
            return;
        }
        _target = target;
        using common::indicator::events::IndicatorEvent;
        dispatch(IndicatorEvent(IndicatorEvent::START));
        initTextures(_atlases, [this] {
            auto container = _target.lock();
            if (!container || _view) return;
            _view = std::make_shared<View>();
            container->addChild(_view);
            dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        });
    }
    // Closing while the atlases still load cancels the opening: no window appears later that nothing
    // could close.
    void closePopup() {
        const bool loading = !_view && !_target.expired();
        _target.reset();
        disposeTextures();
        if (loading) {
            using common::indicator::events::IndicatorEvent;
            dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
            return;
        }
        if (!_view) return;
        auto closing = std::move(_view);
        closing->removeFromParent();
    }
    // The open window, or none.
    const std::shared_ptr<View>& view() const { return _view; }

  protected:
    PopupModel(std::string name, std::vector<std::string> atlases)
        : _name(std::move(name)), _atlases(std::move(atlases)) {}

  private:
    std::string _name;
    std::vector<std::string> _atlases;
    std::shared_ptr<View> _view;
    std::weak_ptr<platform::DisplayObjectContainer> _target;
};

}  // namespace popup
