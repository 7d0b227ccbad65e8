/*
 * Creates interface objects for the scene builders, each an engine object carrying the components
 * its role needs. The helpers are layered: a label is a text with size and colour added, while
 * texts and buttons both start from a panel, so placement is set in one place. Callers keep the
 * returned pointers to change sprites, sort orders or captions afterwards.
 */
#include "scenes/SceneWidgets.h"

#include "platform/Engine.h"
#include "platform/ui/Widgets.h"

namespace bc {

platform::GameObject* SceneWidgets::canvas(platform::Engine& e, const std::string& name) {
  platform::GameObject* root = e.createObject(name);
  root->addComponent<platform::Canvas>();
  root->addComponent<platform::RectTransform>()->stretch();
  return root;
}

platform::GameObject* SceneWidgets::panel(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                          platform::Vec2 centre, platform::Vec2 size) {
  platform::GameObject* o = e.createObject(name, parent);
  auto* rect = o->addComponent<platform::RectTransform>();
  // Anchors are left at the RectTransform's defaults; only the position and size are set.
  rect->anchoredPosition = centre;
  rect->sizeDelta = size;
  return o;
}

platform::Text* SceneWidgets::text(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                   platform::Vec2 centre, platform::Vec2 size, const std::string& content) {
  auto* t = panel(e, name, parent, centre, size)->addComponent<platform::Text>();
  t->text = content;
  return t;
}

platform::Text* SceneWidgets::label(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                    platform::Vec2 centre, platform::Vec2 size, float fontSize, std::uint32_t colour,
                                    const std::string& content) {
  platform::Text* t = text(e, name, parent, centre, size, content);
  t->fontSize = fontSize;
  t->color = colour;
  return t;
}

platform::Button* SceneWidgets::button(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                       platform::Vec2 centre, platform::Vec2 size,
                                       platform::OperationBinding onClick) {
  platform::GameObject* o = panel(e, name, parent, centre, size);
  // The image shares the button's object, so a caller can replace this sprite through
  // getComponent, as close buttons do.
  o->addComponent<platform::Image>()->sprite = "ui/button";
  auto* b = o->addComponent<platform::Button>();
  b->onClick.push_back(std::move(onClick));
  return b;
}

}  // namespace bc
