#pragma once

#include <functional>

#include "platform/display/ListenerList.h"

// The notices between the start-up screen and the game: "complete" (the title is ready, so the start-up
// screen plays its logo sequence), "startTitle" (the logos are done: the title may play its music and
// take taps) and "uncover" (the game shows something the player must see, such as the alert of a load
// that failed before the title was ready: the start-up screen takes its cover away at once). One object
// for the run, given to the context, so tests can send them too.
class StartupNotices {
  public:
    platform::ListenerId addCompleteListener(std::function<void()> listener) {
        return _complete.add(std::move(listener));
    }
    platform::ListenerId addStartTitleListener(std::function<void()> listener) {
        return _startTitle.add(std::move(listener));
    }
    platform::ListenerId addUncoverListener(std::function<void()> listener) {
        return _uncover.add(std::move(listener));
    }
    void removeCompleteListener(platform::ListenerId id) { _complete.remove(id); }
    void removeStartTitleListener(platform::ListenerId id) { _startTitle.remove(id); }
    void removeUncoverListener(platform::ListenerId id) { _uncover.remove(id); }

    // Sent once, by the title when its view is on screen; later calls do nothing.
    void sendComplete();
    // Sent once, by the start-up screen after the logo sequence; later calls do nothing.
    void sendStartTitle();
    // Sent whenever the game opens something the player must see; the start-up screen acts on the first.
    void sendUncover() { _uncover.call(); }
    bool completed() const { return _completed; }
    bool titleStarted() const { return _titleStarted; }

  private:
    platform::ListenerList<> _complete;
    platform::ListenerList<> _startTitle;
    platform::ListenerList<> _uncover;
    bool _completed = false;
    bool _titleStarted = false;
};
