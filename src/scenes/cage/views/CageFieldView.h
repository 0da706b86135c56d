#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/util/SliceImagePool.h"
#include "core/BaseView.h"

namespace platform {
class SliceImage;
class TextField;
}  // namespace platform
namespace core::texture {
class TextureFactory;
}
namespace scenes::cage::models::data {
class Monster;
class Movable;
}  // namespace scenes::cage::models::data

namespace scenes::cage::views {

class MonsterSprite;

// The cage field: the background, then the shadows, the monsters in depth order and their comment
// balloons. Shadows and monster sprites come from pools made with the view, which never grow: a field
// with more monsters than that shows the first ones. Only the background takes touches.
class CageFieldView final : public core::BaseView {
  public:
    static constexpr int POOL_SIZE = 200;

    CageFieldView();

    void createShadow(const models::data::Movable& object);
    void createMonster(const models::data::Monster& monster);
    void updateShadow(const models::data::Monster& monster);
    void updateMonster(const models::data::Monster& monster);
    // Shows `message` in a balloon over the monster, where it stands now; the balloon stays there.
    void createTweet(int id, const std::string& message);
    void removeTweet(int id);
    void removeShadow(int id);
    void removeMonster(int id);
    void sortMonster();

    const std::shared_ptr<platform::SliceImage>& background() const { return _background; }
    const std::shared_ptr<platform::DisplayObjectContainer>& shadowContainer() const {
        return _shadowContainer;
    }
    const std::shared_ptr<platform::DisplayObjectContainer>& monsterContainer() const {
        return _monsterContainer;
    }
    const std::shared_ptr<platform::DisplayObjectContainer>& tweetContainer() const {
        return _tweetContainer;
    }

  protected:
    void onDispose() override;

  private:
    void setupShadowImage();
    void setupMonsterImage();
    void setupBackGround();
    void setupContainer();
    // Cuts the sprite's image to the monster's frame and places it so that the picture's foot point
    // stands on the ground point, lifted by the hop.
    void drawMonster(MonsterSprite& sprite, const models::data::Monster& monster);
    // A pool that has run dry says so once.
    bool poolHasRoom(int freeCount, bool& reported, const char* pool);

    core::texture::TextureFactory* _chara;
    core::texture::TextureFactory* _cage;
    std::shared_ptr<platform::SliceImage> _background;
    std::shared_ptr<platform::DisplayObjectContainer> _shadowContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _monsterContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _tweetContainer;
    std::unique_ptr<common::util::SliceImagePool> _shadowImageList;
    std::vector<std::shared_ptr<MonsterSprite>> _monsterImageList;
    std::unordered_map<int, std::shared_ptr<platform::SliceImage>> _shadowImageHash;
    std::unordered_map<int, std::shared_ptr<MonsterSprite>> _monsterImageHash;
    std::unordered_map<int, std::shared_ptr<platform::SliceImage>> _tweetImageHash;
    std::unordered_map<int, std::shared_ptr<platform::TextField>> _tweetTextHash;
    bool _shadowPoolReported = false;
    bool _monsterPoolReported = false;
};

}  // namespace scenes::cage::views
