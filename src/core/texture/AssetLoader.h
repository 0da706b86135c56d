#pragma once

#include <memory>

namespace platform {
class Loader;
}

namespace core::texture {

// The loader through which the atlas and font factories read their files (paths relative to the asset
// folder). The application installs the platform's loader at start; tests install a fake one.
class AssetLoader {
  public:
    AssetLoader() = delete;

    static void install(std::shared_ptr<platform::Loader> loader);
    static platform::Loader& get();

  private:
    static inline std::shared_ptr<platform::Loader> _loader;
};

}  // namespace core::texture
