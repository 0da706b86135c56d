/*
 * Plays registered sounds by key and keeps the two master volumes. `onAttached` has to run first:
 * it fetches the backend and the store and reads the volumes that later plays use. Music is
 * tracked twice, by `_currentBGM` (the key last asked for, cleared by a stop) and `_playingBGM`
 * (the keys started and not yet stopped), while effects are simply fired. Volume changes live in
 * memory until `saveData` writes them.
 */
#include "core/sound/models/SoundModel.h"

#include <algorithm>
#include <cmath>

#include "common/util/StoreCorrections.h"
#include "core/sound/models/vo/LinkageSoundData.h"
#include "platform/sound/SoundBackend.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"

namespace core::sound::models {

namespace {

constexpr const char* STORE_NAME = "sound";
constexpr const char* KEY_BGM = "bgm";
constexpr const char* KEY_SE = "se";

// NaN is caught first because `std::clamp` would hand it back unchanged: its comparisons with the
// bounds are false.
double clampVolume(double volume) {
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
}

// A stored volume, or the default when the key is absent or not a number; one out of [0, 1] is held to it.
double readVolume(const nlohmann::json& data, const char* key, double fallback,
                  common::util::StoreCorrections& corrections) {
    const auto found = data.find(key);
    if (found == data.end()) return fallback;
    if (!found->is_number()) {
        corrections.note(key, std::string("was ") + found->type_name() + ", taken as its default");
        return fallback;
    }
    // A stored 1.5 becomes 1.0 and is noted; 0.3 passes unchanged and is not.
    const double volume = clampVolume(found->get<double>());
    if (volume != found->get<double>())
        corrections.note(key, found->dump() + " became " + std::to_string(volume));
    return volume;
}

}  // namespace

SoundModel::~SoundModel() {
    // The handler captures `this`, so it is taken off before the sounds are destroyed.
    if (_backend) _backend->setEndHandler(nullptr);
}

void SoundModel::onAttached() {
    _backend = &inject<platform::SoundBackend>();
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
    // The platform has no background-music service to set up: the mixer plays in the ambient mode.
    common::util::StoreCorrections corrections(STORE_NAME);
    _masterVolumeBGM = readVolume(_so->data(), KEY_BGM, BGM_VOLUME_DEFAULT, corrections);
    _masterVolumeSE = readVolume(_so->data(), KEY_SE, SE_VOLUME_DEFAULT, corrections);
    _backend->setEndHandler([this](platform::SoundBackend::PlaybackId playback) {
        for (auto& [name, sound] : _sounds) {
            if (sound->handleEnded(playback)) return;
        }
    });
}

void SoundModel::registerLinkageSound(const std::string& name, const std::string& path) {
    _sounds[name] = std::make_unique<vo::LinkageSoundData>(name, path, *_backend, inject<platform::Clock>());
}

vo::SoundData* SoundModel::soundOf(const std::string& name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second.get();
}

void SoundModel::playBGM(const std::string& name) {
    // A new key silences the old music even when no sound is registered under it; it still becomes
    // the current key.
    if (name != _currentBGM) {
        stopBGM();
        _currentBGM = name;
    }
    vo::SoundData* sound = soundOf(name);
    // Paused music still counts as playing, so asking for it again does not restart it;
    // `resumeBGM` does.
    if (!sound || _playingBGM.contains(name)) return;
    sound->playMusic(_masterVolumeBGM, BGM_LOOPS);
    _playingBGM.insert(name);
}

void SoundModel::playSE(const std::string& name) {
    // `overwrite` is false, so an effect still sounding is not restarted within the guard time.
    if (vo::SoundData* sound = soundOf(name)) sound->play(_masterVolumeSE, 0, false);
}

void SoundModel::stopBGM(const std::string& name) {
    // `key` may refer to `_currentBGM` itself, so that string is cleared only after the last use
    // of `key`.
    const std::string& key = name.empty() ? _currentBGM : name;
    const auto playing = _playingBGM.find(key);
    if (playing == _playingBGM.end()) return;
    if (vo::SoundData* sound = soundOf(key)) sound->stop();
    _playingBGM.erase(playing);
    _currentBGM.clear();
}

void SoundModel::pauseBGM() {
    if (vo::SoundData* sound = soundOf(_currentBGM)) sound->pause();
}

void SoundModel::resumeBGM() {
    if (vo::SoundData* sound = soundOf(_currentBGM)) sound->resume();
}

void SoundModel::changeVolumeBGM(double volume) {
    _masterVolumeBGM = clampVolume(volume);
    if (vo::SoundData* sound = soundOf(_currentBGM)) sound->setVolume(_masterVolumeBGM);
}

void SoundModel::changeVolumeSE(double volume) {
    // Effects already sounding keep their volume; the next `playSE` uses the new one.
    _masterVolumeSE = clampVolume(volume);
}

void SoundModel::saveData() {
    _so->data()[KEY_BGM] = _masterVolumeBGM;
    _so->data()[KEY_SE] = _masterVolumeSE;
    _so->flush();
}

}  // namespace core::sound::models
