/*
 * Runs particle systems loaded from property lists at 30 frames a second and checks emission,
 * motion, drawing and tolerance of bad input. Most tests add a system to the running scene, step a
 * number of frames, then read its particle count or the quads that a recording view captured.
 * Expected counts and positions follow from the frame length of 1/30 s, so changing the step would
 * invalidate them. The parsing tests build property lists from text and inspect the resulting
 * configuration without a scene.
 */
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/RecordingView.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Where a drawn quad's centre lies in design points, and its side.
struct DrawnQuad {
  Vec2 centre;
  float side;
};

class ParticleSystemTest : public EngineFixture {
 protected:
  // The design resolution has to stay 640 x 960, because quads() uses that height to flip the y
  // axis.
  void SetUp() override {
    EngineFixture::SetUp();
    FileSystem::instance().setDefaultRoot(TEST_FIXTURES_DIR);
    view = RecordingView::create();
    SceneManager::instance().setView(view);
    SceneManager::instance().setDesignResolution({640, 960});
  }
  // This also covers tests that point the root at a temporary directory of their own.
  void TearDown() override {
    FileSystem::instance().setDefaultRoot("./");
    EngineFixture::TearDown();
  }

  // Adds a system loaded from the fixtures to the given parent, or to the running scene when none
  // is given. A failed load is recorded as a test failure and returns null.
  ParticleSystem* add(const std::string& file, Vec2 position = {320, 480}, Node* parent = nullptr) {
    ParticleSystem* system = ParticleSystem::create("particles/" + file);
    EXPECT_NE(system, nullptr) << file;
    if (!system) return nullptr;
    system->setPosition(position);
    (parent ? parent : runScene())->addChild(system);
    return system;
  }
  // Steps the frames and keeps only the last frame's draw calls.
  const std::vector<RecordingRenderDevice::Draw>& lastFrameAfter(int frames) {
    // Needs at least one frame. The result refers to the device's live list, which the next call
    // clears, so a caller that compares two moments must copy it.
    stepFrames(frames - 1);
    view->device.draws.clear();
    stepFrames(1);
    return view->device.draws;
  }
  static std::vector<DrawnQuad> quads(const RecordingRenderDevice::Draw& draw) {
    std::vector<DrawnQuad> result;
    // Each particle takes four consecutive vertices; the condition stops before an incomplete
    // group.
    for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4) {
      const DeviceVertex* v = &draw.vertices[i];
      const float x = (v[0].x + v[1].x + v[2].x + v[3].x) / 4;
      const float y = (v[0].y + v[1].y + v[2].y + v[3].y) / 4;
      // Device y grows downwards and design y upwards, hence 960 - y. The side is measured as a
      // distance, so it also holds for a rotated quad.
      result.push_back({{x, 960 - y}, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y)});
    }
    return result;
  }

  RecordingView* view = nullptr;
};

TEST_F(ParticleSystemTest, ABurstEmitsForItsDurationAndItsParticlesLiveTheirLifespan) {
  // 10 at most, 0.1 s of emission, 0.5 s of life: emissions at 0 and 0.05 s.
  ParticleSystem* burst = add("burst.plist");
  // 10 particles over a life of 0.5 s give 20 a second.
  EXPECT_FLOAT_EQ(burst->emissionRate(), 20);
  // At 1/30 s a frame, frame 3 reaches 0.1 s and ends the emission. The first particle dies at 0.5
  // s, which is frame 15, and the second at 0.55 s, between frames 16 and 17.
  const struct {
    int frame;
    size_t count;
    bool active;
  } timeline[] = {{1, 1, true},   {2, 2, true},   {3, 2, false},  {14, 2, false},
                  {15, 1, false}, {16, 1, false}, {17, 0, false}, {40, 0, false}};
  int frame = 0;
  for (const auto& expected : timeline) {
    // Frames in the table count from the start, so just the difference is stepped.
    stepFrames(expected.frame - frame);
    frame = expected.frame;
    EXPECT_EQ(burst->particleCount(), expected.count) << "frame " << frame;
    EXPECT_EQ(burst->isActive(), expected.active) << "frame " << frame;
  }
  burst->resetSystem();
  EXPECT_TRUE(burst->isActive());
  stepFrames(2);
  EXPECT_EQ(burst->particleCount(), 2u);
}

