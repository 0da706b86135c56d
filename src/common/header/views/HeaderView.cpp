#include "common/header/views/HeaderView.h"

#include "common/util/AtlasImage.h"

namespace common::header::views {

namespace {

constexpr float PROFILE_X = 8, PROFILE_Y = 8;
constexpr float CONFIG_X = 554, CONFIG_Y = 10;

}  // namespace

HeaderView::HeaderView()
    : _imageLayer(std::make_shared<platform::DisplayObjectContainer>()),
      _textLayer(std::make_shared<platform::DisplayObjectContainer>()),
      _bar(util::AtlasImage::make(common(), "header_back")) {
    addChild(_imageLayer);
    addChild(_textLayer);
    _imageLayer->addChild(_bar);
    _expView = std::make_shared<ExpView>(*_imageLayer, *_textLayer);
    _profileButton = util::AtlasImage::make(common(), "btn_profile");
    _profileButton->setPosition(PROFILE_X, PROFILE_Y);
    _imageLayer->addChild(_profileButton);
    _configButton = util::AtlasImage::make(common(), "setting");
    _configButton->setPosition(CONFIG_X, CONFIG_Y);
    _imageLayer->addChild(_configButton);
    _goldView = std::make_shared<GoldView>(*_textLayer);
    // The two sub-views hold nothing themselves; they are in the tree so that their mediators come
    // and go with the header.
    addChild(_expView);
    addChild(_goldView);
}

}  // namespace common::header::views
