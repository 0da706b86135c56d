/*
 * Draws the cage field in layers: background, shadows, monsters, balloons. Shadows and monster
 * sprites come from pools of fixed size and are found again by monster id through hash maps; a
 * monster that got none is skipped by later updates. Balloons are made anew for each comment and
 * disposed when they go. The per-tick path is `updateShadow`, `updateMonster` and then
 * `sortMonster`, with `drawMonster` shared between creation and update.
 */
#include "scenes/cage/views/CageFieldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Const.h"
#include "Logger.h"
#include "ScreenUtil.h"
#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "scenes/cage/models/data/Monster.h"
#include "scenes/cage/views/MonsterSprite.h"

namespace scenes::cage::views {

namespace {

using core::texture::TextureFactory;
using models::data::Monster;

constexpr const char* CHARA_ATLAS = "chara";
constexpr const char* BACKGROUND_ATLAS = "background_event";
constexpr const char* CAGE_ATLAS = "cage";
constexpr const char* BACKGROUND_REGION = "event_20100";
constexpr const char* SHADOW_REGION = "shadow";
constexpr const char* BALLOON_REGION = "balloon_comment1";
constexpr float BACKGROUND_SCALE = 2;
constexpr float SHADOW_SCALE = 2;
constexpr float BALLOON_RISE = 80;
// Only the difference from `BALLOON_RISE` is used: the text is placed 10 px above the balloon's
// centre.
constexpr float TEXT_RISE = 90;
constexpr float TEXT_WIDTH = 300;
constexpr float TEXT_HEIGHT = 30;

float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180);
}

// Pivots at the centre fall on whole pixels, so that pixel art stays crisp.
void pivotAtCentre(platform::SliceImage& image) {
    // A region 45 px wide gets its pivot at 22, not 22.5.
    image.setPivot(std::floor(image.region().width / 2), std::floor(image.region().height / 2));
}

// Looks an id up without creating an entry, as `operator[]` would. The pointer leads into the map
// and is dead once that entry is erased.
template <class Map>
typename Map::mapped_type* recorded(Map& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

// Where a balloon's centre goes for a monster standing at the sprite's place: the usual rise above its
// ground point, higher over a picture that stands taller than that, and always inside the screen.
platform::Point balloonCentre(const MonsterSprite& sprite, const platform::SliceImage& balloon) {
    const platform::Rect box = balloon.region();
    // The height of the picture above its ground point on screen. With a pivot at 64 and scale 2
    // this is 128; a balloon 40 px high with its pivot at 20 then needs a rise of 148, which puts
    // its lower edge exactly on the head.
    const float head = sprite.image().pivotY() * sprite.image().scaleY();
    const float rise = std::max(BALLOON_RISE, head + box.height - balloon.pivotY());
    // `std::clamp` needs its lower bound not to exceed the upper one, so the balloon must not be
    // wider than the screen.
    const float x =
        std::clamp(sprite.x(), balloon.pivotX(), ScreenUtil::size().width - (box.width - balloon.pivotX()));
    return {x, std::max(sprite.y() - rise, balloon.pivotY())};
}

}  // namespace

CageFieldView::CageFieldView()
    : _chara(&TextureFactory::getInstance(CHARA_ATLAS)), _cage(&TextureFactory::getInstance(CAGE_ATLAS)) {
    setupShadowImage();
    setupMonsterImage();
    // The background has to be added before the containers, because children added later are drawn
    // on top.
    setupBackGround();
    setupContainer();
}

void CageFieldView::setupShadowImage() {
    _shadowImageList = std::make_unique<common::util::SliceImagePool>(POOL_SIZE, _chara->texture(),
                                                                      _chara->getRegion(SHADOW_REGION));
    _shadowImageHash.reserve(POOL_SIZE);
}

void CageFieldView::setupMonsterImage() {
    _monsterImageList.reserve(POOL_SIZE);
    for (int i = 0; i < POOL_SIZE; ++i)
        _monsterImageList.push_back(std::make_shared<MonsterSprite>(_chara->texture()));
    _monsterImageHash.reserve(POOL_SIZE);
}

