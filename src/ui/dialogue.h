#pragma once
#include <functional>
#include <string>

#include "engine/display.h"

namespace gm {

enum class Speaker { Assistant, Agent, Manager, Boxer };

struct DialoguePanel {
  Group* group = nullptr;
  Image* background = nullptr;  // fills the screen and takes the taps
  Image* figure = nullptr;      // the standing figure, for the speakers who have one
  Image* panel = nullptr;
  Image* portrait = nullptr;
  Text* text = nullptr;
};

// A speaker's background, figure, the panel at the bottom left with the
// portrait on its left end, and the text, each later one on top.
DialoguePanel addDialoguePanel(Group& parent, Speaker speaker, const std::string& text, const Rect& visible);

// A dialogue in a layer of its own, built hidden above what `parent` holds,
// that takes every touch while it shows; the caller sets its text and gives
// its background the handler.
DialoguePanel addDialogueLayer(Group& parent, Speaker speaker, const Rect& visible, Group*& layer);

// A touch handler that acts at the beginning of a touch and takes every phase.
TouchHandler onTapBegan(std::function<void()> fn);

// A layer above a screen's own view for its overlays; while an overlay shows,
// its full-screen background takes every touch, so nothing below can be reached.
class OverlayLayer {
 public:
  explicit OverlayLayer(Group& layer) : layer_(layer) {}
  // A new overlay on top of the others, with a background that swallows touches.
  // With a scrim the background is a dark veil; otherwise it is invisible.
  Group& push(const Rect& visible, bool scrim = true);
  // A dialogue as an overlay; a tap on it calls onTap (which may pop it).
  DialoguePanel pushDialogue(Speaker speaker, const std::string& text, const Rect& visible,
                             std::function<void()> onTap);
  void pop(Group& overlay);
  void clear();
  bool empty() const { return layer_.children().empty(); }
  Group& group() { return layer_; }

 private:
  Group& layer_;
};

}  // namespace gm
