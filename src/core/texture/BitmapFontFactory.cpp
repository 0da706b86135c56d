/*
 * Loads a bitmap font in two steps, the page picture first and then its description, and registers
 * the result under the factory's id. `init` queues the caller in `_pending`, and only the first
 * one starts `load`; the load's end answers all that wait. The answers check their token, so one
 * that arrives after `dispose` changes nothing.
 */
#include "core/texture/BitmapFontFactory.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Logger.h"
#include "core/texture/RetryingRead.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFont.h"

namespace core::texture {

BitmapFontFactory& BitmapFontFactory::getInstance(const std::string& id) {
    // Never destroyed: a font may be held until the very end, past the platform's own statics.
    static auto* registry = new std::unordered_map<std::string, std::unique_ptr<BitmapFontFactory>>();
    auto& entry = (*registry)[id];
    // `new` is used because the private constructor is out of reach of `std::make_unique`.
    if (!entry) entry.reset(new BitmapFontFactory(id));
    return *entry;
}

void BitmapFontFactory::init(std::function<void()> callback, std::function<void()> error) {
    if (isLoaded()) {
        if (callback) callback();
        return;
    }
    if (_pending.join(std::move(callback), std::move(error))) load();
}

void BitmapFontFactory::load() {
    const std::uint64_t token = _pending.begin();
    auto failed = [this, token] {
        if (_pending.isCurrent(token)) _pending.finish(false);
    };
    const std::string path = "fonts/" + _id;
    readWithRetries<std::vector<std::uint8_t>>(
        path + ".png", _id + ".png", 1,
        [this, token, path, failed](std::vector<std::uint8_t> png) {
            if (!_pending.isCurrent(token)) return;
            // Shared, because `std::function` needs a copyable lambda and this spares copying the
            // bytes with it.
            auto page = std::make_shared<std::vector<std::uint8_t>>(std::move(png));
            readWithRetries<std::string>(
                path + ".fnt", _id + ".fnt", 1,
                [this, token, page](std::string fnt) {
                    // `build` runs before `finish`, so after a success `isLoaded` is already true
                    // when the callbacks run.
                    if (_pending.isCurrent(token)) _pending.finish(build(*page, fnt));
                },
                failed);
        },
        failed);
}

bool BitmapFontFactory::build(const std::vector<std::uint8_t>& png, const std::string& fnt) {
    std::string why;
    auto page = platform::Bitmap::decode(png, &why);
    // A page that fails to decode gives a null font, so both failures share the branch below.
    auto font = page ? platform::BitmapFont::parse(platform::Texture::fromBitmap(std::move(*page)), fnt, &why)
                     : nullptr;
    if (!font) {
        Logger::error("load failed - " + _id);
        return false;
    }
    Logger::info("load complete - " + _id);
    _font = std::move(font);
    platform::BitmapFont::registerFont(_id, _font);
    return true;
}

void BitmapFontFactory::dispose() {
    if (_pending.loading()) _pending.cancel();
    if (!_font) return;
    platform::BitmapFont::unregisterFont(_id);
    _font.reset();
}

}  // namespace core::texture
