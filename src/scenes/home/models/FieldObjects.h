#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/Actor.h"

namespace scenes::home::models {

// The lists of one kind of home field object: the live objects, those created since the kind model's
// last step and those its last step removed. Kinds that are not pooled hand their records over with
// `adopt`; a removed record of theirs is freed only after its REMOVE notice, so listeners can read it.
// Within the reserved capacity nothing here allocates.
template <class Record>
class FieldObjects {
  public:
    explicit FieldObjects(std::size_t capacity) {
        _list.reserve(capacity);
        _created.reserve(capacity);
        _removed.reserve(capacity);
    }

    const std::vector<Record*>& list() const { return _list; }
    const std::vector<Record*>& created() const { return _created; }
    const std::vector<Record*>& removed() const { return _removed; }

    // Forgets every object (disposing each first) and frees the adopted records.
    void clear() {
        for (Record* record : _list) record->dispose();
        _list.clear();
        _created.clear();
        _removed.clear();
        _owned.clear();
        _released.clear();
    }
    void add(Record* record) {
        _list.push_back(record);
        _created.push_back(record);
    }
    Record* adopt(std::unique_ptr<Record> record) {
        _owned.push_back(std::move(record));
        add(_owned.back().get());
        return _owned.back().get();
    }
    // Takes the live object at `index` off the list (disposing it) and onto the removed list.
    void removeAt(std::size_t index) {
        Record* record = _list[index];
        record->dispose();
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
        _removed.push_back(record);
        const auto owned = std::find_if(_owned.begin(), _owned.end(),
                                        [record](const auto& held) { return held.get() == record; });
        if (owned != _owned.end()) {
            _released.push_back(std::move(*owned));
            _owned.erase(owned);
        }
    }
    // CREATE if objects were created, then REMOVE if some were removed; each list is emptied after its
    // notice, and the removed records that were adopted are freed.
    void sendBatches(const framework::Actor& sender, const framework::Event& create,
                     const framework::Event& remove) {
        if (!_created.empty()) {
            sender.dispatch(create);
            _created.clear();
        }
        if (!_removed.empty()) {
            sender.dispatch(remove);
            _removed.clear();
            _released.clear();
        }
    }

  private:
    std::vector<Record*> _list;
    std::vector<Record*> _created;
    std::vector<Record*> _removed;
    std::vector<std::unique_ptr<Record>> _owned;
    std::vector<std::unique_ptr<Record>> _released;
};

}  // namespace scenes::home::models
