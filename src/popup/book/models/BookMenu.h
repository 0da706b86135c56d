#pragma once

#include <string>

namespace popup::book::models {

// The tabs of the monster book. The three instances are the only ones; compare them by address.
class BookMenu {
  public:
    static const BookMenu MONSTER;
    static const BookMenu STORY;
    static const BookMenu ACHIEVEMENT;

    const std::string& type() const { return _type; }

    BookMenu(const BookMenu&) = delete;
    BookMenu& operator=(const BookMenu&) = delete;

  private:
    explicit BookMenu(std::string type) : _type(std::move(type)) {}

    std::string _type;
};

}  // namespace popup::book::models
