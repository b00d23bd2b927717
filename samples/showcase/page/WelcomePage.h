#pragma once

#include "Shape.h"

#include <vector>

/// What the first page shows: a small diagram, and notes on what to try.
std::vector<Shape> WelcomeShapes();
