#pragma once

#include "core/scene/SceneTable.h"

// The scenes this game is made of, one row per built scene. It lives where the context is composed, so
// that the shared scene switching in core depends on no scene package.
class GameSceneTable : public core::scene::SceneTable {
  public:
    GameSceneTable();
};
