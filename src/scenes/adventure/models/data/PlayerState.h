#pragma once

#include "scenes/adventure/models/data/TypeWord.h"

namespace scenes::adventure::models::data {

// The hero's state; it stays MOVE for the whole run.
class PlayerState final : public TypeWord<PlayerState> {
  public:
    static const PlayerState MOVE;
    static const PlayerState ATTACK;

  private:
    using TypeWord::TypeWord;
};

inline const PlayerState PlayerState::MOVE{"move"};
inline const PlayerState PlayerState::ATTACK{"attack"};

}  // namespace scenes::adventure::models::data
