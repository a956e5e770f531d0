/*
 * Renders small scenes into an offscreen window and judges the captured pixels by colour. Draw
 * renders and captures, and the probes then read that capture, so a change to the scene needs
 * another Draw before it shows. World points are projected through the main camera to find their
 * pixels, while pixel counts suit edges and text. A separate fixture checks the camera's framing
 * without drawing anything.
 */
#include "engine/Display.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SnowTrail.h"
#include "engine/render/WorldText.h"
#include "platform/desktop/Window.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

const Vec3 Belly{0, 0.8f, -0.5f};
const Vec3 Head{0, 2, -0.3f};
const Vec3 SunnySnow{-1.2f, 0, 0};
const Vec3 ShadedSnow{1.2f, 0, 0};

bool IsRed(Color c) { return c.R > 0.5f && c.G < 0.1f && c.B < 0.1f; }
bool IsGreen(Color c) { return c.G > 0.5f && c.R < 0.1f && c.B < 0.1f; }
bool IsSunnySnow(Color c) { return c.R > 0.8f && c.B > 0.95f; }
// Shadow takes red away and leaves the snow bluish; the red range ends at 0.75, below the 0.8 of
// sunny snow.
bool IsShadedSnow(Color c) { return c.R > 0.55f && c.R < 0.75f && c.B > 0.9f; }

// A base class instead of a member, because bases are built in the order listed and destroyed in
// reverse. Named first, the window exists before the engine and the display, and outlives both.
struct Offscreen {
  Window Surface{{.Width = 540, .Height = 540, .IsOffscreen = true}};
};

class DisplayTest : Offscreen, public EngineTest {
 protected:
  DisplayTest() { Screen::Resize({540, 540}); }

  void Draw() {
    _display->Draw();
    _frame = _display->Capture();
  }

  // The point goes from world to view to clip space, and dividing by w gives -1 to 1. The row is
  // flipped since clip space counts upward and the picture downward: for a height of 540, y = 0.5
  // becomes 405 and then row 134.
  Color At(Vec3 point) const {
    const Camera& camera = *Camera::Main();
    const Vec4 clip = camera.Projection(1) * glm::inverse(camera.GetNode().WorldMatrix()) * Vec4(point, 1);
    const glm::ivec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
    return _frame.At(pixel.x, _frame.Height - 1 - pixel.y);
  }

  template <class F>
  int Count(F matches) const {
    int count = 0;
    for (int i = 0; i < _frame.Width * _frame.Height; ++i)
      count += matches(_frame.At(i % _frame.Width, i / _frame.Width));
    return count;
  }

  // Optional, so that a test can replace the display with one of another smoothing.
  std::optional<Display> _display{std::in_place};
  Node& _scene = Resources::Load<Template>("SnowScene")->Instantiate();
  MeshRenderer& _body = *_scene.Find("Body")->Get<MeshRenderer>();
  Picture _frame;
};

TEST_F(DisplayTest, AFigureOnSnowIsLitCastsItsShadowAndMoves) {
  Draw();
  EXPECT_TRUE(IsRed(At(Belly)));
  EXPECT_TRUE(IsGreen(At(Head)));
  // The sun stands to the left, so that side is brighter and the shadow falls to the right.
  EXPECT_GT(At(Belly - AxisX * 0.35f).R, At(Belly + AxisX * 0.35f).R + 0.1f);
  EXPECT_TRUE(IsSunnySnow(At(SunnySnow)));
  EXPECT_TRUE(IsShadedSnow(At(ShadedSnow)));

  _body.CastShadows = false;
  Draw();
  EXPECT_TRUE(IsSunnySnow(At(ShadedSnow)));

  RunSeconds(2);
  Draw();
  EXPECT_TRUE(IsSunnySnow(At(Belly)));
  EXPECT_TRUE(IsRed(At(Belly + AxisY * 3.0f)));
}

// Each display also has to send the meshes to the device again.
TEST_F(DisplayTest, EdgesAreSmoothedEitherWay) {
  for (const EdgeSmoothing smoothing : {EdgeSmoothing::Multisampling, EdgeSmoothing::Filter}) {
    _display.emplace(smoothing);
    Draw();
    EXPECT_TRUE(IsRed(At(Belly)));
    // Red has almost no green and snow has much, so a value between them marks a blended edge
    // pixel.
    const auto isBetweenRedAndSnow = [](Color c) { return c.R > 0.55f && c.G > 0.2f && c.G < 0.6f; };
    EXPECT_GT(Count(isBetweenRedAndSnow), 30);
  }
}

TEST_F(DisplayTest, TheSkyMaterialBringsItsOwnLight) {
  const Vec3 beyondTheSnow{0, 0, 8};
  Draw();
  EXPECT_GT(At(beyondTheSnow).B, 0.9f);

  Environment::Current()->SkyMaterial = Resources::Load<Material>("Materials/Sky/Night");
  Draw();
  EXPECT_LT(At(beyondTheSnow).B, 0.65f);
  EXPECT_FALSE(IsSunnySnow(At({3, 0, -2})));
}

