#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/util/TypedText.h"

namespace {

using common::util::TypedText;

// The characters of well-formed UTF-8: every byte but a continuation byte begins one.
std::size_t charactersOf(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// What the text shows after each step, until it is done.
std::vector<std::string> steps(const std::string& text) {
    TypedText typed;
    typed.reset(text);
    std::vector<std::string> shown;
    do {
        shown.emplace_back(typed.shown());
        EXPECT_EQ(typed.characters(), charactersOf(typed.shown())) << shown.back();
    } while (typed.advance());
    return shown;
}

TEST(TypedText, TypesOneUtf16UnitPerStepAndShowsOnlyWholeCharacters) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> shown;
    } cases[] = {
        {"empty", "", {""}},
        {"ascii and a line break", "a\nb", {"", "a", "a\n", "a\nb"}},
        {"kana, three bytes each", "あい", {"", "あ", "あい"}},
        // A character beyond the basic plane is two units: it appears whole with the first.
        {"beyond the basic plane",
         "a\xF0\x9F\x98\x80"
         "b",
         {"", "a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80",
          "a\xF0\x9F\x98\x80"
          "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(steps(c.text), c.shown) << c.name;
}

TEST(TypedText, FinishShowsTheWholeTextAndResetStartsAgain) {
    TypedText typed;
    typed.reset("ケージ");
    typed.advance();
    typed.finish();
    EXPECT_TRUE(typed.done());
    EXPECT_EQ(typed.shown(), "ケージ");
    EXPECT_EQ(typed.units(), 3u);
    EXPECT_EQ(typed.characters(), 3u);
    EXPECT_FALSE(typed.advance());
    typed.reset("x");
    EXPECT_EQ(typed.shown(), "");
    EXPECT_FALSE(typed.done());
}

}  // namespace
