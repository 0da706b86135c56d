/*
 * Hands out ready-made images through a stack index: the images below _index are free, and _out
 * pairs those in use with their ids. getNewImage lowers the index and records a pair; restore
 * removes the pair and writes the image back at the index, so images may return in a different
 * order. Ids are not checked for duplicates, and a search finds the first match.
 */
#include "common/util/SliceImagePool.h"

#include <algorithm>

#include "Logger.h"
#include "platform/display/SliceImage.h"

namespace common::util {

SliceImagePool::SliceImagePool(int size, std::shared_ptr<platform::Texture> texture,
                               const platform::Rect& region)
    : _index(size) {
    _images.reserve(size);
    _out.reserve(size);
    for (int i = 0; i < size; ++i) {
        _images.push_back(
            std::make_shared<platform::SliceImage>(texture, region, platform::Smoothing::Nearest));
    }
}

std::shared_ptr<platform::SliceImage> SliceImagePool::getNewImage(int id) {
    if (_index == 0) {
        Logger::error("image pool empty - id " + std::to_string(id));
        return nullptr;
    }
    // The slot keeps its pointer while the image is out; slots from _index up are stale until
    // restore overwrites them.
    auto& image = _images[--_index];
    _out.emplace_back(id, image);
    return image;
}

std::shared_ptr<platform::SliceImage> SliceImagePool::restore(int id) {
    auto found =
        std::find_if(_out.begin(), _out.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == _out.end()) {
        Logger::error("image pool has nothing out under id " + std::to_string(id));
        return nullptr;
    }
    // Moved out first because the last entry then overwrites this one, which closes the gap
    // without shifting but changes the order of _out.
    auto image = std::move(found->second);
    *found = std::move(_out.back());
    _out.pop_back();
    _images[_index++] = image;
    return image;
}

std::shared_ptr<platform::SliceImage> SliceImagePool::getImageById(int id) const {
    auto found =
        std::find_if(_out.begin(), _out.end(), [id](const auto& entry) { return entry.first == id; });
    return found == _out.end() ? nullptr : found->second;
}

void SliceImagePool::dispose() {
    _images.clear();
    _out.clear();
    // With no free images left, a later getNewImage logs and returns null instead of indexing the
    // emptied vector.
    _index = 0;
}

}  // namespace common::util
