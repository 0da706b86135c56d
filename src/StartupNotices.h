#pragma once

#include <functional>

#include "platform/display/ListenerList.h"

// The two notices between the start-up screen and the title: "complete" (the title is ready, so the
// start-up screen plays its logo sequence) and "startTitle" (the logos are done: the title may play its
// music and take taps). One object for the run, given to the context, so tests can send them too.
class StartupNotices {
  public:
    platform::ListenerId addCompleteListener(std::function<void()> listener) {
        return _complete.add(std::move(listener));
    }
    platform::ListenerId addStartTitleListener(std::function<void()> listener) {
        return _startTitle.add(std::move(listener));
    }
    void removeCompleteListener(platform::ListenerId id) { _complete.remove(id); }
    void removeStartTitleListener(platform::ListenerId id) { _startTitle.remove(id); }

    // Sent once, by the title when its view is on screen; later calls do nothing.
    void sendComplete();
    // Sent once, by the start-up screen after the logo sequence; later calls do nothing.
    void sendStartTitle();
    bool titleStarted() const { return _titleStarted; }

  private:
    platform::ListenerList<> _complete;
    platform::ListenerList<> _startTitle;
    bool _completed = false;
    bool _titleStarted = false;
};
