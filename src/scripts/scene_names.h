/*
 * Gives every scene a typed constant that wraps its text name. The registry and the scenes' own
 * go() calls use the same constants, so the name registered and the name requested can't drift
 * apart. Code that uses plain names depends on the text itself, so a changed string must be
 * changed there too.
 */
#pragma once

namespace gm {

// The name of a registered scene. Scenes go to one another by these constants
// only, so a misspelt scene fails to compile; the engine, the driver and the
// tests keep plain names.
struct SceneName {
  // Points to a string literal, which lives as long as the program, so a SceneName can be copied
  // and kept freely.
  const char* name;
};

// One constant per scene of registry.cpp, named as the scene.
namespace scene {
// The text is "scripts." and the constant's name in lower case with underscores, so dailyUpdate
// becomes daily_update. `inline` lets all the sources that include this header share one object
// per constant.
inline constexpr SceneName dailyUpdate{"scripts.daily_update"};
inline constexpr SceneName displayRankings{"scripts.display_rankings"};
inline constexpr SceneName displayRecords{"scripts.display_records"};
// Keep the `scene::` in front when using this one: inside a scene, plain `game` is the Game
// object.
inline constexpr SceneName game{"scripts.game"};
inline constexpr SceneName gameMenu{"scripts.game_menu"};
inline constexpr SceneName intro{"scripts.intro"};
inline constexpr SceneName introChooseStable{"scripts.intro_choose_stable"};
inline constexpr SceneName loadScreen{"scripts.load_screen"};
inline constexpr SceneName matchResults{"scripts.match_results"};
inline constexpr SceneName midGameContractAgent{"scripts.mid_game_contract_agent"};
inline constexpr SceneName midGameOfferContract{"scripts.mid_game_offer_contract"};
inline constexpr SceneName offerContract{"scripts.offer_contract"};
inline constexpr SceneName playerManagerStats{"scripts.player_manager_stats"};
inline constexpr SceneName postFightTasks{"scripts.post_fight_tasks"};
inline constexpr SceneName preEventCard{"scripts.pre_event_card"};
// Go here instead of displayRankings to have the ranking built anew, after setting `pageStart`.
inline constexpr SceneName reloadDisplayRankings{"scripts.reload_display_rankings"};
inline constexpr SceneName runCard{"scripts.run_card"};
inline constexpr SceneName runMatch{"scripts.run_match"};
inline constexpr SceneName saveScreen{"scripts.save_screen"};
inline constexpr SceneName setup{"scripts.setup"};
inline constexpr SceneName showCalendar{"scripts.show_calendar"};
inline constexpr SceneName showCard{"scripts.show_card"};
inline constexpr SceneName showInterAdEvent{"scripts.show_inter_ad_event"};
inline constexpr SceneName showInterAdQuit{"scripts.show_inter_ad_quit"};
inline constexpr SceneName showInterAdStart{"scripts.show_inter_ad_start"};
inline constexpr SceneName showStable{"scripts.show_stable"};
inline constexpr SceneName showStats{"scripts.show_stats"};
inline constexpr SceneName stableBookMatch{"scripts.stable_book_match"};
inline constexpr SceneName stableChoice{"scripts.stable_choice"};
// The card for the first choice of rookies; showStats is the one for a running game.
inline constexpr SceneName stableChoiceStats{"scripts.stable_choice_stats"};
inline constexpr SceneName stableFull{"scripts.stable_full"};
inline constexpr SceneName stableMatchNegotiate{"scripts.stable_match_negotiate"};
inline constexpr SceneName stableShowContract{"scripts.stable_show_contract"};
inline constexpr SceneName stableStableMatchNegotiate{"scripts.stable_stable_match_negotiate"};
inline constexpr SceneName stableTraining{"scripts.stable_training"};
inline constexpr SceneName start{"scripts.start"};
inline constexpr SceneName startLoadGame{"scripts.start_load_game"};
inline constexpr SceneName taleOfTape{"scripts.tale_of_tape"};
}  // namespace scene

}  // namespace gm
