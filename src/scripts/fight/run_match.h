#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fight/bout.h"
#include "rules/night.h"
#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The fight: one bout of tonight's card, watched with commentary, tactics and
// the corner, or unseen with a fact or a tip. The bout itself is the fight
// engine's; this scene shows its events, paces its commentary and counts, and
// passes the player's touches to it.
class RunMatchScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void destroy() override;

 private:
  void buildUnseenView(const Rect& v);
  void buildWatchedView(const Rect& v);
  void buildTacticsPanel(const Rect& v);
  void buildChooseSidesPanel(const Rect& v);
  void buildCornerPanel(const Rect& v);

  void step();  // one frame of the bout
  void pump();  // shows the bout's events since the last call
  void switchFightView(bool watched);
  void showCornerPanel(const CornerPanelEvent& e);
  void endBout(const BoutResult& r);

  // The commentary line: one message at a time, one line per its seconds.
  void queueCommentary(const CommentaryMessage& m);
  void showNextMessage();
  void nextLine();

  void onTactic(int index);
  void onSide(int index);
  void onCornerAction(int index);
  void onReturnToFight();
  void onSimRest();
  void onSpeed();

  TonightsBout tonight_;  // the bout as the scene was built, or why it cannot be fought
  int slot_ = 1;
  std::array<std::string, 2> first_, sur_;  // the snapshot names, red and blue
  std::unique_ptr<Bout> bout_;
  TimerId frameListener_ = 0;
  bool ended_ = false;

  std::deque<CommentaryMessage> waiting_;
  bool messageOnShow_ = false;
  CommentaryMessage onShow_;
  int lineOnShow_ = 0;

  // The unseen view.
  std::vector<DisplayObject*> unseen_;
  Text* unseenRound_ = nullptr;
  Text* factLine_ = nullptr;

  // Everything else lies in groupFight: the watched view and the panels.
  Group* groupFight_ = nullptr;
  Group* watched_ = nullptr;
  Image* belt_ = nullptr;
  bool titleFight_ = false;
  Text* roundLine_ = nullptr;
  Text* clockLine_ = nullptr;
  std::array<std::array<Text*, 4>, 2> words_{};
  Text* commentary_ = nullptr;
  Text* countFigure_ = nullptr;
  Button simRest_, speed_;

  Group* tactics_ = nullptr;
  std::vector<Button> tacticButtons_;
  Group* sides_ = nullptr;
  std::vector<Button> sideButtons_;
  Group* corner_ = nullptr;
  Text* roundsCompleted_ = nullptr;
  Text* secondsLeft_ = nullptr;
  std::array<Text*, 4> cornerValues_{};
  std::vector<Button> cornerButtons_;
  Button returnToFight_;
};

}  // namespace gm
