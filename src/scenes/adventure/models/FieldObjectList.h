#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/Actor.h"

namespace scenes::adventure::models {

// The objects of one kind on the expedition's field, with the ones made and gone in the current tick.
// Notice is the kind's event class (CREATE and REMOVE, no payload); one event of each is made here and
// sent again every tick that needs it. Objects that leave are released only after their REMOVE notice,
// so the view can still read them while it drops their pictures.
template <class Object, class Notice>
class FieldObjectList {
  public:
    using List = std::vector<std::unique_ptr<Object>>;

    void reserve(std::size_t count) {
        _list.reserve(count);
        _created.reserve(count);
        _removed.reserve(count);
    }
    // Disposes every object, also ones a notice still held.
    void clear() {
        for (auto* list : {&_list, &_removed}) {
            for (auto& object : *list) object->dispose();
            list->clear();
        }
        _created.clear();
    }
    void add(std::unique_ptr<Object> object) {
        _created.push_back(object.get());
        _list.push_back(std::move(object));
    }
    // Steps every object, from the last to the first; one no longer alive is disposed and taken out.
    void step() {
        for (std::size_t i = _list.size(); i-- > 0;) {
            _list[i]->update();
            if (_list[i]->isAlive()) continue;
            _list[i]->dispose();
            _removed.push_back(std::move(_list[i]));
            _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Sends CREATE, then REMOVE, each only when its list is not empty, and empties the lists after.
    void notify(const framework::Actor& sender) {
        if (!_created.empty()) {
            sender.dispatch(_createEvent);
            _created.clear();
        }
        if (!_removed.empty()) {
            sender.dispatch(_removeEvent);
            _removed.clear();
        }
    }

    List& list() { return _list; }
    const List& list() const { return _list; }
    const std::vector<Object*>& created() const { return _created; }
    const List& removed() const { return _removed; }

  private:
    List _list;
    std::vector<Object*> _created;
    List _removed;
    Notice _createEvent{Notice::CREATE};
    Notice _removeEvent{Notice::REMOVE};
};

}  // namespace scenes::adventure::models
