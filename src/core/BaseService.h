#pragma once

#include "framework/Actor.h"

namespace core {

// Base of the server proxies: a context actor that sends events and receives its models by injection.
class BaseService : public framework::Actor {};

}  // namespace core
