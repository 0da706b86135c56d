#include "scenes/narrative/PictureView.h"

#include "scenes/narrative/PictureFieldView.h"

namespace scenes::narrative {

void PictureView::startFieldPhase(const std::string& region) {
    // Without this a second call would lay the new picture over the old one.
    removeChildren();
    addChild(_makeField(region));
}

}  // namespace scenes::narrative
