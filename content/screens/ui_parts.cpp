#include "content/screens/ui_parts.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui {

engine::Object& Box(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size) {
    engine::Object& box = parent.AddChild(std::move(name));
    box.Add<engine::RectTransform>().Place(anchor, position, size);
    return box;
}

void Label(engine::Object& object, std::string text, float size, engine::Color color) {
    engine::Text& label = object.Add<engine::Text>();
    label.SetText(std::move(text));
    label.SetStyle({.size = size, .alignment = engine::Alignment::MiddleCenter, .best_fit = true, .min_size = 22});
    label.SetColor(color);
    label.SetRaycastTarget(false);
}

engine::Object& PushButton(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, std::string label, engine::Color face) {
    engine::Object& shadow = Box(parent, name + "Shadow", anchor, position + engine::Vec2{0, -6}, size);
    shadow.Add<engine::Image>().SetColor(engine::Color::Hex(0x3a2f4a, 0.35f));
    shadow.Get<engine::Image>()->SetRaycastTarget(false);
    engine::Object& button = Box(parent, std::move(name), anchor, position, size);
    button.Add<engine::Image>().SetColor(kInk);
    engine::Object& inner = Box(button, "Face", {0.5f, 0.5f}, {0, 0}, size - engine::Vec2{8, 8});
    inner.Add<engine::Image>().SetColor(face);
    inner.Get<engine::Image>()->SetRaycastTarget(false);
    engine::Object& text = Box(inner, "Label", {0.5f, 0.5f}, {0, 0}, size - engine::Vec2{24, 16});
    Label(text, std::move(label), 30, kInk);
    button.Add<engine::Button>().target_graphic = button.Get<engine::Image>();
    return button;
}

}  // namespace content::ui
