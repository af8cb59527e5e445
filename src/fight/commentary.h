#pragma once
#include <array>
#include <string>
#include <string_view>

namespace gm {

struct Boxer;

enum class Colour { Red, Blue, Black };
std::string_view colourText(Colour c);  // "red", "blue", "black"

// A colour and up to three lines, shown one line at a time for secondsPerLine
// each; the fight waits while it shows.
struct CommentaryMessage {
  Colour colour = Colour::Black;
  std::array<std::string, 3> lines;
  int lineCount = 1;           // 1..3
  double secondsPerLine = 2;   // the speed when it was posted
  bool operator==(const CommentaryMessage&) const = default;
};

// The condition ladders of the watched view and the corner panel.
std::string_view energyWord(double energy);
std::string_view koWord(double ko);
std::string_view bruiseWord(double bruise);
std::string_view cutWord(double cut);

// One boxer's four words, in the order energy, KO, bruise, cut.
std::array<std::string, 4> conditionWords(const Boxer& b);

// The remark of the colour commentary on subject 1..4 (energy, bruising, cuts,
// KO condition), or lineCount 0 when no situation holds. a and d are the
// attacker's and defender's records, A and D their names in commentary.
CommentaryMessage colourRemark(int subject, int fightRound, const Boxer& a, const Boxer& d, const std::string& A,
                               const std::string& D);

// The eight steps 0.5 to 4 in 0.5, 4 wrapping to 0.5.
bool isCommentaryStep(double secondsPerLine);
// Any value that is not one of the steps counts as 2, so a bad setting can
// neither hang the commentary nor race it.
double usableCommentarySpeed(double secondsPerLine);
double cycleCommentarySpeed(double secondsPerLine);

}  // namespace gm
