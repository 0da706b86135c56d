/*
 * Builds one row of the story list from its data and index. Only the back is a child of the row;
 * the boss and the name go into layers shared by the whole list, so they are placed in list
 * coordinates with ROW_X and rowY added. The row keeps a reference to its StoryData, which must
 * therefore outlive it.
 */
#include "popup/book/views/StoryListItemView.h"

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/StoryData.h"
#include "popup/book/views/BoldText.h"
#include "popup/book/views/RowPlacement.h"

namespace popup::book::views {

namespace {

using core::texture::TextureFactory;

// A cage story shows the cage itself; a boss story the boss's first frame.
std::string bossRegion(const std::string& boss) {
    // The search from position 0 matches only a prefix: "cage_a" stays as it is, while "wolf"
    // becomes "wolf_1".
    return boss.rfind("cage", 0) == 0 ? boss : boss + "_1";
}

}  // namespace

StoryListItemView::StoryListItemView(const ::models::data::StoryData& data, int index,
                                     platform::DisplayObjectContainer& spriteLayer,
                                     platform::DisplayObjectContainer& textLayer)
    : _data(data), _back(common::util::AtlasImage::make(TextureFactory::getInstance("book"), "back_story")) {
    // The local variable hides the function of the same name, hence the qualified call; index 2
    // gives 10 + 2 * 118 = 246.
    const float rowY = views::rowY(index);
    setPosition(ROW_X, rowY);
    addChild(_back);
    // A locked story adds nothing to the shared layers and shows just its back.
    if (!data.unlock) return;
    const auto& chara = TextureFactory::getInstance("chara");
    const std::string region = bossRegion(data.boss);
    if (chara.hasRegion(region)) {
        auto sprite = common::util::AtlasImage::make(chara, region);
        const platform::Rect frame = chara.getFrame(region).value_or(platform::Rect{});
        // The pivot is the image's middle, shifted by the frame's origin, so the mirroring below
        // turns the boss on the spot instead of moving it sideways.
        sprite->setPivot(frame.x + sprite->width() / 2, frame.y + sprite->height() / 2);
        sprite->setPosition(ROW_X + 30, rowY + 30);
        sprite->setScaleX(-1);
        sprite->setTouchable(false);
        spriteLayer.addChild(sprite);
    }
    addBoldText(textLayer, data.name, ROW_X + 70, rowY + 15, 480, 30);
}

void StoryListItemView::replaceBack(const std::string& region) {
    _back->slice(TextureFactory::getInstance("book").getRegion(region));
}

}  // namespace popup::book::views