TEST_F(ParticleSystemTest, ResettingClearsTheLivingParticles) {
  ParticleSystem* burst = add("burst.plist");
  stepFrames(2);
  burst->resetSystem();
  EXPECT_EQ(burst->particleCount(), 0u);
  // The emission clock restarts too, so the first frame emits the particle due at 0 s.
  stepFrames(1);
  EXPECT_EQ(burst->particleCount(), 1u);
}

TEST_F(ParticleSystemTest, StoppingLetsTheLivingParticlesFinish) {
  ParticleSystem* stream = add("burst.plist");
  // A duration of -1 emits without end until the system is stopped.
  stream->setDuration(-1);
  stepFrames(6);  // emissions at 0, 0.05, 0.1 and 0.15 s
  ASSERT_EQ(stream->particleCount(), 4u);
  stream->stopSystem();
  EXPECT_FALSE(stream->isActive());
  // 14 frames in all, about 0.467 s, so even the oldest particle has not reached 0.5 s.
  stepFrames(8);
  EXPECT_EQ(stream->particleCount(), 4u);
  stepFrames(6);  // the last one, emitted at 0.15 s, ends at 0.65 s
  EXPECT_EQ(stream->particleCount(), 0u);
  EXPECT_FALSE(stream->isActive());
}

TEST_F(ParticleSystemTest, EmissionFollowsTheRateAndSkipsWhileFull) {
  ParticleSystem* sparks = add("sparks.plist");  // 60 a second, 40 at most, 0.5 s or more each
  // A third of a second at 60 a second gives 20.
  stepFrames(10);
  EXPECT_EQ(sparks->particleCount(), 20u);
  // Tracking the peak shows that the pool fills to its limit and never passes it, whichever frame
  // that happens in.
  size_t most = 0;
  for (int frame = 0; frame < 90; ++frame) {
    stepFrames(1);
    most = std::max(most, sparks->particleCount());
  }
  EXPECT_EQ(most, 40u);
}

TEST_F(ParticleSystemTest, ANewRateAppliesFromTheNextEmissionWithoutCatchingUp) {
  ParticleSystem* stream = add("burst.plist");
  stream->setDuration(-1);
  // A larger pool keeps the limit from interfering, and the rate stays at 20 a second.
  stream->setTotalParticles(100);
  stepFrames(6);  // 20 a second: 0, 0.05, 0.1 and 0.15 s, the next due at 0.2 s
  ASSERT_EQ(stream->particleCount(), 4u);
  stream->setEmissionRate(60);
  stepFrames(1);  // up to 0.233 s: 0.2 and 0.217 s
  EXPECT_EQ(stream->particleCount(), 6u);
  stream->setEmissionRate(0);
  stepFrames(3);
  EXPECT_EQ(stream->particleCount(), 6u);
  // One new particle after three idle frames: the time spent at rate 0 leaves no emissions owed.
  stream->setEmissionRate(30);
  stepFrames(1);
  EXPECT_EQ(stream->particleCount(), 7u);
}

TEST_F(ParticleSystemTest, GravityMovesAParticleAsTheFramesIntegrate) {
  // Falling from rest at 90 points/s^2; the velocity is updated before the position, so
  // after n frames it has fallen 90 * dt^2 * n(n + 1) / 2.
  add("falling.plist");
  const float dt = 1.0f / 30;
  int stepped = 0;
  for (int frames : {1, 30}) {
    // The table counts total frames. 90 * dt^2 is 0.1, so the drop is 0.1 after one frame and 0.1
    // * 465 = 46.5 after thirty.
    const auto& draws = lastFrameAfter(frames - stepped);
    stepped = frames;
    ASSERT_EQ(draws.size(), 1u);
    const DrawnQuad quad = quads(draws[0]).at(0);
    EXPECT_NEAR(quad.centre.x, 320, 1e-3);
    EXPECT_NEAR(quad.centre.y, 480 - 90 * dt * dt * frames * (frames + 1) / 2, 1e-3)
        << frames << " frames";
    EXPECT_NEAR(quad.side, 10, 1e-4);
  }
}

