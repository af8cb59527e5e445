#pragma once
#include "engine/random.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// From this age on, every birthday wears one point off nine attributes.
constexpr int declineAge = 35;

// On his birthday (the new game date) the boxer is a year older, from 35 on
// a point down in each declining attribute above 1, and the news says so.
void celebrateBirthday(const World& w, Boxer& b, News& news);

// Whether the boxer retires today: a free agent or ended contract, unbooked,
// not the champion, neither the player's nor a former stable boxer, who meets
// one of the five conditions of age, record morale and determination.
bool retiresToday(const Boxer& b);

// Retires licence l when he meets the test: everyone ranked below him moves up
// a place, and a new rookie under the same licence joins the ranking at 100.
// Returns true when the record now holds that rookie.
bool retireAndReplace(World& w, Random& rng, int l, News& news);

}  // namespace gm
