/*
 * Builds one row per story in list order, with the row backs in the first layer, the bosses in the
 * second and the names in the third. Rows refer to the list's elements, so the list must outlive
 * them.
 */
#include "popup/book/views/StoryListView.h"

#include "popup/book/views/StoryListItemView.h"

namespace popup::book::views {

void StoryListView::createList(const std::deque<::models::data::StoryData>& list) {
    const auto layers = addLayers(3);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = std::make_shared<StoryListItemView>(list[i], static_cast<int>(i), *layers[1], *layers[2]);
        layers[0]->addChild(row);
    }
}

}  // namespace popup::book::views
