#pragma once

#include <string>
#include <utility>

namespace scenes::adventure::models::data {

// Base of the run's enumerations: a fixed set of static values, each named by a lower-case word and
// compared by identity.
template <class Derived>
class TypeWord {
  public:
    TypeWord(const TypeWord&) = delete;
    TypeWord& operator=(const TypeWord&) = delete;

    const std::string& type() const { return _type; }

  protected:
    explicit TypeWord(std::string type) : _type(std::move(type)) {}

  private:
    std::string _type;
};

}  // namespace scenes::adventure::models::data
