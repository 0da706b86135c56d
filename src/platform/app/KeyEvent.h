#pragma once

namespace platform {

// A key press. Listeners may prevent its default action (for the back key: leaving the application).
class KeyEvent {
  public:
    // The back key of a phone; Escape stands in for it on a keyboard.
    static constexpr int BACK = 16777238;

    explicit KeyEvent(int keyCode) : _keyCode(keyCode) {}
    int keyCode() const { return _keyCode; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

  private:
    int _keyCode;
    bool _defaultPrevented = false;
};

}  // namespace platform
