/*
 * Puts the area's name over a plate picture, both at one shared point; the view itself holds no
 * motion.
 */
#include "scenes/adventure/views/AreaNameView.h"

#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/AreaData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::adventure::views {

namespace {
constexpr platform::Point PLATE_AT{320, 310};
constexpr const char* PLATE = "back_fieldname";
}  // namespace

AreaNameView::AreaNameView(const ::models::data::AreaData& area) {
    const auto& home = core::texture::TextureFactory::getInstance("home");
    // Without the atlas or its region the name is shown alone.
    if (home.isLoaded() && home.hasRegion(PLATE)) {
        auto plate = common::util::centredImage(home, PLATE);
        plate->setPosition(PLATE_AT.x, PLATE_AT.y);
        addChild(plate);
    }
    auto name = common::util::centredText(area.name, 300, 30);
    name->setPosition(PLATE_AT.x, PLATE_AT.y);
    // Added after the plate, so that the text is drawn over it.
    addChild(name);
}

}  // namespace scenes::adventure::views
