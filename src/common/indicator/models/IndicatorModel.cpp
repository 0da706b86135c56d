/*
 * Creates the view at the first opening and from then on only attaches or detaches it; having a
 * parent is what counts as being shown.
 */
#include "common/indicator/models/IndicatorModel.h"

#include "common/indicator/views/IndicatorView.h"

namespace common::indicator::models {

void IndicatorModel::openIndicator(platform::DisplayObjectContainer& target, double) {
    if (!_view) _view = std::make_shared<views::IndicatorView>();
    if (_view->parent()) return;
    target.addChild(_view);
}

void IndicatorModel::closeIndicator() {
    if (_view) _view->removeFromParent();
}

bool IndicatorModel::isShown() const {
    return _view && _view->parent();
}

}  // namespace common::indicator::models
