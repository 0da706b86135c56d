/*
 * Throws from the constructor, so the class serves only through its static asset names.
 */
#include "core/sound/SoundLinkage.h"

#include "IllegalOperationError.h"

namespace core::sound {

SoundLinkage::SoundLinkage() {
    throw IllegalOperationError("SoundLinkage is static class");
}

}  // namespace core::sound
