/*
 * Builds the field as a clipped band of stacked layers under a full-screen cover, and offers the
 * small moves from which the mediator composes its phases. Positions are in screen units, while
 * the pivots count the atlas's own pixels, which the character images enlarge by 4. An area change
 * works on the same band: it empties it behind a second cover and puts a single picture there, so
 * the field's characters are no longer shown afterwards.
 */
#include "scenes/story/views/StoryFieldView.h"

#include <cmath>

#include "Logger.h"
#include "common/util/AreaLayer.h"
#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "models/data/StoryData.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::story::views {

namespace {

using core::texture::TextureFactory;

constexpr float PIXEL_SCALE = 4;
constexpr float AREA_PICTURE_SCALE = 2;
const platform::Rect BAND{0, 160, 640, 640};

platform::Point frameOffset(const TextureFactory& atlas, const std::string& region) {
    const auto frame = atlas.getFrame(region);
    return frame ? platform::Point{frame->x, frame->y} : platform::Point{};
}

platform::SliceImagePtr characterImage(const TextureFactory& atlas, const std::string& region,
                                       platform::Point pivot, float scaleX, platform::Point at) {
    auto image = common::util::AtlasImage::make(atlas, region);
    image->setPivot(pivot.x, pivot.y);
    // A negative scaleX mirrors the image about its pivot; the boss and the slash use this.
    image->setScaleX(scaleX);
    image->setScaleY(PIXEL_SCALE);
    image->setPosition(at.x, at.y);
    return image;
}

std::shared_ptr<platform::Quad> blackScreen(float alpha) {
    auto quad = std::make_shared<platform::Quad>(640, 960, 0x000000);
    quad->setAlpha(alpha);
    return quad;
}

}  // namespace

StoryFieldView::StoryFieldView(const ::models::data::StoryData& story,
                               const ::models::data::MonsterData& boss)
    : _band(std::make_shared<platform::DisplayObjectContainer>()),
      _characters(std::make_shared<platform::DisplayObjectContainer>()),
      _cover(blackScreen(1)) {
    _band->setClipRect(BAND);
    // The order of adding is the order of depth: backdrop, characters, slash, foreground, and the
    // cover over the whole band.
    addChild(_band);
    const auto& area = TextureFactory::getInstance("adventure_" + story.area);
    addStill(area, story.area + "_distantview");
    addScrolling(area, story.area + "_background", 0.5f);
    addScrolling(area, story.area + "_land", 2);

    const auto& chara = TextureFactory::getInstance("chara");
    const std::string bossRegion = boss.id + "_1";
    _bossFoot = boss.foot;
    _bossCenter = boss.center;
    _bossFrame = frameOffset(chara, bossRegion);
    // The frame's offset is added to the foot here and to the centre in switchPivotToCenter, so it
    // cancels out when the pivot moves from one to the other.
    _enemy = characterImage(chara, bossRegion, {_bossFoot.x + _bossFrame.x, _bossFoot.y + _bossFrame.y},
                            -PIXEL_SCALE, {-120, 720});
    const platform::Rect hero = chara.getRegion(_runFrames[0]);
    // The pivot is the middle of the bottom edge, rounded down to a whole pixel: a width of 25
    // gives 12, not 12.5, which would be half a unit off before the scaling by 4.
    _player = characterImage(chara, _runFrames[0], {std::floor(hero.width / 2), hero.height}, PIXEL_SCALE,
                             {740, 720});
    _cage = characterImage(chara, "cage01", {20, 40}, PIXEL_SCALE, {320, 0});
    _characters->addChild(_enemy);
    _characters->addChild(_player);
    _characters->addChild(_cage);
    _band->addChild(_characters);
    _effect = characterImage(chara, "zuba_01", {0, 30}, -PIXEL_SCALE, {320, 720});
    _effect->setVisible(false);
    _band->addChild(_effect);

    addScrolling(area, story.area + "_foreground", 4);
    addStill(area, "event_foreground");
    addChild(_cover);
}

void StoryFieldView::addStill(const TextureFactory& atlas, const std::string& region) {
    if (auto image = common::util::AreaLayer::still(atlas, region)) _band->addChild(image);
}

void StoryFieldView::addScrolling(const TextureFactory& atlas, const std::string& region, float parallax) {
    auto image = common::util::AreaLayer::strip(atlas, region);
    if (!image) return;
    _band->addChild(image);
    _scrolling.push_back({image, parallax});
}

void StoryFieldView::scrollBackGround(float v) {
    // The offsets are worked out from the running sum, so a change of speed causes no jump.
    // Starting from 0, v = 2 shifts the background by 1, the land by 4 and the foreground by 8.
    _tileOffset += v;
    // The tiled image's offset moves its picture left; the field flows to the right, past the hero.
    for (const auto& layer : _scrolling) layer.image->setOffsetX(-_tileOffset * layer.parallax);
}

