/*
 * Unpacks a registration event into BookModel::registerEnemy, which looks the monster up by id and
 * does the counting.
 */
#include "popup/book/controllers/BookRegisterCommand.h"

#include "popup/book/events/BookRegisterEvent.h"
#include "popup/book/models/BookModel.h"

namespace popup::book::controllers {

void BookRegisterCommand::execute() {
    const auto& event = eventAs<events::BookRegisterEvent>();
    inject<models::BookModel>().registerEnemy(event.id(), event.num(), event.isReflect());
}

}  // namespace popup::book::controllers