void CageFieldView::setupBackGround() {
    _background =
        common::util::AtlasImage::make(TextureFactory::getInstance(BACKGROUND_ATLAS), BACKGROUND_REGION);
    _background->setScale(BACKGROUND_SCALE);
    addChild(_background);
}

void CageFieldView::setupContainer() {
    // The order of this list is the drawing order: shadows lowest, balloons on top.
    for (auto* layer : {&_shadowContainer, &_monsterContainer, &_tweetContainer}) {
        *layer = std::make_shared<platform::DisplayObjectContainer>();
        (*layer)->setTouchable(false);
        addChild(*layer);
    }
}

bool CageFieldView::poolHasRoom(int freeCount, bool& reported, const char* pool) {
    if (freeCount > 0) return true;
    // Each pool has its own flag, so a crowded cage logs one warning per pool and not one per
    // monster.
    if (!reported) {
        Logger::warning(std::string("cage field: every ") + pool +
                        " is in use; the monsters beyond the first " + std::to_string(POOL_SIZE) +
                        " are not shown");
        reported = true;
    }
    return false;
}

void CageFieldView::createShadow(const models::data::Movable& object) {
    // Shadows and sprites are taken from separate pools, each checked for itself; a monster
    // without a shadow can still be drawn.
    if (!poolHasRoom(_shadowImageList->freeCount(), _shadowPoolReported, "shadow")) return;
    auto shadow = _shadowImageList->getNewImage(object.id());
    pivotAtCentre(*shadow);
    shadow->setScale(SHADOW_SCALE);
    shadow->setTouchable(false);
    shadow->setPosition(object.position().x + object.foot().x, object.position().y + object.foot().y);
    _shadowContainer->addChild(shadow);
    _shadowImageHash[object.id()] = std::move(shadow);
}

void CageFieldView::createMonster(const Monster& monster) {
    if (!poolHasRoom(static_cast<int>(_monsterImageList.size()), _monsterPoolReported, "monster sprite"))
        return;
    // The sprite leaves the free list here and comes back in `removeMonster`.
    auto sprite = std::move(_monsterImageList.back());
    _monsterImageList.pop_back();
    sprite->setMonsterId(monster.id());
    auto& image = sprite->image();
    // Vertical scale, rotation and alpha are set only at creation; `drawMonster` refreshes the
    // rest every tick.
    image.setScaleY(monster.scale().y);
    image.setRotation(radians(monster.rotation()));
    image.setAlpha(static_cast<float>(monster.alpha()));
    drawMonster(*sprite, monster);
    _monsterContainer->addChild(sprite);
    _monsterImageHash[monster.id()] = std::move(sprite);
}

void CageFieldView::updateShadow(const Monster& monster) {
    auto* shadow = recorded(_shadowImageHash, monster.id());
    if (!shadow) return;
    (*shadow)->setPosition(monster.position().x + monster.foot().x, monster.position().y + monster.foot().y);
}

void CageFieldView::updateMonster(const Monster& monster) {
    auto* sprite = recorded(_monsterImageHash, monster.id());
    if (sprite) drawMonster(**sprite, monster);
}

void CageFieldView::drawMonster(MonsterSprite& sprite, const Monster& monster) {
    // The sprite stays at the ground point even during a hop, and the lift is applied to the image
    // inside it. The balloon's place, taken from the sprite, therefore doesn't depend on the
    // height of the hop.
    sprite.setPosition(monster.position().x, monster.position().y);
    auto& image = sprite.image();
    const std::string& name = monster.anime();
    // A missing region shows nothing; the atlas reports it itself.
    const auto trimFrame = _chara->getFrame(name);
    // An untrimmed picture has a region but no frame, so both must be asked before the image is
    // hidden.
    const bool shown = trimFrame || _chara->hasRegion(name);
    image.setVisible(shown);
    if (!shown) return;
    // A picture that fills its whole box was not trimmed and has no frame: its offsets are zero.
    const platform::Rect frame = trimFrame.value_or(Const::EMPTY_RECT);
    image.slice(_chara->getRegion(name));
    image.setPosition(0, static_cast<float>(monster.zPosition()));
    image.setScaleX(monster.scale().x);
    // The pivot is given in pixels of the untrimmed picture and the frame's offset moves it into
    // the trimmed one: a pivot of (40, 70) with a frame at (-8, -5) becomes (32, 65). It is set
    // again every tick because the two frames may be trimmed differently.
    image.setPivot(monster.pivot().x + frame.x, monster.pivot().y + frame.y);
}

