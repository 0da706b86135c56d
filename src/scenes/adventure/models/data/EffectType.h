/*
 * Provides the effect kinds as shared constants, which the effect schedule refers to by address.
 */
#pragma once

#include "scenes/adventure/models/data/TypeWord.h"

namespace scenes::adventure::models::data {

// The kinds of effect the run shows.
class EffectType final : public TypeWord<EffectType> {
  public:
    static const EffectType SLASH;
    static const EffectType CHARGE;
    static const EffectType MAXPOWER;

  private:
    using TypeWord::TypeWord;
};

// Defined outside the class because EffectType is still incomplete inside its own body; inline
// allows the definitions in a header.
inline const EffectType EffectType::SLASH{"slash"};
inline const EffectType EffectType::CHARGE{"charge"};
inline const EffectType EffectType::MAXPOWER{"maxpower"};

}  // namespace scenes::adventure::models::data
