#pragma once

#include <string>

#include "core/BaseModel.h"

namespace models::data {
struct FieldData;
}
namespace platform {
class LocalStore;
}

namespace scenes::home::models {

// The facade of the home field and the owner of the store "home": the monsters caught on each field,
// the field last shown, and the monsters and refill times the field is rebuilt from on its next visit.
class HomeModel final : public core::BaseModel {
  public:
    // The field id written when no field is current; it names no row of the field table.
    static inline const std::string NO_FIELD_ID = "10001";

    // Puts the stored capture counts on the field rows and takes the field last shown.
    void restoreData();
    // Writes the store, once the field has been shown in this run (before that, a save would replace
    // the stored monsters of the last visit by nothing).
    void saveData();
    // The field is being shown: from now on saves write the store.
    void reset();
    // Forgets the saved monsters and refill times, so the next visit fills the field anew.
    void resetEnemy();
    // Moves to the field of the player's current level row.
    void changeField();

    // The current field, or none.
    ::models::data::FieldData* field() const { return _field; }

  protected:
    void onAttached() override;

  private:
    platform::LocalStore* _so = nullptr;
    ::models::data::FieldData* _field = nullptr;
    bool _isReset = false;
};

}  // namespace scenes::home::models