void CageFieldView::createTweet(int id, const std::string& message) {
    auto* sprite = recorded(_monsterImageHash, id);
    // A monster for which the pool had no sprite speaks without a balloon.
    if (!sprite) return;
    // The old balloon must go first: overwriting its map entries would leave it in the container
    // with nothing to remove it by.
    removeTweet(id);
    auto balloon = common::util::AtlasImage::make(*_cage, BALLOON_REGION);
    pivotAtCentre(*balloon);
    // Worked out once, as the balloon does not follow its monster; it is shown for a hop, which
    // happens on the spot.
    const platform::Point centre = balloonCentre(**sprite, *balloon);
    balloon->setPosition(centre.x, centre.y);
    auto text = common::util::centredText(message, TEXT_WIDTH, TEXT_HEIGHT);
    text->setSmoothing(platform::Smoothing::Nearest);
    text->setPosition(centre.x, centre.y - (TEXT_RISE - BALLOON_RISE));
    _tweetContainer->addChild(balloon);
    _tweetContainer->addChild(text);
    _tweetImageHash[id] = std::move(balloon);
    _tweetTextHash[id] = std::move(text);
}

void CageFieldView::removeTweet(int id) {
    // Balloon and text are looked up separately, and an id without either is simply ignored. That
    // matters because REMOVE also comes after a walk, when there may be no balloon.
    if (auto* balloon = recorded(_tweetImageHash, id)) {
        (*balloon)->removeFromParent();
        (*balloon)->dispose();
        _tweetImageHash.erase(id);
    }
    if (auto* text = recorded(_tweetTextHash, id)) {
        (*text)->removeFromParent();
        (*text)->dispose();
        _tweetTextHash.erase(id);
    }
}

void CageFieldView::removeShadow(int id) {
    if (!recorded(_shadowImageHash, id)) return;
    // Taken out of the container before the pool gets it back, so a free image is not still on
    // display.
    _shadowContainer->removeChild(*_shadowImageHash[id]);
    _shadowImageList->restore(id);
    _shadowImageHash.erase(id);
}

void CageFieldView::removeMonster(int id) {
    auto* sprite = recorded(_monsterImageHash, id);
    if (!sprite) return;
    _monsterContainer->removeChild(**sprite);
    // `sprite` points into the map, so it is moved to the free list before its entry is erased.
    _monsterImageList.push_back(std::move(*sprite));
    _monsterImageHash.erase(id);
}

void CageFieldView::sortMonster() {
    // Needed again whenever monsters have moved, since their order in the container decides who
    // covers whom.
    _monsterContainer->sortChildren(MonsterSprite::comparePositionY);
}

void CageFieldView::onDispose() {
    // The atlases belong to `TextureFactory`; the view just drops its pointers.
    _chara = nullptr;
    _cage = nullptr;
    _shadowImageList->dispose();
    for (const auto& sprite : _monsterImageList) sprite->dispose();
    _monsterImageList.clear();
    // With the maps empty, later update and remove calls find no record and return early.
    _shadowImageHash.clear();
    _monsterImageHash.clear();
    _tweetImageHash.clear();
    _tweetTextHash.clear();
    _background.reset();
    _shadowContainer.reset();
    _monsterContainer.reset();
    _tweetContainer.reset();
    // The base class comes last, after the view has let go of its own references.
    BaseView::onDispose();
}

}  // namespace scenes::cage::views
