/*
 * Draws monsters by rarity, adds up the force of the book and puts saved counts back.
 */
#include "models/MonsterDataModel.h"

#include <limits>

namespace models {

namespace {

bool isCandidate(const data::MonsterData& monster, int rarity, int level) {
    return monster.rarity == rarity && monster.needLevel != MonsterDataModel::NEVER_DRAWN &&
           (level <= 0 || monster.needLevel <= level);
}

}  // namespace

data::MonsterData* MonsterDataModel::getRandomMonsterDataByRarity(int rarity, int level) {
    // The first pass counts the candidates and the second walks to the drawn one, so both must
    // apply the same test. With r = 1 the first match lowers r to 0 and the second match is
    // returned.
    std::int64_t candidates = 0;
    for (const auto& monster : list())
        if (isCandidate(monster, rarity, level)) ++candidates;
    if (candidates == 0) return nullptr;
    std::int64_t r = _random.index(candidates);
    for (auto& monster : list())
        if (isCandidate(monster, rarity, level) && r-- == 0) return &monster;
    return nullptr;
}

std::int64_t MonsterDataModel::getMonsterForceTotal() const {
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    std::int64_t total = 0;
    for (const auto& monster : _table.rows()) {
        if (monster.count <= 0 || monster.atk <= 0) continue;
        // Tested by division before multiplying, so neither the product nor the sum can overflow;
        // the skip above keeps the divisor above 0.
        if (monster.count > (MAX - total) / monster.atk) return MAX;
        total += monster.atk * monster.count;
    }
    return total;
}

void MonsterDataModel::restore(const std::string& id, std::int64_t value) {
    auto* monster = getDataById(id);
    if (monster == nullptr || value <= 0) return;
    monster->count = value;
    monster->unlock = true;
}

}  // namespace models
