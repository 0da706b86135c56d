#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseView.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TiledImage.h"
#include "platform/time/Timeline.h"
#include "platform/time/TweenHandle.h"

namespace models::data {
struct MonsterData;
struct StoryData;
}  // namespace models::data
namespace platform {
class Juggler;
}
namespace core::texture {
class TextureFactory;
}

namespace scenes::story::views {

// The story's field: the area's backdrop in parallax layers, the boss facing the hero, the cage above
// them and the slash effect, in a band of the screen, under a black cover that the run-in lifts.
class StoryFieldView final : public core::BaseView {
  public:
    StoryFieldView(const ::models::data::StoryData& story, const ::models::data::MonsterData& boss);

    // Moves the tiles of every backdrop layer by v times the layer's parallax factor.
    void scrollBackGround(float v);
    // Moves the backdrop layers, the hero and the boss by v.
    void scrollCamera(float v);
    // Shows the other run frame of the hero.
    void changeAnime();
    void changePlayerAnime(const std::string& region);
    void changeEffectAnime(const std::string& region);
    // Turns the boss about its centre from now on, without moving it on screen.
    void switchPivotToCenter();
    void rotateEnemy(float radians);
    void showEffect() { _effect->setVisible(true); }
    void hideEffect() { _effect->setVisible(false); }
    // Fades to black, swaps the whole band for the picture `region` of the atlas "background_event" and
    // fades back; `onComplete` runs after the fade back, `onFailure` when the atlas cannot be loaded.
    void changeArea(const std::string& region, std::int64_t fadeOutMs, std::int64_t fadeInMs,
                    platform::Juggler& juggler, std::function<void()> onComplete,
                    std::function<void()> onFailure);

    const platform::SliceImagePtr& player() const { return _player; }
    const platform::SliceImagePtr& enemy() const { return _enemy; }
    const platform::SliceImagePtr& cage() const { return _cage; }
    const platform::SliceImagePtr& effect() const { return _effect; }
    const std::shared_ptr<platform::Quad>& cover() const { return _cover; }
    // The backdrop layers that scroll, back to front (those the area's atlas has).
    std::vector<platform::TiledImagePtr> scrollingLayers() const;
    float tileOffset() const { return _tileOffset; }

  protected:
    void onDispose() override;

  private:
    struct ScrollingLayer {
        platform::TiledImagePtr image;
        float parallax;
    };

    void addStill(const core::texture::TextureFactory& atlas, const std::string& region);
    void addScrolling(const core::texture::TextureFactory& atlas, const std::string& region, float parallax);
    void showAreaPicture(const std::string& region);
    static platform::Timeline fade(const std::shared_ptr<platform::Quad>& cover, float alpha, std::int64_t ms,
                                   std::function<void()> then);

    std::shared_ptr<platform::DisplayObjectContainer> _band;
    std::shared_ptr<platform::DisplayObjectContainer> _characters;
    std::vector<ScrollingLayer> _scrolling;
    platform::SliceImagePtr _enemy, _player, _cage, _effect;
    std::shared_ptr<platform::Quad> _cover;
    std::array<std::string, 2> _runFrames{"chara_101_move1", "chara_101_move2"};
    std::size_t _runFrame = 0;
    float _tileOffset = 0;
    platform::Point _bossFoot, _bossCenter, _bossFrame;
    std::shared_ptr<platform::Quad> _areaCover;
    platform::TweenHandle _areaFade;
};

}  // namespace scenes::story::views
