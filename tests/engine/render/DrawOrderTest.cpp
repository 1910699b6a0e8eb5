/*
 * Builds small scenes of sprites, steps a frame and checks the draw calls that reach a device
 * which records them: their order, texture, blend mode, sampling and vertices. A recorded call
 * carries only a texture id, so the fixture keeps a list of names and ids to turn calls back into
 * sprites. That list has to be filled after the view is chosen and before names are read. Tests
 * that step several frames on one view empty the recorded calls in between, so that each check
 * sees one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/assets/TextureCache.h"
#include "engine/render/TriangleCoverage.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/RecordingView.h"

namespace engine {
namespace {

// The screen is 320 x 480 pixels under a design space of 640 x 960 points, so a point is half a
// pixel unless a test puts in a view of its own.
class DrawOrderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    view = RecordingView::create({320, 480});
    SceneManager::instance().setView(view.get());
    SceneManager::instance().setDesignResolution({640, 960});
  }

  // Each sprite gets its own texture, so every draw call names one sprite.
  Sprite* sprite(const std::string& name) {
    // 10 x 10 texels of four bytes make the 400, all opaque white. The picture's trait flags stay
    // at their defaults, as findTraits is not run.
    Image image;
    image.width = 10;
    image.height = 10;
    image.rgba.assign(400, 255);
    Sprite* s = Sprite::createWithTexture(TextureCache::instance().addImage(image, name));
    s->setName(name);
    return s;
  }

  // Steps one frame, names its calls in drawing order and empties the record, so the next call
  // reports only its own frame. Sprites must have gone through remember first, or they come out as
  // "?".
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    stepFrames(1);
    for (const auto& draw : view->device.draws) names.push_back(nameOf(draw.texture));
    view->device.draws.clear();
    return names;
  }

  // The first match wins, so sprites sharing a texture all come out under the first name
  // remembered for it.
  std::string nameOf(RenderDevice::TextureId id) {
    for (const auto& [name, textureId] : ids)
      if (textureId == id) return name;
    return "?";
  }

  // The ids are asked for on the current view's device and mean nothing on another, so a test that
  // changes the view clears the list and calls this again.
  void remember(const std::vector<Sprite*>& sprites) {
    for (Sprite* s : sprites) ids.push_back({s->name(), s->texture()->deviceTexture(view->device)});
  }

  RefPtr<RecordingView> view;
  std::vector<std::pair<std::string, RenderDevice::TextureId>> ids;
};

TEST_F(DrawOrderTest, GlobalZThenLocalZThenArrival) {
  Scene* scene = runScene();
  Sprite* parent = sprite("parent");
  Sprite* below = sprite("below");
  Sprite* first = sprite("first");
  Sprite* second = sprite("second");
  Sprite* onTop = sprite("onTop");
  // On screen, children and all.
  parent->setPosition(320, 480);
  scene->addChild(parent);
  // Added out of order on purpose: a negative local z goes before the parent's own quad, zero and
  // above after it. That gives below (-1), parent, first (0), second (1), whatever the arrival.
  parent->addChild(second, 1);
  parent->addChild(below, -1);
  parent->addChild(first, 0);
  scene->addChild(onTop);
  onTop->setGlobalZOrder(-1);  // drawn first despite arriving last
  remember({parent, below, first, second, onTop});
  EXPECT_EQ(drawnNames(),
            (std::vector<std::string>{"onTop", "below", "parent", "first", "second"}));

  // Global z outranks the tree, so 5 puts this after all the nodes at 0. Local z only reorders
  // siblings: first, now at 2, passes second at 1.
  onTop->setGlobalZOrder(5);
  first->setLocalZOrder(2);
  EXPECT_EQ(drawnNames(),
            (std::vector<std::string>{"below", "parent", "second", "first", "onTop"}));
}

TEST_F(DrawOrderTest, ExactFitMapsDesignSpaceOntoThePixels) {
  Scene* scene = runScene();
  Sprite* s = sprite("s");
  s->setAnchorPoint({0, 0});
  s->setPosition(320, 480);
  s->setScale(32, 48);  // 320 x 480 points: the upper-right quarter of the design space
  scene->addChild(s);
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 1u);
  // Vertex 0 is the sprite's lower-left corner and vertex 3 its upper-right. Points count up from
  // the bottom and pixels down from the top, so (320, 480) lands at x 320 / 2 = 160 and y 480 -
  // 480 / 2 = 240.
  const auto& v = view->device.draws[0].vertices;
  // Window pixels (320 x 480, origin top left): the quarter is x 160..320, y 0..240.
  EXPECT_FLOAT_EQ(v[0].x, 160);
  EXPECT_FLOAT_EQ(v[0].y, 240);
  EXPECT_FLOAT_EQ(v[3].x, 320);
  EXPECT_FLOAT_EQ(v[3].y, 0);
}

TEST_F(DrawOrderTest, NeighboursSharingATextureGoOutInOneCall) {
  Scene* scene = runScene();
  Sprite* a = sprite("shared");
  // The sprite made above only lends its texture and is not in the scene. Five quads of two
  // triangles, at six indices each, make the 30.
  for (int i = 0; i < 5; ++i) scene->addChild(Sprite::createWithTexture(a->texture()));
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 1u);
  EXPECT_EQ(view->device.draws[0].indices.size(), 30u);
}

TEST_F(DrawOrderTest, OpaquePicturesAtFullOpacityGoOutWithoutBlendingInTheirPlace) {
  Scene* scene = runScene();
  const auto place = [&](const std::string& name, bool opaque, uint8_t opacity) {
    Image image;
    image.width = 10;
    image.height = 10;
    image.rgba.assign(400, 255);
    // Set by hand, not found from the pixels: "unknown" has the same solid pixels as the others,
    // yet must be blended because its flag is false.
    image.opaque = opaque;
    Sprite* s = Sprite::createWithTexture(TextureCache::instance().addImage(image, name));
    s->setName(name);
    s->setPosition(320, 480);
    s->setOpacity(opacity);
    scene->addChild(s);
    return s;
  };
  Sprite* opaque = place("opaque", true, 255);
  Sprite* faded = place("faded", true, 254);
  Sprite* unknown = place("unknown", false, 255);
  Sprite* additive = place("additive", true, 255);
  additive->setBlendMode(BlendMode::Additive);
  // Sharing the first one's texture, but faded: a call of its own, still after the others.
  Sprite* fadedTwin = Sprite::createWithTexture(opaque->texture());
  fadedTwin->setOpacity(128);
  fadedTwin->setPosition(320, 480);
  scene->addChild(fadedTwin);
  Sprite* opaqueTwin = Sprite::createWithTexture(opaque->texture());
  opaqueTwin->setPosition(320, 480);
  scene->addChild(opaqueTwin);
  // The twins need no entry, since they draw with the first sprite's texture and come out as
  // "opaque".
  remember({opaque, faded, unknown, additive});
  stepFrames(1);
  std::vector<std::pair<std::string, BlendMode>> drawn;
  for (const auto& draw : view->device.draws) drawn.push_back({nameOf(draw.texture), draw.blend});
  // The last two calls share a texture and differ only in blend mode, which is enough to split
  // them. Neither joins the first call, as that would move them under the sprites drawn in
  // between.
  EXPECT_EQ(drawn, (std::vector<std::pair<std::string, BlendMode>>{
                       {"opaque", BlendMode::Opaque},
                       {"faded", BlendMode::Alpha},
                       {"unknown", BlendMode::Alpha},
                       {"additive", BlendMode::Additive},
                       {"opaque", BlendMode::Alpha},
                       {"opaque", BlendMode::Opaque},
                   }));
}

TEST_F(DrawOrderTest, PicturesOfFullOrEmptyChannelsGoOutAsPlainColour) {
  Scene* scene = runScene();
  const auto place = [&](const std::string& name, Color4B colour) {
    Image image;
    image.width = 2;
    image.height = 2;
    for (int i = 0; i < 4; ++i)
      image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    image.oneColour = true;
    Sprite* s = Sprite::createWithTexture(TextureCache::instance().addImage(image, name));
    s->setPosition(320, 480);
    s->setColor({200, 100, 50});
    s->setOpacity(120);
    scene->addChild(s);
    return s;
  };
  // A channel of 0 or 255 times the tint is exactly 0 or the tint, so the product fits in the
  // vertex colour and no texture is needed. Cyan under (200, 100, 50) gives (0, 100, 50), and its
  // full alpha leaves the opacity of 120.
  place("black", {0, 0, 0, 255});
  place("cyan", {0, 255, 255, 255});
  // 200 * 128 / 255 is about 100.4, which a byte cannot hold exactly.
  Sprite* grey = place("grey", {128, 128, 128, 255});
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 3u);
  const auto& draws = view->device.draws;
  EXPECT_EQ(draws[0].texture, 0u);
  EXPECT_EQ(draws[0].vertices[0].color, (Color4B{0, 0, 0, 120}));
  EXPECT_EQ(draws[1].texture, 0u);
  EXPECT_EQ(draws[1].vertices[0].color, (Color4B{0, 100, 50, 120}));
  // Times 128/255 would round: the texture stays.
  EXPECT_EQ(draws[2].texture, grey->texture()->deviceTexture(view->device));
  EXPECT_EQ(draws[2].vertices[0].color, (Color4B{200, 100, 50, 120}));
}

TEST_F(DrawOrderTest, WhatAnOpaqueRectangleOverTheWholeScreenHidesIsNotDrawn) {
  struct Case {
    const char* name;
    Vec2 position;
    float rotation;
    uint8_t opacity;
    bool opaquePicture;
    std::vector<std::string> drawn;
  };
  const std::vector<std::string> all{"under", "cover", "above"};
  const std::vector<std::string> hidden{"cover", "above"};
  const Case cases[] = {
      {"over the whole screen", {320, 480}, 0, 255, true, hidden},
      // Not the whole screen, but all of what lies under it.
      {"a point short of the left edge", {321, 480}, 0, 255, true, hidden},
      {"turned a little", {320, 480}, 5, 255, true, all},
      {"faded", {320, 480}, 0, 254, true, all},
      {"a picture with transparent pixels", {320, 480}, 0, 255, false, all},
  };
  Scene* scene = runScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Sprite* under = sprite(std::string("under ") + c.name);
    // The cache entry has a different name in each case; the sprite takes the short one that the
    // expected lists use.
    under->setName("under");
    under->setPosition(100, 100);
    scene->addChild(under);
    Image image;
    image.width = 10;
    image.height = 10;
    image.rgba.assign(400, 255);
    image.opaque = c.opaquePicture;
    Sprite* cover = Sprite::createWithTexture(
        TextureCache::instance().addImage(image, std::string("cover ") + c.name));
    cover->setName("cover");
    // 10 texels times 64 and 96 make 640 x 960 points, exactly the design space. Moved one point
    // right it starts at x 1, still well over the sprite under it, which spans 95..105.
    cover->setScale(64, 96);
    cover->setPosition(c.position);
    cover->setRotation(c.rotation);
    cover->setOpacity(c.opacity);
    scene->addChild(cover);
    Sprite* above = sprite(std::string("above ") + c.name);
    above->setName("above");
    // In the same place as the sprite underneath, so only the drawing order keeps it from being
    // hidden too.
    above->setPosition(100, 100);
    scene->addChild(above);
    ids.clear();
    remember({under, cover, above});
    EXPECT_EQ(drawnNames(), c.drawn);
  }
}

// A picture's opaque part hides what was drawn under it: what lies wholly beneath is not
// drawn, and an upright quad of one colour is cut into the bands round it.
TEST_F(DrawOrderTest, WhatALaterOpaquePartCoversIsCutAwayOrNotDrawn) {
  // One pixel to a point here, so only the direction of y differs between positions and pixels.
  view = RecordingView::create({640, 960});
  SceneManager::instance().setView(view.get());
  SceneManager::instance().setDesignResolution({640, 960});
  Scene* scene = runScene();
  Sprite* background = sprite("background");
  background->setScale(64, 96);
  background->setPosition(320, 480);
  Sprite* under = sprite("under");
  // Spans pixels 295..305 across and 455..465 down, wholly inside the panel's opaque part.
  under->setPosition(300, 500);
  // A panel of 100 x 100 texels, opaque but for a clear ring four texels wide.
  Image image;
  image.width = 100;
  image.height = 100;
  image.rgba.assign(100 * 100 * 4, 255);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (x < 4 || y < 4 || x >= 96 || y >= 96)
        image.rgba[static_cast<size_t>(y * 100 + x) * 4 + 3] = 0;
  image.findTraits();
  Sprite* panel = Sprite::createWithTexture(TextureCache::instance().addImage(image, "panel"));
  panel->setName("panel");
  // A texel becomes two pixels, so the panel is 200 wide from 320 - 100 = 220. Four clear texels
  // and one more for filtering take ten pixels off each side: 230..410.
  panel->setScale(2);
  panel->setPosition(320, 480);
  for (Sprite* s : {background, under, panel}) scene->addChild(s);
  ids.clear();
  remember({background, under, panel});
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"background", "panel"}));

  stepFrames(1);
  const auto& cut = view->device.draws[0];
  // The panel spans pixels 220..420 and 380..580; its opaque part, in by the clear ring and
  // the texel filtering reaches, 230..410 and 390..570.
  ASSERT_EQ(cut.vertices.size(), 16u);
  // Four bands round the opening, each a quad of its own with four vertices and six indices.
  ASSERT_EQ(cut.indices.size(), 24u);
  double area = 0;
  for (size_t n = 0; n < cut.indices.size(); n += 3)
    area += coveredPixels(cut.vertices[static_cast<size_t>(cut.indices[n])],
                          cut.vertices[static_cast<size_t>(cut.indices[n + 1])],
                          cut.vertices[static_cast<size_t>(cut.indices[n + 2])], {640, 960});
  // 614400 pixels less the opening's 32400. A gap between bands would lower the sum and an overlap
  // would raise it.
  EXPECT_DOUBLE_EQ(area, 640.0 * 960 - 180.0 * 180);
  for (const DeviceVertex& v : cut.vertices) {
    // Each corner keeps the texture coordinate of its place on the whole.
    EXPECT_NEAR(v.u, v.x / 640, 1e-5f);
    EXPECT_NEAR(v.v, v.y / 960, 1e-5f);
  }
  // drawnNames would otherwise list the frame stepped above as well.
  view->device.draws.clear();

  // Faded, turned or added, the panel hides nothing.
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { panel->setOpacity(254); }, [&] { panel->setRotation(10); },
           [&] { panel->setBlendMode(BlendMode::Additive); }}) {
    // Puts back what the last change altered, so each frame differs from the hiding case in one
    // property only.
    panel->setOpacity(255);
    panel->setRotation(0);
    panel->setBlendMode(BlendMode::Alpha);
    change();
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"background", "under", "panel"}));
  }
}

// A picture's clear border is cut off its quad, two texels past what shows, where filtering
// still reaches; a quad whose cut would not draw the same pixels keeps its border.
TEST_F(DrawOrderTest, APicturesClearBorderIsCutOffItsQuad) {
  struct Case {
    const char* name;
    float rotation;
    Vec3 rotation3D;
    bool trimmed;
  };
  // The visible texels sit in the middle of the picture, so a quarter turn leaves the trimmed
  // quad's extent as it was and one set of numbers serves both trimmed cases.
  const Case cases[] = {
      {"upright", 0, {}, true},
      {"turned a quarter", 90, {}, true},
      {"turned about the vertical axis, in perspective", 0, {0, 40, 0}, false},
  };
  Scene* scene = runScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    // 20 x 20 texels, visible only in the 4 x 4 at (8, 8).
    Image image;
    image.width = 20;
    image.height = 20;
    image.rgba.assign(20 * 20 * 4, 0);
    for (int y = 8; y < 12; ++y)
      for (int x = 8; x < 12; ++x) image.rgba[static_cast<size_t>(y * 20 + x) * 4 + 3] = 255;
    image.findTraits();
    Sprite* s = Sprite::createWithTexture(
        TextureCache::instance().addImage(image, std::string("bordered ") + c.name));
    s->setPosition(320, 480);
    s->setRotation(c.rotation);
    s->setRotation3D(c.rotation3D);
    scene->addChild(s);
    view->device.draws.clear();
    stepFrames(1);
    ASSERT_EQ(view->device.draws.size(), 1u);
    // The extremes are compared, not single vertices, because turning the sprite moves its corners
    // to other places on the screen.
    float minX = 1e9f, maxX = -1e9f, minU = 1e9f, maxU = -1e9f;
    for (const DeviceVertex& v : view->device.draws[0].vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minU = std::min(minU, v.u);
      maxU = std::max(maxU, v.u);
    }
    if (c.trimmed) {
      // Texels 6 to 14 of 20, at half a pixel a point round the centre at pixel 160.
      EXPECT_NEAR(minX, 158, 1e-3f);
      EXPECT_NEAR(maxX, 162, 1e-3f);
      // 6 / 20 and 14 / 20: the cut moves the texture coordinates in with the corners, so the
      // picture keeps its size.
      EXPECT_NEAR(minU, 0.3f, 1e-5f);
      EXPECT_NEAR(maxU, 0.7f, 1e-5f);
    } else {
      // Only the texture range is checked here, since perspective shifts the edges on the screen.
      EXPECT_NEAR(minU, 0, 1e-5f);
      EXPECT_NEAR(maxU, 1, 1e-5f);
    }
  }
}

TEST_F(DrawOrderTest, PicturesWhosePixelsFallOnTexelCentresAreSampledAtTheNearest) {
  // Nearest sampling is right when one texel covers one pixel and the edges lie on whole pixels.
  // Centred on 320, ten texels start at 315 and their centres meet the pixel centres; on 320.5
  // they start at 315.5 and miss by half. On the smaller screen a point is half a pixel, so a
  // scale of 2 brings a texel back to one pixel. One colour looks the same however it is sampled.
  struct Case {
    const char* name;
    Size pixels;
    Vec2 position;
    float scale;
    float rotation;
    bool oneColour;
    Sampling expected;
  };
  // A picture of 10 x 10 texels anchored at its centre, on a design space of 640 x 960.
  const Case cases[] = {
      {"unscaled on whole pixels", {640, 960}, {320, 480}, 1, 0, false, Sampling::Nearest},
      {"flipped on whole pixels", {640, 960}, {320, 480}, -1, 0, false, Sampling::Nearest},
      {"turned a quarter on whole pixels", {640, 960}, {320, 480}, 1, 90, false, Sampling::Nearest},
      {"half a pixel off", {640, 960}, {320.5f, 480}, 1, 0, false, Sampling::Filtered},
      {"scaled up", {640, 960}, {320, 480}, 2, 0, false, Sampling::Filtered},
      {"turned a little", {640, 960}, {320, 480}, 1, 10, false, Sampling::Filtered},
      {"on a smaller screen", {320, 480}, {320, 480}, 1, 0, false, Sampling::Filtered},
      {"twice as large on a smaller screen",
       {320, 480},
       {320, 480},
       2,
       0,
       false,
       Sampling::Nearest},
      {"of one colour, scaled", {640, 960}, {320, 480}, 1.7f, 10, true, Sampling::Nearest},
  };
  Scene* scene = runScene();
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view = RecordingView::create(c.pixels);
    SceneManager::instance().setView(view.get());
    SceneManager::instance().setDesignResolution({640, 960});
    scene->removeAllChildren();
    Image image;
    image.width = 10;
    image.height = 10;
    image.rgba.assign(400, 255);
    // Changes the red of one texel. Without it the picture would be of one colour and could go out
    // as Nearest whatever its place or scale.
    if (!c.oneColour) image.rgba[0] = 0;
    image.findTraits();
    Sprite* s = Sprite::createWithTexture(
        TextureCache::instance().addImage(image, "sampled " + std::to_string(++made)));
    s->setPosition(c.position);
    s->setScale(c.scale);
    s->setRotation(c.rotation);
    scene->addChild(s);
    stepFrames(1);
    ASSERT_EQ(view->device.draws.size(), 1u);
    EXPECT_EQ(view->device.draws[0].sampling, c.expected);
  }
}

TEST_F(DrawOrderTest, InvisibleNodesHideTheirChildrenAndMissingImagesDrawNothing) {
  Scene* scene = runScene();
  Sprite* parent = sprite("parent");
  parent->addChild(sprite("child"));
  // Set on the parent alone; the child stays visible itself and is left out through its parent.
  parent->setVisible(false);
  scene->addChild(parent);
  scene->addChild(Sprite::create("no/such/image.png"));
  stepFrames(1);
  EXPECT_TRUE(view->device.draws.empty());
}

TEST_F(DrawOrderTest, OnlyWhatShowsReachesTheDevice) {
  Scene* scene = runScene();
  const auto place = [&](Node* parent, const std::string& name, Vec2 at, uint8_t opacity = 255) {
    Sprite* s = sprite(name);
    s->setPosition(at);
    s->setOpacity(opacity);
    parent->addChild(s);
    return s;
  };
  place(scene, "shown", {320, 480});
  place(scene, "transparent", {320, 480}, 0);
  // Half a 10-point sprite out over the left edge, and one just past the right edge.
  place(scene, "acrossTheEdge", {0, 480});
  // Half the width is 5, so this one starts at 641, a point past the edge at 640, and the next one
  // ends at -1, a point under the bottom.
  place(scene, "pastTheRightEdge", {646, 480});
  place(scene, "belowTheScreen", {320, -6});
  // A transparent parent hides the children it passes its opacity to, and only those.
  Sprite* cascading = place(scene, "cascadingParent", {100, 100}, 0);
  cascading->setCascadeOpacityEnabled(true);
  place(cascading, "childOfCascading", {5, 5});
  // Cascading is not turned on here, so the child keeps its full opacity and is drawn though its
  // parent is not.
  Sprite* plain = place(scene, "plainParent", {200, 200}, 0);
  place(plain, "childOfPlain", {5, 5});
  // Faint under a faint parent: rounds to nothing.
  Sprite* half = place(scene, "halfParent", {300, 300}, 100);
  half->setCascadeOpacityEnabled(true);
  // 1 * 100 / 255 is about 0.4, which rounds to 0.
  place(half, "faintChild", {5, 5}, 1);
  // The sprites expected to stay away are remembered too, so a stray one fails the test under its
  // own name and not as "?". The scene lists only its direct children, so the three parents are
  // gone through as well.
  std::vector<Sprite*> all;
  for (Node* node : scene->children()) all.push_back(static_cast<Sprite*>(node));
  for (Node* parent :
       {static_cast<Node*>(cascading), static_cast<Node*>(plain), static_cast<Node*>(half)})
    for (Node* child : parent->children()) all.push_back(static_cast<Sprite*>(child));
  remember(all);

  EXPECT_EQ(drawnNames(),
            (std::vector<std::string>{"shown", "acrossTheEdge", "childOfPlain", "halfParent"}));
}

TEST_F(DrawOrderTest, ATransparentNodeStillTakesPartInTheTree) {
  Scene* scene = runScene();
  Sprite* parent = sprite("parent");
  // Unlike setVisible(false), which drops the whole branch, an opacity of 0 drops only the node's
  // own quad, and the walk goes on to its children.
  parent->setOpacity(0);
  parent->setPosition(320, 480);
  Sprite* child = sprite("child");
  parent->addChild(child);
  scene->addChild(parent);
  remember({parent, child});
  EXPECT_EQ(drawnNames(), std::vector<std::string>{"child"});
  // Drawn or not, the visit still works out what a hit test and a later fade read.
  EXPECT_EQ(parent->displayedOpacity(), 0);
  EXPECT_EQ(child->displayedOpacity(), 255);
}

}  // namespace
}  // namespace engine
