/*
 * Owns timelines and moves them once per advance. New ones wait in a second list until the next
 * advance merges them, and finished or killed ones are erased only after the whole list has moved.
 */
#include "platform/time/Juggler.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr std::size_t RESERVED_TIMELINES = 64;
}

Juggler::Juggler() {
    _running.reserve(RESERVED_TIMELINES);
    _added.reserve(RESERVED_TIMELINES);
}

TweenHandle Juggler::add(Timeline timeline) {
    // Made before the timeline is moved from. One that is not running still gets a handle but is
    // not stored.
    TweenHandle handle(timeline);
    if (timeline.running()) _added.push_back(std::move(timeline));
    return handle;
}

void Juggler::advance(double seconds) {
    for (auto& timeline : _added) _running.push_back(std::move(timeline));
    _added.clear();
    // Timelines added by callbacks during this advance wait in _added, so _running does not change size.
    for (std::size_t i = 0; i < _running.size(); ++i) _running[i].advanceFrame(seconds);
    std::erase_if(_running, [](const Timeline& timeline) { return !timeline.running(); });
}

void Juggler::killTweensOf(const void* target) {
    for (auto* list : {&_running, &_added}) {
        for (auto& timeline : *list) {
            // Nothing is erased here, so a callback can kill without shifting the indexes advance
            // is using.
            if (timeline.hasTarget(target)) timeline.kill();
        }
    }
}

void Juggler::killAll() {
    for (auto* list : {&_running, &_added}) {
        for (auto& timeline : *list) timeline.kill();
    }
}

std::size_t Juggler::size() const {
    auto count = [](const std::vector<Timeline>& list) {
        // Ended timelines can stay listed until the next advance, so they are left out of the
        // count.
        return std::count_if(list.begin(), list.end(), [](const Timeline& t) { return t.running(); });
    };
    return static_cast<std::size_t>(count(_running) + count(_added));
}

}  // namespace platform
