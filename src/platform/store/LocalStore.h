#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// A named persistent key-value object: its data (a JSON object of nested objects, int64 integers, reals,
// booleans, strings and arrays) is read when the store is opened and written on flush.
class LocalStore {
  public:
    explicit LocalStore(std::string name) : _name(std::move(name)) {}
    virtual ~LocalStore() = default;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return _name; }
    nlohmann::json& data() { return _data; }
    const nlohmann::json& data() const { return _data; }

    // Writes the data as it stands (a store of a data directory: with the next commit of its provider);
    // false (and logged) when it could not be written.
    virtual bool flush() = 0;
    // Empties the data and removes what was written.
    virtual void clear() = 0;
    // For data read in a shape its user cannot take: keeps what was written aside where no flush
    // overwrites it, logs a WARNING giving `reason`, and goes on from empty data.
    virtual void setAside(const std::string& reason) = 0;

  protected:
    nlohmann::json _data = nlohmann::json::object();

  private:
    std::string _name;
};

}  // namespace platform
