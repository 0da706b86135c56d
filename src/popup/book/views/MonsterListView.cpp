/*
 * Lays the monsters out in rows of four, with the cells' backs, faces and frames in three shared
 * layers.
 */
#include "popup/book/views/MonsterListView.h"

#include <cmath>

#include "platform/display/Quad.h"
#include "popup/book/views/MonsterListItemView.h"

namespace popup::book::views {

namespace {

constexpr float CELL_SPACING = 130;

}  // namespace

void MonsterListView::createList(const std::vector<const ::models::data::MonsterData*>& list) {
    const auto layers = addLayers(3);
    // The end marker makes the scrolling content reach below the last row of cells.
    auto end = std::make_shared<platform::Quad>(1, 1, 0x000000);
    end->setAlpha(0.001f);
    // The count is rounded up to whole rows: 9 monsters make 3 rows, so the marker stands at 20 +
    // 3 * 130 = 410, below the last row's top at 280. An empty list leaves it at 20.
    end->setY(20 + CELL_SPACING * std::ceil(static_cast<float>(list.size()) / 4));
    layers[0]->addChild(end);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto cell = std::make_shared<MonsterListItemView>(*list[i]);
        // The remainder gives the column and the quotient the row: index 6 goes to (310, 150).
        cell->setPosition(50 + CELL_SPACING * static_cast<float>(i % 4),
                          20 + CELL_SPACING * static_cast<float>(i / 4));
        // This follows setPosition because setup reads the cell's place for the face and the
        // frame.
        cell->setup(*layers[1], *layers[2]);
        layers[0]->addChild(cell);
    }
}

}  // namespace popup::book::views
