#include "platform/display/DeferredRelease.h"

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
// Never destroyed: display objects owned by other static objects may still be removed at exit.
std::vector<std::shared_ptr<DisplayObject>>& held() {
    static auto* objects = new std::vector<std::shared_ptr<DisplayObject>>();
    return *objects;
}
std::vector<std::shared_ptr<DisplayObject>>& releasing() {
    static auto* objects = new std::vector<std::shared_ptr<DisplayObject>>();
    return *objects;
}
}  // namespace

void DeferredRelease::hold(std::shared_ptr<DisplayObject> object) {
    if (object) held().push_back(std::move(object));
}

void DeferredRelease::drain() {
    // Destructors may remove (and so hold) further objects; keep going until nothing is left.
    while (!held().empty()) {
        releasing().swap(held());
        releasing().clear();
    }
}

std::size_t DeferredRelease::pendingCount() {
    return held().size();
}

}  // namespace platform
