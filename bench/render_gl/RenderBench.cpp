// The CPU cost of submitting one frame of a full puzzle in play: the largest packaged
// puzzle (every piece and the grid outline) and both hands, drawn by the GL back end,
// against a minimal raw-GL loop that draws the same meshes with the same state (one
// program, one uniform matrix and colour per draw) in the same run. Both draw into a
// 1 x 1 target and finish the frame, so rasterising costs next to nothing and the time is
// the submission's. The ratio of the two is printed at the end. The off-screen frame
// time at 1280 x 720 is for information only: a software rasteriser says little of a GPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "puzzle/Loading.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/PuzzlePicture.h"

namespace {

using namespace engine;

// The packaged puzzle with the most cells.
std::shared_ptr<Tessorin::Level> largestPuzzle() {
    // Stays null when no listed puzzle parses, and the scene is then marked as not usable. The
    // comparison below is strict, so on a tie the first one listed wins: with 40, 60 and 60 cells
    // the second is kept.
    std::shared_ptr<Tessorin::Level> best;
    Tessorin::PuzzleParser_1 parser;
    log::Capture quiet;
    for (const Resources::Entry& e : Resources::list("Puzzles")) {
        std::shared_ptr<Tessorin::Level> level;
        if (parser.LevelFromJson(Loading::LoadPuzzleJsonIntoString(e.name), level) &&
            (!best || level->cells.Count() > best->cells.Count()))
            best = level;
    }
    return best;
}

// The picture the benchmarks share, built once. Members are destroyed in reverse order: the world
// first, as it holds a plain pointer to the backend, then the backend, which was created from the
// context, then the context itself. Reordering them breaks that.
struct Scene {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<GlRenderBackend> backend;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    std::string name;
    int cells = 0;
    bool ok = false;

