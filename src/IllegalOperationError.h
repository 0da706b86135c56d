#pragma once

#include <stdexcept>
#include <string>

// Raised when code does what the program's design forbids outright, such as making an object of a
// class that has only static members.
class IllegalOperationError : public std::logic_error {
  public:
    explicit IllegalOperationError(const std::string& message) : std::logic_error(message) {}
};
