/*
 * Draws one frame at a time through OpenGL 3.3. submit() makes the context current and calls
 * drawCamera() for each camera, which binds and clears the output, collects the draws the camera
 * sees, sorts them, and passes each through setBlend(), useProgram() and draw(). Programs, mesh
 * buffers, textures and targets are made when first needed and kept in tables owned by the back
 * end. The members _current, _boundVao, _boundTexture, _blend and _twoSided mirror GL state so
 * that repeated calls can be skipped, so code that changes that state must update them too.
 */
#include "engine/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/GlShaders.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr int kMaxLights = 4;
constexpr int kMaxBones = 64;
constexpr std::uint64_t kScreenUid = 0;  // render textures' uids start at 1
// Serves both as the interval between sweeps and as the idle age at which a sweep drops a mesh. A
// mesh last drawn in frame 301 has age 299 at the sweep of frame 600 and stays, then goes at frame
// 900.
constexpr std::uint64_t kMeshKeepFrames = 300;

// Vertex attribute slots. compile() binds no attribute locations, so the vertex shader has to
// declare the same numbers itself; renumbering here alone would feed arrays to the wrong inputs.
enum Attribute : GLuint { Position = 0, Normal = 1, ColorAttr = 2, Uv = 3, Bones = 4, Weights = 5 };

// A value as the draw's block, its material or the global table holds it, in that order.
template <class Find>
bool lookUp(const DrawItem& item, const ShaderProperties* globals, Find find) {
    // find returns true when the table holds the value, which ends the search, so a draw's block
    // overrides its material and the material overrides the globals. Pass null globals to leave
    // the last step out.
    if (item.block && find(*item.block)) return true;
    if (item.material && find(item.material->properties())) return true;
    return globals && find(*globals);
}

// Null means the table does not name the texture, while a pointer to an empty string means it
// names none on purpose; draw() treats the two differently. The pointer refers into the table and
// lasts only as long as the entry does.
const std::string* findTexture(const ShaderProperties& p, std::string_view name) {
    for (const auto& e : p.textures())
        if (e.name == name) return &e.value;
    return nullptr;
}

}  // namespace

// A linked shader with its uniform locations and a note of what was last written to it. Uniform
// values belong to the GL program object and survive switching programs, which is why these notes
// are kept per program and not once for the back end.
struct GlRenderBackend::Program {
    // Also the key in _programs: shader names that resolve to the same source share one Program.
    const GlShaders::Source* source = nullptr;
    GLuint id = 0;
    // Set once when building fails, so that later requests return null without compiling again.
    bool failed = false;
    // Locations stay -1 for uniforms the shader does not use; GL ignores writes to location -1, so
    // callers need not test them.
    GLint model = -1, view = -1, projection = -1, skinned = -1, bones = -1, cameraPosition = -1, cameraFacing = -1;
    GLint lightCount = -1, lightDirection = -1, lightColor = -1, ambient = -1;
    GLint fogMode = -1, fogColor = -1, fog = -1, hasMainTex = -1, mainTex = -1;
    struct Param {
        std::string name;
        GLint location;
        GLenum type;
        // The values the uniform has straight after linking, used when neither block, material nor
        // globals set it. A float uses only the first element.
        float defaults[4];
    };
    std::vector<Param> params;  // the "_" uniforms materials set
    // The _cameraSerial for which the camera, light and fog uniforms were last written.
    std::uint64_t cameraSerial = 0;
    const Material* lastMaterial = nullptr;
    const ShaderProperties* lastBlock = nullptr;
};

// The GPU copy of one Mesh: a single vertex buffer, a single index buffer holding all the
// submeshes, and the vertex array that ties them together.
struct GlRenderBackend::GpuMesh {
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<std::size_t, GLsizei>> subMeshes;  // byte offset and index count
    // The value of _frame at the last upload() call for this mesh, read by releaseUnusedMeshes().
    std::uint64_t lastUsed = 0;
};

// An off-screen framebuffer for a render texture, or for the screen when the context has no
// window. The struct has no destructor, so its GL objects must be deleted explicitly while the
// context is current.
struct GlRenderBackend::Target {
    std::uint64_t uid = 0;
    int width = 0, height = 0, depthBits = 0, samples = 1;
    GLuint fbo = 0, color = 0, depth = 0;
    // Anti-aliased: drawn into these, resolved into `color` before it is read.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    // False until a camera has drawn into the present storage; read() refuses the target until
    // then, as its contents are undefined.
    bool drawn = false;
    // False while the newest picture is only in the multisampled buffers and `color` is out of
    // date.
    bool resolved = true;

