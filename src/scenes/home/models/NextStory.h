#pragma once

#include <string>

#include "core/scene/events/SceneChangeEvent.h"
#include "framework/Actor.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace scenes::home::models {

// The story scene fades in over this long once the boss fight on the field is over.
inline constexpr double STORY_FADE_S = 2;

// Selects the story the story scene plays next and asks for that scene.
inline void startStory(const framework::Actor& sender, const std::string& storyId) {
    sender.dispatch(story::events::StorySelectEvent(story::events::StorySelectEvent::SELECT, storyId));
    sender.dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START,
                                                          "story", STORY_FADE_S));
}

}  // namespace scenes::home::models
