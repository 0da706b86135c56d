#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/BaseModel.h"
#include "core/sound/models/vo/SoundData.h"

namespace platform {
class LocalStore;
class SoundBackend;
}  // namespace platform

namespace core::sound::models {

// The registry of the game's sounds by key: at most one piece of music (BGM) at a time, any number of
// different effects (SE), and the two master volumes kept in the store "sound".
class SoundModel final : public BaseModel {
  public:
    static constexpr double BGM_VOLUME_DEFAULT = 0.5;
    static constexpr double SE_VOLUME_DEFAULT = 0.5;
    // Music repeats this many times after its first play.
    static constexpr int BGM_LOOPS = 9999;

    ~SoundModel() override;

    void registerLinkageSound(const std::string& name, const std::string& path);
    void playBGM(const std::string& name);
    void playSE(const std::string& name);
    // The empty name stops the current music.
    void stopBGM(const std::string& name = "");
    void pauseBGM();
    void resumeBGM();
    void changeVolumeBGM(double volume);
    void changeVolumeSE(double volume);
    void saveData();

    double masterVolumeBGM() const { return _masterVolumeBGM; }
    double masterVolumeSE() const { return _masterVolumeSE; }
    // The key of the current music, empty when there is none.
    const std::string& currentBGM() const { return _currentBGM; }
    // The registered sound of a key, or null.
    vo::SoundData* soundOf(const std::string& name) const;

  protected:
    void onAttached() override;

  private:
    platform::SoundBackend* _backend = nullptr;
    platform::LocalStore* _so = nullptr;
    std::map<std::string, std::unique_ptr<vo::SoundData>, std::less<>> _sounds;
    std::set<std::string, std::less<>> _playingBGM;
    std::string _currentBGM;
    double _masterVolumeBGM = BGM_VOLUME_DEFAULT;
    double _masterVolumeSE = SE_VOLUME_DEFAULT;
};

}  // namespace core::sound::models
