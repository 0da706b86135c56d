#pragma once

#include <cstdint>
#include <string>

#include "core/BaseModel.h"
#include "platform/time/Timer.h"

namespace models {
class TutorialDataModel;
}
namespace platform {
class LocalStore;
}

namespace common::tutorial::models {

// The script runner and the script flags. A script id is ready (made ready, not yet complete) or
// complete (final); the flags are kept in the store "tutorial", flushed the moment they change and
// committed with the rest of the game. The restore readies a lesson step whose step before it is
// complete when the store holds neither flag for it.
class TutorialModel final : public core::BaseModel {
  public:
    void restoreData();
    void ready(const std::string& id);
    void start(const std::string& id, bool isForce);
    void next(const std::string& id);
    void complete(const std::string& id);
    bool checkReady(const std::string& id) const;
    bool checkComplete(const std::string& id) const;

    const std::string& startId() const { return _startId; }
    ::models::TutorialDataModel& dataModel() const;
    // Counts the scripts started; an overlay remembers the run it belongs to.
    std::uint64_t runId() const { return _runId; }
    // The overlay of that run was skipped or closed: its pending sound delay stops, and its script may
    // be started again.
    void closeRun(std::uint64_t runId);

  protected:
    void onAttached() override;

  private:
    void closeForMissingLine();
    void readyMissingLessonSteps();
    // Empty `ready` and `complete` objects where the store has none.
    void ensureFlagMaps();

    platform::LocalStore* _so = nullptr;
    std::string _startId;
    std::uint64_t _runId = 0;
    bool _isRunOpen = false;
    platform::Timer _soundDelay;
};

}  // namespace common::tutorial::models
