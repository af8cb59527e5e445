/*
 * Holds the lines of text for a fight that runs unseen and hands one out by number. The number is
 * checked, shifted to a zero-based index and looked up in a fixed table, and one outside the range
 * gives a placeholder. Callers get a reference into data that lives as long as the program, so no
 * string is built or freed by a call.
 */
#include "scripts/fight/fight_facts.h"

#include <array>

namespace gm {

namespace {

// A text's place in the list is its number, so putting in or moving an entry renumbers those after
// it. Long texts are written as adjacent literals that the compiler joins, and only a comma ends
// an entry. Losing a comma would run two texts together, move the later ones down by one and leave
// the last place an empty string, all without a compile error. One text too many does not compile.
const std::array<std::string, fightFactCount> kTexts = {
    // Facts.
    "John L. Sullivan was the last bare-knuckle heavyweight champion. In 1892 he lost the title to James J. "
    "Corbett in the first heavyweight title fight fought with gloves under the Marquess of Queensberry Rules.",
    "The Marquess of Queensberry Rules, published in 1867, brought in padded gloves, three-minute rounds and the "
    "ten-second count that still shape every fight today.",
    "In 1908 Jack Johnson beat Tommy Burns in Sydney, Australia, to become the first Black world heavyweight "
    "champion.",
    "Joe Louis held the heavyweight title from 1937 to 1949 and defended it 25 times, more than any other "
    "heavyweight champion.",
    "Rocky Marciano retired in 1956 with 49 wins from 49 fights, the only heavyweight champion to end his career "
    "unbeaten.",
    "Floyd Patterson won the title in 1956 at the age of 21, the youngest heavyweight champion up to then. In 1960 "
    "he became the first man to win it back after losing it.",
    "In the 'Long Count' fight of 1927 Jack Dempsey knocked Gene Tunney down but was slow to go to a neutral "
    "corner, so the count was delayed. Tunney got up and won on points.",
    "In 1935 James J. Braddock, who had worked on the docks during the Depression, was a ten-to-one outsider when "
    "he took the title from Max Baer on points.",
    "In 1971 Joe Frazier beat Muhammad Ali at Madison Square Garden in the 'Fight of the Century', the first "
    "defeat of Ali's professional career.",
    "Jersey Joe Walcott won the heavyweight title in 1951 at the age of 37, the oldest man to become champion up "
    "to that time.",
    "In 1930 Max Schmeling became the first man to win the heavyweight title on a foul, awarded the fight against "
    "Jack Sharkey while he was down from a low blow.",
    // Tips, in the order of their topics.
    "TIP: A boxer with low Determination gains little from his training, struggles to beat the count after a "
    "knockdown and is more likely to think about retiring.",
    "TIP: Successful boxers only sign for a manager with a good record. Build your reputation with the fighters you "
    "have before you go after the best.",
    "TIP: Recovery decides how quickly a boxer gets his energy back after training, and how well he recovers "
    "between rounds and from a knockdown.",
    "TIP: A boxer with low Stamina tires quickly in a fight. Once his energy is gone his punches lose their power "
    "and his defence falls apart.",
    "TIP: Stamina is how slowly a boxer loses energy, Recovery how quickly he gets it back. A good fighter needs "
    "both.",
    "TIP: Training costs energy. A boxer with low Stamina or Recovery may be better off with only one or two kinds "
    "of training a day.",
    "TIP: Fast boxers without much power do well with the Jab and Move tactic: they stay out of trouble and score "
    "with quick punches.",
    "TIP: A slow boxer, or one short of stamina, may do best to slug it out and look for a big punch before he "
    "runs out of steam.",
    "TIP: The game saves itself only at weekends and when you quit. Save by hand from the Game Menu whenever you "
    "have done something you don't want to lose.",
    "TIP: A record reads wins (wins by knockout), losses (losses by knockout) and draws: W10(6)-L2(1)-D1 is ten "
    "wins, six of them by knockout, two losses, one by knockout, and one draw.",
    "TIP: Cardio training builds Stamina and Recovery, and helps Footwork a little.",
    "TIP: Heavy bag training builds Strength, with a little Accuracy and Stamina.",
    "TIP: Skipping works on Footwork first, and on Recovery and Stamina too.",
    "TIP: Sparring is the all-round training: Awareness, Defence, Dodging, Intelligence, Toughness, Stamina, "
    "Accuracy and Footwork all improve.",
    "TIP: Speed bag training sharpens Hand Speed and Accuracy.",
    "TIP: Weight training builds Strength and Toughness.",
    "TIP: Make Stamina and Recovery your first aim in training. A fighter who can't last the distance can't use "
    "the rest of his skills.",
    "TIP: Some boxers just don't respond to training. Without Determination the work never turns into progress, "
    "however hard you push them.",
    "TIP: Rookies are easy to sign, but they don't stay free for long: other managers snap them up quickly.",
    "TIP: An unhappy boxer may leave when his contract ends and fight as a free agent until a good offer comes "
    "along.",
};

// A named object and not a literal in the return, because fightFactText returns a reference and a
// temporary string would be gone before the caller read it.
const std::string kNone = "-";

}  // namespace

// The reference stays good to the end of the program. The strings it can refer to are set up at
// start-up, so a static initialiser in another source file must not call this.
const std::string& fightFactText(int number) {
  // Tested before the cast below: 0 and 32 both give "-", and a negative number would otherwise
  // turn into a huge index.
  if (number < 1 || number > fightFactCount) return kNone;
  // Number 1 reads element 0, number 12 reads element 11, the first tip, and number 31 reads
  // element 30, the last.
  return kTexts[static_cast<size_t>(number - 1)];
}

}  // namespace gm
