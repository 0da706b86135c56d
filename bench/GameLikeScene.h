#pragma once

// A scene built like a game frame, for the display benchmark: a backdrop, a cloud drifting out of the
// screen, a field of upright monsters
// (some mirrored) of one atlas between turned effects of two others, a clipped list of rows with icons
// and labels, a header of text over a solid bar, and a turned flash of colour on top. Each frame moves
// the monsters a little and turns the effects, as a field does.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"

namespace bench {

class GameLikeScene {
  public:
    static constexpr const char* FONT = "bench-font";

    explicit GameLikeScene(platform::Stage& stage) {
        using namespace platform;
        for (int i = 0; i < 3; ++i) _atlases.push_back(atlas(0x203040u * std::uint32_t(i + 1)));
        BitmapFont::registerFont(FONT, font());

        stage.addChild(image(0, {0, 0, 256, 256}, 0, 0, 2.5f, Smoothing::Nearest));  // the backdrop
        _cloud = image(0, {0, 64, 128, 32}, 0, 120, 3, Smoothing::Nearest);  // drifting out of the screen
        stage.addChild(_cloud);
        auto field = std::make_shared<DisplayObjectContainer>();
        field->setPosition(0, 240);
        for (int i = 0; i < 60; ++i) {
            auto monster = image(1, {float(i % 8) * 32, float(i / 8 % 4) * 32, 32, 32}, float(i % 10) * 64,
                                 float(i / 10) * 70, 2, Smoothing::Nearest);
            if (i % 3 == 0) monster->setScaleX(-2);  // facing the other way
            field->addChild(monster);
            _monsters.push_back(monster);
            if (i % 4 == 0) {
                auto effect = image(2, {0, 128, 64, 64}, float(i % 10) * 64 + 32, float(i / 10) * 70 + 16, 1,
                                    Smoothing::Linear);
                effect->setPivot(32, 32);
                effect->setAlpha(0.6f);
                field->addChild(effect);
                _effects.push_back(effect);
            }
        }
        stage.addChild(field);

        auto list = std::make_shared<DisplayObjectContainer>();
        list->setPosition(40, 660);
        list->setClipRect(Rect{0, 0, 560, 200});
        for (int row = 0; row < 5; ++row) {
            auto back = std::make_shared<Quad>(560, 56, 0x30405A);
            back->setY(float(row) * 60 - 20);
            list->addChild(back);
            list->addChild(
                image(0, {float(row) * 40, 0, 40, 40}, 8, float(row) * 60 - 12, 1, Smoothing::Linear));
            auto label = std::make_shared<TextField>(400, 40, "ITEM 0123456789", FONT);
            label->setPosition(60, float(row) * 60 - 12);
            list->addChild(label);
        }
        stage.addChild(list);

        auto bar = std::make_shared<Quad>(640, 90, 0x101828);
        bar->setAlpha(0.9f);
        stage.addChild(bar);
        for (int i = 0; i < 3; ++i) {
            auto text = std::make_shared<TextField>(200, 40, "LV 12 GOLD 1527", FONT);
            text->setPosition(20 + float(i) * 210, 24);
            stage.addChild(text);
        }
        _flash = std::make_shared<Quad>(300, 40, 0xFFE080);
        _flash->setPosition(320, 480);
        _flash->setPivot(150, 20);
        _flash->setAlpha(0.4f);
        stage.addChild(_flash);
    }
    ~GameLikeScene() { platform::BitmapFont::unregisterFont(FONT); }

    void animate(int frame) {
        for (std::size_t i = 0; i < _monsters.size(); ++i)
            _monsters[i]->setY(float(i / 10) * 70 + float((frame + int(i)) % 8));
        for (std::size_t i = 0; i < _effects.size(); ++i)
            _effects[i]->setRotation(0.05f * float(frame + int(i)));
        _flash->setRotation(0.02f * float(frame));
        _cloud->setX(float(300 + frame % 200));
    }

  private:
    // 256x256 pixels of 32-pixel cells, each a shade of its own.
    static platform::TexturePtr atlas(std::uint32_t base) {
        platform::Bitmap pixels(256, 256);
        for (int i = 0; i < 64; ++i)
            pixels.fillRect(i % 8 * 32, i / 8 * 32, 32, 32,
                            0xFF000000 | (base + std::uint32_t(i) * 0x020301));
        return platform::Texture::fromBitmap(std::move(pixels));
    }
    // Glyphs of 8x12 pixels for the characters the scene writes.
    static platform::BitmapFontPtr font() {
        const std::string characters = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        platform::Bitmap page(int(characters.size()) * 8, 12, 0xFFFFFFFF);
        std::string chars;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            chars += "<char id=\"" + std::to_string(int(characters[i])) + "\" x=\"" + std::to_string(i * 8) +
                     "\" y=\"0\" width=\"7\" height=\"12\" xoffset=\"0\" yoffset=\"0\" xadvance=\"9\" "
                     "page=\"0\"/>";
        }
        return platform::BitmapFont::parse(
            platform::Texture::fromBitmap(std::move(page)),
            "<font><info face=\"bench\" size=\"12\"/><common lineHeight=\"14\" base=\"11\"/><chars>" + chars +
                "</chars></font>");
    }
    platform::SliceImagePtr image(int atlasIndex, const platform::Rect& region, float x, float y, float scale,
                                  platform::Smoothing smoothing) const {
        auto picture =
            std::make_shared<platform::SliceImage>(_atlases[std::size_t(atlasIndex)], region, smoothing);
        picture->setPosition(x, y);
        picture->setScale(scale);
        return picture;
    }

    std::vector<platform::TexturePtr> _atlases;
    std::vector<platform::SliceImagePtr> _monsters, _effects;
    platform::SliceImagePtr _cloud;
    std::shared_ptr<platform::Quad> _flash;
};

}  // namespace bench
