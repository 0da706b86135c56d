#pragma once

#include "scenes/adventure/models/data/TypeWord.h"

namespace scenes::adventure::models::data {

// An enemy's state: walking up (MOVE), then flying off once knocked away (DEFEATED).
class EnemyState final : public TypeWord<EnemyState> {
  public:
    static const EnemyState MOVE;
    static const EnemyState DEFEATED;

  private:
    using TypeWord::TypeWord;
};

inline const EnemyState EnemyState::MOVE{"move"};
inline const EnemyState EnemyState::DEFEATED{"defeated"};

}  // namespace scenes::adventure::models::data
