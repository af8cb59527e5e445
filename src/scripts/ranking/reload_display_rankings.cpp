#include "scripts/ranking/reload_display_rankings.h"

namespace gm {

// Showing this scene destroys the one that led here, so the ranking screen is
// built anew.
void ReloadDisplayRankingsScene::willShow() { go(scene::displayRankings); }

}  // namespace gm