    GLuint drawFbo() const { return msFbo ? msFbo : fbo; }
    // Does nothing on a target without multisampling. The ids are zeroed because drawFbo() picks
    // its framebuffer by msFbo being non-zero.
    void dropMultisampled() {
        if (!msFbo) return;
        glDeleteFramebuffers(1, &msFbo);
        glDeleteRenderbuffers(1, &msColor);
        if (msDepth) glDeleteRenderbuffers(1, &msDepth);
        msFbo = msColor = msDepth = 0;
    }
};

// A texture cached by name, loaded either from a resource or from a runtime image. Entries that
// did not load stay in the table too, so the load and its warning are not repeated for each draw.
struct GlRenderBackend::Texture {
    std::string name;
    GLuint id = 0;  // 0: did not load
    const RuntimeTexture* runtime = nullptr;
    std::uint64_t version = 0;  // of the runtime texture, as last uploaded
};

// One entry in a camera's draw list. The item points into the frame's draws, so entries are good
// only during the drawCamera() call that made them; the program pointer stays valid while
// _programs grows, because each Program is a separate heap object.
struct GlRenderBackend::Ordered {
    const DrawItem* item;
    Program* program;
    float distance;  // blended draws: squared distance to the camera
};

// Returns null and fills `why` on failure. The context must be current before the version query
// and before the constructor, which both talk to GL. Building \"Standard\" up front matters
// because program() falls back to it for unknown shader names.
std::unique_ptr<GlRenderBackend> GlRenderBackend::create(GlContext& context, std::string& why) {
    if (!context.makeCurrent()) {
        why = "the GL context is not current";
        return nullptr;
    }
    // epoxy reports the version as ten times the major number plus the minor, so 3.3 is 33 and a
    // driver with 32 is reported as \"3.2\".
    if (epoxy_gl_version() < 33) {
        why = "OpenGL 3.3 is missing (the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
              std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> out(new GlRenderBackend(context));
    Program* standard = out->program("Standard");
    if (!standard || standard->failed) {
        why = "the driver did not build the shaders";
        return nullptr;
    }
    return out;
}

GlRenderBackend::GlRenderBackend(GlContext& context) : _context(context) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _rendererName = name ? name : "unknown";
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a surface drawn again at exactly the same depth still passes, which a
    // strict less would reject.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the engine's front faces wind clockwise on screen
    glCullFace(GL_BACK);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Rows are packed with no padding in both directions, matching the tightly packed pixel
    // vectors that upload() and read() use.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Arrays a mesh does not have read these constants.
    glVertexAttrib3f(Normal, 0.f, 0.f, 0.f);
    glVertexAttrib4f(ColorAttr, 1.f, 1.f, 1.f, 1.f);
    glVertexAttrib2f(Uv, 0.f, 0.f);
    glVertexAttrib4f(Bones, 0.f, 0.f, 0.f, 0.f);
    glVertexAttrib4f(Weights, 0.f, 0.f, 0.f, 0.f);
    glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    _order.reserve(256);
}

GlRenderBackend::~GlRenderBackend() {
    // GL ids mean something only in their own context, so with that context not current nothing is
    // deleted. The back end holds a reference, so the context has to outlive it.
    if (!_context.makeCurrent()) return;
    for (auto& p : _programs)
        if (p->id) glDeleteProgram(p->id);
    for (auto& [mesh, m] : _meshes) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ebo);
    }
    for (auto& t : _textures)
        if (t->id) glDeleteTextures(1, &t->id);
    for (auto& t : _targets) {
        glDeleteFramebuffers(1, &t->fbo);
        glDeleteTextures(1, &t->color);
        if (t->depth) glDeleteRenderbuffers(1, &t->depth);
        t->dropMultisampled();
    }
}

// --- programs ---

GlRenderBackend::Program* GlRenderBackend::program(const std::string& shaderName) {
    // Finds or builds the program for a shader name. Null means that its shader failed to build;
    // drawCamera() then leaves the draw out.
    const GlShaders::Source* source = GlShaders::find(shaderName);
    if (!source) {
        // Remembering the name keeps the warning to one per unknown shader instead of one per
        // draw.
        if (std::find(_unknownShaders.begin(), _unknownShaders.end(), shaderName) == _unknownShaders.end()) {
            _unknownShaders.push_back(shaderName);
            log::warning("[GlRenderBackend] No shader \"" + shaderName + "\"; drawing it as \"Standard\"");
        }
        source = GlShaders::find("Standard");
    }
    // Compared by source and not by name, so an unknown shader reuses the program already built
    // for \"Standard\".
    for (auto& p : _programs)
        if (p->source == source) return p->failed ? nullptr : p.get();
    auto& p = _programs.emplace_back(std::make_unique<Program>());
    p->source = source;
    if (!compile(*p)) {
        p->failed = true;
        return nullptr;
    }
    return p.get();
}

