/*
 * Draws one script line: a speaker's figure at the game centre, a frame over it and the message
 * text on top, above a nearly transparent modal layer. The constructor builds the display objects
 * once, and update() refills them for each further line. Text starts fully hidden, and
 * revealMessage() uncovers it as the caller's count grows.
 */
#include "common/tutorial/views/TutorialView.h"

#include "Logger.h"
#include "ScreenUtil.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace common::tutorial::views {

using core::texture::TextureFactory;

namespace {

constexpr float MODAL_ALPHA = 0.01f;
constexpr float FRAME_X = 10, FRAME_Y = 610, FRAME_SCALE = 2;
constexpr float TEXT_X = 50, TEXT_Y = 650, TEXT_WIDTH = 570, TEXT_HEIGHT = 90;
constexpr const char* FONT = "DotGothic24";

// The atlas of a speaker: "figure101" … "figure106" for faces of those speakers, "figure" otherwise.
std::string figureAtlasOf(const std::string& face) {
    for (int speaker = 101; speaker <= 106; ++speaker) {
        const std::string prefix = "chara_" + std::to_string(speaker);
        // rfind with position 0 tests only the start of the name: "chara_103_02" gives
        // "figure103", while a face with none of the six prefixes gives "figure".
        if (face.rfind(prefix, 0) == 0) return "figure" + std::to_string(speaker);
    }
    return "figure";
}

}  // namespace

TutorialView::TutorialView(const ::models::data::TutorialData& line) : _data(line) {
    setupModal(MODAL_ALPHA);

    auto& firstFigures = TextureFactory::getInstance("figure101");
    _figureContainer = std::make_shared<platform::DisplayObjectContainer>();
    _figureContainer->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    // This region only gives the image something to start with; the update() at the end of the
    // constructor picks the real face or hides the figure.
    _figure = std::make_shared<platform::SliceImage>(
        firstFigures.texture(), firstFigures.getRegion("chara_101_00"), platform::Smoothing::Nearest);
    _figureContainer->addChild(_figure);
    addChild(_figureContainer);

    auto& story = TextureFactory::getInstance("story");
    _frame = std::make_shared<platform::SliceImage>(story.texture(), story.getRegion("frame"),
                                                    platform::Smoothing::Nearest);
    _frame->setPosition(FRAME_X, FRAME_Y);
    _frame->setScale(FRAME_SCALE);
    addChild(_frame);

    _message = std::make_shared<platform::TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", FONT);
    _message->setColor(0xFFFFFF);
    _message->setHAlign(platform::HAlign::Left);
    _message->setVAlign(platform::VAlign::Top);
    _message->setPosition(TEXT_X, TEXT_Y);
    addChild(_message);

    // Has to come last, as it uses both the figure and the message field.
    update(line);
}

void TutorialView::update(const ::models::data::TutorialData& line) {
    _data = line;
    showFigure(line.face);
    _message->setText(line.message);
    // Hides the new text at once, so a count left from the previous line cannot show part of it
    // before typing begins.
    _message->setRevealedCharacters(0);
}

void TutorialView::revealMessage(std::size_t characters) {
    _message->setRevealedCharacters(characters);
}

void TutorialView::showFigure(const std::string& face) {
    if (face.empty()) {
        _figure->setVisible(false);
        return;
    }
    auto& atlas = TextureFactory::getInstance(figureAtlasOf(face));
    // A missing atlas or region costs only the figure: the line's text is still shown and the
    // script can go on.
    if (!atlas.isLoaded() || !atlas.hasRegion(face)) {
        // Said once per face: a script's lines mostly repeat their speaker.
        if (_missingFaces.insert(face).second) Logger::error("figure not found - " + face);
        _figure->setVisible(false);
        return;
    }
    _figure->setTexture(atlas.texture());
    // Texture and region change together because the new face may come from another atlas.
    _figure->slice(atlas.getRegion(face));
    // Set anew for each face, since regions may differ in size: one of 64 x 96 gets the pivot (32,
    // 48), which keeps it centred on the container's origin.
    _figure->setPivot(_figure->region().width / 2, _figure->region().height / 2);
    _figure->setVisible(true);
}

// Drops this view's own references to its children before the base class disposes of the rest.
// update() and revealMessage() use these pointers unchecked, so neither may be called afterwards.
void TutorialView::onDispose() {
    _figureContainer.reset();
    _figure.reset();
    _frame.reset();
    _message.reset();
    BaseView::onDispose();
}

}  // namespace common::tutorial::views
