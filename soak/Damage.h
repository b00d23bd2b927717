#pragma once

// The ways a file on disk goes bad: written only in part, bits gone wrong, or a count that a reader must not trust.

#include "rig/Files.h"

#include <random>
#include <string>

using Random = std::mt19937_64;

/// A copy of `file` damaged in one or a few ways chosen by `random`; `what` is told how, for the report.
Bytes Damage(const Bytes& file, Random& random, std::string& what);
