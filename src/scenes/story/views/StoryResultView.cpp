#include "scenes/story/views/StoryResultView.h"

#include "common/share/ScenePictureView.h"
#include "common/util/AttributeIcon.h"
#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/text/TextField.h"

namespace scenes::story::views {

namespace {

using core::texture::TextureFactory;

constexpr float TITLE_Y = -435;
constexpr float PICTURE_CENTRE_Y = -102;
constexpr float SHARE_BUTTONS_Y = 213;
constexpr float SHARE_BUTTONS_DX = 125;
constexpr float NEXT_BUTTON_Y = 297;

platform::SliceImagePtr placed(platform::SliceImagePtr image, float x, float y) {
    image->setPosition(x, y);
    return image;
}

}  // namespace

StoryResultView::StoryResultView(const ::models::data::MonsterData& boss, const std::string& area) {
    setupModal(0.5f, -320, -480);
    addTitle(boss);
    const auto& story = TextureFactory::getInstance("story");
    addChild(common::util::centredImage(story, "back_result"));
    _facebookButton =
        placed(common::util::centredImage(common(), "btn_facebook"), -SHARE_BUTTONS_DX, SHARE_BUTTONS_Y);
    _twitterButton =
        placed(common::util::centredImage(common(), "btn_twitter"), SHARE_BUTTONS_DX, SHARE_BUTTONS_Y);
    _nextButton = placed(common::util::centredImage(story, "btn_next"), 0, NEXT_BUTTON_Y);
    addChild(_facebookButton);
    addChild(_twitterButton);
    addChild(_nextButton);
    _picture = std::make_shared<common::share::ScenePictureView>(boss.id, boss.message, area);
    _picture->setPosition(-common::share::ScenePictureView::WIDTH / 2.0f,
                          PICTURE_CENTRE_Y - common::share::ScenePictureView::HEIGHT / 2.0f);
    addChild(_picture);
}

std::string StoryResultView::titleText(const ::models::data::MonsterData& monster) {
    return monster.name + "を" + (monster.capture > 0 ? "捕獲" : "撃退");
}

void StoryResultView::addTitle(const ::models::data::MonsterData& boss) {
    addChild(placed(common::util::centredImage(common(), "back_title"), 0, TITLE_Y));
    auto title = common::util::centredText(titleText(boss), 500, 30);
    title->setPosition(0, TITLE_Y);
    if (const auto icon = common::util::attributeIconRegion(boss.attr)) {
        // The icon sits just left of the drawn text, which the centred box places by its centre.
        const float textLeft = title->textBounds().x - title->pivotX();
        addChild(placed(common::util::centredImage(common(), *icon), textLeft - 20, TITLE_Y));
    }
    addChild(title);
}

}  // namespace scenes::story::views
