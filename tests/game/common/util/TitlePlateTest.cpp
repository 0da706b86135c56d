/*
 * Builds title plates inside a game played up to its first scene and measures the text of each
 * against the plate that carries it.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/util/TitlePlate.h"
#include "core/texture/TextureFactory.h"
#include "game/support/PlayedGame.h"
#include "platform/text/TextField.h"

namespace {

using testing_support::PlayedGame;

// A dialogue's title on the built plate and font: every glyph drawn, on one line, inside the bar
// between the ribbon's ends, however long the title.
TEST(TitlePlate, EveryTitleFitsBetweenTheRibbonsEnds) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    PlayedGame game;
    game.playToFirstScene();
    const auto& common = core::texture::TextureFactory::getInstance("common");
    for (const std::string title :
         {"確認", "通信エラーが発生しました", "一定時間は「ゲートの狭間」を使用できません"}) {
        SCOPED_TRACE(title);
        auto plate = common::util::titlePlate(common, title);
        plate->setPosition(320, 200);
        game.application->stage().addChild(plate);
        // The text is taken to be the plate's last child; the reference cast throws std::bad_cast
        // if another kind of object ends up there.
        const auto& text =
            dynamic_cast<const platform::TextField&>(*plate->getChildAt(plate->numChildren() - 1));
        // The same title and font in a field 1000 wide serves as the reference: an equal text
        // width means that no glyph was lost in the plate's narrower field.
        const platform::TextField roomy(1000, 100, title, text.fontId());
        EXPECT_EQ(text.numLines(), 1);
        EXPECT_EQ(text.textBounds().width, roomy.textBounds().width);
        const platform::Rect bar = plate->getBounds(nullptr);
        // The text bounds are relative to the field, so the field's own left edge is added before
        // comparing with the bar, which must keep 44 free at either end.
        const float left = text.getBounds(nullptr).x + text.textBounds().x;
        EXPECT_GE(left, bar.x + 44);
        EXPECT_LE(left + text.textBounds().width, bar.x + bar.width - 44);
        plate->removeFromParent();
    }
}

}  // namespace
