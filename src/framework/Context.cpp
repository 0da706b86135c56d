/*
 * Ties the bus, injector and maps to one stage: startup hooks the context into the stage, and the
 * destructor unhooks it.
 */
#include "framework/Context.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace framework {

const EventType Context::STARTUP_COMPLETE{"startupComplete"};

Context::Context(std::shared_ptr<platform::DisplayObjectContainer> contextView, platform::Stage& stage)
    : _injector(*this),
      _commandMap(*this),
      _mediatorMap(*this),
      _contextView(std::move(contextView)),
      _stage(stage) {}

Context::~Context() {
    if (_flushListener) _stage.removeFrameListener(*_flushListener);
    _stage.setStageObserver(nullptr);
}

void Context::startup() {
    // Set before the notice goes out, so the mediator map is already observing when listeners of
    // the notice add views.
    _stage.setStageObserver(&_mediatorMap);
    if (!_flushListener) _flushListener = _stage.addFrameListener([this](double) { flushRemoved(); });
    dispatch(BasicEvent(STARTUP_COMPLETE));
}

}  // namespace framework