// The still pictures, the cage and the slash stay where they are; the slash thus keeps x 320,
// between the boss at 300 and the hero at 340 when they clash.
void StoryFieldView::scrollCamera(float v) {
    for (const auto& layer : _scrolling) layer.image->setX(layer.image->x() + v);
    _player->setX(_player->x() + v);
    _enemy->setX(_enemy->x() + v);
}

void StoryFieldView::changeAnime() {
    // Attack frames leave this index alone, so the run picks up where it stopped. The first call
    // shows the second frame, as the image is built with the first.
    _runFrame = (_runFrame + 1) % _runFrames.size();
    changePlayerAnime(_runFrames[_runFrame]);
}

void StoryFieldView::changePlayerAnime(const std::string& region) {
    _player->slice(TextureFactory::getInstance("chara").getRegion(region));
}

void StoryFieldView::changeEffectAnime(const std::string& region) {
    _effect->slice(TextureFactory::getInstance("chara").getRegion(region));
}

// Raising the pivot from foot to centre would drop the picture by their distance times the scale,
// so y is reduced by as much: foot 40 and centre 22 give (40 - 22) * 4 = 72, and y goes from 720
// to 648. Call it once only, as another call would lower y again.
void StoryFieldView::switchPivotToCenter() {
    _enemy->setPivotY(_bossCenter.y + _bossFrame.y);
    _enemy->setY(_enemy->y() - (_bossFoot.y - _bossCenter.y) * _enemy->scaleY());
}

void StoryFieldView::rotateEnemy(float radians) {
    _enemy->setRotation(radians);
}

std::vector<platform::TiledImagePtr> StoryFieldView::scrollingLayers() const {
    std::vector<platform::TiledImagePtr> layers;
    for (const auto& layer : _scrolling) layers.push_back(layer.image);
    return layers;
}

// The steps are chained: fade out, load the atlas, swap the picture, fade back, remove the cover.
// The swap happens at full black, so it is not seen. The juggler is captured by reference and must
// outlive the loading.
void StoryFieldView::changeArea(const std::string& region, std::int64_t fadeOutMs, std::int64_t fadeInMs,
                                platform::Juggler& juggler, std::function<void()> onComplete,
                                std::function<void()> onFailure) {
    auto cover = blackScreen(0);
    addChild(cover);
    // The atlas may answer after the field has gone: the steps hold the field weakly.
    std::weak_ptr<StoryFieldView> self = std::static_pointer_cast<StoryFieldView>(shared_from_this());
    auto fadeBack = [self, cover, region, fadeInMs, &juggler, onComplete] {
        auto field = self.lock();
        // A field may be disposed of while something still holds it, so a successful lock alone is
        // not enough.
        if (!field || field->isDisposed()) return;
        field->showAreaPicture(region);
        // Takes the place of the finished fade-out, so that the one handle stops whichever fade is
        // running.
        field->_areaFade = juggler.add(fade(cover, 0, fadeInMs, [self, cover, onComplete] {
            if (auto alive = self.lock()) alive->removeChild(*cover);
            onComplete();
        }));
    };
    _areaFade = juggler.add(fade(cover, 1, fadeOutMs, [fadeBack, onFailure] {
        TextureFactory::getInstance("background_event").init(fadeBack, onFailure);
    }));
}

platform::Timeline StoryFieldView::fade(const std::shared_ptr<platform::Quad>& cover, float alpha,
                                        std::int64_t ms, std::function<void()> then) {
    using platform::TweenProperty;
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(static_cast<double>(ms) / 1000),
               {platform::to(TweenProperty::of(cover, &platform::Quad::alpha, &platform::Quad::setAlpha),
                             alpha)})
        .onComplete(std::move(then))
        .build();
}

void StoryFieldView::onDispose() {
    _areaFade.kill();
    BaseView::onDispose();
}

// The members still hold the hero and the boss after the band is emptied, so calls that move them
// remain valid. Without the picture the band stays empty, but the fade back and its callback still
// follow and the script can go on.
void StoryFieldView::showAreaPicture(const std::string& region) {
    _band->removeChildren();
    const auto& atlas = TextureFactory::getInstance("background_event");
    if (!atlas.hasRegion(region)) {
        Logger::error("story field: the atlas \"background_event\" has no picture \"" + region + "\"");
        return;
    }
    auto picture = common::util::AtlasImage::make(atlas, region);
    picture->setScale(AREA_PICTURE_SCALE);
    _band->addChild(picture);
}

}  // namespace scenes::story::views
