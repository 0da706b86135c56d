#pragma once

namespace scenes::home::models::data {

// The hero's states: waiting at home, dashing (or rolling), between two dashes, walking home.
enum class PlayerState { Wait, Attack, Continue, Retreat };

}  // namespace scenes::home::models::data
