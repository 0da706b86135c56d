/*
 * Builds the title picture and the version label in the top right corner. The default constructor
 * takes the label from the running application and delegates to the other, which can be given any
 * text. Both need the title atlas to be loaded, as TitleModel does before it announces the scene.
 */
#include "scenes/title/views/TitleView.h"

#include "Const.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/app/Application.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::title::views {

namespace {

constexpr float SHOWN = 0.999F;
constexpr float VERSION_WIDTH = 300;
constexpr float VERSION_HEIGHT = 32;
constexpr float VERSION_MARGIN = 8;

std::string runningVersionLabel() {
    const auto* application = platform::Application::instance();
    // Without an application the label is empty, and the screen shows the prefix alone.
    return application ? application->versionLabel() : std::string();
}

std::shared_ptr<platform::TextField> versionField(const std::string& text) {
    auto field = std::make_shared<platform::TextField>(VERSION_WIDTH, VERSION_HEIGHT, text,
                                                       common::util::GAME_FONT, 0, 0xFFFFFF);
    field->setHAlign(platform::HAlign::Right);
    field->setWordWrap(false);
    field->setSmoothing(platform::Smoothing::Nearest);
    // Puts the field's right edge 8 units from the screen's edge: on a width of 640, x would be
    // 640 - 300 - 8 = 332. Right alignment keeps the text there whatever its length.
    field->setPosition(Const::PHONE_SCREEN_W - VERSION_WIDTH - VERSION_MARGIN, VERSION_MARGIN);
    return field;
}

}  // namespace

TitleView::TitleView() : TitleView(runningVersionLabel()) {}

TitleView::TitleView(const std::string& versionLabel) {
    const auto& atlas = core::texture::TextureFactory::getInstance(ATLAS);
    _background = std::make_shared<platform::SliceImage>(atlas.texture(), atlas.getRegion("back"));
    // Width and height are set separately, so the picture fills the phone screen whatever the
    // region's proportions.
    _background->setWidth(Const::PHONE_SCREEN_W);
    _background->setHeight(Const::PHONE_SCREEN_H);
    _background->setAlpha(SHOWN);
    addChild(_background);

    const std::string text = VERSION_PREFIX + versionLabel;
    // The font has no bold face: a copy one pixel to the right thickens every stroke.
    auto shadow = versionField(text);
    shadow->setX(shadow->x() + 1);
    addChild(shadow);
    _version = versionField(text);
    addChild(_version);
}

// After this background() returns null, so listeners have to be removed beforehand.
void TitleView::onDispose() {
    _background.reset();
    _version.reset();
    BaseView::onDispose();
}

}  // namespace scenes::title::views
