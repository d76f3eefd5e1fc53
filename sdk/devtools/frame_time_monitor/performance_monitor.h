#pragma once

// The older frame-time monitor: the frame rate as a label in the top left corner and a strip of frame-time bars,
// one column a frame, near the bottom left. A scene that carries it gets one for the rest of the run: the first
// moves onto a canvas of its own kept across loads, later ones remove themselves. A tap into the top left corner
// shows or hides the strip. Owned by its object (the canvas object, once moved).

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Object;
class RawImage;
class Texture;
}  // namespace engine

class PerformanceMonitor : public engine::Component {
public:
    float maxDeltaTime = 0.1f;  // seconds that fill a bar's height
    float fpsUpdateRate = 1;    // updates a second
    int maxMsCount = 300;       // the strip's width, pixels
    int msCount = 0;
    float fps = 0;
    float deltaTime = 0;
    int frameCount = 0;
    std::shared_ptr<engine::Texture> texture1;
    std::shared_ptr<engine::Texture> texture2;
    std::shared_ptr<engine::Texture> currentTexture;
    engine::Color backgroundColor{0, 0, 0, 0.2f};
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::RawImage> rawImage1;
    engine::Ref<engine::RawImage> rawImage2;
    engine::Ref<engine::Object> rectMask2D;
    bool created = false;

    engine::Object& CreateCanvas();
    void AddComponents(engine::Object& _canvas);
    void CreateImages();
    void CalculateFps();
    void LogUpdate();
    void CheckToTurnOffOnGraph();
    void MoveImages(engine::RawImage& _image);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    engine::Ref<engine::RawImage> CreateImageAndTexture(std::shared_ptr<engine::Texture>& _texture);
};
