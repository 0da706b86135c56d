/*
 * Passes the tapped monster's row to BookModel::readyMonster; the cast relies on BookCommand
 * mapping it to BookMonsterEvent.
 */
#include "popup/book/controllers/BookMonsterCommand.h"

#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/models/BookModel.h"

namespace popup::book::controllers {

void BookMonsterCommand::execute() {
    inject<models::BookModel>().readyMonster(static_cast<const events::BookMonsterEvent&>(event()).data());
}

}  // namespace popup::book::controllers
