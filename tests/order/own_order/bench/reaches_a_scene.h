// A benchmark that reaches a scene's code; naming a scene is allowed.
#pragma once
#include "scripts/night/run_card.h"
#include "scripts/scene_names.h"
