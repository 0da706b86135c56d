/*
 * Builds the whole dialogue in the constructor: the backdrop, then a container at the game centre
 * that holds window, title plate, button row and body in that drawing order. Positions inside the
 * container are relative to the window's centre. The button images must stay in list order,
 * because DialogueMediator uses a child's index as the button's index.
 */
#include "common/dialogue/view/DialogueView.h"

#include <algorithm>

#include "ScreenUtil.h"
#include "common/util/CentredImage.h"
#include "common/util/TitlePlate.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace common::dialogue::view {

namespace {
// Space between two buttons of the row, and between the row and the window's bottom edge.
constexpr float BUTTON_GAP = 24;
constexpr float BUTTON_MARGIN = 28;
}  // namespace

DialogueView::DialogueView(double, double, const std::string& title,
                           std::shared_ptr<platform::DisplayObjectContainer> body,
                           const event::DialogueEvent::ButtonList& buttonList, double modalAlpha)
    : _container(std::make_shared<platform::DisplayObjectContainer>()),
      _buttonContainer(std::make_shared<platform::DisplayObjectContainer>()) {
    setupModal(static_cast<float>(modalAlpha));
    _container->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    addChild(_container);

    auto window = util::centredImage(*_common, "window_dialogue");
    _container->addChild(window);
    const float windowHeight = window->height();

    auto plate = util::titlePlate(*_common, title);
    plate->setY(-windowHeight / 2);
    _container->addChild(plate);

    float rowWidth = 0;
    float rowHeight = 0;
    // Sums the widths, with a gap before each button but the first: two buttons 100 wide give 100
    // + 24 + 100 = 224. Placing needs this total, hence the second loop.
    for (const auto& button : buttonList) {
        auto image = util::centredImage(*_common, button.name());
        rowWidth += image->width() + (_buttonContainer->numChildren() > 0 ? BUTTON_GAP : 0);
        rowHeight = std::max(rowHeight, image->height());
        _buttonContainer->addChild(image);
    }
    // For that row of 224, left starts at -112 and the centres land at -62 and 62.
    float left = -rowWidth / 2;
    for (const auto& image : _buttonContainer->children()) {
        image->setX(left + image->width() / 2);
        left += image->width() + BUTTON_GAP;
    }
    _buttonContainer->setY(windowHeight / 2 - BUTTON_MARGIN - rowHeight / 2);
    _container->addChild(_buttonContainer);

    if (body) _container->addChild(std::move(body));
}

}  // namespace common::dialogue::view
