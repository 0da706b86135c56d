#pragma once

#include <memory>
#include <vector>

namespace scenes::home::models::pool {

// A fixed stack of records, all made up front: taking pops the top record, giving back pushes it. It
// never grows; taking from an empty pool gives none (logged by the caller) instead of failing.
template <class Record>
class FixedPool {
  public:
    template <class... Args>
    explicit FixedPool(int size, Args&... args) {
        _records.reserve(static_cast<std::size_t>(size));
        _free.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            _records.push_back(std::make_unique<Record>(args...));
            _free.push_back(_records.back().get());
        }
    }

    int size() const { return static_cast<int>(_records.size()); }
    int freeCount() const { return static_cast<int>(_free.size()); }

  protected:
    Record* take() {
        if (_free.empty()) return nullptr;
        Record* record = _free.back();
        _free.pop_back();
        return record;
    }
    void giveBack(Record* record) {
        if (_free.size() < _records.size()) _free.push_back(record);
    }

  private:
    std::vector<std::unique_ptr<Record>> _records;
    std::vector<Record*> _free;
};

}  // namespace scenes::home::models::pool