namespace {

// Compiles one stage from one or two pieces of text, returning 0 with the driver's message in
// `log` on failure. The lengths are passed explicitly because a string_view need not end in a zero
// byte.
GLuint compileStage(GLenum stage, std::string_view a, std::string_view b, std::string& log) {
    GLuint s = glCreateShader(stage);
    const GLchar* parts[2] = {a.data(), b.data()};
    const GLint lengths[2] = {static_cast<GLint>(a.size()), static_cast<GLint>(b.size())};
    glShaderSource(s, b.empty() ? 1 : 2, parts, lengths);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log = text;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool GlRenderBackend::compile(Program& p) {
    std::string why;
    const std::string name(p.source->name);
    GLuint vs = compileStage(GL_VERTEX_SHADER, GlShaders::vertexSource(), {}, why);
    // The fragment stage is the common prelude followed by the shader's own text. It is skipped
    // when the vertex stage failed, so `why` keeps the vertex error.
    GLuint fs = vs ? compileStage(GL_FRAGMENT_SHADER, GlShaders::fragmentPrelude(), p.source->fragment, why) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        log::error("[GlRenderBackend] Shader \"" + name + "\" did not compile: " + why);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // GL keeps an attached shader alive until its program goes, so deleting here only gives up our
    // handle and leaves nothing extra to free later.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(p.id, sizeof text, nullptr, text);
        log::error("[GlRenderBackend] Shader \"" + name + "\" did not link: " + text);
        glDeleteProgram(p.id);
        p.id = 0;
        return false;
    }
    const auto at = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.model = at("uModel");
    p.view = at("uView");
    p.projection = at("uProjection");
    p.skinned = at("uSkinned");
    p.bones = at("uBones");
    p.cameraPosition = at("uCameraPosition");
    p.cameraFacing = at("uCameraFacing");
    p.lightCount = at("uLightCount");
    p.lightDirection = at("uLightDirection");
    p.lightColor = at("uLightColor");
    p.ambient = at("uAmbient");
    p.fogMode = at("uFogMode");
    p.fogColor = at("uFogColor");
    p.fog = at("uFog");
    p.hasMainTex = at("uHasMainTex");
    p.mainTex = at("_MainTex");
    // glUniform1i writes to the program in use, so it has to be bound first. The sampler is tied
    // to unit 0, the unit active by default and the one all texture binds here go to.
    glUseProgram(p.id);
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof text, nullptr, &size, &type, text);
        // Names starting with an underscore are the ones materials can set; the \"u\" names are
        // written by useProgram() and draw(). Samplers are left out because _MainTex has its own
        // path, and of the rest only float and vec4 are taken.
        if (text[0] != '_' || type == GL_SAMPLER_2D) continue;
        if (type != GL_FLOAT && type != GL_FLOAT_VEC4) continue;
        Program::Param param{text, glGetUniformLocation(p.id, text), type, {0, 0, 0, 0}};
        glGetUniformfv(p.id, param.location, param.defaults);
        p.params.push_back(std::move(param));
    }
    glUseProgram(0);
    // The binding was changed behind useProgram()'s back, so the cached program is cleared;
    // otherwise useProgram() could skip a glUseProgram that is needed.
    _current = nullptr;
    return true;
}

