#pragma once

#include <memory>

#include "core/BaseView.h"
#include "models/data/AreaData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace popup::gate::views {

// One area of the gate's list: its back, its name (drawn twice, 2 px apart, to look bold), its
// description and its gold cost. The row holds nothing itself: it draws into the list's three shared
// layers at its own position, so that the whole list draws as all backs, then all white texts, then
// all coloured texts.
class GateItemView final : public core::BaseView {
  public:
    static constexpr std::uint32_t COST_COLOR = 0xFFF795;
    // A light red, so that a price the player cannot pay still reads on its dark slot.
    static constexpr std::uint32_t LACK_GOLD_COLOR = 0xFF5050;
    static constexpr std::uint32_t LOCKED_MASK = 0x888888;
    static constexpr std::uint32_t LEVEL_COLOR = 0xFFFCCE;

    explicit GateItemView(::models::data::AreaData data) : _data(std::move(data)) {}

    // Takes the list's layers and draws the row into them; the row's position is set before.
    void setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& imageContainer,
                      const std::shared_ptr<platform::DisplayObjectContainer>& whiteTextContainer,
                      const std::shared_ptr<platform::DisplayObjectContainer>& noWhiteTextContainer);
    // The cost turns red: the player has less gold.
    void lackGold();
    // The area is not reached yet: a dimmed row that hides its name and description and tells the
    // level from which it opens.
    void hideAreaInfo();
    // The area can be seen but not chosen: the row is dimmed.
    void dim();

    const ::models::data::AreaData& data() const { return _data; }
    platform::SliceImage& back() const { return *_back; }
    const platform::TextField& name() const { return *_name; }
    const platform::TextField& boldName() const { return *_boldName; }
    const platform::TextField& description() const { return *_description; }
    const platform::TextField& cost() const { return *_cost; }
    // The level text of a row not reached yet, or null.
    const platform::TextField* levelText() const { return _levelText.get(); }

  private:
    platform::TextFieldPtr text(float x, float y, float width, float height, const std::string& value,
                                std::uint32_t rgb) const;
    // Moves a text to the top of the coloured layer.
    void raise(const platform::TextFieldPtr& field) const;

    ::models::data::AreaData _data;
    std::shared_ptr<platform::DisplayObjectContainer> _noWhiteTextContainer;
    platform::SliceImagePtr _back;
    platform::TextFieldPtr _name;
    platform::TextFieldPtr _boldName;
    platform::TextFieldPtr _description;
    platform::TextFieldPtr _cost;
    platform::TextFieldPtr _levelText;
    bool _dimmed = false;
};

}  // namespace popup::gate::views