    Scene() {
        std::string why;
        world = std::make_unique<World>();  // the current world: resources are read through it
        context = OffscreenContext::create(why);
        if (context) backend = GlRenderBackend::create(*context, why);
        const auto level = largestPuzzle();
        // Either one missing ends the build with `ok` still false, and each benchmark that uses
        // the scene then skips itself. `why` explains a missing context or backend; with a backend
        // present, the missing part must be the puzzle.
        if (!backend || !level) {
            std::fprintf(stderr, "[RenderBench] nothing to draw: %s\n", backend ? "no puzzle" : why.c_str());
            return;
        }
        // Name and cell count are copied because the pointer to the level ends with this
        // constructor, while the benchmark label is made later.
        name = level->levelName;
        cells = level->cells.Count();
        // Only lent: the scene keeps ownership of the backend.
        Graphics::of(*world).setBackend(backend.get());
        Tessorin::PuzzlePicture::Build(*world, *level);
        // Both hands: a palm and five fingers each, in the hand material.
        auto palm = std::make_shared<Mesh>(primitives::sphere(16, 12));
        // One palm mesh, one finger mesh and one material serve both hands, so the 2 x (1 + 5) =
        // 12 parts add twelve renderers but only two meshes.
        auto finger = std::make_shared<Mesh>(primitives::cylinder(12));
        auto hand = std::make_shared<Material>("Hand", "HandMaterial");
        hand->setColor("_HandColor", {0.9f, 0.8f, 0.7f, 1});
        hand->setFloat("_Alpha", 0.8f);
        for (float side : {-1.f, 1.f}) {
            SceneObject& h = world->createObject("Hand");
            h.transform().setPosition({side * 0.15f, 0, -0.1f});
            // Position and scale are relative to the hand `h`, so moving the hand object moves its
            // six parts together.
            auto add = [&](const MeshPtr& mesh, Vector3 at, Vector3 scale) {
                SceneObject& o = world->createObject("HandPart", &h.transform());
                o.transform().setLocalPosition(at);
                o.transform().setLocalScale(scale);
                o.addComponent<MeshFilter>().setSharedMesh(mesh);
                o.addComponent<MeshRenderer>().setSharedMaterial(hand);
            };
            add(palm, {0, 0, 0}, {0.08f, 0.02f, 0.09f});
            // The finger offsets run -0.03, -0.015, 0, 0.015, 0.03, centred on the palm.
            for (int f = 0; f < 5; ++f) add(finger, {-0.03f + f * 0.015f, 0, 0.06f}, {0.012f, 0.05f, 0.012f});
        }
        world->createObject("Sun").addComponent<Light>().transform().setRotation(euler(50, -30, 0));
        camera = &world->createObject("Camera").addComponent<Camera>();
        // The view direction is the position negated, which aims the camera at the world origin.
        camera->transform().setPositionAndRotation({0.1f, 0.2f, -0.6f}, lookRotation({-0.1f, -0.2f, 0.6f}));
        camera->targetTexture = std::make_shared<RenderTexture>(1, 1);
        camera->setEnabled(false);  // drawn on purpose only
        // Set last, so true means that every step above was carried out.
        ok = true;
    }
};

// Built on the first call, which each benchmark makes before its timed loop. Later callers get the
// same object, so a change to the camera or the world carries over into the next benchmark.
Scene& scene() {
    static Scene s;
    return s;
}

void BM_SubmitPuzzleFrame(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) return state.SkipWithError("no off-screen GL");
    // One untimed frame first, so that work done only on a first draw stays out of the
    // measurement.
    s.camera->render();
    glFinish();
    for (auto _ : state) {
        s.camera->render();
        // Blocks until GL has completed the frame, so no iteration leaves work behind for the next
        // one to pay for.
        glFinish();
    }
    // Read once after the loop and reported as they stand, without averaging over the iterations.
    // The second counter adds up four kinds of change.
    const auto& stats = s.backend->lastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["state_changes"] = stats.programChanges + stats.meshBinds + stats.textureBinds + stats.stateChanges;
    state.SetLabel(s.name + ", " + std::to_string(s.cells) + " cells");
}
BENCHMARK(BM_SubmitPuzzleFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same meshes, uploaded once, drawn with one trivial program.
struct RawGl {
    GLuint program = 0;
    GLint mvp = -1, color = -1;
    // All that a draw needs, prepared before timing. `count` is the number of indices, not of
    // triangles, and several draws may name the same vertex array.
    struct Draw {
        GLuint vao;
        GLsizei count;
        Matrix4x4 model;
    };
    std::vector<Draw> draws;
    // The GL names to delete, entered once per uploaded mesh: one array and two buffers, however
    // many draws use them.
    std::vector<GLuint> buffers, arrays;
    GLuint fbo = 0, texture = 0;
    Matrix4x4 viewProjection{1.f};

    explicit RawGl(Scene& s) {
        const char* vs = "#version 330 core\nlayout(location=0) in vec3 p; uniform mat4 uMvp;\n"
                         "void main(){ gl_Position = uMvp * vec4(p, 1.0); }\n";
        const char* fs = "#version 330 core\nuniform vec4 uColor; out vec4 o; void main(){ o = uColor; }\n";
        program = glCreateProgram();
        // Deleting a shader while it is attached only marks it; GL keeps it until the program lets
        // go of it.
        for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            GLuint sh = glCreateShader(type);
            glShaderSource(sh, 1, &src, nullptr);
            glCompileShader(sh);
            glAttachShader(program, sh);
            glDeleteShader(sh);
        }
        glLinkProgram(program);
        // Uniform locations exist only once the program is linked, so these lookups must follow
        // the link.
        mvp = glGetUniformLocation(program, "uMvp");
        color = glGetUniformLocation(program, "uColor");
        std::map<const Mesh*, std::pair<GLuint, GLsizei>> uploaded;
        const CameraView view = s.camera->view();
        // Taken once, so later camera moves do not reach this loop. The product applies the
        // world-to-camera matrix first, then the projection.
        viewProjection = view.projection * view.worldToCamera;
        for (MeshRenderer* r : s.world->findObjectsOfType<MeshRenderer>()) {
            const Mesh* mesh = r->drawnMesh();
            if (!mesh || mesh->vertexCount() == 0) continue;
            // A new key starts as {0, 0}. GL never hands out 0 as a vertex array name, so a zero
            // here means the mesh is not uploaded yet.
            auto& entry = uploaded[mesh];
            if (!entry.first) {
                GLuint vao, vbo, ebo;
                glGenVertexArrays(1, &vao);
                glGenBuffers(1, &vbo);
                glGenBuffers(1, &ebo);
                glBindVertexArray(vao);
                glBindBuffer(GL_ARRAY_BUFFER, vbo);
                glBufferData(GL_ARRAY_BUFFER, mesh->vertices().size() * sizeof(Vector3), mesh->vertices().data(), GL_STATIC_DRAW);
                const std::vector<int> tris = mesh->triangles();
                // The vertex array records the element buffer bound while it is current, so this
                // must come after binding `vao`. That is why a frame binds nothing but the array.
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, tris.size() * sizeof(int), tris.data(), GL_STATIC_DRAW);
                glEnableVertexAttribArray(0);
                // Captures the buffer now bound to GL_ARRAY_BUFFER. Stride 0 means tightly packed,
                // which matches the three floats of a Vector3.
                glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
                entry = {vao, static_cast<GLsizei>(tris.size())};
                arrays.push_back(vao);
                buffers.insert(buffers.end(), {vbo, ebo});
            }
            // One draw per renderer, even where meshes are shared. The model matrix is a snapshot,
            // so objects moved afterwards are still drawn at their old place.
            draws.push_back({entry.first, entry.second, r->transform().localToWorldMatrix()});
        }
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // With no array bound, a later element buffer binding cannot alter the last mesh's array.
        glBindVertexArray(0);
    }
    // Needs the GL context still alive. The benchmark's local object ends before the static scene
    // that owns the context.
    ~RawGl() {
        glDeleteProgram(program);
        glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
        glDeleteVertexArrays(static_cast<GLsizei>(arrays.size()), arrays.data());
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &texture);
    }

    // The matrix product and both uniform uploads are repeated for each draw, though the colour
    // never changes, so that they count in the baseline.
    void frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        const float c[4] = {1, 1, 1, 1};
        for (const Draw& d : draws) {
            const Matrix4x4 m = viewProjection * d.model;
            glBindVertexArray(d.vao);
            // GL_FALSE passes the matrix as stored, column by column.
            glUniformMatrix4fv(mvp, 1, GL_FALSE, &m[0][0]);
            glUniform4fv(color, 1, c);
            glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    }
};

