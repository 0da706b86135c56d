#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace framework {
class Injector;
}
class MainContext;

// The root of the game's display layer and the context view. It makes the context (not yet started)
// and lets the caller map the platform's services into it before `startup`.
class MainView : public platform::DisplayObjectContainer {
  public:
    static std::shared_ptr<MainView> create(platform::Stage& stage,
                                            const std::function<void(framework::Injector&)>& mapServices);
    ~MainView() override;

    void startup();
    MainContext& context() const { return *_context; }
    // Drops the context and everything it made; the run is over.
    void shutdown();

  private:
    std::unique_ptr<MainContext> _context;
};
