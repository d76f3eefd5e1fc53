#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"

namespace engine {

class Camera;
class RawImage;
class RenderTexture;

struct PreviewView {
    Vec3 direction{0.55f, 0.45f, -1};  // from the subject towards the camera: a three-quarter view of its front
    float field_of_view = 30;          // degrees
    float margin = 1.15f;              // room around the subject, as a factor of its bounding radius
    Color background{0, 0, 0, 0};
    float spin = 0;         // degrees a second about the vertical, on unscaled time
    int max_pixels = 1024;  // the picture's longer side at most
};

// Shows a 3D object inside a UI element, such as an item, an outfit, a car or a pet in a screen. A camera of its own
// draws the subject into a render texture, which the RawImage on this object shows; the picture follows the element's
// size on screen. The subject moves to a stage far from the world, on a layer that only this camera draws, and is
// destroyed with the preview. Content sets `view` after Add. Tag the game's own camera "MainCamera", so that a preview
// camera is never taken for it.
class ObjectPreview final : public BuiltInComponent {
public:
    PreviewView view;

    // Takes the object over, as the stage's only subject; the previous one is destroyed.
    void Show(Object& subject);
    void Clear();
    Ref<Object> Subject() const { return subject_; }
    const std::shared_ptr<RenderTexture>& Picture() const { return texture_; }
    Ref<Camera> PreviewCamera() const { return camera_; }

    static Layer StageLayer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void BuildStage();
    void FitPicture();
    void FrameSubject();

    Ref<Object> stage_;
    Ref<Object> subject_;
    Ref<Camera> camera_;
    Ref<RawImage> image_;
    std::shared_ptr<RenderTexture> texture_;
    Quat subject_rotation_;  // as it came; the spin turns it from there
    float angle_ = 0;
};

}  // namespace engine
