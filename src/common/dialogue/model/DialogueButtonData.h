#pragma once

#include <functional>
#include <string>
#include <utility>

namespace common::dialogue::model {

// One button of a dialogue: the region of the atlas "common" that is its face ("btn_ok", "btn_cancel",
// "btn_close") and what a tap on it runs. An empty function makes a button that does nothing.
class DialogueButtonData {
  public:
    DialogueButtonData(std::string name, std::function<void()> func)
        : _name(std::move(name)), _func(std::move(func)) {}

    const std::string& name() const { return _name; }
    const std::function<void()>& func() const { return _func; }

  private:
    std::string _name;
    std::function<void()> _func;
};

}  // namespace common::dialogue::model
