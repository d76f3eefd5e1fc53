/*
 * Draws a subject with its own camera into a texture sized to the element on screen. Show builds
 * the stage on first use and moves the subject there, then calls FitPicture and FrameSubject;
 * OnLateUpdate repeats those two, so edits to `view` and a resized element take effect without
 * another call. FitPicture goes first, because it can replace the camera's target and FrameSubject
 * reads the camera's aspect.
 */
#include "engine/ui/object_preview.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Stages stand apart from each other and far below the world, beyond any world camera's far plane.
constexpr float kStageDepth = -20000;
constexpr float kStageSpacing = 1000;
// Counts up with each stage built and is not lowered when one is destroyed, so stages sit at x =
// 0, 1000, 2000 and so on.
int next_stage = 0;

const StaticReset kReset{next_stage};

}  // namespace

Layer ObjectPreview::StageLayer() { return Layer("UI Preview"); }

void ObjectPreview::OnCreate() {
    image_ = object().Get<RawImage>();
    if (!image_) image_ = object().Add<RawImage>();
}

void ObjectPreview::BuildStage() {
    if (stage_) return;
    Object& stage = NewObject("Preview Stage", {kStageSpacing * next_stage++, kStageDepth, 0});
    stage.layer = StageLayer();
    stage_ = stage;
    Object& eye = stage.AddChild("Preview Camera");
    camera_ = eye.Add<Camera>();
    camera_->clear = CameraClear::Color;
    camera_->culling_mask = StageLayer();
}

void ObjectPreview::Show(Object& subject) {
    BuildStage();
    // Showing the current subject again must not destroy it, hence the comparison.
    if (subject_ && subject_.get() != &subject) Destroy(subject_);
    subject.SetParent(stage_, Keep::LocalPose);
    subject.SetLocalPosition({});
    subject_rotation_ = subject.LocalRotation();
    subject.SetLayerRecursively(StageLayer());
    subject_ = subject;
    angle_ = 0;
    FitPicture();
    FrameSubject();
}

// The stage, camera and texture stay for the next Show.
void ObjectPreview::Clear() {
    if (subject_) Destroy(subject_);
    subject_ = nullptr;
}

void ObjectPreview::FitPicture() {
    if (!camera_) return;
    const Vec2 on_screen = RectOf(object()).ScreenRect().Size();
    const float longer = std::max({on_screen.x, on_screen.y, 1.f});
    // Only ever shrinks: with max_pixels 1024, an element of 2048 x 1024 pixels gives 0.5 and a
    // picture of 1024 x 512. The floor of 1 on the longer side avoids a division by zero.
    const float shrink = std::min(1.f, static_cast<float>(std::max(view.max_pixels, 8)) / longer);
    const int width = std::max(8, static_cast<int>(std::lround(on_screen.x * shrink)));
    const int height = std::max(8, static_cast<int>(std::lround(on_screen.y * shrink)));
    // Compares rounded sizes, so a texture is made only when the pixel size really changes. The
    // camera and the image must both get the new one.
    if (!texture_ || texture_->Width() != width || texture_->Height() != height) {
        texture_ = std::make_shared<RenderTexture>(width, height);
        camera_->target = texture_;
        image_->SetTexture(texture_);
    }
}

void ObjectPreview::FrameSubject() {
    if (!camera_) return;
    camera_->field_of_view = view.field_of_view;
    camera_->background = view.background;
    Object& eye = camera_->object();
    if (!subject_) return;
    // Turns from the stored rotation, not the current one, so the angle is not added twice. It
    // comes before the bounds, which depend on it.
    subject_->SetLocalRotation(AngleAxis(angle_, kUp) * subject_rotation_);

    // Starts as a point at the subject's origin, so a subject without meshes still has bounds, and
    // the 0.05 minimum below gives it a radius.
    Bounds bounds{subject_->Position(), subject_->Position()};
    for (const Ref<MeshRenderer>& renderer : subject_->GetAllInChildren<MeshRenderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    // Far enough that a sphere round the bounds fits the narrower of the two angles of view.
    const float radius = std::max(0.05f, Length(bounds.Size()) * 0.5f) * view.margin;
    const float vertical = view.field_of_view * 0.5f * kDegToRad;
    const float horizontal = std::atan(std::tan(vertical) * camera_->Aspect());
    // Sine, not tangent, because the edge of the view touches the sphere's side. At 30 degrees and
    // a square picture the distance is radius / sin(15), about 3.86 radii; at aspect 0.5 the
    // horizontal half-angle is about 7.6 degrees and the distance about 7.5 radii.
    const float distance = radius / std::sin(std::min(vertical, horizontal));
    eye.SetPosition(bounds.Center() + Normalized(view.direction) * distance);
    eye.LookAt(bounds.Center());
    camera_->near_plane = std::max(0.01f, distance - radius * 2);
    camera_->far_plane = distance + radius * 2;
}

void ObjectPreview::OnEnable() {
    if (camera_) camera_->SetEnabled(true);
}

void ObjectPreview::OnDisable() {
    if (camera_) camera_->SetEnabled(false);
}

void ObjectPreview::OnLateUpdate() {
    angle_ = Repeat(angle_ + view.spin * Time::UnscaledDelta(), 360);
    FitPicture();
    FrameSubject();
}

void ObjectPreview::OnDestroy() { Destroy(stage_); }

}  // namespace engine
