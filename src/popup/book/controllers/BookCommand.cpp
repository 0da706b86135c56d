/*
 * Switches the book's wiring on and off around its window. On OPEN it maps the book's commands and
 * mediators and then asks the model for the window; on CLOSE it has the model take the window away
 * and then removes the same mappings. Events of other types are ignored.
 */
#include "popup/book/controllers/BookCommand.h"

#include "popup/book/controllers/BookMenuCommand.h"
#include "popup/book/controllers/BookMonsterCommand.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/models/BookModel.h"
#include "popup/book/views/AchievementListItemMediator.h"
#include "popup/book/views/AchievementListMediator.h"
#include "popup/book/views/BookMediator.h"
#include "popup/book/views/MenuMediator.h"
#include "popup/book/views/MonsterListItemMediator.h"
#include "popup/book/views/MonsterListMediator.h"
#include "popup/book/views/MonsterMediator.h"
#include "popup/book/views/StoryListItemMediator.h"
#include "popup/book/views/StoryListMediator.h"

namespace popup::book::controllers {

using events::BookEvent;
using events::BookMenuEvent;
using events::BookMonsterEvent;
using namespace views;

void BookCommand::execute() {
    if (event().type() == BookEvent::OPEN) {
        open();
    } else if (event().type() == BookEvent::CLOSE) {
        close();
    }
}

// The mappings come before openPopup because the window can appear at once when its atlases are
// already loaded, and its views need their mediators mapped by then. CLOSE is mapped here too, so
// this command answers it only after an OPEN.
void BookCommand::open() {
    commandMap().mapEvent<BookCommand, BookEvent>(BookEvent::CLOSE);
    commandMap().mapEvent<BookMenuCommand, BookMenuEvent>(BookMenuEvent::CHANGE);
    commandMap().mapEvent<BookMonsterCommand, BookMonsterEvent>(BookMonsterEvent::READY);
    mediatorMap().mapView<BookView, BookMediator>();
    mediatorMap().mapView<MenuView, MenuMediator>();
    mediatorMap().mapView<MonsterListView, MonsterListMediator>();
    mediatorMap().mapView<MonsterListItemView, MonsterListItemMediator>();
    mediatorMap().mapView<MonsterView, MonsterMediator>();
    mediatorMap().mapView<StoryListView, StoryListMediator>();
    mediatorMap().mapView<StoryListItemView, StoryListItemMediator>();
    mediatorMap().mapView<AchievementListView, AchievementListMediator>();
    mediatorMap().mapView<AchievementListItemView, AchievementListItemMediator>();
    inject<models::BookModel>().openPopup(context().contextViewHandle());
}

// Mirrors open: a mapping added there needs its unmap here, or it outlives the window. The window
// goes first, while its views' mediators are still mapped.
void BookCommand::close() {
    inject<models::BookModel>().closePopup();
    commandMap().unmapEvent<BookCommand>(BookEvent::CLOSE);
    commandMap().unmapEvent<BookMenuCommand>(BookMenuEvent::CHANGE);
    commandMap().unmapEvent<BookMonsterCommand>(BookMonsterEvent::READY);
    mediatorMap().unmapView<BookView>();
    mediatorMap().unmapView<MenuView>();
    mediatorMap().unmapView<MonsterListView>();
    mediatorMap().unmapView<MonsterListItemView>();
    mediatorMap().unmapView<MonsterView>();
    mediatorMap().unmapView<StoryListView>();
    mediatorMap().unmapView<StoryListItemView>();
    mediatorMap().unmapView<AchievementListView>();
    mediatorMap().unmapView<AchievementListItemView>();
}

}  // namespace popup::book::controllers
