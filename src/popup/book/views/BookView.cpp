/*
 * Lays out the book window from back to front and offers small setters for the parts that change
 * with the tab. The pictures, those of the tab bar included, share one layer; the counter and then
 * the list container lie above it. BookMediator drives changeMode and updateCount and fills the
 * container.
 */
#include "popup/book/views/BookView.h"

#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/text/TextField.h"
#include "popup/book/views/MenuView.h"

namespace popup::book::views {

namespace {

using core::texture::TextureFactory;

constexpr float CENTRE_X = 320;
constexpr float TITLE_Y = 130;
constexpr float CONTENT_Y = 441;
constexpr float CLOSE_Y = 850;
// The counter sits in its dark slot at the right end of the plate's bar, on the bar's middle.
constexpr float COUNTER_SLOT_X = 514, COUNTER_Y = TITLE_Y - 6;
// The counter's text ends at this x and grows to the left.
constexpr float COUNTER_RIGHT = 556;

}  // namespace

BookView::BookView()
    : _images(std::make_shared<platform::DisplayObjectContainer>()),
      _container(std::make_shared<platform::DisplayObjectContainer>()) {
    setupModal(MODAL_ALPHA);
    const auto& book = TextureFactory::getInstance("book");
    _images->addChild(common::util::centredImageAt(book, "back_content", CENTRE_X, CONTENT_Y));
    _images->addChild(common::util::centredImageAt(common(), "back_title", CENTRE_X, TITLE_Y));
    // The monster title is just a starting picture; changeMode replaces it when a tab is shown.
    _title = common::util::centredImageAt(book, "title_monster", CENTRE_X, TITLE_Y);
    _images->addChild(_title);
    _images->addChild(common::util::centredImageAt(book, "back_counter", COUNTER_SLOT_X, COUNTER_Y));
    _closeButton = common::util::centredImageAt(common(), "btn_close", CENTRE_X, CLOSE_Y);
    _images->addChild(_closeButton);
    addChild(_images);
    _menu = std::make_shared<MenuView>();
    // This has to come before the menu is put to use, as it creates the tab images that
    // MenuMediator dereferences when it registers. They land in the picture layer, above the close
    // button.
    _menu->setContainer(*_images);
    addChild(_menu);
    _counter = std::make_shared<platform::TextField>(200, 30, "", common::util::GAME_FONT);
    _counter->setHAlign(platform::HAlign::Right);
    _counter->setVAlign(platform::VAlign::Center);
    // The pivot is the middle of the field's right edge, so the 200 x 30 field covers x 356 to 556
    // and y 109 to 139.
    _counter->setPivot(200, 15);
    _counter->setPosition(COUNTER_RIGHT, COUNTER_Y);
    _counter->setTouchable(false);
    addChild(_counter);
    addChild(_container);
}

void BookView::changeMode(const std::string& type) {
    // The word must complete a region name of the book atlas: "monster" gives "title_monster". The
    // same image object is sliced anew, so it keeps its place between the plate and the counter's
    // slot.
    _title->slice(TextureFactory::getInstance("book").getRegion("title_" + type));
}

void BookView::updateCount(int num, int max) {
    _counter->setText(std::to_string(num) + "/" + std::to_string(max));
}

}  // namespace popup::book::views
