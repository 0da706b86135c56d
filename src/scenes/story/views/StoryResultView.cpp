/*
 * Lays out the result window in coordinates relative to its own centre. The constructor adds
 * title, background, buttons and picture in that order and keeps the buttons and picture as
 * members, so that the mediator can attach listeners and share the picture.
 */
#include "scenes/story/views/StoryResultView.h"

#include "common/share/ScenePictureView.h"
#include "common/share/ShareTitle.h"
#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"

namespace scenes::story::views {

namespace {

using core::texture::TextureFactory;

// Offsets from the window's centre; the share buttons mirror each other at x -125 and 125.
constexpr float TITLE_Y = -435;
constexpr float PICTURE_CENTRE_Y = -102;
constexpr float SHARE_BUTTONS_Y = 213;
constexpr float SHARE_BUTTONS_DX = 125;
constexpr float NEXT_BUTTON_Y = 297;

}  // namespace

StoryResultView::StoryResultView(const ::models::data::MonsterData& boss, const std::string& area) {
    setupModal(0.5f, -320, -480);
    common::share::addShareTitle(*this, common(), titleText(boss), 500, boss.attr, TITLE_Y);
    const auto& story = TextureFactory::getInstance("story");
    addChild(common::util::centredImage(story, "back_result"));
    _facebookButton =
        common::util::centredImageAt(common(), "btn_facebook", -SHARE_BUTTONS_DX, SHARE_BUTTONS_Y);
    _twitterButton = common::util::centredImageAt(common(), "btn_twitter", SHARE_BUTTONS_DX, SHARE_BUTTONS_Y);
    _nextButton = common::util::centredImageAt(story, "btn_next", 0, NEXT_BUTTON_Y);
    addChild(_facebookButton);
    addChild(_twitterButton);
    addChild(_nextButton);
    _picture = std::make_shared<common::share::ScenePictureView>(boss.id, boss.message, area, 100);
    // The picture is placed by its corner, so half its width and height are taken off the wanted
    // centre.
    _picture->setPosition(-common::share::ScenePictureView::WIDTH / 2.0f,
                          PICTURE_CENTRE_Y - common::share::ScenePictureView::HEIGHT / 2.0f);
    addChild(_picture);
}

// A capture of 1 gives the name followed by "を捕獲" (caught), and 0 gives "を撃退" (driven off).
std::string StoryResultView::titleText(const ::models::data::MonsterData& monster) {
    return monster.name + "を" + (monster.capture > 0 ? "捕獲" : "撃退");
}

}  // namespace scenes::story::views
