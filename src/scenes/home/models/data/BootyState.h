#pragma once

namespace scenes::home::models::data {

// The life of a gold bag: it hops out, lies on the ground, fades away.
enum class BootyState { Appear, Landing, Fadeout };

}  // namespace scenes::home::models::data
