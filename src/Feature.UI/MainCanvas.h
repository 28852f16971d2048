#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Feature::UI
{
/// The main canvas: the parents under which the background, the screens and the loading cover are placed.
/// The four references are set on the canvas template.
class MainCanvas final : public Engine::Component
{
public:
    MainCanvas() = default;
    MainCanvas(const MainCanvas& other) = default;

    Engine::Camera* UICamera() const { return _uiCamera.Get(); }
    Engine::Transform* BackgroundParent() const { return _backgroundParent.Get(); }
    Engine::Transform* MainParent() const { return _mainParent.Get(); }
    Engine::Transform* LoadingParent() const { return _loadingParent.Get(); }

    void SetUICamera(Engine::Camera* camera) { _uiCamera = camera; }
    void SetBackgroundParent(Engine::Transform* parent) { _backgroundParent = parent; }
    void SetMainParent(Engine::Transform* parent) { _mainParent = parent; }
    void SetLoadingParent(Engine::Transform* parent) { _loadingParent = parent; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    Engine::ObjectRef<Engine::Camera> _uiCamera;
    Engine::ObjectRef<Engine::Transform> _backgroundParent;
    Engine::ObjectRef<Engine::Transform> _mainParent;
    Engine::ObjectRef<Engine::Transform> _loadingParent;
};
}  // namespace Feature::UI
