#pragma once

#include <cstdint>

#include "engine/render/texture.h"

namespace engine {

// A texture that a camera draws into (Camera::target), shared through std::shared_ptr like any texture, and drawn
// by materials like one. Its CPU pixels are filled only on request, after the next frame that draws it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, TextureFilter filter = TextureFilter::Linear)
        : Texture(width, height, TextureFormat::Rgba8, filter) {}

    bool IsRenderTarget() const override { return true; }

    // Pixels() gets the picture at the end of the next drawn frame; ReadBackCount then goes up by one. Headless,
    // nothing is drawn and nothing is read.
    void RequestReadBack() { read_back_requested_ = true; }
    bool ReadBackRequested() const { return read_back_requested_; }
    int ReadBackCount() const { return read_backs_; }

    // The renderer's side.
    void FinishReadBack() {
        read_back_requested_ = false;
        ++read_backs_;
    }

private:
    bool read_back_requested_ = false;
    int read_backs_ = 0;
};

}  // namespace engine
