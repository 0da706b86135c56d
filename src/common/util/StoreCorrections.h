#pragma once

#include <string>

namespace common::util {

// The corrections made to the values of one local store while it is read: a value of the wrong type
// taken as its default, or one out of its range brought into it. When the reading is done they are
// logged as one WARNING that names every corrected field, so that a damaged store loads as far as it
// can and says what it changed.
class StoreCorrections {
  public:
    explicit StoreCorrections(std::string store) : _store(std::move(store)) {}
    ~StoreCorrections();
    StoreCorrections(const StoreCorrections&) = delete;
    StoreCorrections& operator=(const StoreCorrections&) = delete;

    // `field` (as "exp.level") was corrected as `correction` says ("0 became 1").
    void note(const std::string& field, const std::string& correction);

  private:
    std::string _store;
    std::string _notes;
};

}  // namespace common::util
