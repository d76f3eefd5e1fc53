#pragma once

// The camera rig of every game scene: follows the player, zooms in steps, pans in building mode, makes close-ups
// and shakes. Reached through PlayerCameraController::itself; the world camera is the first camera among its
// children.

#include "game/core/engine_names.h"
#include "game/core/player/player_controller.h"

namespace game {

class Building;

class PlayerCameraController : public Component {
public:
    enum class CAMERA_STATE {
        IDLE = 0,
        RETURN_TO_IDLE = 1,
        ZOOM_IN = 2,   // normal following
        ZOOM_OUT = 3,  // building mode
        CINEMATIC = 4,
        CAR = 5,
        RETURN_TO_STARTING_INTERIOR = 6,
    };
    BOOST_DESCRIBE_NESTED_ENUM(CAMERA_STATE, IDLE, RETURN_TO_IDLE, ZOOM_IN, ZOOM_OUT, CINEMATIC, CAR,
                               RETURN_TO_STARTING_INTERIOR)

    static constexpr float ZOOOMED_OUT_SIZE = 7.0f;
    static constexpr float ZOOOMED_CAR = 4.0f;
    static constexpr float CINEMATIC_ZOOM = 1.5f;
    static constexpr float CINEMATIC_SPEED = 3.0f;  // progress a second
    static constexpr float ZOOM_SPEED = 2.0f;       // progress a second
    static constexpr float NEAR_CAMERA_ZOOMED_OUT = -40.0f;
    static constexpr float NEAR_CAMERA_ZOOMED_IN = -3.0f;
    static constexpr const char* ZOOM_KEY = "ZoomIndex";

    static inline Ref<PlayerCameraController> itself;

    // An interior: no following, cinematic framing from the player.
    bool interior_mode = false;
    Ref<engine::Camera> m_transparentFXCamera;
    Curve m_lerpCurve = Curve::Smooth();
    // Building-mode pan per frame by distance from the screen centre (0..1).
    Curve m_MovementTresholdCurve = Curve::Linear();
    std::vector<Ref<Object>> m_mapFog;
    CAMERA_STATE cameraState = CAMERA_STATE::IDLE;
    // Trigger "Shake", float "ShakeStrength".
    Ref<engine::Animator> m_animator;
    Ref<engine::Camera> m_camera;
    // Orthographic sizes by zoom index, closest first.
    std::vector<float> cameraZoomSizes{2.0f, 3.0f, 4.0f, 5.0f};
    int currentZoomIndex = 1;

    float offsetRotationY() const;
    // Enters a state and its zoom target.
    void ChangeCameraState(CAMERA_STATE state);
    // One zoom step closer or farther, stored as "ZoomIndex".
    void ZoomIn();
    void ZoomOut();
    // The follow offset becomes origin minus the rig position.
    void SetCameraOffset(Vec3 origin);
    // Moves smoothly toward target minus the offset; not in interiors or close-ups.
    void Follow(Vec3 target);
    void SetCameraPositionToPlayer(Vec3 target);
    // A close-up move to the pose at 3 × speedMultiplier a second; in interiors, unless forced, it frames the
    // character instead. A character's close-up keeps its face and the player's above the talk's bubble.
    void SetToCinematicCamera(Vec3 position, Quat rotation, Ref<Object> character, bool force,
                              float speedMultiplier = 1);
    // Back to the pose the rig had when the scene started.
    void ReturnToStartingPositionRotation();
    // Replaces the pose a return goes back to.
    void SetNewCinematicQuaternionAndPos(Vec3 position, Quat rotation);
    void ShakeCamera();
    void SetShakingStrength(float value);
    Ref<engine::Camera> ReturnCameraObject() const;
    void FollowAndRotate(Ref<Object> target);
    // Hides the buildings and trees that stand between the rig and a close-up; main map only.
    void SetCinematicBlockingObjectsDisabled(bool on);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void RunZoomProgress();
    void KeepFacesClearOfTheBubble(const Object& speaker);
    void ReturnToIdle();
    void Cinematic();
    void ReturnToStartingInterior();
    void BuildingModePan();
    void SetNearPlane(float near);
    void SetFogActive(bool state);
    void RefreshZoomButtons();
    bool OnMainMap() const;
    float ZoomSize() const;

    float offsetRotationY_ = 0;
    Vec3 offset;
    std::vector<Ref<Building>> m_disabledBuildings;
    float deltaTimeZoom = 0;
    float currentZoomSize = 0;
    float zoomTarget = 0;
    float currentCameraNear = NEAR_CAMERA_ZOOMED_IN;
    PlayerController::PLAYER_STATE initialPlayerState = PlayerController::PLAYER_STATE::IDLE;
    float deltaTimeCinematic = 0;
    Vec3 cinematicStartPosition;
    Quat cinematicStartQuaternion;
    Vec3 cinematicTargetPosition;
    Quat cinematicTargetQuaternion;
    // Whose close-up it is, the pose before it slid clear of the bubble, and the bubble's top it slid for.
    Ref<Object> cinematicSpeaker_;
    Vec3 unslidTargetPosition_;
    float slidForBubble_ = 0;
    Vec3 startingInteriorPos;
    Quat startingInteriorQuaternion;
    float speedMultiplier = 1;
    bool blockingObjectsState = false;
    Vec2 blockingObjectsZrange{6.5f, 6.5f};
};

}  // namespace game
