#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dialogue/model/DialogueButtonData.h"
#include "framework/Event.h"
#include "platform/display/DisplayObjectContainer.h"

namespace common::dialogue::event {

// Opens the dialogue or closes it. The caller builds the body (laid out around its origin, which is
// placed at the window's centre) and the buttons, left to right. The window is one fixed picture, so
// the asked-for size `w` x `h` changes nothing.
class DialogueEvent final : public framework::EventOf<DialogueEvent> {
  public:
    using ButtonList = std::vector<model::DialogueButtonData>;

    static inline const framework::EventType OPEN = framework::eventType<DialogueEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<DialogueEvent>("close");

    explicit DialogueEvent(framework::EventType type, double w = 0, double h = 0, std::string title = "",
                           std::shared_ptr<platform::DisplayObjectContainer> body = nullptr,
                           ButtonList buttonList = {}, double modalAlpha = 0.8)
        : EventOf(type),
          _w(w),
          _h(h),
          _title(std::move(title)),
          _body(std::move(body)),
          _buttonList(std::move(buttonList)),
          _modalAlpha(modalAlpha) {}

    double w() const { return _w; }
    double h() const { return _h; }
    const std::string& title() const { return _title; }
    const std::shared_ptr<platform::DisplayObjectContainer>& body() const { return _body; }
    const ButtonList& buttonList() const { return _buttonList; }
    double modalAlpha() const { return _modalAlpha; }

  private:
    double _w;
    double _h;
    std::string _title;
    std::shared_ptr<platform::DisplayObjectContainer> _body;
    ButtonList _buttonList;
    double _modalAlpha;
};

}  // namespace common::dialogue::event
