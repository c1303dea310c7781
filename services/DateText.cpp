/*
 * Turns dates into text: the device's own day from the engine's clock, a server day from the Unix
 * time passed in.
 */
#include "services/DateText.h"

#include <cstdio>

#include "platform/core/Engine.h"

std::string LocalDateText() {
    const Date date = Engine::Current().Clock().LocalDate();
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

std::string ServerDateText(int64_t unixSeconds) {
    const Date date = WallClock::UtcDate(unixSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}
