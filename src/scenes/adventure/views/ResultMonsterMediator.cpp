/*
 * Asks the adventure model at registration about the cell's monster id and, if it is new, reveals
 * the icon.
 */
#include "scenes/adventure/views/ResultMonsterMediator.h"

#include "models/data/MonsterData.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::views {

void ResultMonsterMediator::onRegister() {
    if (inject<models::AdventureModel>().checkNewMonster(view().data().id)) view().showNewIcon();
}

}  // namespace scenes::adventure::views
