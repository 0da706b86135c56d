#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"

namespace platform {
class DisplayObject;
}

namespace core::scene {

// What the scene change needs of one scene: the INIT that makes the scene load, and its root view, made
// when the scene reports that it is ready.
struct SceneRow {
    std::string name;
    std::function<void(const framework::Actor& sender)> sendInit;
    std::function<std::shared_ptr<platform::DisplayObject>()> makeRootView;
};

// The row of a scene whose INIT event class is InitEvent (type INIT, no payload) and whose root view is
// RootView (made without arguments).
template <class InitEvent, class RootView>
SceneRow sceneRow(std::string name) {
    return {std::move(name),
            [](const framework::Actor& sender) { sender.dispatch(InitEvent(InitEvent::INIT)); },
            [] { return std::make_shared<RootView>(); }};
}

// The scenes the game can change to, looked up by exact name in row order. A scene that is not built
// has no row, and a change to it is refused.
class SceneTable {
  public:
    explicit SceneTable(std::vector<SceneRow> rows) : _rows(std::move(rows)) {}
    virtual ~SceneTable() = default;

    const SceneRow* find(const std::string& name) const;

  private:
    std::vector<SceneRow> _rows;
};

}  // namespace core::scene
