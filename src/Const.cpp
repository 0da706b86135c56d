/*
 * Throws from the constructor, so no Const object can exist.
 */
#include "Const.h"

#include "IllegalOperationError.h"

Const::Const() {
    throw IllegalOperationError("Const is static class");
}
