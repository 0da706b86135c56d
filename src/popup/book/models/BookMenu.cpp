/*
 * Defines the shared tab instances whose addresses identify the book's tabs.
 */
#include "popup/book/models/BookMenu.h"

namespace popup::book::models {

const BookMenu BookMenu::MONSTER("monster");
const BookMenu BookMenu::STORY("story");
const BookMenu BookMenu::ACHIEVEMENT("achievement");

}  // namespace popup::book::models
