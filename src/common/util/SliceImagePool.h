#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/geom/Rect.h"

namespace platform {
class SliceImage;
class Texture;
}  // namespace platform

namespace common::util {

// A fixed stack of ready-made slice images of one texture region, handed out under object ids. It never
// grows: images go out from the end of the stack towards its start and come back to the top.
class SliceImagePool {
  public:
    SliceImagePool(int size, std::shared_ptr<platform::Texture> texture, const platform::Rect& region);

    // The next free image, recorded under id; none (logged) when every image is out.
    std::shared_ptr<platform::SliceImage> getNewImage(int id);
    // Takes the image of id back; the image restored last is the next handed out. None (logged) for an
    // id that is not out.
    std::shared_ptr<platform::SliceImage> restore(int id);
    // The image out under id, or none.
    std::shared_ptr<platform::SliceImage> getImageById(int id) const;
    void dispose();

    int size() const { return static_cast<int>(_images.size()); }
    int freeCount() const { return _index; }

  private:
    std::vector<std::shared_ptr<platform::SliceImage>> _images;
    int _index;
    // (id, image) of every image out; as long as the stack at most, so it never reallocates.
    std::vector<std::pair<int, std::shared_ptr<platform::SliceImage>>> _out;
};

}  // namespace common::util
