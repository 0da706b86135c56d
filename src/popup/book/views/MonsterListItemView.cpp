/*
 * Builds one cell of the monster grid in two stages. The constructor makes the back, a child of
 * the cell itself; setup then puts the face and the frame into layers shared by the whole grid, so
 * that they are not children of the cell. The caller must position the cell before setup and keep
 * the monster's data alive as long as the cell.
 */
#include "popup/book/views/MonsterListItemView.h"

#include <algorithm>
#include <cmath>

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"

namespace popup::book::views {

namespace {

using core::texture::TextureFactory;

constexpr float ICON_HALF = 16;
// A full 32 px crop becomes 96 px wide, and centred at 50 it spans 2 to 98 of the cell.
constexpr float ICON_SCALE = 3;
constexpr float ICON_CENTRE = 50;

}  // namespace

MonsterListItemView::MonsterListItemView(const ::models::data::MonsterData& data) : _data(data) {
    addChild(common::util::AtlasImage::make(common(), "rareframe_b_" + std::to_string(data.rarity)));
}

void MonsterListItemView::setup(platform::DisplayObjectContainer& iconLayer,
                                platform::DisplayObjectContainer& frameLayer) {
    const auto& chara = TextureFactory::getInstance("chara");
    const std::string region = _data.id + "_1";
    // A monster whose sprite is not in the atlas gets no face, but its frame is still added.
    if (chara.hasRegion(region)) {
        const platform::Rect r = chara.getRegion(region);
        const platform::Rect f = chara.getFrame(region).value_or(platform::Rect{});
        // The book point is given in the untrimmed sprite; the crop is the 32 x 32 square around it.
        const float cx = r.x + f.x + _data.bookPos.x;
        const float cy = r.y + f.y + _data.bookPos.y;
        // The square is clipped to the sprite's own region so that no neighbour in the atlas
        // shows. For a region at (100, 200) of 40 x 40, no frame offset and a book point of (10,
        // 20), the centre is (110, 220) and the crop runs from (100, 204) to (126, 236), 26 x 32.
        const float left = std::max(r.x, cx - ICON_HALF), top = std::max(r.y, cy - ICON_HALF);
        const float right = std::min(r.x + r.width, cx + ICON_HALF),
                    bottom = std::min(r.y + r.height, cy + ICON_HALF);
        // A point too far outside the region leaves an empty crop, and the icon then stays null.
        if (right > left && bottom > top) {
            _icon = std::make_shared<platform::SliceImage>(
                chara.texture(), platform::Rect{left, top, right - left, bottom - top},
                platform::Smoothing::Nearest);
            // Rounding down keeps the pivot on a whole pixel: a crop 27 px wide turns about 13.
            _icon->setPivot(std::floor((right - left) / 2), std::floor((bottom - top) / 2));
            _icon->setPosition(x() + ICON_CENTRE, y() + ICON_CENTRE);
            _icon->setScale(ICON_SCALE);
            // Either being unlocked or a count above zero is enough for full colour; black tint
            // leaves just the outline.
            _icon->setTint(_data.unlock || _data.count > 0 ? 0xFFFFFF : 0x000000);
            _icon->setTouchable(false);
            iconLayer.addChild(_icon);
        }
    }
    auto frame = common::util::AtlasImage::make(common(), "rareframe_c_" + std::to_string(_data.rarity));
    // The place is copied once, so moving the cell later would leave its face and frame behind.
    frame->setPosition(x(), y());
    frame->setTouchable(false);
    frameLayer.addChild(frame);
}

}  // namespace popup::book::views
