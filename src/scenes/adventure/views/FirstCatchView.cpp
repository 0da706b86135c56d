/*
 * Builds the whole banner in the constructor, inside one container, so that moving the container's
 * x slides everything together. Children are added from back to front: the window, the attribute
 * icon, the picture, then the two lines of text. The icon and the picture are left out when the
 * monster's data or the atlas has nothing to show for them.
 */
#include "scenes/adventure/views/FirstCatchView.h"

#include <string>

#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::adventure::views {

namespace {

constexpr platform::Point ICON_AT{18, 45};
constexpr platform::Point PICTURE_AT{328, 81};  // the picture's bottom-left corner
constexpr float PICTURE_SCALE = 4;
constexpr platform::Point HEADING_AT{50, 18};
constexpr platform::Point NAME_AT{50, 45};
constexpr float TEXT_WIDTH = 400;
constexpr float TEXT_HEIGHT = 30;
constexpr std::uint32_t HEADING_COLOR = 0xFEFEFE;
constexpr std::uint32_t NAME_COLOR = 0xFFFF00;

// The icon's word by attribute (1 fire … 6 thunder); none for any other value.
const char* attributeWord(int attr) {
    static constexpr const char* WORDS[] = {"fire", "water", "tree", "light", "dark", "thunder"};
    // The words count from zero, so attr 1 reads WORDS[0] and attr 6 reads WORDS[5]; the range
    // test keeps 0 or 7 from reading outside the array.
    return attr >= 1 && attr <= 6 ? WORDS[attr - 1] : nullptr;
}

std::shared_ptr<platform::TextField> label(const std::string& text, platform::Point at, std::uint32_t color) {
    auto field = std::make_shared<platform::TextField>(TEXT_WIDTH, TEXT_HEIGHT, text, common::util::GAME_FONT,
                                                       0, color);
    field->setPosition(at.x, at.y);
    field->setTouchable(false);
    return field;
}

}  // namespace

// The view keeps a reference to the data, not a copy, so the record must outlive the view.
FirstCatchView::FirstCatchView(const ::models::data::MonsterData& data)
    : _data(data), _container(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    _container->setPosition(START_X, Y);
    addChild(_container);
    _container->addChild(common::util::AtlasImage::make(common(), "window_newget"));
    // The null test also guards the join below, since a std::string cannot be added to a null
    // pointer.
    if (const char* word = attributeWord(data.attr)) {
        auto icon = common::util::AtlasImage::make(common(), std::string("attribute_icon_") + word);
        icon->setPosition(ICON_AT.x, ICON_AT.y);
        _container->addChild(icon);
    }
    const auto& chara = core::texture::TextureFactory::getInstance("chara");
    const std::string picture = data.id + "_1";
    if (chara.hasRegion(picture)) {
        const platform::Rect region = chara.getRegion(picture);
        auto image =
            std::make_shared<platform::SliceImage>(chara.texture(), region, platform::Smoothing::Nearest);
        // With the pivot on the bottom edge, scaling grows the picture upwards from PICTURE_AT: a
        // region 32 high would reach from y 81 up to 81 - 32 * 4 = -47.
        image->setPivot(0, region.height);
        image->setScale(PICTURE_SCALE);
        image->setPosition(PICTURE_AT.x, PICTURE_AT.y);
        _container->addChild(image);
    }
    _container->addChild(label(HEADING, HEADING_AT, HEADING_COLOR));
    _container->addChild(label(data.name, NAME_AT, NAME_COLOR));
}

void FirstCatchView::onDispose() {
    _container.reset();
    BaseView::onDispose();
}

}  // namespace scenes::adventure::views
