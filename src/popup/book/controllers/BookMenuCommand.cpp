/*
 * Hands the tapped tab to BookModel::changeMenu; the cast relies on BookCommand mapping this
 * command to BookMenuEvent.
 */
#include "popup/book/controllers/BookMenuCommand.h"

#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/models/BookModel.h"

namespace popup::book::controllers {

void BookMenuCommand::execute() {
    inject<models::BookModel>().changeMenu(static_cast<const events::BookMenuEvent&>(event()).menu());
}

}  // namespace popup::book::controllers
