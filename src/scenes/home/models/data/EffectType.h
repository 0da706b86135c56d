#pragma once

#include <string>

namespace scenes::home::models::data {

// The kinds of field effects; the home field makes only the slash.
class EffectType {
  public:
    static const EffectType SLASH;

    const std::string& word() const { return _word; }

    EffectType(const EffectType&) = delete;
    EffectType& operator=(const EffectType&) = delete;

  private:
    explicit EffectType(std::string word) : _word(std::move(word)) {}

    std::string _word;
};

}  // namespace scenes::home::models::data
