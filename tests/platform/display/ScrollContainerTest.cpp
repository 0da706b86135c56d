#include <gtest/gtest.h>

#include "platform/display/DeferredRelease.h"
#include "platform/display/Quad.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "platform/support/TestFonts.h"
#include "platform/text/ScrollText.h"

using namespace platform;

namespace {
class ScrollContainerTest : public ::testing::Test {
  protected:
    void TearDown() override { DeferredRelease::drain(); }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    TouchProcessor touches{*stage};
};
}  // namespace

TEST_F(ScrollContainerTest, TiledRowsFillTheWidthWithGapsAndPaddings) {
    auto scroller = std::make_shared<ScrollContainer>(300, 200);
    TiledRowsLayout layout;
    layout.horizontalGap = 10;
    layout.verticalGap = 5;
    layout.paddingLeft = 20;
    layout.paddingRight = 20;
    layout.paddingTop = 8;
    layout.paddingBottom = 4;
    scroller->setLayout(layout);
    std::vector<QuadPtr> cells;
    for (int i = 0; i < 7; ++i) {
        // Mixed sizes: tiles take the largest, 80 x 60; each cell is centred in its tile.
        cells.push_back(std::make_shared<Quad>(i == 1 ? 80.0f : 60.0f, i == 2 ? 60.0f : 40.0f));
        scroller->addItem(cells.back());
    }
    // 260 wide inside the paddings: three tiles of 80 with gaps of 10 per row.
    EXPECT_EQ(cells[0]->getBounds(&scroller->content()), (Rect{30, 18, 60, 40}));
    EXPECT_EQ(cells[1]->getBounds(&scroller->content()), (Rect{110, 18, 80, 40}));
    EXPECT_EQ(cells[2]->getBounds(&scroller->content()), (Rect{210, 8, 60, 60}));
    EXPECT_EQ(cells[3]->getBounds(&scroller->content()), (Rect{30, 83, 60, 40}));
    EXPECT_EQ(cells[6]->getBounds(&scroller->content()), (Rect{30, 148, 60, 40}));
    EXPECT_FLOAT_EQ(scroller->contentHeight(), 8 + 3 * 60 + 2 * 5 + 4);
    EXPECT_FLOAT_EQ(scroller->maxScrollY(), 2);

    layout.horizontalAlign = HAlign::Center;
    layout.paddingLeft = layout.paddingRight = 0;
    scroller->setLayout(layout);
    EXPECT_FLOAT_EQ(cells[0]->getBounds(&scroller->content()).x, 20 + 10);  // rows of 260 centred in 300
}

TEST_F(ScrollContainerTest, DraggingScrollsClipsAndKeepsTheTapFromTheItem) {
    auto scroller = std::make_shared<ScrollContainer>(200, 100);
    scroller->setPosition(50, 50);
    stage->addChild(scroller);
    auto button = std::make_shared<Quad>(200, 50);
    auto far = std::make_shared<Quad>(200, 50);
    far->setY(250);
    scroller->addItem(button);
    scroller->addItem(far);
    EXPECT_FLOAT_EQ(scroller->maxScrollY(), 200);
    std::vector<std::string> seen;
    button->addTouchListener([&](TouchEvent& e) { seen.push_back(touchPhaseName(e.phase())); });

    // A tap that stays within the threshold reaches the button.
    touches.process(TouchPhase::Began, {100, 70});
    touches.process(TouchPhase::Moved, {100, 73});
    touches.process(TouchPhase::Ended, {100, 73});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_FLOAT_EQ(scroller->scrollY(), 0);

    // A drag scrolls, and the button never hears "ended".
    seen.clear();
    touches.process(TouchPhase::Began, {100, 90});
    touches.process(TouchPhase::Moved, {100, 60});
    touches.process(TouchPhase::Moved, {100, -500});
    touches.process(TouchPhase::Ended, {100, -500});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved"}));
    EXPECT_FLOAT_EQ(scroller->scrollY(), 200);  // clamped at the end of the content
    EXPECT_FALSE(scroller->isDragging());

    // Scrolled away, the button is clipped out of view and out of reach.
    EXPECT_EQ(stage->hitTest({100, 70}), scroller.get());
    EXPECT_EQ(stage->hitTest({100, 120}), far.get());
    EXPECT_EQ(stage->hitTest({100, 160}), stage.get());  // below the viewport
    EXPECT_TRUE(scroller->getBounds(stage.get()).height <= 100);
}

TEST_F(ScrollContainerTest, AMarginShortensTheRangeALockKeepsItStillAndAFixedBarStaysShown) {
    auto scroller = std::make_shared<ScrollContainer>(200, 100);
    stage->addChild(scroller);
    auto tall = std::make_shared<Quad>(200, 400);
    scroller->addItem(tall);
    scroller->setBottomMargin(-220);
    EXPECT_FLOAT_EQ(scroller->maxScrollY(), 80);
    scroller->setBottomMargin(-350);
    EXPECT_FLOAT_EQ(scroller->maxScrollY(), 0);
    EXPECT_FALSE(scroller->bar().visible());

    // A fixed thumb shown while nothing scrolls sits at the top; scrolled to the end, at the bottom.
    scroller->setBarStyle({10, 30, 0xFFFFFF, 0.3f, true});
    EXPECT_TRUE(scroller->bar().visible());
    EXPECT_EQ(scroller->bar().getBounds(scroller.get()), (Rect{190, 0, 10, 30}));
    scroller->setBottomMargin(0);
    scroller->setScrollY(300);
    EXPECT_EQ(scroller->bar().getBounds(scroller.get()), (Rect{190, 70, 10, 30}));
    scroller->setBarStyle({10, 30, 0xFFFFFF, 0.3f, true, 12});
    EXPECT_EQ(scroller->bar().getBounds(scroller.get()), (Rect{178, 70, 10, 30})) << "inset from the edge";

    // Locked, a long drag moves nothing and the item under the finger hears the whole touch.
    scroller->setScrollEnabled(false);
    std::vector<std::string> seen;
    tall->addTouchListener([&](TouchEvent& e) { seen.push_back(touchPhaseName(e.phase())); });
    touches.process(TouchPhase::Began, {100, 90});
    touches.process(TouchPhase::Moved, {100, 10});
    touches.process(TouchPhase::Ended, {100, 10});
    EXPECT_FLOAT_EQ(scroller->scrollY(), 300);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(ScrollContainerTest, ScrollTextIsAsTallAsItsLines) {
    BitmapFont::registerFont("block", testing_support::blockFont(U"ab"));
    ScrollText text(40, 50, "block");
    text.setText("abababababab");  // four per line: three lines of 20
    EXPECT_EQ(text.textField().numLines(), 3);
    EXPECT_FLOAT_EQ(text.contentHeight(), 60);
    EXPECT_FLOAT_EQ(text.maxScrollY(), 10);
    text.setText("ab");
    EXPECT_FLOAT_EQ(text.maxScrollY(), 0);
    BitmapFont::unregisterFont("block");
}
