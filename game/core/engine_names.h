#pragma once

// The engine names that every game header uses, brought into the game's namespace so that the rules read as rules.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/event_list.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Collider;
class Image;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class RawImage;
class RectTransform;
class Renderer;
class Rigidbody;
class ScrollView;
class Slider;
class SpriteRenderer;
class Text;
class TrailRenderer;
class VirtualCamera;
class WheelCollider;
struct Sprite;
}  // namespace engine

namespace game {

using engine::Callback;
using engine::Component;
using engine::Curve;
using engine::EventList;
using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// A whole-unit point: grid cells, footprints.
using Vec2Int = glm::ivec2;

// An object template: the prototype that Instantiate copies.
using Prefab = Ref<Object>;
// A clip is shared by every source that plays it.
using Clip = std::shared_ptr<engine::AudioClip>;
using SharedMaterial = std::shared_ptr<engine::Material>;
// Sprites are held by value where they are shown; elsewhere through this.
using SpriteRef = std::shared_ptr<const engine::Sprite>;

}  // namespace game
