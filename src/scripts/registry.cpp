/*
 * Ties each scene name to a factory for its class, which is how a scene can be opened by name
 * alone. registerScenes() makes one add() call per scene, and add() hands the manager a function
 * that builds the scene on demand, so registering constructs no scene. All the scenes work on the
 * same Game, through which they share the world and the handover.
 */
#include "scripts/registry.h"

#include <memory>

#include "engine/scene.h"
#include "scripts/game/game.h"
#include "scripts/daily/daily_update.h"
#include "scripts/fight/run_match.h"
#include "scripts/night/match_results.h"
#include "scripts/night/post_fight_tasks.h"
#include "scripts/night/pre_event_card.h"
#include "scripts/night/run_card.h"
#include "scripts/night/show_calendar.h"
#include "scripts/night/show_card.h"
#include "scripts/night/tale_of_tape.h"
#include "scripts/ranking/display_rankings.h"
#include "scripts/ranking/display_records.h"
#include "scripts/ranking/player_manager_stats.h"
#include "scripts/ranking/reload_display_rankings.h"
#include "scripts/ranking/show_stats.h"
#include "scripts/ranking/stable_choice_stats.h"
#include "scripts/scene_names.h"
#include "scripts/shell/hub.h"
#include "scripts/shell/game_menu.h"
#include "scripts/shell/intro.h"
#include "scripts/shell/intro_choose_stable.h"
#include "scripts/shell/load_screen.h"
#include "scripts/shell/save_screen.h"
#include "scripts/shell/setup.h"
#include "scripts/shell/show_inter_ad.h"
#include "scripts/shell/start.h"
#include "scripts/shell/start_load_game.h"
#include "scripts/signing/mid_game_contract_agent.h"
#include "scripts/signing/mid_game_offer_contract.h"
#include "scripts/signing/offer_contract.h"
#include "scripts/signing/stable_choice.h"
#include "scripts/stable/show_stable.h"
#include "scripts/stable/stable_book_match.h"
#include "scripts/stable/stable_full.h"
#include "scripts/stable/stable_match_negotiate.h"
#include "scripts/stable/stable_show_contract.h"
#include "scripts/stable/stable_stable_match_negotiate.h"
#include "scripts/stable/stable_training.h"

namespace gm {

namespace {
// S can't be deduced from the arguments, so each call names it. It needs a constructor that takes
// a Game&.
template <typename S>
void add(SceneManager& m, Game& g, SceneName name) {
  // The factory holds a reference to the game, not a copy, so the game must outlive any use of it.
  // Each call makes a new object, so members such as button lists start out empty.
  m.add(name.name, [&g] { return std::make_unique<S>(g); });
}
}  // namespace

void registerScenes(SceneManager& m, Game& g) {
  // The compiler doesn't check that class and constant belong together: two swapped constants
  // would still build and open the wrong screens.
  add<DailyUpdateScene>(m, g, scene::dailyUpdate);
  add<DisplayRankingsScene>(m, g, scene::displayRankings);
  add<DisplayRecordsScene>(m, g, scene::displayRecords);
  // The hub's constant is `game`, not `hub`; the screens that return to the main menu use it.
  add<HubScene>(m, g, scene::game);
  add<GameMenuScene>(m, g, scene::gameMenu);
  add<IntroScene>(m, g, scene::intro);
  add<IntroChooseStableScene>(m, g, scene::introChooseStable);
  add<LoadScreenScene>(m, g, scene::loadScreen);
  add<MatchResultsScene>(m, g, scene::matchResults);
  add<MidGameContractAgentScene>(m, g, scene::midGameContractAgent);
  add<MidGameOfferContractScene>(m, g, scene::midGameOfferContract);
  add<OfferContractScene>(m, g, scene::offerContract);
  add<PlayerManagerStatsScene>(m, g, scene::playerManagerStats);
  add<PostFightTasksScene>(m, g, scene::postFightTasks);
  add<PreEventCardScene>(m, g, scene::preEventCard);
  // A stop on the way from a statistics card to the ranking, which it opens as soon as it is
  // shown.
  add<ReloadDisplayRankingsScene>(m, g, scene::reloadDisplayRankings);
  add<RunCardScene>(m, g, scene::runCard);
  add<RunMatchScene>(m, g, scene::runMatch);
  add<SaveScreenScene>(m, g, scene::saveScreen);
  add<SetupScene>(m, g, scene::setup);
  add<ShowCalendarScene>(m, g, scene::showCalendar);
  add<ShowCardScene>(m, g, scene::showCard);
  add<ShowInterAdEvent>(m, g, scene::showInterAdEvent);
  add<ShowInterAdQuit>(m, g, scene::showInterAdQuit);
  add<ShowInterAdStart>(m, g, scene::showInterAdStart);
  add<ShowStableScene>(m, g, scene::showStable);
  // This card and StableChoiceStatsScene draw the same content but differ in their buttons and
  // exits.
  add<ShowStatsScene>(m, g, scene::showStats);
  add<StableBookMatchScene>(m, g, scene::stableBookMatch);
  add<StableChoiceScene>(m, g, scene::stableChoice);
  add<StableChoiceStatsScene>(m, g, scene::stableChoiceStats);
  add<StableFullScene>(m, g, scene::stableFull);
  add<StableMatchNegotiateScene>(m, g, scene::stableMatchNegotiate);
  add<StableShowContractScene>(m, g, scene::stableShowContract);
  add<StableStableMatchNegotiateScene>(m, g, scene::stableStableMatchNegotiate);
  add<StableTrainingScene>(m, g, scene::stableTraining);
  add<StartScene>(m, g, scene::start);
  add<StartLoadGameScene>(m, g, scene::startLoadGame);
  add<TaleOfTapeScene>(m, g, scene::taleOfTape);
}

}  // namespace gm
