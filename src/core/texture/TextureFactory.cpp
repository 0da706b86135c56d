/*
 * Loads texture atlases on demand, keeps them in a registry by id and hands out their regions.
 * `init` queues the caller in `pending`, and the first one starts `State::load`; that reads the
 * `.atf` and then the `.xml`, and `build` fills the state that the lookups read. `dispose`, called
 * directly or by the last holder's `release`, cancels a load under way and empties that state, but
 * leaves the factory in the registry for a later `init`.
 */
#include "core/texture/TextureFactory.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Logger.h"
#include "core/texture/PendingLoad.h"
#include "core/texture/RetryingRead.h"
#include "platform/render/AtlasDescription.h"
#include "platform/render/Texture.h"

namespace core::texture {

namespace {
// Every file of an atlas gets this many reads before the load counts as failed.
constexpr int READ_ATTEMPTS = 4;
}  // namespace

struct TextureFactory::State {
    std::string id;
    PendingLoad pending;
    // Kept while the atlas is loaded, so the texture can be uploaded again after a device reset.
    std::vector<std::uint8_t> atfBytes;
    // Set and reset together with `texture`, so `isLoaded` can test the texture alone.
    std::optional<platform::AtlasDescription> atlas;
    platform::TexturePtr texture;
    // Missing regions already reported, so each is logged once.
    mutable std::set<std::string> reportedMissing;
    // Addresses used only as identities; they are never dereferenced.
    std::set<const void*> holders;

    const platform::AtlasDescription::Region* find(const std::string& name) const {
        if (!atlas) {
            // This message too is logged once, until a successful `build` clears the set.
            if (reportedMissing.insert("").second) Logger::error("atlas not loaded - " + id);
            return nullptr;
        }
        const auto* region = atlas->find(name);
        if (!region && reportedMissing.insert(name).second) {
            Logger::error("region not found - " + name + " in " + id);
        }
        return region;
    }

    void restore() {
        Logger::info("Texture restoration complete: " + id);
        std::string why;
        if (!texture->uploadAtf(atfBytes, &why)) Logger::error("Texture restoration failed: " + why);
    }

    // A file that was read but cannot be understood fails the load at once: reading it again would
    // give the same bytes.
    bool build(std::vector<std::uint8_t> bytes, const std::string& xml) {
        std::string why;
        auto description = platform::AtlasDescription::parse(xml, &why);
        if (!description) {
            Logger::error("load failed - " + id + ".xml: " + why);
            return false;
        }
        auto made = platform::Texture::fromAtf(bytes, &why);
        if (!made) {
            Logger::error("load failed - " + id + ".atf: " + why);
            return false;
        }
        // The state changes only from here on, once both parts have been understood, so a failed
        // build leaves nothing half loaded.
        atfBytes = std::move(bytes);
        atlas = std::move(description);
        texture = std::move(made);
        reportedMissing.clear();
        texture->setRestoreHandler([this] { restore(); });
        return true;
    }

    void load() {
        const std::uint64_t token = pending.begin();
        auto failed = [this, token] {
            if (pending.isCurrent(token)) pending.finish(false);
        };
        // Each file has its own count of attempts, so the two take at most eight reads.
        readWithRetries<std::vector<std::uint8_t>>(
            id + ".atf", id + ".atf", READ_ATTEMPTS,
            [this, token, failed](std::vector<std::uint8_t> bytes) {
                if (!pending.isCurrent(token)) return;
                // The texture's bytes wait here while the description is read; they are not read again.
                auto kept = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
                readWithRetries<std::string>(
                    id + ".xml", id + ".xml", READ_ATTEMPTS,
                    [this, token, kept](std::string xml) {
                        // The token is checked again because `dispose` may have come between the
                        // two reads. `build` is done before `finish` answers, so success callbacks
                        // find the atlas loaded.
                        if (pending.isCurrent(token)) pending.finish(build(std::move(*kept), xml));
                    },
                    failed);
            },
            failed);
    }

    void release() {
        // Others may still share the texture, and its restore handler captures this state, whose
        // bytes are dropped below.
        if (texture) texture->setRestoreHandler(nullptr);
        texture.reset();
        atlas.reset();
        atfBytes = {};
    }
};

namespace {
using Registry = std::map<std::string, std::unique_ptr<TextureFactory>>;
Registry& registry() {
    // Never destroyed: atlases may be held until the very end, past the platform's own statics.
    static auto* factories = new Registry();
    return *factories;
}
}  // namespace

TextureFactory& TextureFactory::getInstance(const std::string& id) {
    auto& entry = registry()[id];
    if (!entry) entry.reset(new TextureFactory(id));
    return *entry;
}

std::vector<std::string> TextureFactory::loadedIds() {
    std::vector<std::string> ids;
    // A `std::map` walks its keys in order, which gives the id order.
    for (const auto& [id, factory] : registry()) {
        if (factory->isLoaded()) ids.push_back(id);
    }
    return ids;
}

TextureFactory::TextureFactory(std::string id) : _state(std::make_unique<State>()) {
    _state->id = std::move(id);
}

TextureFactory::~TextureFactory() {
    _state->release();
}

void TextureFactory::init(std::function<void()> callback, std::function<void()> error) {
    if (isLoaded()) {
        if (callback) callback();
        return;
    }
    if (_state->pending.join(std::move(callback), std::move(error))) _state->load();
}

void TextureFactory::dispose() {
    // With the holders forgotten, a late `release` from a former one finds nothing to erase and
    // cannot free an atlas loaded again since.
    _state->holders.clear();
    if (_state->pending.loading()) {
        Logger::warning("load given up - " + _state->id);
        _state->pending.cancel();
    }
    _state->release();
}

void TextureFactory::hold(const void* holder) {
    _state->holders.insert(holder);
}

void TextureFactory::release(const void* holder) {
    // An unknown holder erases nothing and so never frees the atlas, even one that has no holders.
    // After two `hold` calls with one address a single `release` is enough.
    if (_state->holders.erase(holder) > 0 && _state->holders.empty()) dispose();
}

bool TextureFactory::isLoaded() const {
    return _state->texture != nullptr;
}

const std::string& TextureFactory::id() const {
    return _state->id;
}

platform::Rect TextureFactory::getRegion(const std::string& name) const {
    const auto* region = _state->find(name);
    // A missing region, which `find` logs the first time, gives a default `Rect`.
    return region ? region->rect : platform::Rect{};
}

std::optional<platform::Rect> TextureFactory::getFrame(const std::string& name) const {
    const auto* region = _state->find(name);
    // None stands for an untrimmed region and a missing one alike; only the second is logged.
    return region ? region->frame : std::nullopt;
}

bool TextureFactory::hasRegion(const std::string& name) const {
    // Asks the atlas directly, not through `State::find`, so testing for a region adds nothing to
    // `reportedMissing`.
    return _state->atlas && _state->atlas->find(name);
}

std::shared_ptr<platform::Texture> TextureFactory::getTexture(const std::string& name) const {
    const auto* region = _state->find(name);
    return region ? platform::Texture::subTexture(_state->texture, region->rect) : nullptr;
}

std::shared_ptr<platform::Texture> TextureFactory::texture() const {
    return _state->texture;
}

}  // namespace core::texture
