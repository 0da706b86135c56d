/*
 * Keeps one shared loader for the asset readers; `install` has to run before the first `get`,
 * which throws without one.
 */
#include "core/texture/AssetLoader.h"

#include "IllegalOperationError.h"
#include "platform/loader/Loader.h"

namespace core::texture {

void AssetLoader::install(std::shared_ptr<platform::Loader> loader) {
    _loader = std::move(loader);
}

platform::Loader& AssetLoader::get() {
    if (!_loader) throw IllegalOperationError("no asset loader installed");
    return *_loader;
}

}  // namespace core::texture
