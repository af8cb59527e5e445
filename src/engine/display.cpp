/*
 * Keeps the tree of objects on the canvas, places them and finds what lies under a touch. A group
 * owns its children: the add methods create one, and adopt gives it the parent link and the
 * resources that text layout needs later. Positions are relative to the parent and worked out by
 * climbing the parents at each query, so moving a group needs no update below it. Creation order
 * is depth: walk goes back to front, hitTest the other way.
 */
#include "engine/display.h"

#include <algorithm>

namespace gm {

float DisplayObject::worldScale() const {
  float s = scale;
  for (const Group* p = parent_; p; p = p->parent()) s *= p->scale;
  return s;
}

// The object's own scale does not move its anchor point, only its parents' do: x 10 in a group at
// x 100 with scale 2 gives 120.
void DisplayObject::worldPosition(float& wx, float& wy) const {
  wx = x, wy = y;
  for (const Group* p = parent_; p; p = p->parent()) {
    wx = p->x + wx * p->scale;
    wy = p->y + wy * p->scale;
  }
}

Rect DisplayObject::bounds() const {
  float wx, wy;
  worldPosition(wx, wy);
  const float s = worldScale();
  const float w = width() * s, h = height() * s;
  return {wx - anchorX * w, wy - anchorY * h, w, h};
}

bool DisplayObject::shownOnScreen() const {
  if (!visible) return false;
  for (const Group* p = parent_; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// Destroys this object, since the parent owns it, so the caller must not use it afterwards. A root
// has no parent and stays.
void DisplayObject::removeSelf() {
  if (parent_) parent_->remove(this);
}

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  block_.reset();
}

void Text::setWrapWidth(int wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  block_.reset();
}

const TextBlock* Text::block() const {
  // Laid out on first need and kept until the text or wrap width changes; without a text layout it
  // stays null and the size counts as 0.
  if (!block_ && res_.text) block_ = res_.text->layout(font_, size_, wrap_, align_, text_);
  return block_.get();
}

float Text::width() const {
  if (wrap_ > 0) return static_cast<float>(wrap_);
  const TextBlock* b = block();
  return b ? static_cast<float>(b->w) : 0;
}

float Text::height() const {
  const TextBlock* b = block();
  return b ? static_cast<float>(b->h) : 0;
}

Rect Text::drawnArea() const {
  const Rect box = bounds();
  const TextBlock* b = block();
  if (!b) return {box.x, box.y, 0, 0};
  const float s = worldScale();
  float dx = 0;
  // A block 120 wide in a box of 200 at scale 1 moves 40 when centred, 80 when right-aligned.
  if (wrap_ > 0 && align_ == Align::Center) dx = (box.w - b->w * s) / 2;
  if (wrap_ > 0 && align_ == Align::Right) dx = box.w - b->w * s;
  return {box.x + dx, box.y, b->w * s, b->h * s};
}

template <typename T>
T& Group::adopt(std::unique_ptr<T> obj) {
  obj->parent_ = this;
  obj->res_ = res_;
  // Taken before the move empties obj; it stays valid as children_ grows, because the vector holds
  // pointers.
  T& ref = *obj;
  children_.push_back(std::move(obj));
  return ref;
}

Image& Group::addImage(const std::string& path) {
  auto img = std::unique_ptr<Image>(new Image());
  img->path_ = path;
  if (res_.images) img->loaded_ = res_.images->size(path, img->w_, img->h_);
  return adopt(std::move(img));
}

Text& Group::addText(const std::string& text, float px, float py, int size, int wrapWidth, Align align,
                     const std::string& font) {
  auto t = std::unique_ptr<Text>(new Text());
  t->text_ = text;
  t->font_ = font;
  t->size_ = size;
  t->wrap_ = wrapWidth;
  t->align_ = align;
  t->x = px, t->y = py;
  return adopt(std::move(t));
}

Rectangle& Group::addRect(float px, float py, float w, float h, Color c, float alpha) {
  auto r = std::unique_ptr<Rectangle>(new Rectangle());
  r->x = px, r->y = py, r->w = w, r->h = h, r->color = c, r->alpha = alpha;
  return adopt(std::move(r));
}

Group& Group::addGroup() { return adopt(std::unique_ptr<Group>(new Group())); }

void Group::clear() { children_.clear(); }

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it != children_.end()) children_.erase(it);
}

std::unique_ptr<Group> Group::makeRoot(Resources r) {
  auto g = std::unique_ptr<Group>(new Group());
  g->res_ = r;
  return g;
}

void walk(const DisplayObject& root, const std::function<void(const DisplayObject&)>& fn) {
  fn(root);
  if (auto g = dynamic_cast<const Group*>(&root))
    for (auto& c : g->children()) walk(*c, fn);
}

void dropTouchOwner(DisplayObject& root, const void* owner) {
  // Handlers without an owner hold nullptr too, so a null owner would clear them all.
  if (!owner) return;
  if (root.touchOwner == owner) {
    root.onTouch = nullptr;
    root.touchOwner = nullptr;
  }
  if (auto g = dynamic_cast<Group*>(&root))
    for (auto& c : g->children()) dropTouchOwner(*c, owner);
}

namespace {
void collectHits(Group& g, float x, float y, std::vector<DisplayObject*>& out) {
  if (!g.visible) return;
  auto& kids = g.children();
  // Later children are drawn above earlier ones, hence the reverse order.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject* c = it->get();
    if (!c->visible) continue;
    if (auto sub = dynamic_cast<Group*>(c)) {
      collectHits(*sub, x, y, out);
    } else if (c->touchable() && c->bounds().contains(x, y)) {
      out.push_back(c);
    }
  }
}
}  // namespace

std::vector<DisplayObject*> hitTest(Group& root, float x, float y) {
  std::vector<DisplayObject*> out;
  collectHits(root, x, y, out);
  return out;
}

}  // namespace gm
