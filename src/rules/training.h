#pragma once
#include "engine/random.h"
#include "model/boxer.h"
#include "rules/news.h"

namespace gm {

// The elements a boxer may train today, 0 to 3: none when he is spent (or
// booked and not fresh), fewer when his recovery is poor for his stamina.
int maxTrainElements(const Boxer& b);

// For the player's boxers on automatic training: today's elements, up to the
// allowance, weaknesses first, then room to grow, then the fill-up.
void chooseAutoTraining(Boxer& b);

// The player's boxers only: each set element trains while the energy left is
// above 10 and costs 10 - Stamina / 2; every progress value then declines by
// age, and a value reaching +-100 turns into an attribute point and restarts.
void trainBoxer(Boxer& b, News& news);

// Every boxer: overall morale from its three parts, energy back by Recovery x 5.
void recoverBoxer(Boxer& b);

// The bound of the daily draw for a boxer outside the stable: round(round(Age
// x 111) / Determination); a draw of 44 improves one group of attributes.
long progressUpperLimit(const Boxer& b);
constexpr int progressDrawHit = 44;

// Boxers outside the player's stable now and then improve by themselves.
void occasionalProgress(Boxer& b, Random& rng);

}  // namespace gm
