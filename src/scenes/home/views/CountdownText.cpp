/*
 * Builds the wait text digit by digit, zero-padded.
 */
#include "scenes/home/views/CountdownText.h"

namespace scenes::home::views {

namespace {
void appendTwoDigits(std::string& text, std::int64_t value) {
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}
}  // namespace

std::string waitLine(std::int64_t seconds) {
    std::string text = "使用可能まであと ";
    // 125 seconds give 02:05; 6000 seconds are 100 minutes and show as 00:00.
    appendTwoDigits(text, seconds / 60);
    text += ':';
    appendTwoDigits(text, seconds % 60);
    return text;
}

}  // namespace scenes::home::views