void GlRenderBackend::useProgram(Program& p, const RenderFrame& frame, const CameraView& camera) {
    if (_current != &p) {
        glUseProgram(p.id);
        _current = &p;
        ++_stats.programChanges;
    }
    // The camera and light values are the same for all draws of one camera, so they are written
    // once per program and camera. The serial changes with each camera, which also covers a new
    // frame.
    if (p.cameraSerial == _cameraSerial) return;
    // First use of this program for this camera: the camera's and the frame's values.
    p.cameraSerial = _cameraSerial;
    // Forces the next draw() to write the material values again, since globals and material
    // contents may have changed since this program was last used.
    p.lastMaterial = nullptr;
    p.lastBlock = nullptr;
    glUniformMatrix4fv(p.view, 1, GL_FALSE, &camera.worldToCamera[0][0]);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, &camera.projection[0][0]);
    glUniform3f(p.cameraPosition, camera.position.x, camera.position.y, camera.position.z);
    float directions[kMaxLights * 3] = {}, colors[kMaxLights * 3] = {};
    // Lights past the fourth are ignored. Both arrays start at zero and are sent at full length,
    // so with two lights the slots 2 and 3 hold zeros and not an earlier frame's values.
    const int lights = std::min<int>(kMaxLights, static_cast<int>(frame.lights.size()));
    for (int i = 0; i < lights; ++i) {
        const DirectionalLight& l = frame.lights[static_cast<std::size_t>(i)];
        for (int c = 0; c < 3; ++c) {
            directions[i * 3 + c] = l.direction[c];
            // Intensity is folded into the colour: red 0.5 at intensity 2 is sent as 1.0.
            colors[i * 3 + c] = (c == 0 ? l.color.r : c == 1 ? l.color.g : l.color.b) * l.intensity;
        }
    }
    glUniform1i(p.lightCount, lights);
    glUniform3fv(p.lightDirection, kMaxLights, directions);
    glUniform3fv(p.lightColor, kMaxLights, colors);
    const Color& a = frame.settings.ambientLight;
    glUniform3f(p.ambient, a.r, a.g, a.b);
    const FogSettings& fog = frame.settings.fog;
    // The shader gets 0 for no fog, 1 for linear, 2 for exponential and 3 for any other mode.
    glUniform1i(p.fogMode, !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : fog.mode == FogMode::Exponential ? 2 : 3);
    glUniform3f(p.fogColor, fog.color.r, fog.color.g, fog.color.b);
    glUniform3f(p.fog, fog.density, fog.startDistance, fog.endDistance);
}

// --- meshes and textures ---

GlRenderBackend::GpuMesh* GlRenderBackend::upload(const Mesh& mesh) {
    // Returns the mesh's GPU copy, refilling its buffers only when the mesh's version has changed.
    // Marking it used comes before the early return, so an unchanged mesh that is still drawn is
    // not swept.
    auto& slot = _meshes[&mesh];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->version = mesh.version() + 1;  // differs, so it uploads below
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
    }
    GpuMesh& m = *slot;
    m.lastUsed = _frame;
    if (m.version == mesh.version()) return &m;
    m.version = mesh.version();
    const std::size_t n = mesh.vertices().size();
    // An array counts only when it has one entry per vertex. With 24 vertices and 20 normals the
    // normals are left out and the constant set in the constructor is read instead, which avoids
    // reading past the data.
    const bool normals = mesh.normals().size() == n, colors = mesh.colors().size() == n, uvs = mesh.uv().size() == n;
    const bool weights = !mesh.boneWeights().empty() && mesh.boneWeights().size() == n;
    // The arrays are laid one after another, not interleaved, and each start is noted in floats.
    // With 100 vertices, normals and uvs but no colours, positions start at 0, normals at 300 and
    // uvs at 600, which becomes byte 2400 below.
    _vertexStaging.clear();
    for (const Vector3& v : mesh.vertices()) _vertexStaging.insert(_vertexStaging.end(), {v.x, v.y, v.z});
    const std::size_t normalAt = _vertexStaging.size();
    if (normals)
        for (const Vector3& v : mesh.normals()) _vertexStaging.insert(_vertexStaging.end(), {v.x, v.y, v.z});
    const std::size_t colorAt = _vertexStaging.size();
    if (colors)
        for (const Color& c : mesh.colors()) _vertexStaging.insert(_vertexStaging.end(), {c.r, c.g, c.b, c.a});
    const std::size_t uvAt = _vertexStaging.size();
    if (uvs)
        for (const Vector2& v : mesh.uv()) _vertexStaging.insert(_vertexStaging.end(), {v.x, v.y});
    const std::size_t bonesAt = _vertexStaging.size();
    if (weights)
        for (const BoneWeight& w : mesh.boneWeights())
            for (int b : w.boneIndex) _vertexStaging.push_back(static_cast<float>(b));
    const std::size_t weightsAt = _vertexStaging.size();
    if (weights)
        for (const BoneWeight& w : mesh.boneWeights()) _vertexStaging.insert(_vertexStaging.end(), w.weight.begin(), w.weight.end());
    _indexStaging.clear();
    m.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& tris = mesh.getTriangles(s);
        // The offset must be taken before this submesh's indices are appended. If the first
        // submesh has 36 indices, the second starts at byte 144. Indices go in unchanged, as all
        // submeshes share the one vertex array.
        m.subMeshes.emplace_back(_indexStaging.size() * sizeof(unsigned), static_cast<GLsizei>(tris.size()));
        for (int i : tris) _indexStaging.push_back(static_cast<unsigned>(i));
    }
    // The vertex array must be bound before the rest: it records the index buffer binding and the
    // attribute setup, and with another one bound those would overwrite a different mesh's state.
    glBindVertexArray(m.vao);
    _boundVao = m.vao;
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexStaging.size() * sizeof(float)), _vertexStaging.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexStaging.size() * sizeof(unsigned)),
                 _indexStaging.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, bool present, GLint size, std::size_t at) {
        // Disabling is needed on a refill too, since the mesh may have had this array before and
        // the old offset would point at unrelated data.
        if (!present) {
            glDisableVertexAttribArray(index);
            return;
        }
        glEnableVertexAttribArray(index);
        // Stride 0 means tightly packed. The last argument is a byte offset into the bound vertex
        // buffer, passed as a pointer because GL's signature asks for one.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(at * sizeof(float)));
    };
    attribute(Position, true, 3, 0);
    attribute(Normal, normals, 3, normalAt);
    attribute(ColorAttr, colors, 4, colorAt);
    attribute(Uv, uvs, 2, uvAt);
    attribute(Bones, weights, 4, bonesAt);
    attribute(Weights, weights, 4, weightsAt);
    return &m;
}

