#pragma once

#include "core/LoadFailureAlert.h"
#include "framework/Mediator.h"

namespace core {

// Base of every mediator of the game, typed by the view class it serves.
template <class ViewClass>
class BaseMediator : public framework::MediatorOf<ViewClass> {
  protected:
    void textureLoadFailed() const { sendLoadFailureAlert(*this); }
};

}  // namespace core
