/*
 * Builds the banner from a plate out of the home atlas and the name above it, with touch off for
 * both.
 */
#include "scenes/home/views/FieldNameView.h"

#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/FieldData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::home::views {

FieldNameView::FieldNameView(const ::models::data::FieldData& field)
    : _plate(
          common::util::centredImage(core::texture::TextureFactory::getInstance("home"), "back_fieldname")) {
    _plate->setPosition(CENTRE_X, CENTRE_Y);
    // The text box takes the plate's size and both share one centre, so the name sits in the
    // middle of the plate.
    _name = common::util::centredText(field.name, _plate->region().width, _plate->region().height);
    _name->setPosition(CENTRE_X, CENTRE_Y);
    addChild(_plate);
    addChild(_name);
    setTouchable(false);
}

}  // namespace scenes::home::views
