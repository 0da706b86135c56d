#pragma once

namespace scenes::home::models::data {

// The boss falls (appear), has come to rest (ready), and waits while the hero rolls into it (wait).
enum class BossState { Appear, Ready, Wait };

}  // namespace scenes::home::models::data
