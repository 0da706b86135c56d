#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "platform/time/TweenHandle.h"

namespace platform {
class Juggler;
}

namespace scenes::evolution::views {

// A talk window of the evolution scene: the heroine, the fairy and the cage as large figures, the one
// who speaks in front, bigger and untinted, under the message frame and its text.
class EvolutionTalkView final : public core::BaseView {
  public:
    static constexpr float SCALE_DEFAULT = 4;
    static constexpr float SCALE_SPEAKER = 4.8f;

    // `form` is the cage form that talks ("cage01", "cage02" or "cage03").
    explicit EvolutionTalkView(const std::string& form);

    // Brings the speaker of the face forward: "mint…" the fairy, "cage…" the cage, anything else the
    // heroine; the figures move on the juggler's frames.
    void updateChara(const std::string& face, platform::Juggler& juggler);
    // Lays out the speaker's line with nothing of it revealed; then draws its first `characters`.
    void showMessage(const std::string& text);
    void revealMessage(std::size_t characters);

    const platform::SliceImagePtr& heroine() const { return _heroine; }
    const platform::SliceImagePtr& fairy() const { return _fairy; }
    const platform::SliceImagePtr& cage() const { return _cage; }
    const std::shared_ptr<platform::TextField>& message() const { return _message; }

  protected:
    void onDispose() override;

  private:
    platform::SliceImagePtr figure(const std::string& region, float x);
    void move(std::size_t slot, const platform::SliceImagePtr& figure, float scale, std::optional<float> x,
              platform::Juggler& juggler);

    std::shared_ptr<platform::DisplayObjectContainer> _figures;
    platform::SliceImagePtr _heroine, _fairy, _cage;
    std::shared_ptr<platform::TextField> _message;
    std::array<platform::TweenHandle, 3> _moves;
};

}  // namespace scenes::evolution::views
