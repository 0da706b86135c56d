/*
 * Turns the achievement records it is given into rows in list order; each row receives its index
 * and the two upper layers that all the rows share.
 */
#include "popup/book/views/AchievementListView.h"

#include "popup/book/views/AchievementListItemView.h"

namespace popup::book::views {

void AchievementListView::createList(const std::vector<const ::models::data::AchievementData*>& list) {
    const auto layers = addLayers(3);
    for (std::size_t i = 0; i < list.size(); ++i) {
        layers[0]->addChild(
            std::make_shared<AchievementListItemView>(*list[i], static_cast<int>(i), *layers[1], *layers[2]));
    }
}

}  // namespace popup::book::views
