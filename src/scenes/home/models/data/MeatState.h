#pragma once

namespace scenes::home::models::data {

// The fever meat falls (appear), then fades out (disappear).
enum class MeatState { Appear, Disappear };

}  // namespace scenes::home::models::data
