// gallery OUT_DIR [PATTERN] [--size WxH]
//
// Pictures of everything registered, with no display: scene-<NAME>.png as the player sees each scene after two
// seconds, model-<name>.png of each showcase model, screen-<name>.png of each showcase screen, and sound-<name>.wav of
// each named sound. PATTERN picks by file name ("scene-*", "house").

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/models/studio.h"
#include "content/kit/showcase.h"
#include "content/kit/synth/sound_library.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tools/common/offscreen.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

struct Run {
    fs::path out;
    std::string pattern;
    tools::ScratchData data;
    int written = 0;
    int failed = 0;

    bool Wants(const std::string& file) const { return tools::MatchesPattern(file, pattern); }
    void Wrote(bool ok, const std::string& file) {
        ok ? ++written : ++failed;
        if (ok) fmt::print("{}\n", file);
    }
};

// What is drawn of the model: its meshes, its living particles and what its world canvases show, such as a bubble
// over a head.
Bounds BoundsOf(const Object& root) {
    std::optional<Bounds> bounds;
    const auto include = [&](const Bounds& more) { bounds ? bounds->Include(more) : void(bounds = more); };
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) include(renderer->WorldBounds());
    for (const Ref<ParticleSystem>& particles : root.GetAllInChildren<ParticleSystem>()) {
        if (particles->ParticleCount() > 0) include(particles->WorldBounds());
    }
    for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>()) {
        if (canvas->Mode() != CanvasMode::World) continue;
        for (const Ref<Graphic>& graphic : canvas->object().GetAllInChildren<Graphic>()) {
            const RectTransform& rect = graphic->Transform();
            const Mat4 to_world = canvas->CanvasToOutput() * rect.ToCanvas();
            const Rect drawn = rect.LocalRect();
            for (const Vec2& corner :
                 {drawn.Min(), drawn.Max(), Vec2{drawn.x, drawn.Max().y}, Vec2{drawn.Max().x, drawn.y}}) {
                const Vec3 at = TransformPoint(to_world, Vec3{corner, 0});
                include(Bounds{at, at});
            }
        }
    }
    return bounds.value_or(Bounds{root.Position(), root.Position()});
}

float ViewDistance(const kit::ShowcaseModel& model, const Bounds& bounds) {
    const float radius = std::max(0.5f, Length(bounds.Size()) * 0.5f);
    return model.view_distance > 0 ? model.view_distance : radius * 2.6f;
}

// A three-quarter view from the front, where models face. Unless its distance was chosen, it backs off until every
// corner of the bounds is in the picture: a low, deep thing such as a hut on its deck reaches past its bounding
// sphere's view at the near side.
void FrameModel(const Bounds& bounds, float distance, bool fit) {
    Object& camera_object = NewObject("Camera");
    camera_object.tag = "MainCamera";
    auto& camera = camera_object.Add<Camera>();
    camera.field_of_view = 40;
    const Vec3 center = bounds.Center();
    const auto place = [&] {
        camera_object.SetPosition(center + Normalized(Vec3{0.55f, 0.45f, -1}) * distance);
        camera_object.LookAt(center);
    };
    const auto whole = [&] {
        constexpr float kMargin = 0.03f;
        const Vec2 size = Screen::Size();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                              i & 4 ? bounds.max.z : bounds.min.z};
            const Vec3 seen = camera.WorldToScreenPoint(corner);
            if (seen.z <= 0 || seen.x < kMargin * size.x || seen.x > (1 - kMargin) * size.x ||
                seen.y < kMargin * size.y || seen.y > (1 - kMargin) * size.y)
                return false;
        }
        return true;
    };
    place();
    for (int step = 0; fit && step < 12 && !whole(); ++step) {
        distance *= 1.1f;
        place();
    }
}

void PictureScenes(Run& run) {
    for (const SceneDefinition& scene : Scenes::All()) {
        const std::string file = fmt::format("scene-{}.png", scene.name);
        if (!run.Wants(file)) continue;
        tools::StartAt(run.data.path() / scene.name, scene.index);
        tools::RunFrames(120);
        run.Wrote(tools::WriteFramePng(run.out / file), file);
        tools::Stop();
    }
}

void PictureModels(Run& run) {
    for (const kit::ShowcaseModel* model : kit::Showcase::Models()) {
        const std::string file = fmt::format("model-{}.png", model->name);
        if (!run.Wants(file)) continue;
        tools::StartAt(run.data.path() / "models", -1);
        Object& subject = BuildObject(model->name, model->build);
        // Half a second in, so that particles are out and can be framed with the rest.
        tools::RunFrames(30);
        const Bounds bounds = BoundsOf(subject);
        const float distance = ViewDistance(*model, bounds);
        kit::BuildStudio(distance);
        FrameModel(bounds, distance, model->view_distance <= 0);
        tools::RunFrames(2);
        run.Wrote(tools::WriteFramePng(run.out / file), file);
        tools::Stop();
    }
}

void PictureScreens(Run& run) {
    for (const kit::ShowcaseScreen* screen : kit::Showcase::Screens()) {
        const std::string file = fmt::format("screen-{}.png", screen->name);
        if (!run.Wants(file)) continue;
        // Each in its own store: a screen that opens the console would otherwise leave it open over the next.
        tools::StartAt(run.data.path() / "screens" / screen->name, -1);
        screen->build();
        tools::RunFrames(60);
        run.Wrote(tools::WriteFramePng(run.out / file), file);
        tools::Stop();
    }
}

void RecordSounds(Run& run) {
    for (const std::string& name : kit::synth::SoundLibrary::Names()) {
        const std::string file = fmt::format("sound-{}.wav", name);
        if (!run.Wants(file)) continue;
        const auto clip = kit::synth::SoundLibrary::Clip(name);
        if (clip) clip->Wait();
        run.Wrote(clip && !clip->Failed() && WriteWav(run.out / file, clip->pcm()), file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tools::ToolSize size;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--size" && i + 1 < arguments.size()) {
            if (!tools::ParseSize(arguments[++i], size)) {
                fmt::print(stderr, "gallery: --size takes WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (arguments[i].starts_with("-")) {
            fmt::print(stderr, "Usage: gallery OUT_DIR [PATTERN] [--size WxH]\n");
            return 2;
        } else {
            positional.push_back(arguments[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        fmt::print(stderr, "Usage: gallery OUT_DIR [PATTERN] [--size WxH]\n");
        return 2;
    }
    Run run;
    run.out = positional[0];
    if (positional.size() == 2) run.pattern = positional[1];
    std::error_code error;
    fs::create_directories(run.out, error);
    if (error) {
        fmt::print(stderr, "gallery: cannot make {}: {}\n", run.out.string(), error.message());
        return 1;
    }
    if (!tools::OpenOffscreen(size)) return 1;
    PictureScenes(run);
    PictureModels(run);
    PictureScreens(run);
    tools::CloseOffscreen();
    RecordSounds(run);
    fmt::print("{} written, {} failed\n", run.written, run.failed);
    return run.failed == 0 && run.written > 0 ? 0 : 1;
}
