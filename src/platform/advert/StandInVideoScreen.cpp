/*
 * Builds a backdrop and a centred text once, then adds them to the application's overlay or
 * removes them as the seconds left change. It also sets the native-view flag, which keeps the
 * overlay drawn while game rendering is stopped.
 */
#include "platform/advert/StandInVideoScreen.h"

#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {
constexpr std::uint32_t BACKDROP = 0x101018;
constexpr std::uint32_t TEXT = 0xFFFFFF;
constexpr float TEXT_SCALE = 2;
}  // namespace

StandInVideoScreen::StandInVideoScreen(Application& application, std::string fontId)
    : _application(application), _screen(std::make_shared<DisplayObjectContainer>()) {
    const auto width = static_cast<float>(application.screenWidth());
    const auto height = static_cast<float>(application.screenHeight());
    _screen->addChild(std::make_shared<Quad>(width, height, BACKDROP));
    // The field is laid out at half size and scaled back by 2: on a screen 1080 wide it measures
    // 540 and still spans the full width.
    _countdown =
        std::make_shared<TextField>(width / TEXT_SCALE, height / TEXT_SCALE, "", std::move(fontId), 0, TEXT);
    _countdown->setHAlign(HAlign::Center);
    _countdown->setVAlign(VAlign::Center);
    _countdown->setScale(TEXT_SCALE);
    _screen->addChild(_countdown);
}

void StandInVideoScreen::present(int secondsLeft) {
    if (secondsLeft < 0) {
        _screen->removeFromParent();
        _application.setNativeViewShown(false);
        return;
    }
    _countdown->setText("広告動画（代替表示）\nあと " + std::to_string(secondsLeft) + " 秒");
    // Later seconds only change the text.
    if (!_screen->parent()) _application.overlay().addChild(_screen);
    _application.setNativeViewShown(true);
}

}  // namespace platform
