#pragma once
// A bout engine that knows the save slots: fight and saves are siblings, so the
// layer check must name this include.
#include "saves/saves.h"
