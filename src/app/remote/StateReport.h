#pragma once

#include <string>

#include "engine/core/JsonFwd.h"

class Driver;

/// Where the game stands, as the `state` command answers.
Json ReportState(const Driver& driver);

/// A digest of the scene and the statistics: equal for two runs of one seed and script.
std::string HashState();
