#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"

namespace platform {

TouchProcessor::TouchProcessor(Stage& stage) : _stage(stage), _event(_touch) {
    _path.reserve(64);
}

void TouchProcessor::process(TouchPhase phase, Point stagePoint) {
    if (phase == TouchPhase::Began) {
        if (_touching) process(TouchPhase::Ended, _touch.global());
        DisplayObject* hit = _stage.hitTest(stagePoint);
        _target = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
        _touching = true;
    } else if (!_touching) {
        return;
    }
    if (phase == TouchPhase::Ended) _touching = false;
    std::shared_ptr<DisplayObject> target = _target.lock();
    if (!target || target->isDisposed()) return;
    _touch.set(phase, stagePoint, target.get());
    dispatch();
}

void TouchProcessor::dispatch() {
    // The whole path is held for the dispatch, so a handler that removes or disposes any object of it
    // (its own view included) frees nothing that is still being walked.
    _path.clear();
    for (DisplayObject* o = _touch.target(); o; o = o->parent()) {
        std::shared_ptr<DisplayObject> owned = o->weak_from_this().lock();
        if (owned) _path.push_back(std::move(owned));
    }
    _event.begin(_touch);
    for (auto& object : _path) {
        object->dispatchTouch(_event);
        if (_event.isPropagationStopped()) break;
    }
    if (DisplayObject* claimer = _event.claimedBy()) _target = claimer->weak_from_this();
    _path.clear();
}

}  // namespace platform
