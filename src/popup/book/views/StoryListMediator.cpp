/*
 * Hands the book model's whole story list to the view once, on registration.
 */
#include "popup/book/views/StoryListMediator.h"

#include "popup/book/models/BookModel.h"

namespace popup::book::views {

void StoryListMediator::onRegister() {
    view().createList(inject<models::BookModel>().storyList());
}

}  // namespace popup::book::views
