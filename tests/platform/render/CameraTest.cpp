/*
 * Checks the camera's conversions between screen pixels and world units, and which camera counts
 * as the main one. Each test starts from the camera that RenderTest::SetUp() puts in _camera, then
 * changes its position, size, rect or active state before reading results. Expected values follow
 * from the 1080 x 1920 screen and the world height the camera shows. Screen z carries the distance
 * in front of the camera.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using Engine::Vector3;

namespace
{
class CameraTest : public RenderTest
{
};

TEST_F(CameraTest, ScreenCornersMapToTheEdgesOfTheView)
{
    _camera->transform()->SetPosition(Vector3(3.0f, -2.0f, -10.0f));
    // The aspect ratio gives the width: 5 * 1080 / 1920 = 2.8125 units each side of the centre.
    // Screen z 10 lands on world z -10 + 10 = 0.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    struct Case
    {
        Vector3 screen;
        Vector3 world;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, {3.0f - halfWidth, -7.0f, 0.0f}},
        {{1080.0f, 0.0f, 10.0f}, {3.0f + halfWidth, -7.0f, 0.0f}},
        {{0.0f, 1920.0f, 10.0f}, {3.0f - halfWidth, 3.0f, 0.0f}},
        {{1080.0f, 1920.0f, 10.0f}, {3.0f + halfWidth, 3.0f, 0.0f}},
        {{540.0f, 960.0f, 10.0f}, {3.0f, -2.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        const Vector3 world = _camera->ScreenToWorldPoint(c.screen);
        EXPECT_FLOAT_EQ(world.x, c.world.x) << c.screen.x << "," << c.screen.y;
        EXPECT_FLOAT_EQ(world.y, c.world.y) << c.screen.x << "," << c.screen.y;
        EXPECT_FLOAT_EQ(world.z, c.world.z);
    }
}

TEST_F(CameraTest, WorldAndScreenRoundTripToFloatPrecision)
{
    struct Case
    {
        Vector3 cameraPosition;
        float size;
        Vector3 world;
    };
    // The last case has 1920 / 40 = 48 pixels per unit, so world x 80 falls at pixel 540 - 20 * 48
    // = -420: points off the screen must round trip too, unclamped.
    const Case cases[] = {
        {{0.0f, 0.0f, -10.0f}, 5.0f, {1.25f, -3.5f, 0.0f}},
        {{-7.5f, 12.0f, -10.0f}, 8.0f, {-9.0f, 14.75f, 2.0f}},
        {{0.1f, 0.2f, -1.0f}, 0.5f, {0.3f, 0.05f, 0.0f}},
        {{100.0f, -50.0f, -10.0f}, 20.0f, {80.0f, -70.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        _camera->transform()->SetPosition(c.cameraPosition);
        _camera->SetOrthographicSize(c.size);
        const Vector3 back = _camera->ScreenToWorldPoint(_camera->WorldToScreenPoint(c.world));
        // The tolerance grows with the coordinate, as float error does: 5.2e-6 at 0.3, about
        // 3.2e-4 at 80.
        EXPECT_NEAR(back.x, c.world.x, 4e-6f * (1.0f + std::abs(c.world.x)));
        EXPECT_NEAR(back.y, c.world.y, 4e-6f * (1.0f + std::abs(c.world.y)));
        EXPECT_FLOAT_EQ(back.z, c.world.z);
    }
}

TEST_F(CameraTest, ViewportAndRayThroughAScreenPoint)
{
    // Fractions of the screen. The same 10 units now fill 960 pixels, and the centre moves to x
    // 540 + 270 = 810.
    _camera->SetRect(Engine::Rect(0.5f, 0.0f, 0.5f, 0.5f));
    const Engine::Rect pixels = _camera->pixelRect();
    EXPECT_EQ(pixels, Engine::Rect(540.0f, 0.0f, 540.0f, 960.0f));
    // The viewport's centre shows the camera's position.
    const Vector3 centre = _camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(centre.x, 810.0f);
    EXPECT_FLOAT_EQ(centre.y, 480.0f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);

    const Engine::Ray ray = _camera->ScreenPointToRay(Vector3(810.0f + 96.0f, 480.0f, 0.0f));
    EXPECT_FLOAT_EQ(ray.origin.x, 1.0f);  // 96 px at 96 px per unit
    EXPECT_FLOAT_EQ(ray.origin.y, 0.0f);
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_FLOAT_EQ(ray.origin.z, -10.0f + _camera->nearClipPlane());
    EXPECT_EQ(ray.direction, Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne)
{
    Engine::GameObject* other = Engine::GameObject::Create("UI Camera");
    auto* uiCamera = other->AddComponent<Engine::Camera>();
    uiCamera->SetDepth(-5.0f);
    EXPECT_EQ(Engine::Camera::main(), _camera);
    // An inactive object and a disabled component both take a camera out of the choice; with none
    // left the result is null.
    _camera->gameObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), uiCamera);
    uiCamera->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}
}  // namespace
