/*
 * Plays whole expeditions in an ExpeditionWorld and compares what FieldView shows with what the
 * models hold. The first test advances one frame at a time until ResultView appears, matching
 * images to objects by id and then checking placement, stacking and alpha. The second looks at the
 * clip rectangle and at which parent the pictures hang from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "game/scenes/adventure/ExpeditionWorld.h"
#include "platform/display/SliceImage.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"

namespace {

using scenes::adventure::models::AdventureEffectModel;
using scenes::adventure::models::AdventureEnemyModel;
using scenes::adventure::models::AdventureFieldModel;
using scenes::adventure::views::FieldView;
using testing_support::ExpeditionWorld;

// Position and scale must match exactly, but the object turns in degrees and the image in radians,
// so 180 becomes about 3.14159 and needs a tolerance.
void expectDrawnAs(const platform::SliceImage& image,
                   const scenes::adventure::models::data::Movable& object) {
    EXPECT_EQ(image.x(), object.position().x);
    EXPECT_EQ(image.y(), object.position().y);
    EXPECT_EQ(image.scaleX(), object.scale().x);
    EXPECT_NEAR(image.rotation(), object.rotation() * std::numbers::pi / 180, 1e-5);
}

template <class List>
std::set<int> idsOf(const List& list) {
    std::set<int> ids;
    for (const auto& object : list) ids.insert(object->id());
    return ids;
}

// The unnamed int only sets this overload apart from the one above; callers pass 0 to select the
// version that reads ids from map keys.
template <class Images>
std::set<int> idsOf(const Images& images, int) {
    std::set<int> ids;
    for (const auto& [id, image] : images) ids.insert(id);
    return ids;
}

// Every tick of a whole run: one image per live object, placed as the object says; the hero in front
// of every enemy, the enemies from the back by ascending y; the scrolling layers still once the ground
// has stopped.
TEST(ExpeditionFieldView, ImagesFollowTheLiveObjectsEveryTick) {
    ExpeditionWorld world(4);
    ASSERT_TRUE(world.depart());
    auto* view = world.shown<FieldView>();
    ASSERT_TRUE(view);
    auto& field = world.get<AdventureFieldModel>();
    auto& enemies = world.get<AdventureEnemyModel>();
    auto& effects = world.get<AdventureEffectModel>();
    std::size_t mostEnemies = 0, mostEffects = 0;
    while (!world.shown<scenes::adventure::views::ResultView>()) {
        world.frames(1);
        // Bounds the loop: a run that never reaches its result fails here instead of hanging.
        ASSERT_LT(field.frame(), 900);
        SCOPED_TRACE("tick " + std::to_string(field.frame()));
        // Asserted rather than expected, because the at() lookups by id further down throw when an
        // image is missing.
        ASSERT_EQ(idsOf(view->enemyImages(), 0), idsOf(enemies.enemyList()));
        ASSERT_EQ(idsOf(view->effectImages(), 0), idsOf(effects.effectList()));
        mostEnemies = std::max(mostEnemies, enemies.enemyList().size());
        mostEffects = std::max(mostEffects, effects.effectList().size());
        const auto& hero = *view->playerImages().at(1);
        expectDrawnAs(hero, field.player());
        const auto& layer = *hero.parent();
        EXPECT_EQ(layer.getChildAt(layer.numChildren() - 1), &hero);
        float lastY = -1e9f;
        // The bound i + 1 leaves out the last child, the hero; with the hero alone the body never
        // runs. Equal y values are allowed.
        for (std::size_t i = 0; i + 1 < layer.numChildren(); ++i) {
            const float y = layer.getChildAt(i)->y();
            EXPECT_GE(y, lastY);
            lastY = y;
        }
        for (const auto& enemy : enemies.enemyList())
            expectDrawnAs(*view->enemyImages().at(enemy->id()), *enemy);
        for (const auto& effect : effects.effectList()) {
            const auto& image = *view->effectImages().at(effect->id());
            expectDrawnAs(image, *effect);
            EXPECT_EQ(image.alpha(), effect->alpha());
        }
    }
    // Without these peaks the per-object checks above could pass on empty lists.
    EXPECT_GE(mostEnemies, 2u);
    EXPECT_GE(mostEffects, 4u);
    EXPECT_TRUE(view->enemyImages().empty());
    EXPECT_TRUE(view->effectImages().empty());
    EXPECT_TRUE(view->eyecatch());
    EXPECT_EQ(field.scroll(), 0);
}

TEST(ExpeditionFieldView, TheBandClipsTheFieldButNotTheClearPictureOrTheResult) {
    ExpeditionWorld world;
    ASSERT_TRUE(world.depart());
    auto* view = world.shown<FieldView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->container().clipRect(), (platform::Rect{0, 240, 640, 480}));
    ASSERT_TRUE(world.runToResult());
    // Both pictures are children of the view itself, not of container(), which carries the clip
    // rectangle.
    EXPECT_EQ(view->eyecatch()->parent(), view);
    EXPECT_EQ(world.shown<scenes::adventure::views::ResultView>()->parent(), view);
    EXPECT_EQ(view->box()->x(), 260);
    EXPECT_EQ(view->box()->y(), 240);
}

}  // namespace
