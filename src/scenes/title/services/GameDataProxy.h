#pragma once

#include <string>

#include "core/BaseService.h"

namespace common::tutorial::models {
class TutorialModel;
}
namespace models {
class StoryDataModel;
}

namespace scenes::title::services {

// The loading of a run: the master-data document goes into the data models, every saved store is
// restored in a fixed order, the saved state counts as loaded and the first scene is requested. Each
// source of the document (embedded, fetched) is a subclass that overrides `login`.
class GameDataProxy : public core::BaseService {
  public:
    // Starts loading; the answer comes later.
    virtual void login() {}
    // True once a document has been taken in; from then on the proxy loads nothing more.
    bool isLoaded() const { return _isLoaded; }

    // The first scene of play, chosen from the script flags and the stories "opening" and "ending".
    static const std::string& chooseFirstScene(const common::tutorial::models::TutorialModel& tutorial,
                                               const ::models::StoryDataModel& stories);

  protected:
    // The load of a document's text; a document that cannot be used is treated as a failed request.
    void parseData(const std::string& data);
    // The request-failure dialogue; the title takes taps again.
    void outputError();

  private:
    void restoreStores();

    bool _isLoaded = false;
};

}  // namespace scenes::title::services
