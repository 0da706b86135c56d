/*
 * Composes a monster's page from its data, all in the constructor, in coordinates relative to the
 * page's middle. The order of the calls is the drawing order: backdrop and frame first, then the
 * title, the picture, the two information windows and the buttons. The page keeps a reference to
 * the data, which must outlive it, as MonsterMediator reads it again when sharing.
 */
#include "popup/book/views/MonsterView.h"

#include "common/share/ScenePictureView.h"
#include "common/share/ShareTitle.h"
#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/text/TextField.h"

namespace popup::book::views {

namespace {

using core::texture::TextureFactory;

// The offsets count from the page's origin: with the page at (320, 480) the title stands at y = 60
// and the close button at 880.
constexpr float TITLE_Y = -420;
constexpr float PICTURE_CENTRE_Y = -120;
constexpr float WINDOWS_Y = 210;
constexpr float WINDOWS_DX = 150;
// In each window the caption sits this far above the middle and the value as far below, at y 190
// and 230.
constexpr float LINE_DY = 20;
constexpr float STAR_SPACING = 40;
constexpr float BUTTONS_Y = 320;
constexpr float BUTTONS_DX = 125;
constexpr float CLOSE_Y = 400;

std::shared_ptr<platform::TextField> label(const std::string& text, float x, float y) {
    auto field = common::util::centredText(text, 200, 30);
    field->setPosition(x, y);
    // Labels let touches pass, as they are there only to be read.
    field->setTouchable(false);
    return field;
}

}  // namespace

MonsterView::MonsterView(const ::models::data::MonsterData& data) : _data(data) {
    // The offset moves the backdrop back from the page's centred origin to the screen's corner.
    setupModal(0.5f, -320, -480);
    addChild(common::util::centredImage(TextureFactory::getInstance("book"), "back_detail"));
    // Over the frame, which reaches the top of the screen and would hide the name.
    common::share::addShareTitle(*this, common(), data.name, 300, data.attr, TITLE_Y);
    _picture = std::make_shared<common::share::ScenePictureView>(data.id, data.message, data.bookArea, 30);
    // The picture is placed by its top left corner, so half its size is taken off to centre it on
    // x = 0 and PICTURE_CENTRE_Y.
    _picture->setPosition(-common::share::ScenePictureView::WIDTH / 2.0f,
                          PICTURE_CENTRE_Y - common::share::ScenePictureView::HEIGHT / 2.0f);
    addChild(_picture);
    // The window is added before its stars, and below before its number, because a later child is
    // drawn on top.
    addInfoWindow(-WINDOWS_DX, "レア度");
    addRarityStars(-WINDOWS_DX, data.rarity);
    addInfoWindow(WINDOWS_DX, countLabel(data));
    // The number shown is the same field whichever caption countLabel picks.
    addChild(label(std::to_string(data.count), WINDOWS_DX, WINDOWS_Y + LINE_DY));
    _facebookButton = common::util::centredImageAt(common(), "btn_facebook", -BUTTONS_DX, BUTTONS_Y);
    _twitterButton = common::util::centredImageAt(common(), "btn_twitter", BUTTONS_DX, BUTTONS_Y);
    _closeButton = common::util::centredImageAt(common(), "btn_close", 0, CLOSE_Y);
    addChild(_facebookButton);
    addChild(_twitterButton);
    addChild(_closeButton);
}

std::string MonsterView::countLabel(const ::models::data::MonsterData& data) {
    // A single capture is enough for the caption to read 捕獲回数 (times caught); with none it reads
    // 撃退回数 (times driven off).
    return std::string(data.capture > 0 ? "捕獲" : "撃退") + "回数";
}

void MonsterView::addInfoWindow(float x, const std::string& text) {
    addChild(
        common::util::centredImageAt(TextureFactory::getInstance("book"), "window_detail", x, WINDOWS_Y));
    addChild(label(text, x, WINDOWS_Y - LINE_DY));
}

void MonsterView::addRarityStars(float x, int rarity) {
    const auto& book = TextureFactory::getInstance("book");
    // Five stars are drawn whatever the rarity: 3 gives three lit and two unlit, 0 or less lights
    // none, and more than 5 lights all five.
    for (int star = 1; star <= 5; ++star) {
        // The third star falls on x and the others spread 40 px apart, so for x = -150 they run
        // from -230 to -70.
        const float starX = x + STAR_SPACING * static_cast<float>(star - 3);
        addChild(common::util::centredImageAt(book, star <= rarity ? "rarity_on" : "rarity_off", starX,
                                              WINDOWS_Y + LINE_DY));
    }
}

}  // namespace popup::book::views
