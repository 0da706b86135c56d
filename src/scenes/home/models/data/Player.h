#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/time/Timeline.h"
#include "platform/time/Timer.h"
#include "scenes/home/models/data/Movable.h"
#include "scenes/home/models/data/PlayerState.h"

namespace platform {
class TimerScheduler;
}

namespace scenes::home::models::data {

class Enemy;

// The hero of the home field: it dashes from monster to monster along the swiped ones, each dash of a
// chain a little faster, slashes each on arrival, and walks home when nothing is left; once per level it
// rolls into the boss. Dashes, the walk home and the roll move one step per tick; the sprite frames
// flip on the wall clock.
class Player final : public Movable {
  public:
    static constexpr platform::Point CENTER_DATA{18, 27};
    static constexpr platform::Point FOOT_DATA{20, 32};
    static constexpr float SCALE = 3;
    // How high the hero hops between two monsters of a chain.
    static constexpr float HOP_HEIGHT = 100;

    using AttackCallback = std::function<void(std::span<Enemy* const>)>;

    explicit Player(platform::TimerScheduler& timers);

    void initialize(int id, const std::string& type, const platform::Point& position);
    void setCallbacks(AttackCallback onAttack, std::function<void()> onAttackComplete,
                      std::function<void()> onCompleteRollingAttack);
    // One dash to the monster at `targetPosition` and its slash on arrival.
    void attack(int targetId, const platform::Point& targetPosition, std::span<Enemy* const> targetList);
    void rollingAttack(int targetId, const platform::Point& targetPosition);
    void retreat();
    void update();
    void dispose();

    const std::string& type() const { return _type; }
    const std::string& anime() const { return _anime; }
    PlayerState state() const { return _state; }
    const std::vector<Enemy*>& targetList() const { return _targetList; }
    int targetId() const { return _targetId; }
    int combo() const { return _combo; }
    const platform::Point& base() const { return _base; }
    bool isAlive() const { return _isAlive; }

  private:
    using Frames = std::span<const char* const>;

    void arrive();
    void hop();
    // Runs a frame sequence every intervalMs, its first step at once or after one interval; a sequence
    // that does not loop hands over to the walking frames after its last frame.
    void startFrames(Frames frames, bool loops, int intervalMs, bool stepAtOnce);
    void startWalking();
    void stepFrame();
    void setAnime(const char* frame);

    platform::TimerScheduler& _timers;
    std::string _type;
    std::string _anime;
    Frames _frames;
    bool _framesLoop = true;
    int _frameIndex = -1;
    platform::Timer _frameTimer;
    platform::Point _base;
    PlayerState _state = PlayerState::Wait;
    platform::Timeline _tween;
    std::vector<Enemy*> _targetList;
    int _targetId = 0;
    platform::Point _dashStart;
    platform::Point _dashMiddle;
    int _combo = 0;
    bool _isAlive = false;
    AttackCallback _onAttack;
    std::function<void()> _onAttackComplete;
    std::function<void()> _onCompleteRollingAttack;
};

}  // namespace scenes::home::models::data
