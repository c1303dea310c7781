#pragma once

#include <string>

#include "platform/core/Routine.h"
#include "platform/io/Json.h"

// Fills a field of the routine's owner from a file of the data folder. The field stays null while
// the load is under way, and for good, with a log line, when the file is missing or broken.
Routine LoadTable(std::string path, Json* field);
