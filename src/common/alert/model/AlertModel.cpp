#include "common/alert/model/AlertModel.h"

#include "Logger.h"
#include "StartupNotices.h"
#include "common/alert/view/AlertView.h"

namespace common::alert::model {

void AlertModel::open(platform::DisplayObjectContainer& target, const std::string& title,
                      const std::string& message, double modalAlpha) {
    if (_view) {
        Logger::warning("alert \"" + title + "\" not opened: another alert is open");
        return;
    }
    _view = std::make_shared<view::AlertView>(title, message, modalAlpha);
    target.addChild(_view);
    // An alert must be seen: the start-up screen, if it still covers the game, makes way.
    if (context().injector().hasMapping<StartupNotices>()) inject<StartupNotices>().sendUncover();
}

void AlertModel::close() {
    if (!_view) return;
    auto closing = std::move(_view);
    closing->removeFromParent();
}

}  // namespace common::alert::model
