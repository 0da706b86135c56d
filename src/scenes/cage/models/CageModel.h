#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BaseModel.h"
#include "scenes/cage/models/data/CageMonster.h"

namespace platform {
class LocalStore;
}

namespace scenes::cage::models {

// The kinds of monster in the cage with how many of each were put there (store "cage"), the queue of
// first-capture banners of the home field, and the loading of the cage scene.
class CageModel final : public core::BaseModel {
  public:
    void restoreCage();
    void saveData();

    // Puts `num` monsters of a kind into the cage. A kind new to the cage gets its record and, with
    // `isReflect`, joins the first-capture queue; the head of the queue is announced at once.
    void registerMonster(const std::string& id, std::int64_t num, bool isReflect);
    // `isRemove` drops the head (its banner has gone); then the head, if any, is announced again.
    void checkNextFirstCapture(bool isRemove);
    // Forgets every waiting banner without announcing it.
    void suspendFirstCapture() { _firstCaptures.clear(); }

    // The cage scene starts: hides the header, loads the scene's atlases and then hands the cage list
    // to the scene's field and reports the scene ready.
    void init();
    // The cage scene ends: lets go of its atlases.
    void dispose();

    // The record of a code, or none; valid until the next new kind enters the cage.
    const data::CageMonster* getMonsterById(const std::string& id) const;
    // The records in order of creation: the restored ones first, then new kinds as they came.
    const std::vector<data::CageMonster>& monsterList() const { return _list; }

  protected:
    void onAttached() override;

  private:
    void append(const ::models::data::MonsterData& monster, std::int64_t num);
    void announceHead();

    platform::LocalStore* _so = nullptr;
    std::vector<data::CageMonster> _list;
    std::unordered_map<std::string, std::size_t> _index;
    std::deque<const ::models::data::MonsterData*> _firstCaptures;
};

}  // namespace scenes::cage::models
