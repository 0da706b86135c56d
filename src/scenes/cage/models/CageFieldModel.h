#pragma once

#include <memory>
#include <vector>

#include "core/BaseModel.h"
#include "platform/geom/Point.h"
#include "scenes/cage/models/data/CageMonster.h"
#include "scenes/cage/models/data/Monster.h"

namespace scenes::cage::models {

// The field of the cage scene: one wandering monster for every kind in the cage, stepped once per game
// tick by the field's mediator. The view learns of the monsters through `MonsterEvent` and of their
// comments through `TweetEvent`.
class CageFieldModel : public core::BaseModel {
  public:
    // Replaces the field's monsters by one per cage record, in list order, with ids from 1.
    void setMonsterList(const std::vector<data::CageMonster>& list);
    // One tick of every monster; then, when there are monsters the view has not been told of, one
    // `MonsterEvent` CREATE.
    void update();
    // A touch began at `finger`: the first monster in list order that stands under it and is not hopping
    // already hops and says one of its kind's comments.
    void swipeField(platform::Point finger);
    // The scene has been left: the monsters stand still, their frames too, until the next list.
    void dispose();

    const std::vector<std::unique_ptr<data::Monster>>& monsterList() const { return _monsterList; }
    const std::vector<data::Monster*>& createMonsterList() const { return _createMonsterList; }
    // Nothing takes monsters off the field; the list stays empty.
    const std::vector<data::Monster*>& removeMonsterList() const { return _removeMonsterList; }

  private:
    void dispatchCreateMonster();
    void onFinishTweet(int id);

    int _nMonster = 0;
    std::vector<std::unique_ptr<data::Monster>> _monsterList;
    std::vector<data::Monster*> _createMonsterList;
    std::vector<data::Monster*> _removeMonsterList;
};

}  // namespace scenes::cage::models
