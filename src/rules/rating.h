#pragma once
#include "model/boxer.h"

namespace gm {

// OverallRating of a new boxer: the rounded mean of his fourteen attributes.
int ratingFromAttributes(const Boxer& b);

}  // namespace gm
