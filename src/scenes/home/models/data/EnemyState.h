#pragma once

#include <string>

namespace scenes::home::models::data {

// The states of a monster on the home field. Monsters in a save-target state are written to the store
// "home" and come back on the next visit.
class EnemyState {
  public:
    static const EnemyState APPEAR;    // walking right towards its stand
    static const EnemyState WAIT;      // standing at its stand
    static const EnemyState DAMAGED;   // shaking after a hit that left it hit points
    static const EnemyState RESERVED;  // shaking, held for the fever's carnage
    static const EnemyState DEFEATED;  // knocked away, flying off the field
    static const EnemyState CAPTURED;  // flying into the cage
    static const EnemyState INVOLVED;  // blown away by the boss's landing, stopped off the screen

    const std::string& word() const { return _word; }
    bool isSaveTarget() const { return _isSaveTarget; }

    EnemyState(const EnemyState&) = delete;
    EnemyState& operator=(const EnemyState&) = delete;

  private:
    EnemyState(std::string word, bool isSaveTarget) : _word(std::move(word)), _isSaveTarget(isSaveTarget) {}

    std::string _word;
    bool _isSaveTarget;
};

}  // namespace scenes::home::models::data
