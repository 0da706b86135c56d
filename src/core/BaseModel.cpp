#include "core/BaseModel.h"

#include <memory>

#include "core/LoadFailureAlert.h"
#include "core/texture/TextureFactory.h"

namespace core {

namespace {

struct TextureChain : std::enable_shared_from_this<TextureChain> {
    std::vector<std::string> textures;
    std::function<void()> callback;
    std::function<void()> failed;
    std::size_t next = 0;

    void loadNext() {
        if (next == textures.size()) {
            callback();
            return;
        }
        const std::string& id = textures[next++];
        auto self = shared_from_this();
        texture::TextureFactory::getInstance(id).init([self] { self->loadNext(); }, failed);
    }
};

}  // namespace

void BaseModel::initTextures(std::vector<std::string> textures, std::function<void()> callback) {
    auto chain = std::make_shared<TextureChain>();
    chain->textures = std::move(textures);
    chain->callback = std::move(callback);
    chain->failed = [this] { textureLoadFailed(); };
    chain->loadNext();
}

void BaseModel::textureLoadFailed() const {
    sendLoadFailureAlert(*this);
}

}  // namespace core
