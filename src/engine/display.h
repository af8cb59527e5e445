#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/resources.h"

namespace gm {

class Group;
class DisplayObject;

struct Resources {
  ImageLibrary* images = nullptr;
  TextLayout* text = nullptr;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;  // canvas units
  DisplayObject* target = nullptr;
  int index = 0;  // the touched object's index
};

// Returns true when the handler takes the touch; it then goes no further down.
using TouchHandler = std::function<bool(const TouchEvent&)>;

class DisplayObject {
 public:
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  float x = 0, y = 0;
  float anchorX = 0.5f, anchorY = 0.5f;  // ignored by groups
  float scale = 1;
  bool visible = true;
  int index = 0;  // the button's number within its group
  TouchHandler onTouch;
  // The scene that set onTouch through Scene::onTouch, or nullptr for a
  // handler of the screen pieces or the engine's own services.
  const void* touchOwner = nullptr;
  // The text drawn on a button, which tools and tests find it by.
  const class Text* label = nullptr;

  Group* parent() const { return parent_; }
  // Size before scaling.
  virtual float width() const { return 0; }
  virtual float height() const { return 0; }
  virtual bool touchable() const { return static_cast<bool>(onTouch); }

  float worldScale() const;
  void worldPosition(float& wx, float& wy) const;  // of the anchor point
  Rect bounds() const;                             // in canvas units
  bool shownOnScreen() const;                      // itself and every parent visible

  void setPosition(float px, float py) { x = px, y = py; }
  void setAnchor(float ax, float ay) { anchorX = ax, anchorY = ay; }
  void removeSelf();

 protected:
  DisplayObject() = default;
  Resources res_;

 private:
  friend class Group;
  Group* parent_ = nullptr;
};

class Image : public DisplayObject {
 public:
  const std::string& path() const { return path_; }
  float width() const override { return static_cast<float>(w_); }
  float height() const override { return static_cast<float>(h_); }
  bool loaded() const { return loaded_; }
  // Stretches the image to a size of its own (a background filling a rectangle).
  void setSize(float w, float h) { w_ = static_cast<int>(w), h_ = static_cast<int>(h); }

 private:
  friend class Group;
  std::string path_;
  int w_ = 0, h_ = 0;
  bool loaded_ = false;
};

// A text box: font, size, wrap width (0: no wrapping), alignment line by line,
// "\n" starting a new line. Text boxes never take touches, so a touch on a
// button's label reaches the button's image below it.
class Text : public DisplayObject {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const std::string& font() const { return font_; }
  int size() const { return size_; }
  int wrapWidth() const { return wrap_; }
  void setWrapWidth(int wrap);
  Align align() const { return align_; }
  Color color;
  void setColor(float r, float g, float b) { color = {r, g, b}; }
  void setColor(Color c) { color = c; }

  float width() const override;
  float height() const override;
  // Where the glyphs are drawn: within a wrapped box the block sits left,
  // centred or right, as its lines do.
  Rect drawnArea() const;
  bool touchable() const override { return false; }
  const TextBlock* block() const;
  const TextBlockPtr& blockPtr() const {
    block();
    return block_;
  }

 private:
  friend class Group;
  std::string text_, font_;
  int size_ = 20, wrap_ = 0;
  Align align_ = Align::Left;
  mutable TextBlockPtr block_;
};

// A plain filled rectangle (panels, scrims).
class Rectangle : public DisplayObject {
 public:
  float w = 0, h = 0;
  Color color{0, 0, 0};
  float alpha = 1;
  float width() const override { return w; }
  float height() const override { return h; }
};

class Group : public DisplayObject {
 public:
  Image& addImage(const std::string& path);
  Text& addText(const std::string& text, float px, float py, int size, int wrapWidth = 0, Align align = Align::Left,
                const std::string& font = "Arial");
  Rectangle& addRect(float px, float py, float w, float h, Color c, float alpha = 1);
  Group& addGroup();
  bool touchable() const override { return false; }

  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  void clear();
  // Drops one child (and everything under it).
  void remove(DisplayObject* child);
  const Resources& resources() const { return res_; }

  // A root group, owning the resources used by everything below it.
  static std::unique_ptr<Group> makeRoot(Resources r);

 private:
  template <typename T>
  T& adopt(std::unique_ptr<T> obj);
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Calls fn for every object under root, back to front (creation order).
void walk(const DisplayObject& root, const std::function<void(const DisplayObject&)>& fn);
// Clears every touch handler under root that `owner` set; unowned ones stay.
void dropTouchOwner(DisplayObject& root, const void* owner);
// Every visible object that would take a touch at (x, y), topmost first.
std::vector<DisplayObject*> hitTest(Group& root, float x, float y);

}  // namespace gm