void GlRenderBackend::releaseUnusedMeshes() {
    // Meshes not drawn for a while may be gone; their GPU copies go too.
    if (_frame % kMeshKeepFrames != 0) return;
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (_frame - it->second->lastUsed < kMeshKeepFrames) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second->vao);
        glDeleteBuffers(1, &it->second->vbo);
        glDeleteBuffers(1, &it->second->ebo);
        // GL may hand out a deleted id again, and a stale cached value would then make draw() skip
        // binding the new vertex array.
        if (_boundVao == it->second->vao) _boundVao = 0;
        it = _meshes.erase(it);
    }
}

unsigned GlRenderBackend::texture(const RenderFrame& frame, const std::string& name) {
    // Returns the GL texture for a name, or 0 when it did not load. A runtime texture in the frame
    // takes precedence over a resource of the same name; if several share the name, the last one
    // wins.
    const RuntimeTexture* runtime = nullptr;
    for (const RuntimeTexture* r : frame.textures)
        if (r->name == name) runtime = r;
    for (auto& t : _textures)
        if (t->name == name) {
            // The image is uploaded again when another runtime texture takes the name or the same
            // one has a new version. The first test is needed because two different textures can
            // carry equal version numbers.
            if (runtime && (t->runtime != runtime || t->version != runtime->version)) {
                t->runtime = runtime;
                t->version = runtime->version;
                return upload(*t, runtime->image, false);
            }
            return t->id;
        }
    // The entry is stored before loading, so after a failure it is found with id 0 next time and
    // the resource is not read again. A runtime texture that later appears under the name still
    // replaces it.
    auto& t = _textures.emplace_back(std::make_unique<Texture>());
    t->name = name;
    if (runtime) {
        t->runtime = runtime;
        t->version = runtime->version;
        return upload(*t, runtime->image, false);
    }
    const auto file = Resources::find(name);
    const auto bytes = Resources::loadBytes(name);
    Image image;
    std::string why = "no such resource";
    if (!bytes || !ImageCodec::decodePng(*bytes, image, why)) {
        log::warning("[GlRenderBackend] Texture \"" + (file ? file->string() : name) + "\" did not load (" + why +
                     "); drawing the material's colour");
        return 0;
    }
    return upload(*t, image, true);
}

unsigned GlRenderBackend::upload(Texture& t, const Image& image, bool mipmaps) {
    // An existing id is reused, so a new image of another size simply replaces the storage under
    // the same id.
    if (!t.id) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows from the top in memory, from the bottom for GL: uv (0, 0) is the picture's bottom left.
    std::vector<std::uint8_t> flipped(image.pixels.size());
    // Pixels are four bytes each. With a height of 4, row 0 in memory goes to row 3 of the copy
    // and row 3 to row 0.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(image.height - 1 - y) * row], &image.pixels[y * row], row);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Here `mipmaps` also separates the two sources: resource files get mipmaps and repeat, while
    // runtime images have neither and clamp at the edges, so filtering does not pull in the
    // opposite side.
    const GLint wrap = mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The bind above was made directly, so the cache is updated; draw() then sees the new texture
    // as already bound.
    _boundTexture = t.id;
    return t.id;
}

