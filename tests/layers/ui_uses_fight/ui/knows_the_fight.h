#pragma once
// A screen piece that knows the bout engine: ui and fight are siblings, so the
// layer check must name this include.
#include "fight/bout.h"
