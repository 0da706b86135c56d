/*
 * Builds the gate window and holds its rows and the arrow's loop. The constructor lays out the
 * fixed parts, and createList() fills the scrolling list later, when the areas are known. The
 * arrow is made at once but joins the window only in showArrow(); its loop runs on a juggler
 * outside the view, so onDispose() has to stop it.
 */
#include "popup/gate/views/GateView.h"

#include <algorithm>

#include "ScreenUtil.h"
#include "common/util/AtlasImage.h"
#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace popup::gate::views {

namespace {
constexpr float MODAL_ALPHA = 0.5f;
constexpr float ROW_X = 10;
constexpr float FIRST_ROW_Y = 10;
// The cost boxes reach far below the last row's back; the range ends a little below that back.
constexpr float LIST_BOTTOM_MARGIN = -220;
constexpr platform::ScrollContainer::BarStyle LIST_BAR{10, 100, 0xFFFFFF, 0.3f, true};
// The heading plate stands just above the list's frame, the close button just below it.
constexpr float HEADING_GAP = 4;
constexpr float CLOSE_GAP = 16;
constexpr int ARROW_FRAMES = 60;
}  // namespace

GateView::GateView() : _list(std::make_shared<platform::ScrollContainer>(LIST_WIDTH, LIST_HEIGHT)) {
    setupModal(MODAL_ALPHA);
    const auto& home = core::texture::TextureFactory::getInstance("home");
    const float centreX = ScreenUtil::gameCenter().x;

    auto frame = common::util::centredImage(home, "back_expedition");
    frame->setPosition(LIST_X + LIST_WIDTH / 2, LIST_Y + LIST_HEIGHT / 2);
    // Read after the frame is placed, since the heading and the close button are set from its real
    // edges. With a top at 200 and a plate 60 high, the plate's centre is 200 - 4 - 30 = 166 and
    // its foot 196, 4 px above the frame.
    const platform::Rect frameBounds = frame->getBounds(nullptr);
    addChild(frame);

    auto plate = common::util::centredImage(*_common, "back_title");
    plate->setPosition(centreX, frameBounds.y - HEADING_GAP - plate->height() / 2);
    addChild(plate);
    auto title = common::util::centredImage(home, "title_expedition");
    title->setPosition(plate->x(), plate->y());
    title->setTouchable(false);
    addChild(title);

    _list->setPosition(LIST_X, LIST_Y);
    _list->setBarStyle(LIST_BAR);
    _list->setBottomMargin(LIST_BOTTOM_MARGIN);
    addChild(_list);

    _closeButton = common::util::centredImage(*_common, "btn_close");
    _closeButton->setPosition(centreX, frameBounds.bottom() + CLOSE_GAP + _closeButton->height() / 2);
    addChild(_closeButton);

    _arrow = common::util::AtlasImage::make(*_common, "arrow_up");
    // The pivot is the middle of the foot, so ARROW_X and ARROW_Y name that point.
    _arrow->setPivot(_arrow->width() / 2, _arrow->height());
    _arrow->setPosition(ARROW_X, ARROW_Y);
    // The arrow lies over the list and must not take the tap meant for a row beneath it.
    _arrow->setTouchable(false);
}

void GateView::createList(const std::deque<::models::data::AreaData>& list) {
    auto images = std::make_shared<platform::DisplayObjectContainer>();
    auto whiteTexts = std::make_shared<platform::DisplayObjectContainer>();
    auto colouredTexts = std::make_shared<platform::DisplayObjectContainer>();
    auto& content = _list->content();
    for (const auto& data : list) {
        auto row = std::make_shared<GateItemView>(data);
        // The count is taken before the row is added: the rows stand at y 10, 155, 300 and so on.
        row->setPosition(ROW_X, FIRST_ROW_Y + ROW_SPACING * static_cast<float>(_rows.size()));
        // Drawn before it joins the content, because the row's mediator needs the back and the
        // texts as soon as it registers.
        row->setContainer(images, whiteTexts, colouredTexts);
        content.addChild(row);
        _rows.push_back(std::move(row));
    }
    // Above every row, so that every back lies below every text.
    content.addChild(images);
    content.addChild(whiteTexts);
    content.addChild(colouredTexts);
    // Comes after the layers are in, as they hold all that is drawn. With three rows the last cost
    // box ends at 300 + 82 + 300 = 682, and the margin of -220 brings the range's end to 462.
    _list->updateLayout();
}

bool GateView::hasOpenRow() const {
    // An empty list has no open row.
    return std::any_of(_rows.begin(), _rows.end(), [](const auto& row) { return row->back().touchable(); });
}

void GateView::showArrow(platform::Juggler& juggler) {
    // A second call while the arrow bobs must not start another loop on the same arrow.
    if (_arrowLoop.running()) return;
    _arrow->setY(ARROW_Y);
    addChild(_arrow);
    using platform::DisplayObject;
    auto y = platform::TweenProperty::of(std::shared_ptr<DisplayObject>(_arrow), &DisplayObject::y,
                                         &DisplayObject::setY);
    _arrowLoop =
        juggler.add(platform::TimelineBuilder(platform::TimeBase::Ticks)
                        .loop(0,
                              [&](platform::TimelineBuilder& step) {
                                  // In 60 ticks the foot glides from 487 up to 457, half a pixel a
                                  // tick, then jumps back down for the next round. The callback
                                  // holds its own share of the arrow, not the view.
                                  step.tween(platform::Duration::ticks(ARROW_FRAMES),
                                             {platform::to(y, ARROW_Y - ARROW_RISE)}, platform::Ease::Linear)
                                      .call([arrow = _arrow] { arrow->setY(ARROW_Y); });
                              })
                        .build());
}

void GateView::hideArrow() {
    _arrowLoop.kill();
    _arrow->removeFromParent();
}

void GateView::lockScroll() {
    _list->setScrollEnabled(false);
}

void GateView::onDispose() {
    // Also run when no arrow was ever shown.
    hideArrow();
    _rows.clear();
    BaseView::onDispose();
}

}  // namespace popup::gate::views
