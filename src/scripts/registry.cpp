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
template <typename S>
void add(SceneManager& m, Game& g, const char* name) {
  m.add(name, [&g] { return std::make_unique<S>(g); });
}
}  // namespace

void registerScenes(SceneManager& m, Game& g) {
  add<DailyUpdateScene>(m, g, "scripts.daily_update");
  add<DisplayRankingsScene>(m, g, "scripts.display_rankings");
  add<DisplayRecordsScene>(m, g, "scripts.display_records");
  add<HubScene>(m, g, "scripts.game");
  add<GameMenuScene>(m, g, "scripts.game_menu");
  add<IntroScene>(m, g, "scripts.intro");
  add<IntroChooseStableScene>(m, g, "scripts.intro_choose_stable");
  add<LoadScreenScene>(m, g, "scripts.load_screen");
  add<MatchResultsScene>(m, g, "scripts.match_results");
  add<MidGameContractAgentScene>(m, g, "scripts.mid_game_contract_agent");
  add<MidGameOfferContractScene>(m, g, "scripts.mid_game_offer_contract");
  add<OfferContractScene>(m, g, "scripts.offer_contract");
  add<PlayerManagerStatsScene>(m, g, "scripts.player_manager_stats");
  add<PostFightTasksScene>(m, g, "scripts.post_fight_tasks");
  add<PreEventCardScene>(m, g, "scripts.pre_event_card");
  add<ReloadDisplayRankingsScene>(m, g, "scripts.reload_display_rankings");
  add<RunCardScene>(m, g, "scripts.run_card");
  add<RunMatchScene>(m, g, "scripts.run_match");
  add<SaveScreenScene>(m, g, "scripts.save_screen");
  add<SetupScene>(m, g, "scripts.setup");
  add<ShowCalendarScene>(m, g, "scripts.show_calendar");
  add<ShowCardScene>(m, g, "scripts.show_card");
  add<ShowInterAdEvent>(m, g, "scripts.show_inter_ad_event");
  add<ShowInterAdQuit>(m, g, "scripts.show_inter_ad_quit");
  add<ShowInterAdStart>(m, g, "scripts.show_inter_ad_start");
  add<ShowStableScene>(m, g, "scripts.show_stable");
  add<ShowStatsScene>(m, g, "scripts.show_stats");
  add<StableBookMatchScene>(m, g, "scripts.stable_book_match");
  add<StableChoiceScene>(m, g, "scripts.stable_choice");
  add<StableChoiceStatsScene>(m, g, "scripts.stable_choice_stats");
  add<StableFullScene>(m, g, "scripts.stable_full");
  add<StableMatchNegotiateScene>(m, g, "scripts.stable_match_negotiate");
  add<StableShowContractScene>(m, g, "scripts.stable_show_contract");
  add<StableStableMatchNegotiateScene>(m, g, "scripts.stable_stable_match_negotiate");
  add<StableTrainingScene>(m, g, "scripts.stable_training");
  add<StartScene>(m, g, "scripts.start");
  add<StartLoadGameScene>(m, g, "scripts.start_load_game");
  add<TaleOfTapeScene>(m, g, "scripts.tale_of_tape");
}

}  // namespace gm
