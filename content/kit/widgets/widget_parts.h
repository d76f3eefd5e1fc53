#pragma once

// The pieces that the widgets are assembled from. Used only inside content/kit/widgets.

#include <string>

#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/widget.h"
#include "engine/ui/graphic.h"

namespace engine {
class Button;
class Image;
class Selectable;
class Text;
}  // namespace engine

namespace kit::detail {

// A new child placed by `place`, with `usual` as its size where the place gives none, and never under `least`.
engine::Object& PlacedChild(engine::Object& parent, std::string name, const Place& place, engine::Vec2 usual,
                            engine::Vec2 least = {});

// The rim around a face of that colour: a deep shade of it, as the palette shades everything.
engine::Color RimColor(engine::Color face);

// A rounded face in a rim of a deeper shade, filling `root`, over a soft drop shadow `drop` units below it. Unless
// it `hits`, the pointer passes through it.
struct FatFace {
    engine::Object& face;  // inside the rim, where content goes
    engine::Image& image;  // the face's own image, which transitions tint
    engine::Object& body;  // the rim with the face in it, which dips
};
FatFace AddFatFace(engine::Object& root, engine::Color color, const FaceStyle& style, float drop = 8, bool hits = true);

// Text that ignores the pointer, filling its object's rectangle.
engine::Text& AddText(engine::Object& object, std::string text, float size, engine::Color color,
                      engine::Alignment alignment = engine::Alignment::MiddleCenter);
// A soft drop under light text, in a deep shade of the colour it sits on.
void AddTextShadow(engine::Object& text, engine::Color ground);

// A colour emoji centred in a new child of `size` units.
engine::Text& AddEmoji(engine::Object& parent, std::string emoji, float size, engine::Vec2 anchor = {0.5f, 0.5f},
                       engine::Vec2 position = {});

// A gold coin with a star on it, drawn, in a new child of `size` units.
engine::Object& AddCoin(engine::Object& parent, float size, engine::Vec2 anchor, engine::Vec2 position);

// Strokes with round ends, drawn in canvas units: crosses, ticks and tails.
void AddStroke(engine::UiGeometry& out, engine::Vec2 a, engine::Vec2 b, float width, engine::Color color);
void AddDisc(engine::UiGeometry& out, engine::Vec2 center, float radius, engine::Color color);
void AddTriangle(engine::UiGeometry& out, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color);

// A custom graphic that fills its parent and ignores the pointer.
engine::CustomGraphic& AddDrawing(engine::Object& parent, std::string name,
                                  std::function<void(engine::UiGeometry&, const engine::Rect&)> fill);

// Makes the face dip while the selectable is held.
void AddDip(engine::Object& root, engine::Selectable& selectable, const FatFace& face);
// A button on an object whose face is its target: it dips while held and answers on release.
engine::Button& MakePressable(engine::Object& root, const FatFace& face);

}  // namespace kit::detail
