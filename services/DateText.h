#pragma once

#include <cstdint>
#include <string>

// Today on this device, without leading zeros: "2024-3-5".
std::string LocalDateText();
// The UTC date of a server time, with leading zeros: "2024-03-05".
std::string ServerDateText(int64_t unixSeconds);
