/*
 * Loads a model's atlases one at a time and keeps account of those it holds. A chain lives through
 * the callback of the load it is waiting for, and before each step it compares the generation it
 * was started in with the model's present one.
 */
#include "core/BaseModel.h"

#include <algorithm>
#include <memory>

#include "core/LoadFailureAlert.h"
#include "core/texture/TextureFactory.h"

namespace core {

namespace {

struct TextureChain : std::enable_shared_from_this<TextureChain> {
    std::vector<std::string> textures;
    std::function<void()> callback;
    std::function<void()> failed;
    std::function<bool()> wanted;
    std::size_t next = 0;

    void loadNext() {
        // Asked before the final callback as well as before each load: a chain started in
        // generation 3 ends silently once a disposal has made it 4.
        if (!wanted()) return;
        if (next == textures.size()) {
            callback();
            return;
        }
        // The index moves on before the load starts, because an atlas that is already loaded calls
        // back at once and enters this method again from within `init`.
        const std::string& id = textures[next++];
        auto self = shared_from_this();
        texture::TextureFactory::getInstance(id).init([self] { self->loadNext(); }, failed);
    }
};

}  // namespace

BaseModel::~BaseModel() {
    disposeTextures();
}

void BaseModel::initTextures(std::vector<std::string> textures, std::function<void()> callback) {
    // Held from the start, so that an atlas still waiting in the chain is not freed meanwhile by
    // another screen letting go of it.
    for (const auto& id : textures) holdTexture(id);
    auto chain = std::make_shared<TextureChain>();
    chain->textures = std::move(textures);
    chain->callback = std::move(callback);
    chain->failed = [this] { textureLoadFailed(); };
    chain->wanted = [this, generation = _textureGeneration] { return generation == _textureGeneration; };
    chain->loadNext();
}

// Each id is listed once, so a single release matches a single hold however many lists name the
// atlas.
void BaseModel::holdTexture(const std::string& id) {
    if (std::find(_heldTextures.begin(), _heldTextures.end(), id) != _heldTextures.end()) return;
    texture::TextureFactory::getInstance(id).hold(this);
    _heldTextures.push_back(id);
}

void BaseModel::disposeTextures(const std::vector<std::string>& kept) {
    // Moves on whatever `kept` contains: a chain still loading kept atlases stops too, and its
    // list must be requested again to get a callback.
    ++_textureGeneration;
    std::erase_if(_heldTextures, [this, &kept](const std::string& id) {
        if (std::find(kept.begin(), kept.end(), id) != kept.end()) return false;
        texture::TextureFactory::getInstance(id).release(this);
        return true;
    });
}

void BaseModel::textureLoadFailed() const {
    sendLoadFailureAlert(*this);
}

}  // namespace core
