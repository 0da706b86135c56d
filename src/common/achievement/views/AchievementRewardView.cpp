/*
 * Builds the reward pop-up around the centre of the game area: window, title plate above it, large
 * icon, and a row with small icon and amount. Every picture comes from image, which puts the pivot
 * in its middle, so positions in the container are centre points measured from the screen centre.
 * The constructor leaves backdrop and window invisible for the mediator to fade in.
 */
#include "common/achievement/views/AchievementRewardView.h"

#include <cmath>

#include "ScreenUtil.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace common::achievement::views {

namespace {
constexpr float POP_SCALE = 1.2f;
constexpr float BIG_ICON_SCALE = 4, SMALL_ICON_SCALE = 2;
constexpr float BIG_ICON_Y = -30, AMOUNT_Y = 70, AMOUNT_GAP = 8;
constexpr float TITLE_GAP = 4;
constexpr float AMOUNT_BOX_WIDTH = 400, AMOUNT_BOX_HEIGHT = 40;
constexpr std::uint32_t PALE_YELLOW = 0xFFF5A0;
constexpr const char* FONT = "DotGothic24";
}  // namespace

AchievementRewardView::AchievementRewardView(std::string rewardType, int rewardValue) {
    setupModal(0);
    _container = std::make_shared<platform::DisplayObjectContainer>();
    _container->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    _container->setAlpha(0);
    // Starts enlarged, so the mediator's tween to scale 1 makes the window shrink into place.
    _container->setScale(POP_SCALE);
    addChild(_container);

    auto window = image("window_reward", 1);
    _container->addChild(window);

    auto plate = image("back_title", 1);
    // Sets the plate just above the window's top edge: with a window 200 high and a plate 40 high,
    // y is -100 - 20 - 4 = -124.
    plate->setY(-window->height() / 2 - plate->height() / 2 - TITLE_GAP);
    _container->addChild(plate);
    auto title = image("title_reward", 1);
    title->setY(plate->y());
    _container->addChild(title);

    auto bigIcon = image(rewardType == "gold" ? "goldbag2" : "meat", BIG_ICON_SCALE);
    bigIcon->setY(BIG_ICON_Y);
    _container->addChild(bigIcon);

    // The reward type serves directly as the region name here, whereas the large icon shows "meat"
    // for everything but gold.
    auto smallIcon = image(rewardType, SMALL_ICON_SCALE);
    // Laid out in a roomy box and placed by its drawn digits, so that icon and amount centre together
    // and no digit is ever cut off.
    _amount = std::make_shared<platform::TextField>(AMOUNT_BOX_WIDTH, AMOUNT_BOX_HEIGHT,
                                                    std::to_string(rewardValue), FONT);
    _amount->setColor(PALE_YELLOW);
    // The text's drawn area inside its box; its x and y offsets are subtracted below so that the
    // digits, not the box, are placed.
    const platform::Rect digits = _amount->textBounds();
    const float total = smallIcon->width() + AMOUNT_GAP + digits.width;
    // Rounded down to a whole pixel. With an icon 32 wide and digits 50 wide, the total is 90 and
    // left is -45: the icon's centre lands at -29, the digits start at -5, and the row ends at 45.
    const float left = std::floor(-total / 2);
    smallIcon->setPosition(left + smallIcon->width() / 2, AMOUNT_Y);
    _amount->setPosition(left + smallIcon->width() + AMOUNT_GAP - digits.x,
                         std::floor(AMOUNT_Y - digits.height / 2) - digits.y);
    _container->addChild(smallIcon);
    _container->addChild(_amount);
}

std::shared_ptr<platform::SliceImage> AchievementRewardView::image(const std::string& region,
                                                                   float scale) const {
    auto picture = std::make_shared<platform::SliceImage>(common().texture(), common().getRegion(region),
                                                          platform::Smoothing::Nearest);
    // The pivot is half of the region's own size, before scaling, so the picture grows evenly
    // around its centre.
    picture->setPivot(picture->region().width / 2, picture->region().height / 2);
    picture->setScale(scale);
    picture->setAlpha(0.999f);
    picture->setTouchable(false);
    return picture;
}

// Drops the view's own references before the base class cleans up; container() and amount() return
// null from then on.
void AchievementRewardView::onDispose() {
    _container.reset();
    _amount.reset();
    BaseView::onDispose();
}

}  // namespace common::achievement::views