TEST_F(DisplayTest, ATrailIsAsWideAsItsBallStaysOnTheSnowAndFades) {
  Node& ball = *_scene.Find("Ball");
  ball.SetLocalScale(Vec3(2));
  // Small steps with a frame before each let the trail follow the ball, which a single jump would
  // not.
  const auto rollTo = [&](float z) {
    for (; ball.Position().z < z; ball.SetPosition(ball.Position() + AxisZ * 0.2f)) RunFrames();
  };
  // Unmarked snow keeps its blue above 0.9, in sun and in shadow.
  const auto isMarked = [&](float x, float z) { return At({x, 0, z}).B < 0.7f; };

  rollTo(-1);
  _scene.GetInChildren<SnowTrail>()->IsDrawing = true;
  rollTo(6);
  Draw();
  // The ball is 2 wide around x = -3, so marks reach 0.75 to either side but not 1.3.
  EXPECT_TRUE(isMarked(-3, 1) && isMarked(-3.75f, 1) && isMarked(-2.25f, 1));
  EXPECT_FALSE(isMarked(-4.3f, 1) || isMarked(-1.7f, 1));
  EXPECT_FALSE(isMarked(-3, -2)) << "before it was switched on";
  EXPECT_FALSE(isMarked(-3, 4.5f)) << "past the edge";

  RunSeconds(7);
  Draw();
  EXPECT_FALSE(isMarked(-3, 1));
}

TEST_F(DisplayTest, APreviewCameraAloneSeesItsStage) {
  Node& popup = Spawn(R"({"name": "Popup", "position": [-3, 1, 0], "children": [
      {"position": [0, 0, -3], "components": {"Camera": {"stage": "Popup"}}},
      {"components": {"MeshRenderer": {"mesh": {"shape": "sphere", "color": "#00FF00"}}}}]})");
  const auto texture = std::make_shared<RenderTexture>(64, 64, 24);
  popup.GetInChildren<Camera>()->TargetTexture = texture;
  Draw();
  // The main camera must look through the popup's sphere to the snow.
  EXPECT_TRUE(IsSunnySnow(At(popup.Position())));

  // A popup springs in from nothing, and its preview must not.
  popup.SetLocalScale(Vec3(0));
  Draw();
  const Picture preview = texture->Read();
  EXPECT_TRUE(IsGreen(preview.At(32, 32)));
  EXPECT_EQ(preview.At(32, 32).A, 1);
  // Where the sphere does not reach, the preview stays transparent.
  EXPECT_EQ(preview.At(32, 60), Colors::Clear);

  EXPECT_EQ(RenderTexture::LiveCount(), 1);
  texture->Release();
  // The camera still targets the released texture, and drawing must not bring it back to life.
  Draw();
  EXPECT_EQ(texture->Texture(), nullptr);
  EXPECT_EQ(RenderTexture::LiveCount(), 0);
}

TEST_F(DisplayTest, TextShowsFromItsFrontAndFollowsItsContent) {
  // Without the body, any red pixel belongs to the label.
  _body.SetEnabled(false);
  Node& label = Spawn(
      R"({"position": [0, 2, 0], "components": {"WorldText": {"text": "W", "size": 2, "color": "#F00"}}})");
  Draw();
  const int oneLetter = Count(IsRed);
  EXPECT_GT(oneLetter, 500);

  label.Get<WorldText>()->SetText("WW");
  Draw();
  EXPECT_NEAR(Count(IsRed), 2 * oneLetter, oneLetter / 5);

  label.Rotate({0, 180, 0});
  Draw();
  EXPECT_EQ(Count(IsRed), 0);
}

TEST_F(DisplayTest, ParticlesFlyStayBehindAndEnd) {
  _body.SetEnabled(false);
  Node& emitter = Spawn(R"({"components": {"Particles": {
      "mesh": {"shape": "sphere"}, "material": {"shader": "unlit"}, "colors": ["#F00"], "size": 0.5, "count": 1,
      "emission": "burst", "lifetime": 2, "velocity": [2, 3, 0], "gravity": 2, "left_behind": true}}})");
  // The burst has to leave before the emitter moves, or it would start from the new place.
  RunFrames();
  emitter.SetPosition({-3, 0, 0});
  RunFrames(29);
  Draw();
  // After 30 frames, one second, x = 2 and y = 3 - 2 / 2 = 2, measured from the emitter's old
  // position.
  EXPECT_TRUE(IsRed(At({2, 2, 0})));

  RunSeconds(1.5f);
  Draw();
  EXPECT_EQ(Count(IsRed), 0);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, NoWindowShowsLessThanAPortraitOne) {
  const Camera& camera = *Spawn(R"({"components": {"Camera": {"field_of_view": 90}}})").Get<Camera>();
  // At 90 degrees and distance 16, half the height is 16, so a 9:16 window shows 9 to the side. A
  // narrower one keeps that 9 and grows taller, 9 * 780 / 360 = 19.5; a wider one keeps the 16.
  const std::pair<Vec2, Vec3> topRightCorners[] = {
      {{540, 960}, {9, 16, 16}}, {{360, 780}, {9, 19.5f, 16}}, {{1280, 640}, {32, 16, 16}}};
  for (const auto& [size, corner] : topRightCorners) {
    Screen::Resize(size);
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({size, 16}), corner));
  }
}

}  // namespace
}  // namespace tumble
