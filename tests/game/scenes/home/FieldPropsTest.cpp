/*
 * Checks the small things lying or playing on the field: gold bags, the cage and the slash effect.
 * Each is initialized at a place and then stepped with update(), which moves it through its phases
 * and finally marks it dead or at rest. Times in seconds turn into steps at 60 a second, so 0.1 s
 * is six updates. The last test takes bags from the pool of a running field to see that they all
 * return to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IllegalOperationError.h"
#include "game/support/HomeFieldWorld.h"
#include "platform/time/ScriptedRandom.h"
#include "scenes/home/models/data/Booty.h"
#include "scenes/home/models/data/Cage.h"
#include "scenes/home/models/data/SlashEffect.h"
#include "scenes/home/models/factory/EffectFactory.h"

namespace {

using scenes::home::models::data::Booty;
using scenes::home::models::data::BootyState;
using scenes::home::models::data::Cage;
using scenes::home::models::data::EffectType;
using scenes::home::models::data::SlashEffect;

// Speed (5 + 5 × 0, 2 × 0.5 − 1) and a hop of −5 × (1 + 0): it lands on its 20th step, 5 pixels low.
TEST(FieldProps, AGoldBagHopsLandsSquashesLiesAndFades) {
    platform::ScriptedRandom random({0, 0.5, 0});
    Booty bag(random);
    bag.initialize(1, "goldbag", {200, 500});
    int step = 0;
    // The cap of 100 steps keeps a bag that does not land from hanging the test.
    while (bag.state() == BootyState::Appear && step < 100) {
        bag.update();
        ++step;
    }
    EXPECT_EQ(step, 20);
    EXPECT_FLOAT_EQ(bag.zPosition(), 5);
    // Twenty steps of 5 pixels carry it from x 200 to 300; the height is kept apart, so y stays at
    // 500.
    EXPECT_EQ(bag.position(), (platform::Point{300, 500}));
    // The squash: to (2.2, 1.8) in 0.1 s, back to (2, 2) in 0.1 s.
    bag.update();
    EXPECT_GT(bag.scale().x, 2);
    EXPECT_LT(bag.scale().y, 2);
    for (int i = 1; i < 6; ++i) bag.update();
    EXPECT_NEAR(bag.scale().x, 2.2f, 1e-4);
    EXPECT_NEAR(bag.scale().y, 1.8f, 1e-4);
    for (int i = 0; i < 6; ++i) bag.update();
    EXPECT_NEAR(bag.scale().x, 2, 1e-4);
    // Twelve updates have run since the landing, and these 48 bring it to 60, one second, when the
    // fade begins.
    for (int i = 12; i < 60; ++i) bag.update();
    EXPECT_EQ(bag.scale(), (platform::Point{2, 2}));
    EXPECT_EQ(bag.state(), BootyState::Fadeout);
    std::vector<float> alphas;
    while (bag.isAlive()) {
        bag.update();
        alphas.push_back(bag.alpha());
    }
    // Each update takes off 0.1, so the ninth leaves 0.1 and the tenth ends the bag. The size is
    // settled first because the ninth value is read by index.
    ASSERT_EQ(alphas.size(), 10u);
    EXPECT_FLOAT_EQ(alphas.front(), 0.9f);
    EXPECT_FLOAT_EQ(alphas[8], 0.1f);
}

TEST(FieldProps, ASecondLandingInTheCageRestartsItsBounceFromRest) {
    Cage cage;
    cage.initialize(1, "cage01", {530, 520});
    cage.bounce();
    // Six updates reach the peak of the squash, 3 × 1.1 by 3 × 0.9.
    for (int i = 0; i < 6; ++i) cage.update();
    EXPECT_FLOAT_EQ(cage.scale().x, 3.3f);
    EXPECT_FLOAT_EQ(cage.scale().y, 2.7f);
    // The second bounce comes at that peak. It must start from 3 again, or the stretched size
    // would become the new base and the cage would grow.
    cage.bounce();
    EXPECT_EQ(cage.scale(), (platform::Point{3, 3}));
    for (int i = 0; i < 24; ++i) cage.update();
    EXPECT_EQ(cage.scale(), (platform::Point{3, 3}));
    EXPECT_FALSE(cage.isBouncing());
}

TEST(FieldProps, ASlashPlaysItsFourFramesAndIsGoneAfterTwelveTicksStillMirrored) {
    auto effect = scenes::home::models::factory::EffectFactory::create(EffectType::SLASH);
    ASSERT_TRUE(dynamic_cast<SlashEffect*>(effect.get()));
    effect->initialize(1, {200, 500}, {-2, 2});
    // The first frame is already shown before any update, so it is noted ahead of the loop.
    std::vector<std::string> frames{effect->anime()};
    int ticks = 0;
    while (effect->isAlive() && ticks < 30) {
        effect->update();
        ++ticks;
        if (frames.back() != effect->anime()) frames.push_back(effect->anime());
        // The mirroring lies in the negative x scale, which has to keep its sign and its size for
        // the whole effect.
        EXPECT_LT(effect->scale().x, -2 + 0.001f);
        EXPECT_GT(effect->scale().y, 2 - 0.001f);
    }
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(frames, (std::vector<std::string>{"zuba_01", "zuba_02", "zuba_03", "zuba_04"}));
    // Effects are made through the static create(); an instance of the factory itself is refused.
    EXPECT_THROW(scenes::home::models::factory::EffectFactory{}, IllegalOperationError);
}

TEST(FieldProps, AnEmptyBagPoolRefusesInsteadOfFailing) {
    testing_support::HomeFieldWorld w;
    w.enter();
    auto& bags = w.get<scenes::home::models::BootyModel>();
    for (int i = 0; i < scenes::home::models::BootyModel::POOL_SIZE; ++i) {
        ASSERT_NE(bags.createBooty("goldbag", {0, 0}), nullptr);
    }
    EXPECT_EQ(bags.createBooty("goldbag", {0, 0}), nullptr);
    // The scripted bag above lives 20 + 60 + 10 = 90 steps, so 200 ticks outlast these too, and
    // each bag must then be free again.
    w.tick(200);
    EXPECT_TRUE(bags.bootyList().empty());
    EXPECT_EQ(bags.pool()->freeCount(), scenes::home::models::BootyModel::POOL_SIZE);
}

}  // namespace
