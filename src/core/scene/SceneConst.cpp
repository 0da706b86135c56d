/*
 * Throws from the constructor, so the class serves only through its static names.
 */
#include "core/scene/SceneConst.h"

#include "IllegalOperationError.h"

namespace core::scene {

SceneConst::SceneConst() {
    throw IllegalOperationError("SceneConst is static class");
}

}  // namespace core::scene
