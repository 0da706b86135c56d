/*
 * Plays each kind of effect made by EffectFactory against a table of the picture, place, scale and
 * alpha it must show after chosen steps. No scene, bus or clock takes part: a test initializes the
 * effect with an id, a position and a scale, then calls update once per step. An effect ends
 * itself by turning isAlive false in its last step, and the table pins that step for each kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "scenes/adventure/models/data/ChargeEffect.h"
#include "scenes/adventure/models/data/EffectType.h"
#include "scenes/adventure/models/data/MaxPowerEffect.h"
#include "scenes/adventure/models/data/SlashEffect.h"
#include "scenes/adventure/models/factory/EffectFactory.h"

namespace {

using scenes::adventure::models::data::Effect;
using scenes::adventure::models::data::EffectType;
using scenes::adventure::models::factory::EffectFactory;

// What an effect shows after its n-th step (step 1 falls in its creation tick).
struct EffectAt {
    // Steps must rise within a trace, because the effect is only ever played forward; the steps
    // between two entries are run but not compared.
    int step;
    std::string frame;
    float x, y, scaleX, scaleY, alpha;
    bool alive;
};

struct EffectCase {
    // A reference to the shared EffectType object, which the factory is then asked with.
    const EffectType& type;
    platform::Point position, scale;
    platform::Point pivot;
    float rotation;
    std::vector<EffectAt> trace;
};

TEST(AdventureEffect, EachKindPlaysItsTimelineAndEndsItself) {
    // A slash grows by 0.125 a step, with x negative because it is mirrored: after 12 steps -2
    // becomes -3.5. The charge moves 40 px right on a sine over ten steps while it shrinks by 0.05
    // a step, and from step 20 grows by 0.15 a step up to 2. The flash falls 200 px by the fourth
    // power of n / 10, so step 2 gives 0.0016; after step 10 it grows by 0.3 and fades by 0.1 a
    // step.
    const std::vector<EffectCase> table = {
        {EffectType::SLASH,
         {320, 610},
         {-2, 2},
         {0, 30},
         0,
         {{1, "zuba_01", 320, 610, -2.125f, 2.125f, 1, true},
          {2, "zuba_01", 320, 610, -2.25f, 2.25f, 1, true},
          {3, "zuba_02", 320, 610, -2.375f, 2.375f, 1, true},
          {6, "zuba_03", 320, 610, -2.75f, 2.75f, 1, true},
          {9, "zuba_04", 320, 610, -3.125f, 3.125f, 1, true},
          {11, "zuba_04", 320, 610, -3.375f, 3.375f, 1, true},
          {12, "zuba_04", 320, 610, -3.5f, 3.5f, 1, false}}},
        {EffectType::CHARGE,
         {420, 580},
         {1, 1},
         {103, 104},
         0,
         {{1, "powerup_down2", 420 + 40 * 0.156434f, 580, 0.95f, 0.95f, 0.1f, true},
          {2, "powerup_down1", 420 + 40 * 0.309017f, 580, 0.9f, 0.9f, 0.2f, true},
          {10, "powerup_down1", 460, 580, 0.5f, 0.5f, 1, true},
          {18, "powerup_down1", 460 - 80 * 8 / 9.0f, 580 - 240 * 0.984808f, 0.5f, 0.5f, 1, true},
          {19, "powerup_down2", 334, 260, 0.5f, 0.5f, 1, true},
          {20, "powerup_down1", 334, 260, 0.65f, 0.65f, 1, true},
          {28, "powerup_down1", 334, 260, 1.85f, 1.85f, 1, true},
          {29, "powerup_down1", 334, 260, 2, 2, 1, false}}},
        {EffectType::MAXPOWER,
         {320, 420},
         {1, 1},
         {499, 75},
         90,
         {{1, "maxpower_1", 320, 420 + 200 * 0.0001f, 1, 1, 1, true},
          {2, "maxpower_2", 320, 420 + 200 * 0.0016f, 1, 1, 1, true},
          {4, "maxpower_1", 320, 420 + 200 * 0.0256f, 1, 1, 1, true},
          {10, "maxpower_2", 320, 620, 1, 1, 1, true},
          {15, "maxpower_2", 320, 620, 2.5f, 2.5f, 0.5f, true},
          {19, "maxpower_2", 320, 620, 3.7f, 3.7f, 0.1f, true},
          {20, "maxpower_1", 320, 620, 4, 4, 0, false}}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.type.type());
        std::unique_ptr<Effect> effect = EffectFactory::create(row.type);
        ASSERT_TRUE(effect);
        effect->initialize(7, row.position, row.scale);
        EXPECT_EQ(effect->id(), 7);
        EXPECT_TRUE(effect->isAlive());
        // Pivot and rotation belong to the kind: neither is handed to initialize.
        EXPECT_EQ(effect->pivot(), row.pivot);
        EXPECT_EQ(effect->rotation(), row.rotation);
        int step = 0;
        for (const auto& at : row.trace) {
            // The step count carries over from entry to entry, so an entry for step 6 after one
            // for step 3 runs three more updates.
            while (step < at.step) {
                effect->update();
                ++step;
            }
            SCOPED_TRACE("step " + std::to_string(at.step));
            EXPECT_EQ(effect->anime(), at.frame);
            // Positions get a wider tolerance than scale and alpha, as the table multiplies
            // rounded sines by up to 240 px.
            EXPECT_NEAR(effect->position().x, at.x, 0.01);
            EXPECT_NEAR(effect->position().y, at.y, 0.01);
            EXPECT_NEAR(effect->scale().x, at.scaleX, 0.001);
            EXPECT_NEAR(effect->scale().y, at.scaleY, 0.001);
            EXPECT_NEAR(effect->alpha(), at.alpha, 0.001);
            EXPECT_EQ(effect->isAlive(), at.alive);
        }
        effect->dispose();
        // An update that still arrives after dispose must neither fail nor bring the effect back
        // to life.
        effect->update();
        EXPECT_FALSE(effect->isAlive());
    }
}

TEST(AdventureEffect, FactoryMakesEachKindAndIsNeverInstantiated) {
    // The factory's result is a temporary that owns the effect, so the cast pointer may only be
    // tested within this expression and not kept.
    EXPECT_TRUE(dynamic_cast<scenes::adventure::models::data::SlashEffect*>(
        EffectFactory::create(EffectType::SLASH).get()));
    EXPECT_TRUE(dynamic_cast<scenes::adventure::models::data::ChargeEffect*>(
        EffectFactory::create(EffectType::CHARGE).get()));
    EXPECT_TRUE(dynamic_cast<scenes::adventure::models::data::MaxPowerEffect*>(
        EffectFactory::create(EffectType::MAXPOWER).get()));
    // Checked when the test is compiled: making the factory constructible breaks the build, not a
    // run.
    static_assert(!std::is_default_constructible_v<EffectFactory>);
}

}  // namespace
