#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BaseModel.h"

namespace models::data {
struct AreaData;
struct MonsterData;
}  // namespace models::data

namespace scenes::adventure::models {

// The expedition: the chosen area, the loading of the scene, and the settlement that draws the catch
// and books all of it (book, cage, gold, achievements, cool-down, save, script flag) before the run is
// shown, so that leaving the game during the run loses nothing. Also the queue of first-catch banners.
// What it drew stays until the next settlement.
class AdventureModel final : public core::BaseModel {
  public:
    static inline const std::string ATLAS = "adventure";
    static inline const std::string AREA_ATLAS_PREFIX = "adventure_";
    static inline const std::string SCRIPT_FIRST_EXPEDITION = "expedition001";

    void selectArea(const std::string& id);
    // Hides the bars and loads the scene's atlases under the busy indicator, then reports the scene
    // ready.
    void init();
    // Lets go of the scene's atlases, its own and the area's.
    void dispose();
    // The settlement. Refuses, charging and recording nothing, when no area is chosen, the gold does not
    // cover its cost or it has no monster to draw; false then.
    bool initializeField();

    // Whether the kind was new to the book when this expedition drew it.
    bool checkNewMonster(const std::string& id) const;
    // At a knock-away: queues the banner of a new kind the first time one of it is knocked away.
    void checkFirstCatch(const std::string& id);
    // Drops the head of the banner queue when `isRemove`, then announces the head or reports the queue
    // empty.
    void checkNextFirstCatch(bool isRemove);
    void suspendFirstCatch();

    const ::models::data::AreaData* area() const { return _area; }
    const std::vector<const ::models::data::MonsterData*>& monsterList() const { return _monsterList; }
    int waveNum() const { return _waveNum; }

  private:
    bool canSettle() const;
    void drawCatch();
    void record();
    void charge();

    const ::models::data::AreaData* _area = nullptr;
    int _waveNum = 0;
    std::vector<const ::models::data::MonsterData*> _monsterList;
    std::unordered_map<std::string, bool> _firstCatchHash;
    std::deque<const ::models::data::MonsterData*> _firstCatchList;
};

}  // namespace scenes::adventure::models
