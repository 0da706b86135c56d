/*
 * Lays out one result cell in its constructor: the picture, the NEW icon and the count as text.
 * The icon is built for every cell but starts out transparent, and showNewIcon() only has to raise
 * its alpha. The data is held by reference and must outlive the cell.
 */
#include "scenes/adventure/views/ResultMonsterView.h"

#include <string>

#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::views {

namespace {
constexpr platform::Point PICTURE_AT{120, 80};
constexpr float PICTURE_SCALE = 4;
constexpr platform::Point NEW_AT{170, 30};
constexpr platform::Point COUNT_AT{190, 100};  // the text's left edge and vertical middle
constexpr float COUNT_WIDTH = 100;
constexpr float COUNT_HEIGHT = 30;
// The count is drawn twice, this far apart, to make it bold.
constexpr float BOLD_OFFSET = 2;
}  // namespace

ResultMonsterView::ResultMonsterView(const ::models::data::MonsterData& data, int count)
    : _data(data), _count(count) {
    const auto& chara = core::texture::TextureFactory::getInstance("chara");
    const std::string picture = data.id + "_1";
    // A monster without this region in the atlas still gets its cell, with the count and icon but
    // no picture.
    if (chara.hasRegion(picture)) {
        auto image = common::util::centredImage(chara, picture);
        image->setScale(PICTURE_SCALE);
        image->setPosition(PICTURE_AT.x, PICTURE_AT.y);
        addChild(image);
    }
    _newIcon = common::util::centredImage(
        core::texture::TextureFactory::getInstance(models::AdventureModel::ATLAS), "icon_new");
    _newIcon->setPosition(NEW_AT.x, NEW_AT.y);
    // Hidden by alpha rather than left out, so showNewIcon() and newIcon() have an image to work
    // on.
    _newIcon->setAlpha(0);
    addChild(_newIcon);
    for (const float shift : {0.0f, BOLD_OFFSET}) {
        auto text = std::make_shared<platform::TextField>(
            COUNT_WIDTH, COUNT_HEIGHT, "x " + std::to_string(count), common::util::GAME_FONT);
        text->setVAlign(platform::VAlign::Center);
        // COUNT_AT.y is the middle of the text, so the field's top is 100 - 30 / 2 = 85; the two
        // copies sit at x 190 and 192.
        text->setPosition(COUNT_AT.x + shift, COUNT_AT.y - COUNT_HEIGHT / 2);
        text->setTouchable(false);
        addChild(text);
    }
}

void ResultMonsterView::showNewIcon() {
    _newIcon->setAlpha(1);
}

void ResultMonsterView::onDispose() {
    // From here on showNewIcon() and newIcon() would dereference null, so neither may be called on
    // a disposed cell.
    _newIcon.reset();
    BaseView::onDispose();
}

}  // namespace scenes::adventure::views
