/*
 * Hands the model's capturable monsters to the grid once, on registration.
 */
#include "popup/book/views/MonsterListMediator.h"

#include "popup/book/models/BookModel.h"

namespace popup::book::views {

void MonsterListMediator::onRegister() {
    view().createList(inject<models::BookModel>().getCapturableMonsterList());
}

}  // namespace popup::book::views
