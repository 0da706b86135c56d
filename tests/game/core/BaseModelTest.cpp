#include <gtest/gtest.h>

#include "common/alert/event/AlertEvent.h"
#include "core/BaseModel.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/TestContext.h"

namespace {

using common::alert::event::AlertEvent;
using core::texture::TextureFactory;

class ChainModel : public core::BaseModel {
  public:
    using BaseModel::disposeTextures;
    using BaseModel::initTextures;
};
// A second screen's model, drawing from some of the same atlases.
class OtherModel final : public ChainModel {};

class InitTexturesTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* id : {"first", "second", "third"}) {
            assets.addAtlas(id, {{"a", 0, 0, 1, 1}});
            TextureFactory::getInstance(id).dispose();
        }
        game.context->injector().mapSingleton<ChainModel>();
        game.context->injector().mapSingleton<OtherModel>();
        game.context->bus().addListener(AlertEvent::OPEN, [this](const framework::Event& event) {
            alerts.push_back(static_cast<const AlertEvent&>(event).title());
        });
    }
    void TearDown() override {
        for (const char* id : {"first", "second", "third"}) TextureFactory::getInstance(id).dispose();
    }
    ChainModel& model() { return game.get<ChainModel>(); }
    static std::vector<bool> loaded() {
        std::vector<bool> states;
        for (const char* id : {"first", "second", "third"})
            states.push_back(TextureFactory::getInstance(id).isLoaded());
        return states;
    }

    testing_support::FakeAssets assets;
    testing_support::TestContext game;
    std::vector<std::string> alerts;
    int called = 0;
};

TEST_F(InitTexturesTest, LoadsOneAfterAnotherAndCallsBackOnceAfterTheLast) {
    model().initTextures({"first", "second", "first"}, [this] { ++called; });
    EXPECT_EQ(assets.loader.requestCount("second.atf"), 0) << "the next load waits for the previous one";
    assets.queue.drain();
    assets.queue.drain();
    EXPECT_EQ(assets.loader.requestCount("second.atf"), 1);
    assets.settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(assets.loader.requestCount("first.atf"), 1);

    // Everything loaded: the callback runs before initTextures returns; an empty list likewise.
    model().initTextures({"second", "first"}, [this] { ++called; });
    EXPECT_EQ(called, 2);
    model().initTextures({}, [this] { ++called; });
    EXPECT_EQ(called, 3);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(InitTexturesTest, AFailedAtlasOpensTheAlertOnceAndEndsTheChain) {
    assets.loader.failNext("second.xml", 4);
    model().initTextures({"first", "second", "third"}, [this] { ++called; });
    assets.settle();
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(TextureFactory::getInstance("first").isLoaded());
    EXPECT_FALSE(TextureFactory::getInstance("second").isLoaded());
    EXPECT_EQ(assets.loader.requestCount("third.atf"), 0);
    EXPECT_EQ(alerts, std::vector<std::string>{"読み込みに失敗しました"});
}

// A screen that ends lets go of its atlases: one that another screen still draws from stays loaded until
// that one ends too, and one the model was told to keep stays for its next visit.
TEST_F(InitTexturesTest, DisposingFreesOnlyWhatNoOtherModelHolds) {
    auto& other = game.get<OtherModel>();
    model().initTextures({"first", "second"}, [this] { ++called; });
    other.initTextures({"second", "third"}, [this] { ++called; });
    assets.settle();
    ASSERT_EQ(called, 2);
    model().disposeTextures();
    EXPECT_EQ(loaded(), (std::vector<bool>{false, true, true}));
    other.disposeTextures({"third"});
    EXPECT_EQ(loaded(), (std::vector<bool>{false, false, true}));
    other.disposeTextures();
    EXPECT_EQ(loaded(), (std::vector<bool>{false, false, false}));
}

// A screen that ends while its atlases still load is not called back, and loads nothing more.
TEST_F(InitTexturesTest, DisposingDuringTheChainStopsIt) {
    game.get<OtherModel>().initTextures({"second"}, [] {});
    model().initTextures({"second", "third"}, [this] { ++called; });
    model().disposeTextures();
    assets.settle();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(assets.loader.requestCount("third.atf"), 0);
    EXPECT_EQ(loaded(), (std::vector<bool>{false, true, false})) << "the other screen still holds its own";
}

}  // namespace
