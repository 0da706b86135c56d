#pragma once

#include <functional>
#include <string>

#include "scenes/home/models/data/BossState.h"
#include "scenes/home/models/data/FallingBody.h"

namespace models::data {
struct MonsterData;
struct StoryData;
}  // namespace models::data

namespace scenes::home::models::data {

// The level's boss: it falls onto the field when the EXP bar is full; its first landing blows the
// monsters away, its fourth makes it ready for the hero's rolling attack. It stays until the scene
// changes to its story.
class Boss final : public FallingBody {
  public:
    static constexpr float START_HEIGHT = -500;

    void initialize(int id, const ::models::data::StoryData& story,
                    const ::models::data::MonsterData& monster, const platform::Point& position, float scale);
    void setCallbacks(std::function<void(Boss&)> onDrop, std::function<void(Boss&)> onReady);
    void update();
    void wait() { _state = BossState::Wait; }
    void dispose() {}

    const ::models::data::StoryData* data() const { return _data; }
    // The boss's monster code.
    const std::string& type() const { return _type; }
    const std::string& anime() const { return _anime; }
    BossState state() const { return _state; }
    bool isAlive() const { return true; }

  private:
    const ::models::data::StoryData* _data = nullptr;
    std::string _type;
    std::string _anime;
    BossState _state = BossState::Appear;
    std::function<void(Boss&)> _onDrop;
    std::function<void(Boss&)> _onReady;
};

}  // namespace scenes::home::models::data
