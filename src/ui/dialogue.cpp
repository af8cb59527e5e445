/*
 * Composes a speaker's scene from images and a text, for two uses. A screen can keep one dialogue
 * and toggle its layer, built by addDialogueLayer, or stack passing ones through OverlayLayer,
 * which holds a reference to a group handed to it. Both uses put a modal layer beneath the scene.
 */
#include "ui/dialogue.h"

#include "ui/colours.h"
#include "ui/modal_layer.h"

namespace gm {

namespace {
struct SpeakerArt {
  const char* background;
  const char* figure;
  const char* portrait;
};
// A null figure means the speaker has no standing image, and addDialoguePanel then skips it. The
// return after the switch serves values outside the enum.
SpeakerArt artFor(Speaker s) {
  switch (s) {
    case Speaker::Assistant:
      return {"images/office_1.jpg", "images/delia_main_1.png", "images/delia_side_1.png"};
    case Speaker::Agent:
      return {"images/office_1.jpg", "images/agent_main.png", "images/agent_side.png"};
    case Speaker::Manager:
      return {"images/ralo_manager_bkgnd.jpg", nullptr, "images/manager_side.png"};
    case Speaker::Boxer:
      return {"images/boxer_gym.jpg", nullptr, "images/boxer_side.png"};
  }
  return {"images/office_1.jpg", nullptr, "images/delia_side_1.png"};
}
}  // namespace

DialoguePanel addDialoguePanel(Group& parent, Speaker speaker, const std::string& text, const Rect& visible) {
  const SpeakerArt art = artFor(speaker);
  DialoguePanel d;
  d.group = &parent.addGroup();
  Group& g = *d.group;
  d.background = &g.addImage(art.background);
  d.background->setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  if (art.figure) {
    d.figure = &g.addImage(art.figure);
    d.figure->setAnchor(0.5f, 1);
    d.figure->setPosition(kCanvasWidth / 2, visible.bottom());
  }
  d.panel = &g.addImage("images/dialogue_bkgnd.png");
  d.panel->scale = 0.9f;
  d.panel->setAnchor(0, 1);
  d.panel->setPosition(visible.x, visible.bottom());
  // Read only after the panel's scale, anchor and position are set, since the portrait and text
  // are placed from these bounds.
  const Rect p = d.panel->bounds();
  d.portrait = &g.addImage(art.portrait);
  d.portrait->setAnchor(0, 1);
  d.portrait->setPosition(p.x + 12, p.bottom());
  const Rect por = d.portrait->bounds();
  // An image without a width gives no edge to build on, so the text falls back to the panel's left
  // side and the wrap to the visible right.
  const float textX = (por.w > 0 ? por.right() : p.x) + 20;
  const float panelRight = p.w > 0 ? p.right() : visible.right();
  // With the text at 270 and the panel ending at 900, lines wrap at 600; a very narrow panel still
  // gets 200.
  const int wrap = static_cast<int>(std::max(200.f, std::min(panelRight, visible.right()) - textX - 30));
  d.text = &g.addText(text, textX, p.y + 30, 30, wrap, Align::Left);
  d.text->setAnchor(0, 0);
  d.text->setColor(textColourWhite);
  return d;
}

DialoguePanel addDialogueLayer(Group& parent, Speaker speaker, const Rect& v, Group*& layer) {
  layer = &addModalLayer(parent, v, 0);
  DialoguePanel d = addDialoguePanel(*layer, speaker, "", v);
  // Visibility is switched on the outer layer, which also hides the modal rectangle; the
  // dialogue's own group is left as it is.
  layer->visible = false;
  return d;
}

// The function is called without a test, so it must not be empty; pushDialogue, by contrast,
// accepts an empty onTap.
TouchHandler onTapBegan(std::function<void()> fn) {
  return [fn = std::move(fn)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) fn();
    return true;
  };
}

Group& OverlayLayer::push(const Rect& visible, bool scrim) {
  return addModalLayer(layer_, visible, scrim ? 0.6f : 0.f);
}

// The returned panel's group is a child of the overlay made by push, not the overlay itself.
DialoguePanel OverlayLayer::pushDialogue(Speaker speaker, const std::string& text, const Rect& visible,
                                         std::function<void()> onTap) {
  Group& g = push(visible, false);
  DialoguePanel d = addDialoguePanel(g, speaker, text, visible);
  d.background->onTouch = [onTap = std::move(onTap)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began && onTap) onTap();
    return true;
  };
  return d;
}

void OverlayLayer::pop(Group& overlay) { layer_.remove(&overlay); }

void OverlayLayer::clear() { layer_.clear(); }

}  // namespace gm
