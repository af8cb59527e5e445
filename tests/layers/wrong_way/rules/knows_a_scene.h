#pragma once
// A rule that knows a scene: the layer check must name this include.
#include "scripts/game_scene.h"