void BM_RawGlLoop(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) return state.SkipWithError("no off-screen GL");
    // Uploads happen here, outside the timed loop, followed by one untimed frame.
    RawGl raw(s);
    raw.frame();
    for (auto _ : state) raw.frame();
    state.counters["draw_calls"] = static_cast<double>(raw.draws.size());
}
BENCHMARK(BM_RawGlLoop)->Unit(benchmark::kMicrosecond);

void BM_OffscreenFrame1280x720(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) return state.SkipWithError("no off-screen GL");
    s.camera->targetTexture = std::make_shared<RenderTexture>(1280, 720);
    s.camera->render();
    glFinish();
    for (auto _ : state) {
        s.camera->render();
        glFinish();
    }
    // The scene is shared, so the small target is put back; otherwise a submission run after this
    // one would also time the filling of 1280 x 720 pixels.
    s.camera->targetTexture = std::make_shared<RenderTexture>(1, 1);
    state.SetLabel("information only: software rasteriser");
}
BENCHMARK(BM_OffscreenFrame1280x720)->Unit(benchmark::kMillisecond);

// Prints the engine's submission time as a multiple of the raw-GL loop's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Skipped runs are left out, and a repeated name keeps its latest time.
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Names must match exactly: an added argument would extend the name and the ratio would
        // not be printed, as when a filter leaves one of the two out. Both report microseconds, so
        // 300 against 200 prints 1.50.
        const auto engineTime = times.find("BM_SubmitPuzzleFrame"), rawTime = times.find("BM_RawGlLoop");
        if (engineTime != times.end() && rawTime != times.end() && rawTime->second > 0)
            std::printf("submit_ratio_to_raw_gl: %.2f\n", engineTime->second / rawTime->second);
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Takes the place of the default console reporter; its calls to the base class keep the usual
    // table.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
