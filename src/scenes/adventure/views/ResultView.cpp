/*
 * The constructor lays out the fixed parts of the window with an empty list, and updateMonster()
 * later groups the caught monsters by id and adds a cell for each group. Positions are offsets
 * from the window's centre, which is why some are negative.
 */
#include "scenes/adventure/views/ResultView.h"

#include <algorithm>
#include <utility>

#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TiledRowsLayout.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/adventure/views/ResultMonsterView.h"

namespace scenes::adventure::views {

namespace {
constexpr platform::Point TITLE_AT{0, -200};
constexpr platform::Point WINDOW_AT{0, 60};
// Seen from the centre, the list runs from x -280 to 320 and from y -156 to 277.
constexpr platform::Rect LIST_BOX{-280, -156, 600, 433};
constexpr platform::Point BUTTON_AT{0, 340};
constexpr float ROW_GAP = 30;
constexpr float LIST_TOP = 20;
constexpr float LIST_BOTTOM = 80;
}  // namespace

ResultView::ResultView() {
    const auto& adventure = core::texture::TextureFactory::getInstance(models::AdventureModel::ATLAS);
    // Returns the image it has added, so the close button can be placed like the rest and still be
    // kept in _button.
    auto place = [this](std::shared_ptr<platform::SliceImage> image, platform::Point at) {
        image->setPosition(at.x, at.y);
        addChild(image);
        return image;
    };
    // The plate and the title share one spot; the plate is added first so that the title is drawn
    // over it.
    place(common::util::centredImage(common(), "back_title"), TITLE_AT);
    place(common::util::centredImage(adventure, "title_result"), TITLE_AT);
    place(common::util::centredImage(adventure, "window_result"), WINDOW_AT);

    _list = std::make_shared<platform::ScrollContainer>(LIST_BOX.width, LIST_BOX.height);
    _list->setPosition(LIST_BOX.x, LIST_BOX.y);
    platform::TiledRowsLayout layout;
    layout.verticalGap = ROW_GAP;
    layout.paddingTop = LIST_TOP;
    layout.paddingBottom = LIST_BOTTOM;
    _list->setLayout(layout);
    addChild(_list);

    _button = place(common::util::centredImage(common(), "btn_close"), BUTTON_AT);
}

// The pointers must not be null, and the records must outlive the cells, which refer to them.
// Cells are appended without clearing the list, so a second call would add to the first one's.
void ResultView::updateMonster(const std::vector<const ::models::data::MonsterData*>& monsters) {
    std::vector<std::pair<const ::models::data::MonsterData*, int>> kinds;
    for (const auto* monster : monsters) {
        // Kinds are matched by id, not by address. A search through a vector keeps the order of
        // first appearance: ids a, b, a give a with 2, then b with 1.
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [monster](const auto& seen) { return seen.first->id == monster->id; });
        if (kind == kinds.end()) {
            kinds.emplace_back(monster, 1);
        } else {
            ++kind->second;
        }
    }
    for (const auto& [monster, count] : kinds)
        _list->addItem(std::make_shared<ResultMonsterView>(*monster, count));
}

void ResultView::onDispose() {
    _list.reset();
    _button.reset();
    BaseView::onDispose();
}

}  // namespace scenes::adventure::views
