/*
 * Throws from the constructor, so the class serves only through its static keys.
 */
#include "core/sound/SoundConst.h"

#include "IllegalOperationError.h"

namespace core::sound {

SoundConst::SoundConst() {
    throw IllegalOperationError("SoundConst is static class");
}

}  // namespace core::sound