// --- targets ---

namespace {
// Anything up to 24 bits gets a 24-bit buffer, so a request for 16 is rounded up; more than 24
// gets 32-bit float. Callers handle 0, which means no depth buffer.
GLenum depthFormat(int depthBits) { return depthBits > 24 ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT24; }
}  // namespace

GlRenderBackend::Target* GlRenderBackend::target(std::uint64_t uid, int width, int height, int depthBits,
                                                 int antiAliasing) {
    // The clamped count is what gets stored and compared. With a driver limit of 8, a request for
    // 16 becomes 8 and matches on the next call; comparing the raw request would rebuild the
    // target each time.
    const int samples = std::clamp(antiAliasing, 1, std::max(1, _maxSamples));
    Target* t = nullptr;
    for (auto& e : _targets)
        if (e->uid == uid) t = e.get();
    if (t && t->width == width && t->height == height && t->depthBits == depthBits && t->samples == samples) return t;
    if (!t) {
        // Targets are held by pointer, so the returned address stays valid when the table grows.
        t = _targets.emplace_back(std::make_unique<Target>()).get();
        t->uid = uid;
        glGenFramebuffers(1, &t->fbo);
        glGenTextures(1, &t->color);
    }
    t->width = width;
    t->height = height;
    t->depthBits = depthBits;
    t->samples = samples;
    // New storage has no defined contents, so the target counts as undrawn until a camera draws
    // into it.
    t->drawn = false;
    t->resolved = true;
    glBindTexture(GL_TEXTURE_2D, t->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _boundTexture = t->color;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color, 0);
    // Done while the framebuffer is bound, because GL then also detaches the deleted buffer from
    // it; otherwise a target changed to have no depth could keep the old attachment.
    if (t->depth) {
        glDeleteRenderbuffers(1, &t->depth);
        t->depth = 0;
    }
    // A multisampled target needs no depth here: its depth test happens in msFbo, and this
    // framebuffer only receives the resolved colour.
    if (depthBits > 0 && samples == 1) {
        glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat(depthBits), width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The multisampled buffers are always rebuilt, since their size, format or sample count may
    // have changed.
    t->dropMultisampled();
    if (samples > 1) {
        glGenFramebuffers(1, &t->msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->msFbo);
        glGenRenderbuffers(1, &t->msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t->msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->msColor);
        if (depthBits > 0) {
            glGenRenderbuffers(1, &t->msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, t->msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat(depthBits), width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->msDepth);
        }
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!complete)
        log::error("[GlRenderBackend] Render target " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                   std::to_string(samples) + " samples is not complete");
    return t;
}

// Copies a target into `out` with the top row first. Returns false, leaving `out` alone, when
// nothing has been drawn or the context cannot be made current. It changes the framebuffer
// bindings, which is harmless to later drawing because drawCamera() binds its own.
bool GlRenderBackend::read(Target& t, Image& out) {
    if (!t.drawn) return false;
    if (!_context.makeCurrent()) return false;
    // glReadPixels cannot read a multisampled framebuffer, so the samples are first averaged into
    // `color`. Source and destination rectangles have equal size, as a multisample resolve
    // requires. The flag saves repeating it until the next draw.
    if (!t.resolved) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
        glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        t.resolved = true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    out = Image(t.width, t.height);
    std::vector<std::uint8_t> rows(out.pixels.size());
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    // GL returns the bottom row first, so the rows are turned over, the reverse of what upload()
    // does.
    for (int y = 0; y < t.height; ++y)
        std::memcpy(&out.pixels[y * row], &rows[static_cast<std::size_t>(t.height - 1 - y) * row], row);
    // Alpha is forced to opaque, since blending leaves values in the target's alpha that would
    // make the saved picture partly transparent.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

bool GlRenderBackend::readPixels(const RenderTexture& t, Image& out) {
    for (auto& e : _targets)
        if (e->uid == t.uid()) return read(*e, out);
    return false;
}

bool GlRenderBackend::readScreen(Image& out) {
    // Without a window the screen is an ordinary entry in _targets, stored under kScreenUid by
    // drawCamera().
    if (!_context.hasWindow()) {
        for (auto& e : _targets)
            if (e->uid == kScreenUid) return read(*e, out);
        return false;
    }
    if (!_screenDrawn || !_context.makeCurrent()) return false;
    Target screen;
    screen.width = _screenSize[0];
    screen.height = _screenSize[1];
    screen.drawn = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Reads what has been drawn but not yet shown. After a buffer swap the back buffer's contents
    // are undefined, so the call belongs before the context presents.
    glReadBuffer(GL_BACK);
    return read(screen, out);
}

// --- drawing ---

void GlRenderBackend::setBlend(bool blend, bool twoSided) {
    // _blend and _twoSided are ints so that -1 can stand for an unknown state, which equals
    // neither 0 nor 1 and forces the GL calls.
    if (_blend != static_cast<int>(blend)) {
        _blend = blend;
        if (blend) {
            glEnable(GL_BLEND);
            // Blended surfaces still test depth but do not write it, so one of them cannot hide
            // another drawn after it.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        ++_stats.stateChanges;
    }
    if (_twoSided != static_cast<int>(twoSided)) {
        _twoSided = twoSided;
        if (twoSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        ++_stats.stateChanges;
    }
}

void GlRenderBackend::draw(const RenderFrame& frame, const DrawItem& item, Program& p) {
    // upload() may leave the mesh's vertex array bound and then records it in _boundVao, so the
    // test below does not bind it twice. The program must already be in use, as the uniform calls
    // below write to it.
    GpuMesh* mesh = upload(*item.mesh);
    const auto& [offset, count] = mesh->subMeshes[static_cast<std::size_t>(
        std::clamp(item.subMesh, 0, static_cast<int>(mesh->subMeshes.size()) - 1))];
    if (count == 0) return;
    if (_boundVao != mesh->vao) {
        glBindVertexArray(mesh->vao);
        _boundVao = mesh->vao;
        ++_stats.meshBinds;
    }
    glUniform1i(p.cameraFacing, item.cameraFacing);
    const bool skinned = !item.skin.empty();
    glUniform1i(p.skinned, skinned);
    // At most 64 matrices are sent: a skin of 70 sends the first 64.
    if (skinned)
        glUniformMatrix4fv(p.bones, static_cast<GLsizei>(std::min<std::size_t>(item.skin.size(), kMaxBones)), GL_FALSE,
                           &item.skin[0][0][0]);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &item.localToWorld[0][0]);
    if (p.lastMaterial != item.material || p.lastBlock != item.block) {
        p.lastMaterial = item.material;
        p.lastBlock = item.block;
        for (const Program::Param& param : p.params) {
            // Starting from the defaults matters: the program keeps its old uniform values, so a
            // property this material does not set would otherwise keep the previous material's.
            float v[4] = {param.defaults[0], param.defaults[1], param.defaults[2], param.defaults[3]};
            if (param.type == GL_FLOAT) {
                lookUp(item, frame.globals, [&](const ShaderProperties& s) {
                    const auto f = s.findFloat(param.name);
                    if (f) v[0] = *f;
                    return f.has_value();
                });
                glUniform1f(param.location, v[0]);
            } else {
                // A vec4 may be stored as a colour or as a vector. Both are tried in one table
                // before moving to the next, so a vector in the draw's block beats a colour in its
                // material.
                lookUp(item, frame.globals, [&](const ShaderProperties& s) {
                    if (const auto c = s.findColor(param.name)) {
                        v[0] = c->r, v[1] = c->g, v[2] = c->b, v[3] = c->a;
                        return true;
                    }
                    if (const auto w = s.findVector(param.name)) {
                        v[0] = w->x, v[1] = w->y, v[2] = w->z, v[3] = w->w;
                        return true;
                    }
                    return false;
                });
                glUniform4fv(param.location, 1, v);
            }
        }
        unsigned tex = 0;
        if (p.mainTex >= 0)
            lookUp(item, nullptr, [&](const ShaderProperties& s) {
                // The main texture comes from the block or the material, not from the globals. An
                // empty name still ends the search, so a block can switch off its material's
                // texture; the shader is then told there is none and uses plain colour.
                const std::string* name = findTexture(s, Material::kMainTexture);
                if (name && !name->empty()) tex = texture(frame, *name);
                return name != nullptr;
            });
        glUniform1i(p.hasMainTex, tex != 0);
        if (tex && tex != _boundTexture) {
            glBindTexture(GL_TEXTURE_2D, tex);
            _boundTexture = tex;
            ++_stats.textureBinds;
        }
    }
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    ++_stats.drawCalls;
}

void GlRenderBackend::drawCamera(const RenderFrame& frame, const CameraView& camera) {
    Target* t = nullptr;
    int width = frame.screenWidth, height = frame.screenHeight;
    if (camera.target) {
        const RenderTexture& r = *camera.target;
        // Asked for at each draw, so a render texture whose size, depth or anti-aliasing changed
        // gets new storage here.
        t = target(r.uid(), r.width, r.height, r.depthBits, r.antiAliasing);
        width = t->width;
        height = t->height;
    } else if (!_context.hasWindow()) {
        t = target(kScreenUid, frame.screenWidth, frame.screenHeight, 24, 1);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->drawFbo() : 0);
    ++_stats.stateChanges;
    if (t) {
        t->drawn = true;
        // Drawing into the multisampled buffers leaves `color` behind, so read() must resolve
        // again.
        t->resolved = t->msFbo == 0;
    } else {
        _screenDrawn = true;
        _screenSize[0] = width;
        _screenSize[1] = height;
    }
    const auto px = [](float v) { return static_cast<GLint>(std::lround(v)); };
    const GLint x = px(camera.viewport.xMin()), y = px(camera.viewport.yMin());
    // The far edge is rounded and the near one subtracted, instead of rounding the width, so
    // neighbouring viewports meet without gap or overlap: 0 to 100.5 and 100.5 to 201 become 0 to
    // 101 and 101 to 201. A size of at least 1 keeps a tiny viewport valid.
    const GLsizei w = std::max(1, px(camera.viewport.xMax()) - x), h = std::max(1, px(camera.viewport.yMax()) - y);
    glViewport(x, y, w, h);
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        // glClear ignores the viewport, so the scissor keeps a camera from wiping the rest of the
        // output.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // glClear obeys the depth mask, which is still off if the last draw was blended; the depth
        // clear would then do nothing.
        glDepthMask(GL_TRUE);
        _blend = -1;  // the depth mask was touched
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // A new serial makes each program take this camera's values on its first use.
    ++_cameraSerial;
    _order.clear();
    for (const DrawItem& d : frame.draws) {
        if (!camera.sees(d.layer) || !d.mesh || !d.material) continue;
        // May compile a shader and so unbind the current program, which is why all programs are
        // fetched before the drawing loop starts.
        Program* p = program(d.material->shader);
        if (!p) continue;
        // The matrix's fourth column is the object's origin, so distance is measured to that point
        // and not to the nearest surface. The square is enough for ordering: an offset of (3, 4,
        // 0) gives 25.
        const Vector3 at(d.localToWorld[3]);
        const Vector3 off = at - camera.position;
        _order.push_back({&d, p, glm::dot(off, off)});
    }
    // Opaque first, grouped by program, material and mesh; then blended, farthest first.
    std::sort(_order.begin(), _order.end(), [](const Ordered& a, const Ordered& b) {
        const bool ba = a.program->source->blend != GlShaders::Blend::Opaque;
        const bool bb = b.program->source->blend != GlShaders::Blend::Opaque;
        // When just one of the two is blended, a goes first exactly if b is the blended one.
        if (ba != bb) return bb;
        if (ba) return a.distance > b.distance;
        // Pointer order has no meaning of its own; it only brings equal programs, materials and
        // meshes together so that fewer binds are needed.
        if (a.program != b.program) return a.program < b.program;
        if (a.item->material != b.item->material) return a.item->material < b.item->material;
        return a.item->mesh < b.item->mesh;
    });
    for (const Ordered& o : _order) {
        setBlend(o.program->source->blend != GlShaders::Blend::Opaque, o.program->source->twoSided);
        useProgram(*o.program, frame, camera);
        draw(frame, *o.item, *o.program);
    }
}

void GlRenderBackend::submit(const RenderFrame& frame) {
    // Cleared before the context check, so a frame that could not be drawn reports zeros and not
    // the previous frame's counts.
    _stats = {};
    if (!_context.makeCurrent()) return;
    ++_frame;
    for (const CameraView& c : frame.cameras) drawCamera(frame, c);
    // With no vertex array bound, a later index buffer bind cannot alter a mesh's recorded state.
    // The cache is reset with it, so the next draw binds again.
    glBindVertexArray(0);
    _boundVao = 0;
    releaseUnusedMeshes();
}

}  // namespace engine