TEST_F(ParticleSystemTest, RadialParticlesCircleInwardsFromTheirAngle) {
  // Starts 100 above the emitter, turns 90 degrees a second and reaches the centre in 2 s.
  add("ring.plist");
  const DrawnQuad first = quads(lastFrameAfter(1).at(0)).at(0);
  const float turned = 3.0f * 3.14159265f / 180;  // one frame's turn
  // The radius shrinks by 100 / 2 = 50 points a second, and one frame has passed.
  const float radius = 100 - 50.0f / 30;
  EXPECT_NEAR(first.centre.x, 320 - radius * std::sin(turned), 1e-2);
  EXPECT_NEAR(first.centre.y, 480 + radius * std::cos(turned), 1e-2);
  // 30 frames in total make 1 s: a quarter turn anticlockwise at radius 50, so the particle lies
  // 50 to the left of the emitter.
  const DrawnQuad later = quads(lastFrameAfter(29).at(0)).at(0);
  EXPECT_NEAR(later.centre.x, 270, 1e-2);
  EXPECT_NEAR(later.centre.y, 480, 1e-2);
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatAParticleFollows) {
  // The system moves by 100 in x and its parent by 50 in y, so the shift shows which moves a
  // living particle followed: none, the parent's, or both.
  const struct {
    ParticleSystem::PositionType type;
    Vec2 shift;
  } cases[] = {{ParticleSystem::PositionType::Free, {0, 0}},
               {ParticleSystem::PositionType::Relative, {0, 50}},
               {ParticleSystem::PositionType::Grouped, {100, 50}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Node* parent = Node::create();
    runScene()->addChild(parent);
    ParticleSystem* system = add("still.plist", {320, 480}, parent);
    system->setPositionType(c.type);
    // The particle must be born before the moves, or it would simply start at the new place.
    stepFrames(1);
    system->setPosition(420, 480);
    parent->setPosition(0, 50);
    const DrawnQuad quad = quads(lastFrameAfter(1).at(0)).at(0);
    EXPECT_NEAR(quad.centre.x, 320 + c.shift.x, 1e-3);
    EXPECT_NEAR(quad.centre.y, 480 + c.shift.y, 1e-3);
    // Removed so that the next case finds its own system in the first draw call.
    parent->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, SameFileAndSeedGiveTheSameParticles) {
  ParticleSystem* first = add("sparks.plist");
  ParticleSystem* second = add("sparks.plist");
  ParticleSystem* reseeded = add("sparks.plist");
  reseeded->setRandomSeed(7);
  // Separate textures keep the three in separate draw calls.
  for (ParticleSystem* system : {second, reseeded}) {
    Image image;
    image.width = image.height = 8;
    // 8 * 8 pixels of 4 bytes make 256.
    image.rgba.assign(256, 255);
    system->setTexture(Texture::createWithImage(std::move(image)));
  }
  const auto sameVertices = [](const RecordingRenderDevice::Draw& a,
                               const RecordingRenderDevice::Draw& b) {
    if (a.vertices.size() != b.vertices.size()) return false;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
      const DeviceVertex &p = a.vertices[i], &q = b.vertices[i];
      // Exact comparison is intended: equal seeds must repeat the same arithmetic, not merely come
      // close.
      if (p.x != q.x || p.y != q.y || p.color != q.color || p.u != q.u || p.v != q.v) return false;
    }
    return true;
  };
  // Copied rather than referenced, because the later call clears the device's list before the
  // comparison.
  const std::vector<RecordingRenderDevice::Draw> before = lastFrameAfter(20);
  ASSERT_EQ(before.size(), 3u);
  EXPECT_TRUE(sameVertices(before[0], before[1]));
  EXPECT_FALSE(sameVertices(before[0], before[2]));
  // A reset starts the same sequence again.
  first->resetSystem();
  const auto& replayed = lastFrameAfter(20);
  ASSERT_EQ(replayed.size(), 3u);
  EXPECT_TRUE(sameVertices(replayed[0], before[0]));
}

TEST_F(ParticleSystemTest, ASystemDrawsOneCommandOfOneQuadPerParticle) {
  ParticleSystem* sparks = add("sparks.plist");
  const auto& draws = lastFrameAfter(20);
  ASSERT_EQ(draws.size(), 1u);
  const size_t count = sparks->particleCount();
  // Guards the size checks below, which would also hold for a nearly empty system.
  ASSERT_GT(count, 10u);
  EXPECT_EQ(draws[0].vertices.size(), 4 * count);
  // Two triangles per quad, so six indices for four vertices.
  EXPECT_EQ(draws[0].indices.size(), 6 * count);
  EXPECT_EQ(draws[0].blend, BlendMode::Alpha);
  EXPECT_EQ(view->device.uploadedSizes.back(), Size(8, 8));  // dot.png beside the plist
  EXPECT_EQ(SceneManager::instance().renderer().stats().commands, 1);
}

TEST_F(ParticleSystemTest, SizesColourAndOpacityShapeTheQuads) {
  ParticleSystem* still = add("still.plist");
  // Start and end sizes are set alike so that the age of the particle does not affect its side.
  still->setStartSize(100);
  still->setEndSize(100);
  still->setOpacity(128);
  const auto& draws = lastFrameAfter(3);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NEAR(quads(draws[0]).at(0).side, 100, 1e-3);
  EXPECT_EQ(draws[0].vertices[0].color, (Color4B{255, 255, 255, 128}));
  // Vertices 0 and 3 carry opposite corners of the texture.
  EXPECT_EQ(draws[0].vertices[0].u, 0);
  EXPECT_EQ(draws[0].vertices[0].v, 1);
  EXPECT_EQ(draws[0].vertices[3].u, 1);
  EXPECT_EQ(draws[0].vertices[3].v, 0);
}

TEST_F(ParticleSystemTest, WithoutATextureASystemSimulatesButDrawsNothing) {
  ParticleSystem* sparks = add("sparks.plist");
  sparks->setTexture(nullptr);
  EXPECT_TRUE(lastFrameAfter(5).empty());
  // Emission does not depend on drawing: 5 / 30 s at 60 a second is 10.
  EXPECT_EQ(sparks->particleCount(), 10u);  // 60 a second for 5 frames
}

TEST_F(ParticleSystemTest, AutoRemovalTakesAFinishedSystemOutOfTheTree) {
  // The reference keeps the system alive after it leaves the tree, so its parent can still be
  // read.
  RefPtr<ParticleSystem> burst = add("burst.plist");
  burst->setAutoRemoveOnFinish(true);
  // One particle is still alive at frame 16; the last dies in frame 17, and the system is removed
  // within that same frame.
  stepFrames(16);
  EXPECT_NE(burst->parent(), nullptr);
  stepFrames(1);
  EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(ParticleSystemTest, BlendFactorsMapToTheRendererModes) {
  // Pairs without a mode of their own, including values that are huge, infinite or not a number,
  // fall back to alpha blending.
  const struct {
    const char* source;
    const char* destination;
    BlendMode mode;
  } cases[] = {{"770", "771", BlendMode::Alpha},  {"1", "771", BlendMode::Alpha},
               {"770", "1", BlendMode::Additive}, {"1", "1", BlendMode::Additive},
               {"1", "0", BlendMode::Opaque},     {"774", "0", BlendMode::Alpha},
               {"1e20", "1", BlendMode::Alpha},   {"1", "inf", BlendMode::Alpha},
               {"-1e20", "nan", BlendMode::Alpha}};
  for (const auto& c : cases) {
    const PropertyList plist = PropertyList::fromText(
        std::string("<plist><dict><key>blendFuncSource</key><real>") + c.source +
        "</real><key>blendFuncDestination</key><real>" + c.destination + "</real></dict></plist>");
    EXPECT_EQ(ParticleEmitterConfig::fromPropertyList(plist, "blend.plist").blend, c.mode)
        << c.source << "/" << c.destination;
  }
}

TEST_F(ParticleSystemTest, NumbersBeyondAFloatReadAsMissing) {
  const PropertyList plist = PropertyList::fromText(
      "<plist><dict><key>speed</key><real>1e300</real><key>gravityx</key><real>-1e300</real>"
      "<key>duration</key><real>inf</real><key>emissionRate</key><real>nan</real>"
      "<key>particleLifespan</key><real>2</real><key>maxParticles</key><real>1e300</real>"
      "</dict></plist>");
  const ParticleEmitterConfig config = ParticleEmitterConfig::fromPropertyList(plist, "far.plist");
  // The unusable values give the same results as absent keys: 0 for speed, gravity and rate, -1
  // for duration and 10000 for the pool.
  EXPECT_EQ(config.speed.value, 0);
  EXPECT_EQ(config.gravity.x, 0);
  EXPECT_EQ(config.duration, -1);
  EXPECT_EQ(config.emissionRate, 0);
  EXPECT_EQ(config.maxParticles, 10000);
}

// A rate no frame can keep up with, for particles that die as they are born: the frame still
// ends, and the work it does is bounded by the pool.
TEST_F(ParticleSystemTest, AnEmissionRateBeyondReachEndsTheFrame) {
  TemporaryDirectory data;
  FileSystem::instance().setDefaultRoot(data.path());
  for (const char* life : {"0", "1"}) {
    data.write("flood.plist",
               std::string("<plist><dict><key>maxParticles</key><integer>50</integer>"
                           "<key>emissionRate</key><real>1e30</real>"
                           "<key>particleLifespan</key><real>") +
                   life + "</real></dict></plist>");
    // Both rounds write the same file name, so cached contents would give the second round the
    // first one's lifespan.
    FileSystem::instance().purgeCache();
    ParticleSystem* flood = ParticleSystem::create("flood.plist");
    ASSERT_NE(flood, nullptr);
    runScene()->addChild(flood);
    stepFrames(3);
    // With no lifespan nothing survives the frame, while a life of 1 s outlasts the three frames
    // and leaves the pool full at 50.
    EXPECT_EQ(flood->particleCount(), life[0] == '0' ? 0u : 50u);
    flood->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, MissingFilesAndImagesAreLoggedOnce) {
  {
    // The block ends this recorder before the loop below creates its own.
    LogRecorder log;
    EXPECT_EQ(ParticleSystem::create("particles/absent.plist"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  TemporaryDirectory data;
  FileSystem::instance().setDefaultRoot(data.path());
  const std::string keys =
      "<key>maxParticles</key><integer>3</integer><key>particleLifespan</key><real>1</real>";
  data.write("lost.plist",
             "<plist><dict>" + keys +
                 "<key>textureFileName</key><string>lost.png</string></dict></plist>");
  data.write(
      "embedded.plist",
      "<plist><dict>" + keys + "<key>textureImageData</key><string>H4sI</string></dict></plist>");
  // One list names an image file that does not exist and the other embeds data that yields no
  // texture; both systems must load and simulate all the same.
  for (const char* name : {"lost.plist", "embedded.plist"}) {
    SCOPED_TRACE(name);
    LogRecorder log;
    ParticleSystem* system = ParticleSystem::create(name);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->texture(), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    runScene()->addChild(system);
    stepFrames(2);
    // 3 particles over a 1 s life make 3 a second, so two frames have room for the emission at 0 s
    // alone.
    EXPECT_EQ(system->particleCount(), 1u);
  }
}

}  // namespace
}  // namespace engine
