/*
 * Shows the talk's three large figures behind a message frame. On each new line updateChara
 * derives the speaker from the face name, then sets tint, depth, size and position for all the
 * figures, so nothing depends on who spoke before. The movements run on the caller's juggler, one
 * handle for each figure, while the text is laid out at once and revealed by count as the mediator
 * asks.
 */
#include "scenes/evolution/views/EvolutionTalkView.h"

#include "Logger.h"
#include "common/util/DisplayTween.h"
#include "core/texture/TextureFactory.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::evolution::views {

namespace {

using core::texture::TextureFactory;
using platform::Duration;
using platform::TimelineBuilder;

constexpr float FIGURE_Y = 480;
// Both waiting places lie outside the 640 wide screen: 1040 is 400 past its right edge, and -400
// is 400 past its left edge.
constexpr float WAITING_RIGHT_X = 1040, WAITING_LEFT_X = -400;
constexpr float SPEAKING_X = 480, CAGE_SPEAKING_X = 160;
constexpr float FRAME_X = 10, FRAME_Y = 610, FRAME_SCALE = 2;
constexpr float TEXT_X = 50, TEXT_Y = 650, TEXT_WIDTH = 570, TEXT_HEIGHT = 90;
// White leaves the speaker's colours as they are. 0x99 is 153 of 255, which dims the listeners to
// 60 percent.
constexpr std::uint32_t SPEAKER_TINT = 0xFFFFFF, LISTENER_TINT = 0x999999;
constexpr std::int64_t SCALE_FRAMES = 5, MOVE_FRAMES = 15;

}  // namespace

// The initialisers call figure() while the view is still being built, so that method must not use
// any of the view's own members. The heroine and the fairy wait on the right, the cage on the
// left.
EvolutionTalkView::EvolutionTalkView(const std::string& form)
    : _figures(std::make_shared<platform::DisplayObjectContainer>()),
      _heroine(figure("heroine01", WAITING_RIGHT_X)),
      _fairy(figure("mint01", WAITING_RIGHT_X)),
      _cage(figure(form, WAITING_LEFT_X)),
      _message(std::make_shared<platform::TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", "DotGothic24")) {
    _figures->addChild(_heroine);
    _figures->addChild(_fairy);
    _figures->addChild(_cage);
    addChild(_figures);

    const auto& story = TextureFactory::getInstance("story");
    auto frame = std::make_shared<platform::SliceImage>(story.texture(), story.getRegion("frame"),
                                                        platform::Smoothing::Nearest);
    frame->setPosition(FRAME_X, FRAME_Y);
    frame->setScale(FRAME_SCALE);
    addChild(frame);

    _message->setColor(0xFFFFFF);
    _message->setHAlign(platform::HAlign::Left);
    _message->setVAlign(platform::VAlign::Top);
    _message->setPosition(TEXT_X, TEXT_Y);
    addChild(_message);
}

platform::SliceImagePtr EvolutionTalkView::figure(const std::string& region, float x) {
    const auto& atlas = TextureFactory::getInstance("figure");
    if (!atlas.hasRegion(region)) Logger::error("evolution: the atlas figure has no " + region);
    const platform::Rect rect = atlas.getRegion(region);
    auto image = std::make_shared<platform::SliceImage>(atlas.texture(), rect, platform::Smoothing::Nearest);
    // Centring the pivot lets a figure grow and shrink around its middle instead of drifting away
    // from its place.
    image->setPivot(rect.width / 2, rect.height / 2);
    image->setScale(SCALE_DEFAULT);
    image->setPosition(x, FIGURE_Y);
    return image;
}

void EvolutionTalkView::updateChara(const std::string& face, platform::Juggler& juggler) {
    const bool fairySpeaks = face.starts_with("mint");
    const bool cageSpeaks = face.starts_with("cage");
    // The heroine is the fallback, also for an empty face name.
    const auto& speaker = fairySpeaks ? _fairy : cageSpeaks ? _cage : _heroine;
    // Each figure is tinted again, so the previous speaker goes dark without being remembered.
    for (const auto* figure : {&_heroine, &_fairy, &_cage})
        (*figure)->setTint(*figure == speaker ? SPEAKER_TINT : LISTENER_TINT);
    // The last child is drawn on top, which puts the speaker in front of the other figures.
    _figures->setChildIndex(*speaker, _figures->numChildren() - 1);

    // While the cage speaks the heroine and the fairy stay where they are; the cage, once in, stays.
    const auto side = [&](bool speaks) -> std::optional<float> {
        if (cageSpeaks) return std::nullopt;
        return speaks ? SPEAKING_X : WAITING_RIGHT_X;
    };
    // For the face "mint01" the fairy goes to x 480 at scale 4.8, the heroine goes to 1040 at
    // scale 4, and the cage only returns to scale 4. The numbers 0 to 2 are fixed slots in _moves.
    move(0, _heroine, speaker == _heroine ? SCALE_SPEAKER : SCALE_DEFAULT, side(speaker == _heroine),
         juggler);
    move(1, _fairy, fairySpeaks ? SCALE_SPEAKER : SCALE_DEFAULT, side(fairySpeaks), juggler);
    move(2, _cage, cageSpeaks ? SCALE_SPEAKER : SCALE_DEFAULT,
         cageSpeaks ? std::optional<float>(CAGE_SPEAKING_X) : std::nullopt, juggler);
}

void EvolutionTalkView::move(std::size_t slot, const platform::SliceImagePtr& figure, float scale,
                             std::optional<float> x, platform::Juggler& juggler) {
    // The figure's earlier movement has to stop first, or two tweens would write the same scale
    // and position. Without an x only the scale is animated.
    _moves[slot].kill();
    _moves[slot] = juggler.add(
        TimelineBuilder()
            .parallel([&](TimelineBuilder& both) {
                both.tween(Duration::ticks(SCALE_FRAMES), common::util::scaleTo(figure, scale));
                if (x)
                    both.tween(Duration::ticks(MOVE_FRAMES), {platform::to(common::util::xOf(figure), *x)},
                               platform::Ease::QuadOut);
            })
            .build());
}

void EvolutionTalkView::showMessage(const std::string& text) {
    _message->setText(text);
    // Starts at zero so that the line is not seen whole before it is typed.
    _message->setRevealedCharacters(0);
}

void EvolutionTalkView::revealMessage(std::size_t characters) {
    _message->setRevealedCharacters(characters);
}

void EvolutionTalkView::onDispose() {
    // The juggler lies outside this view and would otherwise keep moving the figures after
    // disposal.
    for (auto& running : _moves) running.kill();
    BaseView::onDispose();
}

}  // namespace scenes::evolution::views
