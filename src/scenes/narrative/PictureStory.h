#pragma once

#include <string>
#include <vector>

namespace scenes::narrative {

// One script of a picture scene: its first row and the completion id with which it ends.
struct PictureScript {
    std::string firstRow;
    std::string completion;
};

// What a picture scene (a still picture with its scripts over it) is made of. The scripts run one after
// another, each started by the end of the one before; the end of the last one, or the skip button,
// unlocks the scene's story and leads on.
struct PictureStory {
    std::string scene;
    // Loaded in this order; the first is the scene's own, freed when the scene ends.
    std::vector<std::string> atlases;
    // The prefix of the script rows whose figure atlases are loaded too.
    std::string figurePrefix;
    // The script id that must be complete for the skip button to be shown; empty: always shown.
    std::string skipNeedsComplete;
    std::vector<PictureScript> scripts;
    std::string storyId;
    std::string nextScene;
    // The root takes the header and footer off and starts the music before the picture is made;
    // otherwise the picture starts the music itself and the bars stay as they are.
    bool takesOffBars = false;

    // The completion that ends the scene, which the skip button sends.
    const std::string& closing() const { return scripts.back().completion; }
};

}  // namespace scenes::narrative
