#pragma once
#include <string>

#include "engine/random.h"
#include "model/boxer.h"

namespace gm::test {

// A boxer with every attribute at one value, fresh for a bout.
inline Boxer boxerWithAll(int v, std::string first = "Red", std::string surname = "Ace", int licence = 1) {
  Boxer b;
  b.FirstName = std::move(first);
  b.Surname = std::move(surname);
  b.LicenseNo = licence;
  b.Recovery = b.Strength = b.Stamina = b.Chin = b.Toughness = b.Intelligence = b.Accuracy = v;
  b.Defence = b.Determination = b.Awareness = b.Dodging = b.HandSpeed = b.Footwork = b.Cuts = v;
  return b;
}

// A boxer whose attributes are drawn 1..20.
inline Boxer randomBoxer(Random& rng, int licence) {
  Boxer b = boxerWithAll(1, "First" + std::to_string(licence), "Surname" + std::to_string(licence), licence);
  for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Chin, &b.Toughness, &b.Intelligence, &b.Accuracy,
                 &b.Defence, &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork, &b.Cuts})
    *a = rng.range(1, 20);
  return b;
}

// Two boxers who see every punch coming and slip it, and never counter: no
// punch of theirs ever lands.
inline Boxer untouchable(std::string surname, int licence) {
  Boxer b = boxerWithAll(20, "Slick", std::move(surname), licence);
  b.HandSpeed = 1;   // slow hands: slow punches, and the dodge always wins the choice
  b.Accuracy = 1;    // never considers a counter
  b.Strength = 1;
  b.Determination = 1;
  return b;
}

}  // namespace gm::test
