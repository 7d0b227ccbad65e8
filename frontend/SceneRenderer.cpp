/*
 * Draws the scene seen by the engine's main camera into the framebuffer that is bound. Each frame
 * draw() empties the per-frame lists, sets the camera, light and haze, and passes every enabled
 * visual to collect(), which animates it and files it as baked scenery, an instanced batch, a
 * shadow or a label. The lists are then drawn with opaque things first and blended ones last.
 * Meshes reach the driver through submit(), which fills one shared uniform buffer and draws with
 * whichever program is in use. Built models are kept between frames, while motion is kept per
 * object id for as long as the object is collected.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frontend/FarmModels.h"
#include "frontend/Frustum.h"
#include "frontend/Gl.h"
#include "frontend/VisitorModel.h"
#include "frontend/VisualModels.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Visual.h"

namespace bc::frontend {

using platform::Quat;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using S = Visual::Shape;

namespace {

// Every object is an instance: its model and normal matrices, tint, palette,
// alpha and glow come from the Instances block (eleven vec4s each, see
// Instance), found by gl_InstanceID. Every face of the low-poly models has
// its own normal, so lighting a face at its corners gives the same colour as
// lighting each of its pixels; the haze only thickens hundreds of units
// away, where a face's corners are close enough to share it. The lit colour
// is therefore worked out per vertex and the fragment shader only writes it:
// the software rasteriser's cost is per pixel.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPart;
layout(std140) uniform Instances { vec4 uInst[MAX_INSTANCES * 11]; };
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec3 vColor;
flat out float vAlpha;
void main() {
  int b = gl_InstanceID * 11;
  mat4 model = mat4(uInst[b], uInst[b + 1], uInst[b + 2], uInst[b + 3]);
  vec4 w = model * vec4(aPos, 1.0);
  vec3 n = normalize(mat3(uInst[b + 4].xyz, uInst[b + 5].xyz, uInst[b + 6].xyz) * aNormal);
  vec4 tint = uInst[b + 7];
  vec4 skin = uInst[b + 8];
  vec4 hair = uInst[b + 9];
  vec3 base = aColor.rgb;
  if (aPart > 0.5) base = aPart < 1.5 ? skin.rgb : (aPart < 2.5 ? hair.rgb : uInst[b + 10].rgb);
  vec3 color = mix(base, tint.rgb, aColor.a * tint.a);
  vec3 sky = vec3(0.78, 0.86, 1.0);
  vec3 bounce = vec3(0.62, 0.56, 0.44);
  vec3 ambient = mix(bounce, sky, n.y * 0.5 + 0.5);
  float sun = clamp((dot(n, uSunDir) + 0.25) / 1.25, 0.0, 1.0);
  vec3 light = ambient * 0.58 + vec3(1.0, 0.95, 0.84) * sun * 0.62;
  vec3 c = mix(color * light, color * 1.1, hair.a);
  float f = smoothstep(uFog.x, uFog.y, distance(w.xyz, uCamPos));
  vColor = mix(c, uFogColor, f * 0.9);
  vAlpha = skin.a;
  gl_Position = uViewProj * w;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vColor;
flat in float vAlpha;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, vAlpha); }
)";

// Shadows are instances of one disc; the strength rides in the tint's w.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
layout(std140) uniform Instances { vec4 uInst[MAX_INSTANCES * 11]; };
uniform mat4 uViewProj;
out float vAlpha;
flat out float vStrength;
void main() {
  int b = gl_InstanceID * 11;
  mat4 model = mat4(uInst[b], uInst[b + 1], uInst[b + 2], uInst[b + 3]);
  vAlpha = aColor.r;
  vStrength = uInst[b + 7].a;
  gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// Squaring the corner alpha softens the rim: where it has dropped to 0.45, about 0.2 remains. The
// strength then scales the whole disc.
const char* kShadowFragment = R"(#version 330 core
in float vAlpha;
flat in float vStrength;
out vec4 fragColor;
void main() { fragColor = vec4(0.16, 0.22, 0.1, vAlpha * vAlpha * vStrength); }
)";

// How many instances one block holds on this driver (at most 360: 63 KiB).
int blockCapacity() {
  GLint bytes = 16384;  // what every OpenGL 3.3 driver offers
  glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &bytes);
  // An instance of eleven vec4s takes 176 bytes, so a 16384-byte block holds 93 and a 65536-byte
  // block would hold 372, cut to 360. The lower limit of 1 keeps the loop in submit() advancing.
  return std::clamp(static_cast<int>(bytes / static_cast<GLint>(sizeof(Instance))), 1, 360);
}

std::string withCapacity(const char* source, int capacity) {
  std::string s(source);
  // GLSL wants the #version line first, so the define goes in right after the first line break.
  const auto line = s.find('\n') + 1;
  return s.insert(line, "#define MAX_INSTANCES " + std::to_string(capacity) + "\n");
}

constexpr Rgb kSky = Rgb::hex(0xbfe3f2);
constexpr float kBackdropSize = 1440;
constexpr Rgb kHaze = Rgb::hex(0xd3ebf1);

// Makes a flat disc of radius 1: a nearly solid core out to 0.55, then a band that fades to
// nothing at the rim. Each of the 24 segments adds three triangles, 216 vertices in all.
std::vector<MeshVertex> discVertices() {
  std::vector<MeshVertex> v;
  constexpr int kSegments = 24;
  auto ring = [](int i, float r) {
    const float a = 6.2831853f * static_cast<float>(i) / kSegments;
    return Vec3{std::cos(a) * r, 0, std::sin(a) * r};
  };
  // The alpha travels in the red channel, where the shadow's vertex shader reads it.
  auto put = [&](Vec3 p, float alpha) { v.push_back({p.x, p.y, p.z, 0, 1, 0, alpha, 0, 0, 0, 0}); };
  for (int i = 0; i < kSegments; ++i) {
    put({0, 0, 0}, 1);
    put(ring(i, 0.55f), 0.9f);
    put(ring(i + 1, 0.55f), 0.9f);
    put(ring(i, 0.55f), 0.9f);
    put(ring(i, 1), 0);
    put(ring(i + 1, 1), 0);
    put(ring(i, 0.55f), 0.9f);
    put(ring(i + 1, 1), 0);
    put(ring(i + 1, 0.55f), 0.9f);
  }
  return v;
}

// Mixes an object id into a number below 1000003, so neighbouring ids look unrelated while the
// same id gives the same look every frame. The shift folds the high bits into the low ones before
// the remainder is taken.
std::uint32_t lookOf(std::uint64_t id) {
  auto n = static_cast<std::uint32_t>(id * 2654435761u);
  n ^= n >> 15;
  return n % 1000003u;
}

float yawOf(Quat q) {
  // Keeps just the heading in degrees: facing +z gives 0 and facing +x gives 90. Pitch and roll
  // are dropped, so a shadow turned by it stays flat.
  const Vec3 f = q.rotate({0, 0, 1});
  return std::atan2(f.x, f.z) * 57.29578f;
}

}  // namespace

// The shader sources are built from capacity_, and members are initialised in the order they are
// declared, so capacity_ must be declared before lit_ and shadow_.
SceneRenderer::SceneRenderer()
    : capacity_(blockCapacity()),
      lit_(std::make_unique<ShaderProgram>(withCapacity(kLitVertex, capacity_).c_str(), kLitFragment)),
      shadow_(std::make_unique<ShaderProgram>(withCapacity(kShadowVertex, capacity_).c_str(), kShadowFragment)),
      disc_(std::make_unique<GlMesh>(discVertices())) {
  // Both programs read their instances from binding point 0, the one submit() attaches the buffer
  // to.
  lit_->bindBlock("Instances", 0);
  shadow_->bindBlock("Instances", 0);
  glGenBuffers(1, &instanceBlock_);
  // The land round the farm: faceted grass far past the edges, so even a
  // scene without ground of its own stands on something.
  MeshBuilder mb;
  // Lying slightly below zero, it does not compete in the depth test with ground drawn at height
  // 0.
  mb.setTransform(Mat4::translation({0, -0.09f, 0}));
  FarmModels::ground(mb, {kBackdropSize, 1, kBackdropSize});
  backdrop_ = std::make_unique<GlMesh>(mb.take());
}

SceneRenderer::~SceneRenderer() {
  if (instanceBlock_) glDeleteBuffers(1, &instanceBlock_);
}

const SceneRenderer::Model& SceneRenderer::modelFor(const Visual& v, std::uint32_t look) {
  // The key has to cover everything build() takes from the visual and look; two visuals with equal
  // keys share one mesh.
  std::string key = VisualModels::key(v, look);
  auto it = meshes_.find(key);
  if (it != meshes_.end()) return it->second;
  MeshBuilder mb;
  VisualModels::build(mb, v, look);
  Model m;
  // The upload must come before take(), which moves the vertices out of the builder.
  m.mesh = std::make_unique<GlMesh>(mb.vertices());
  // Scenery keeps its vertices in memory as well, because baking a square reads them again.
  if (VisualModels::isScenery(v.shape)) m.vertices = mb.take();
  // Map nodes stay put, so the scenery squares may point at the vertices.
  return meshes_.emplace(std::move(key), std::move(m)).first->second;
}

void SceneRenderer::drawScenery(StaticScenery& scenery, const Frustum& view, Vec3 eye) {
  // Baked vertices already hold world positions and final colours, hence the identity matrix, no
  // tint, full alpha and no glow.
  const Instance asBaked = Instance::make(Mat4{}, {}, 0, 1, 0);
  for (StaticScenery::Square* square : scenery.nearFirst(eye)) {
    // A stale square is baked again even when out of view, since the view test below needs the
    // bounds of its current mesh.
    if (square->stale()) {
      square->mesh = std::make_unique<GlMesh>(StaticScenery::bake(square->pieces));
      StaticScenery::baked(*square);
    }
    if (view.intersects(square->mesh->bounds()))
      submit(*square->mesh, {asBaked});
    else
      counters_.culled += static_cast<int>(square->pieces.size());
  }
}

bool SceneRenderer::draw(platform::Engine& engine, int width, int height, double seconds) {
  ++frame_;
  // The limit keeps a long stall from making walkers leap through their cycle: a pause of two
  // seconds counts as 0.25.
  const float dt = static_cast<float>(std::clamp(seconds - lastSeconds_, 0.0, 0.25));
  lastSeconds_ = seconds;
  labels_.clear();
  shadows_.clear();
  batches_.clear();
  counters_ = {};
  platform::Camera* cam = engine.mainCamera();
  // The lists are emptied before this exit, so a frame without a camera does not keep the last
  // frame's labels. It also guards the division by height below.
  if (!cam || width <= 0 || height <= 0) return false;

  const Vec3 camPos = cam->gameObject().position();
  const Quat camRot = cam->gameObject().rotation();
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The camera's inverse takes world points into view space first, and the projection then takes
  // them to clip space.
  viewProj_ = Mat4::perspectiveForwardZ(cam->fieldOfView, aspect, cam->nearClip, cam->farClip) *
              Mat4::rigidInverse(camPos, camRot);
  const Frustum view(viewProj_);

  glViewport(0, 0, width, height);
  glClearColor(kSky.r, kSky.g, kSky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Faces show from both sides, so corner order affects lighting but not visibility.
  glDisable(GL_CULL_FACE);
  // Opaque things are drawn without blending, which would read back every
  // pixel they cover; only see-through batches and shadows blend.
  glDisable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Uniforms go to the program in use, so it has to be selected before they are set.
  lit_->use();
  lit_->set("uViewProj", viewProj_);
  const Vec3 sun = Vec3{0.35f, 0.85f, -0.4f}.normalized();
  lit_->set("uSunDir", sun.x, sun.y, sun.z);
  lit_->set("uCamPos", camPos.x, camPos.y, camPos.z);
  lit_->set("uFogColor", kHaze.r, kHaze.g, kHaze.b);
  // Haze distances grow with the camera's height but have floors: at height 100 it runs from 250
  // to 800, at 50 from 180 to 700.
  const float h = std::max(10.0f, std::fabs(camPos.y));
  // Haze only far beyond the farm, wherever the camera hangs.
  glUniform2f(lit_->location("uFog"), std::max(h * 2.5f, 180.0f), std::max(h * 8.0f, 700.0f));

  // Without a single enabled visual the backdrop is left out as well, and just the sky colour
  // shows.
  bool any = false;
  for (const auto& o : engine.objects())
    if (o->activeInHierarchy())
      if (auto* v = o->getComponent<Visual>(); v && v->isActiveAndEnabled()) {
        any = true;
        break;
      }
  scenery_.begin();
  underfoot_.begin();
  for (const auto& o : engine.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    for (auto* v : o->getComponents<Visual>())
      if (v->isActiveAndEnabled()) collect(*v, view, seconds, dt, width, height);
  }
  // Standing scenery near before far, then the walkers, then the ground and
  // the land round the farm, so the depth test turns away the pixels the
  // wide flat meshes would have shaded under what stands on them.
  const auto& ordered = batches_.ordered();
  // One iterator serves both passes: the first loop stops at the first see-through batch and the
  // later one goes on from there. This relies on ordered() putting opaque batches first.
  auto it = ordered.begin();
  drawScenery(scenery_, view, camPos);
  for (; it != ordered.end() && !(*it)->seeThrough; ++it) submit(*(*it)->mesh, (*it)->instances);
  drawScenery(underfoot_, view, camPos);
  if (any) drawBackdrop(camPos);
  // Blending mixes with what is already in the framebuffer, so the ground and backdrop have to be
  // finished by now.
  glEnable(GL_BLEND);
  for (; it != ordered.end(); ++it) submit(*(*it)->mesh, (*it)->instances);
  drawShadows();
  glDisable(GL_BLEND);
  // An object that was not collected this frame loses its motion, so if it returns, its age starts
  // from zero and an effect grows in again.
  for (auto it = motion_.begin(); it != motion_.end();)
    it = it->second.seenFrame == frame_ ? std::next(it) : motion_.erase(it);
  glDisable(GL_DEPTH_TEST);
  return true;
}

void SceneRenderer::submit(const GlMesh& mesh, const std::vector<Instance>& instances) {
  if (instances.empty() || mesh.vertexCount() == 0) return;
  const auto full = static_cast<GLsizeiptr>(static_cast<std::size_t>(capacity_) * sizeof(Instance));
  glBindBuffer(GL_UNIFORM_BUFFER, instanceBlock_);
  // Lists longer than the block are drawn in slices: 800 instances with room for 360 take three
  // draws of 360, 360 and 80. gl_InstanceID restarts at 0 in each, which is why the slice is
  // copied to the buffer's start.
  for (std::size_t from = 0; from < instances.size(); from += static_cast<std::size_t>(capacity_)) {
    const std::size_t n = std::min(instances.size() - from, static_cast<std::size_t>(capacity_));
    // A fresh store of the block's whole size each time, so the driver need
    // not wait for the draw before and the block is never short.
    glBufferData(GL_UNIFORM_BUFFER, full, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(Instance)), instances.data() + from);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, instanceBlock_);
    mesh.draw(static_cast<int>(n));
    ++counters_.drawCalls;
    counters_.vertices += static_cast<long>(mesh.vertexCount()) * static_cast<long>(n);
  }
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

void SceneRenderer::drawBackdrop(Vec3 camPos) {
  // It follows the camera in whole cells, so the grass does not slide.
  const float cell = kBackdropSize / 48;
  // A cell is 1440 / 48 = 30 units, so a camera at x 44 puts the land at 30 and one at 46 puts it
  // at 60.
  const float x = std::round(camPos.x / cell) * cell, z = std::round(camPos.z / cell) * cell;
  const Instance one = Instance::make(Mat4::translation({x, 0, z}), {}, 0, 1, 0);
  submit(*backdrop_, {one});
}

void SceneRenderer::collect(const Visual& v, const Frustum& view, double seconds, float dt, int width, int height) {
  const platform::GameObject& o = v.gameObject();
  const std::uint32_t look = lookOf(o.id());
  const Vec3 pos = o.position();
  const Quat rot = o.rotation();
  const Vec3 sc = o.lossyScale();

  Motion& m = motion_[o.id()];
  // A seenFrame of 0 marks a new entry. Starting from the current position gives it a speed of
  // zero instead of a jump from the origin.
  if (m.seenFrame == 0) {
    m.last = pos;
    m.firstSeen = seconds;
  }
  m.seenFrame = frame_;
  const bool walker = v.shape == S::Animal || v.shape == S::Visitor;
  if (walker && dt > 0) {
    // Speed comes from the change in position, whatever moved the object. Above 0.05 units per
    // second it counts as walking.
    const float speed = Vec3::distance(pos, m.last) / dt;
    const float target = speed > 0.05f ? 1.0f : 0.0f;
    // Eases towards walking or standing, so the gait fades in and out. A 16 ms frame closes about
    // 13 percent of the gap, and the cap at 1 stops long frames from overshooting.
    m.moving += (target - m.moving) * std::min(1.0f, dt * 8);
    m.phase += dt * 10 * m.moving;
  }
  m.last = pos;

  Mat4 extra;
  const auto age = static_cast<float>(seconds - m.firstSeen);
  if (walker && m.moving > 0.01f) {
    // The absolute sine gives two hops per cycle while the roll below swings once to each side, up
    // to 4 degrees.
    const float bob = std::fabs(std::sin(m.phase)) * 0.07f * m.moving;
    extra = Mat4::translation({0, bob, 0}) *
            Mat4::rotation(Quat::angleAxis(std::sin(m.phase) * 4 * m.moving, {0, 0, 1}));
  } else if (v.shape == S::Coin) {
    // The remainder is taken in double before narrowing to float, so the spin stays smooth after
    // long running. Adding look puts coins out of step with each other.
    extra = Mat4::rotationY(static_cast<float>(std::fmod(seconds * 200.0 + look, 360.0)));
  } else if (v.shape == S::Effect) {
    // Grows from 0.6 to 1.1 over the first 0.4 seconds; the next line adds a pulse of 8 percent.
    const float grow = 0.6f + 0.5f * std::min(1.0f, age / 0.4f);
    const float k = grow * (1 + 0.08f * std::sin(age * 9));
    extra = Mat4::rotation(Quat::angleAxis(age * 60, {0, 0, 1})) * Mat4::scale({k, k, k});
  }

  const Mat4 base = Mat4::trs(pos, rot, sc) * Mat4::translation(v.offset);
  const Vec3 fit = VisualModels::scaleFor(v);
  // The rightmost matrix acts first: the animation, then the fit to the visual's size, then the
  // object's place. base stays free of both, so shadows and labels do not bob or spin.
  const Mat4 model = base * Mat4::scale(fit) * extra;

  // Colours are packed with alpha in the low byte. A colour of 0 means none was set and counts as
  // opaque, not as invisible.
  float alpha = v.color != 0 ? static_cast<float>(v.color & 0xff) / 255.0f : 1.0f;
  // The effect fades as amount rises: 0.75 leaves a quarter of the alpha.
  if (v.shape == S::Effect && v.amount > 0) alpha *= std::clamp(1 - v.amount, 0.0f, 1.0f);
  ++counters_.visuals;
  const Model& shown = modelFor(v, look);
  const bool palette = v.shape == S::Visitor || v.shape == S::Car;
  const Rgb tint = Rgb::hex(v.color != 0 ? v.color >> 8 : VisualModels::defaultTint(v, look));
  // Visitors and cars are tinted even without a colour of their own, using the default tint; other
  // shapes then keep their baked colours.
  const float tintOn = v.color != 0 || palette ? 1.0f : 0.0f;
  // Opaque scenery skips the view test here because drawScenery() tests whole squares. Scenery
  // that is partly see-through goes to the batches instead, where it can blend.
  if (alpha >= 1 && VisualModels::isScenery(v.shape)) {
    (VisualModels::isUnderfoot(v.shape) ? underfoot_ : scenery_).add({&shown.vertices, model, tint, tintOn});
  } else if (view.intersects(shown.mesh->bounds().transformed(model))) {
    const std::array<Rgb, 3> parts = v.shape == S::Visitor ? VisitorModel::palette(look) : std::array<Rgb, 3>{};
    batches_.add(shown.mesh.get(), Instance::make(model, tint, tintOn, alpha, VisualModels::glow(v.shape), parts),
                 alpha < 1);
  } else {
    ++counters_.culled;
  }

  const Vec2 sh = VisualModels::shadow(v);
  // Shadows are handled apart from the model's own view test, since a shadow can be in view while
  // its object is not.
  if (sh.x > 0 && alpha > 0.05f) {
    const Vec3 size = fit;
    const Vec3 ground = base.transformPoint({0, 0, 0});
    // The disc is raised by 0.05 so it does not flicker against the ground, and it follows the
    // heading alone, so a tilted object still casts a flat shadow.
    const Mat4 disc = Mat4::translation({ground.x, ground.y + 0.05f, ground.z}) * Mat4::rotationY(yawOf(rot)) *
                      Mat4::scale({sh.x * size.x * sc.x, 1, sh.y * size.z * sc.z});
    if (view.intersects(disc_->bounds().transformed(disc))) {
      // The strength sits in the tint weight, where the shadow shader looks for it: an object at
      // half alpha gets 0.17.
      Instance in = Instance::make(disc, {}, 0.34f * alpha, 1, 0);
      shadows_.push_back(in);
    }
  }

  if (v.shape == S::Building && !v.label.empty()) {
    const Vec3 sz{std::max(v.size.x, 1.0f), std::max(v.size.y, 1.0f), std::max(v.size.z, 1.0f)};
    // The anchor lies 0.15 in front of the building's -z face at 80 percent of its height; the
    // second point, at 87 percent, is there to measure scale on screen.
    const Vec3 board = base.transformPoint({0, sz.y * 0.8f, -sz.z / 2 - 0.15f});
    const Vec3 boardTop = base.transformPoint({0, sz.y * 0.87f, -sz.z / 2 - 0.15f});
    auto project = [&](Vec3 p, Vec2& out) {
      const float cx = viewProj_.at(0, 0) * p.x + viewProj_.at(0, 1) * p.y + viewProj_.at(0, 2) * p.z + viewProj_.at(0, 3);
      const float cy = viewProj_.at(1, 0) * p.x + viewProj_.at(1, 1) * p.y + viewProj_.at(1, 2) * p.z + viewProj_.at(1, 3);
      const float cw = viewProj_.at(3, 0) * p.x + viewProj_.at(3, 1) * p.y + viewProj_.at(3, 2) * p.z + viewProj_.at(3, 3);
      // cw is the depth in front of the camera. At or behind the camera the divide would fail or
      // mirror the point, so the projection is refused.
      if (cw <= 1e-4f) return false;
      // Maps -1 to 1 onto pixels with y growing downward: clip y of 1 lands at 0 and -1 at height.
      out = {(cx / cw + 1) * 0.5f * static_cast<float>(width), (1 - cy / cw) * 0.5f * static_cast<float>(height)};
      return true;
    };
    const Vec3 boardLeft = base.transformPoint({-sz.x * 0.32f, sz.y * 0.8f, -sz.z / 2 - 0.15f});
    const Vec3 boardRight = base.transformPoint({sz.x * 0.32f, sz.y * 0.8f, -sz.z / 2 - 0.15f});
    Vec2 a, b, l, r;
    // The label is dropped unless all four points project. Its height is 2.2 times the on-screen
    // gap between the 80 and 87 percent points, and its width spans 64 percent of the building's.
    if (project(board, a) && project(boardTop, b) && project(boardLeft, l) && project(boardRight, r))
      labels_.push_back({a, 2.2f * (a - b).length(), (r - l).length(), v.label});
  }
}

void SceneRenderer::drawShadows() {
  if (shadows_.empty()) return;
  shadow_->use();
  shadow_->set("uViewProj", viewProj_);
  // Shadows are tested against depth but do not write it, so overlapping discs do not cut each
  // other out. Writing must be restored afterwards, because glClear obeys the mask and the next
  // frame's depth would not be cleared.
  glDepthMask(GL_FALSE);
  submit(*disc_, shadows_);
  glDepthMask(GL_TRUE);
}

}  // namespace bc::frontend
