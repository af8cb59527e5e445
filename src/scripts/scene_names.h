/*
 * Wraps the registered name of each scene in a compile-time constant, so that a call such as
 * go(scene::gameMenu) passes a checked value and not a loose string. SceneName carries the text
 * behind a private constructor; scene, its friend, makes the constants and gathers them in one
 * array. A new scene needs its constant here, an entry in that array and the same text where it is
 * registered. The array takes its size from its list, so an entry left out does not stop the
 * build.
 */
#pragma once

namespace gm {

// The constants need SceneName complete, so this struct is only declared here and defined after
// it.
struct scene;

// The name of a registered scene. Scenes go to one another by the constants
// of `scene` only, the one place that can make a SceneName, so a misspelt
// scene fails to compile; the engine, the driver and the tests keep plain
// names.
class SceneName {
 public:
  // Points at a string literal, which lives as long as the program, so copies share it and nothing
  // frees it. Being const it rules out assignment: a SceneName held as a member, as in
  // ShowInterAd, is set in the initialiser list and stays.
  const char* const name;

 private:
  // Explicit and private, so a plain string cannot become a SceneName by conversion.
  constexpr explicit SceneName(const char* n) : name(n) {}
  friend struct scene;
};

// One constant per scene of registry.cpp, named as the scene.
struct scene {
  static constexpr SceneName dailyUpdate{"scripts.daily_update"};
  static constexpr SceneName displayRankings{"scripts.display_rankings"};
  static constexpr SceneName displayRecords{"scripts.display_records"};
  // The hub, whose class is HubScene; "Back" in the game menu leads here.
  static constexpr SceneName game{"scripts.game"};
  static constexpr SceneName gameMenu{"scripts.game_menu"};
  static constexpr SceneName intro{"scripts.intro"};
  static constexpr SceneName introChooseStable{"scripts.intro_choose_stable"};
  static constexpr SceneName loadScreen{"scripts.load_screen"};
  static constexpr SceneName matchResults{"scripts.match_results"};
  static constexpr SceneName midGameContractAgent{"scripts.mid_game_contract_agent"};
  static constexpr SceneName midGameOfferContract{"scripts.mid_game_offer_contract"};
  static constexpr SceneName offerContract{"scripts.offer_contract"};
  static constexpr SceneName playerManagerStats{"scripts.player_manager_stats"};
  static constexpr SceneName postFightTasks{"scripts.post_fight_tasks"};
  static constexpr SceneName preEventCard{"scripts.pre_event_card"};
  static constexpr SceneName reloadDisplayRankings{"scripts.reload_display_rankings"};
  static constexpr SceneName runCard{"scripts.run_card"};
  static constexpr SceneName runMatch{"scripts.run_match"};
  static constexpr SceneName saveScreen{"scripts.save_screen"};
  static constexpr SceneName setup{"scripts.setup"};
  static constexpr SceneName showCalendar{"scripts.show_calendar"};
  static constexpr SceneName showCard{"scripts.show_card"};
  // The three waits share one class and differ in their exits: this one leads to runCard, the Quit
  // one to start, the Start one to game.
  static constexpr SceneName showInterAdEvent{"scripts.show_inter_ad_event"};
  static constexpr SceneName showInterAdQuit{"scripts.show_inter_ad_quit"};
  static constexpr SceneName showInterAdStart{"scripts.show_inter_ad_start"};
  static constexpr SceneName showStable{"scripts.show_stable"};
  static constexpr SceneName showStats{"scripts.show_stats"};
  static constexpr SceneName stableBookMatch{"scripts.stable_book_match"};
  static constexpr SceneName stableChoice{"scripts.stable_choice"};
  static constexpr SceneName stableChoiceStats{"scripts.stable_choice_stats"};
  static constexpr SceneName stableFull{"scripts.stable_full"};
  static constexpr SceneName stableMatchNegotiate{"scripts.stable_match_negotiate"};
  static constexpr SceneName stableShowContract{"scripts.stable_show_contract"};
  static constexpr SceneName stableStableMatchNegotiate{"scripts.stable_stable_match_negotiate"};
  static constexpr SceneName stableTraining{"scripts.stable_training"};
  static constexpr SceneName start{"scripts.start"};
  static constexpr SceneName startLoadGame{"scripts.start_load_game"};
  static constexpr SceneName taleOfTape{"scripts.tale_of_tape"};

  // Every constant above, once.
  static constexpr SceneName all[] = {
    dailyUpdate, displayRankings, displayRecords, game, gameMenu, intro, introChooseStable, loadScreen,
    matchResults, midGameContractAgent, midGameOfferContract, offerContract, playerManagerStats,
    postFightTasks, preEventCard, reloadDisplayRankings, runCard, runMatch, saveScreen, setup, showCalendar,
    showCard, showInterAdEvent, showInterAdQuit, showInterAdStart, showStable, showStats, stableBookMatch,
    stableChoice, stableChoiceStats, stableFull, stableMatchNegotiate, stableShowContract,
    stableStableMatchNegotiate, stableTraining, start, startLoadGame, taleOfTape};
};

}  // namespace gm
