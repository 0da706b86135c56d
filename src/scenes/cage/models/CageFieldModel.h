#pragma once

#include <vector>

#include "core/BaseModel.h"
#include "scenes/cage/models/data/CageMonster.h"

namespace scenes::cage::models {

// The field of the cage scene: one wandering monster for every kind in the cage.
class CageFieldModel : public core::BaseModel {
  public:
    // Builds the field anew from the cage list, one monster per record in list order; the list itself
    // is not kept.
    void setMonsterList(const std::vector<data::CageMonster>& list) {
        _monsters.assign(list.begin(), list.end());
    }

    // The monsters of the field, as they were made.
    const std::vector<data::CageMonster>& monsters() const { return _monsters; }

  private:
    std::vector<data::CageMonster> _monsters;
};

}  // namespace scenes::cage::models
