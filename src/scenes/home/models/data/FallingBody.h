#pragma once

#include "scenes/home/models/data/Movable.h"

namespace scenes::home::models::data {

// A heavy object that drops onto the field from above and bounces to rest: each landing mirrors the
// overshoot above the ground and sends it up again at a fifth of its speed.
class FallingBody : public Movable {
  public:
    static constexpr float GRAVITY = 0.5f;
    static constexpr float BOUNCE = -0.2f;
    // The fourth landing brings it to rest.
    static constexpr int LANDINGS = 4;

    int landingCount() const { return _landingCount; }

  protected:
    void startFall(float height) {
        _zPosition = height;
        _zSpeed = 0;
        _landingCount = 0;
    }
    // One tick of the fall; the number of the landing made in it, or 0.
    int fall() {
        _zSpeed += GRAVITY;
        _zPosition += _zSpeed;
        // The heights are sums of float steps; the margin keeps each landing on the same tick everywhere.
        constexpr float GROUND_EPSILON = 1e-3f;
        if (_zPosition < -GROUND_EPSILON) return 0;
        _zSpeed *= BOUNCE;
        _zPosition = -_zPosition;
        ++_landingCount;
        if (_landingCount == LANDINGS) {
            _zSpeed = 0;
            _zPosition = 0;
        }
        return _landingCount;
    }

  private:
    int _landingCount = 0;
};

}  // namespace scenes::home::models::data
