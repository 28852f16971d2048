/*
 * Keeps the enabled canvases in one list and answers from it which root canvases are drawn and in
 * what order. OnEnable adds a canvas to the list and registers a subsystem; at the start of each
 * frame that subsystem calls PlaceRoot on a copy of the list, which fits the screen-space roots to
 * the screen or to their camera's view. The static queries filter the same list by isRootCanvas
 * and render mode, while CollectGraphics walks the object hierarchy instead. OnDisable takes the
 * canvas out, so a disabled one is neither placed nor listed.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>

#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/ISubsystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
std::vector<Canvas*>& Registry();

/// Keeps screen-space root canvases sized to the screen at the start of every frame, so code that reads a
/// canvas's rectangle sees the current screen even when nothing is drawn (headless runs).
class CanvasPlacement final : public ISubsystem
{
public:
    void BeginFrame(float) override
    {
        // Placing a canvas may add or remove canvases: walk a copy, kept from frame to frame so that placing
        // allocates nothing once it has grown.
        _canvases.assign(Registry().begin(), Registry().end());
        for (Canvas* canvas : _canvases) canvas->PlaceRoot();
    }

private:
    std::vector<Canvas*> _canvases;
};

struct CanvasList
{
    std::vector<Canvas*> canvases;
    // Last number handed out. OnEnable increments it before storing it, so the first canvas gets
    // 1.
    std::uint64_t enableSequence = 0;
    CanvasPlacement placement;
};

CanvasList& Canvases()
{
    return Runtime::Owned<CanvasList>();
}

std::vector<Canvas*>& Registry()
{
    return Canvases().canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::active()
{
    return Registry();
}

std::vector<Canvas*> Canvas::SortedRootCanvases()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry())
        if (canvas->isRootCanvas() && canvas->_renderMode != RenderMode::WorldSpace) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b)
                     {
                         const bool aOverlay = a->placementCamera() == nullptr;
                         const bool bOverlay = b->placementCamera() == nullptr;
                         // True when a is the one seen through a camera, whatever the sorting
                         // orders: a camera canvas of order 10 still comes before an overlay of
                         // order 0. A camera canvas that finds no camera counts as an overlay
                         // here.
                         if (aOverlay != bOverlay) return !aOverlay;
                         if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
                         return a->_enableSequence < b->_enableSequence;
                     });
    return roots;
}

std::vector<Canvas*> Canvas::WorldRootCanvases()
{
    // No sort is needed: OnEnable appends and OnDisable keeps the order of the rest, so the list
    // is already in enabling order.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry())
        if (canvas->isRootCanvas() && canvas->_renderMode == RenderMode::WorldSpace) roots.push_back(canvas);
    return roots;
}

void Canvas::SetScaleFactor(float factor)
{
    // NaN fails this test too. PlaceRoot divides by the factor, so it has to stay above zero.
    if (factor > 0.0f) _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const
{
    const bool cached = FastPaths::On(FastPaths::Path::HookLists);
    const std::uint64_t changes = gameObject() != nullptr ? gameObject()->lineChanges() : 0;
    if (cached && _rootCountedAt == changes) return _rootCached;
    const GameObject* parent = gameObject() != nullptr ? gameObject()->ParentObject() : nullptr;
    // The search starts at the parent, since starting at this object would find this canvas
    // itself.
    _rootCached = parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
    _rootCountedAt = changes;
    return _rootCached;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* go = gameObject() != nullptr ? gameObject()->ParentObject() : nullptr;
         go != nullptr; go = go->ParentObject())
        if (Canvas* above = go->GetComponent<Canvas>()) root = above;
    return root;
}

Camera* Canvas::placementCamera() const
{
    if (_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = _worldCamera.Get()) return camera;
    return Camera::main();
}

void Canvas::PlaceRoot()
{
    // The mode first: a world-space canvas (a label over every unit) is placed by its object, and asking
    // whether it is a root walks its parents.
    if (_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    Transform* t = transform();
    const Camera* camera = placementCamera();
    Rect pixels(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Vector3 position(pixels.width * 0.5f, pixels.height * 0.5f, 0.0f);
    float worldPerCanvasUnit = _scaleFactor;
    if (camera != nullptr)
    {
        pixels = camera->pixelRect();
        const Vector2 centre = pixels.center();
        position = camera->ScreenToWorldPoint(Vector3(centre.x, centre.y, _planeDistance));
        // The scale undoes the division by _scaleFactor in the size below. With 1920 x 1080 pixels
        // and a factor of 2 the size is 960 x 540 units; an overlay scales that by 2 back to 1920
        // pixels, and a camera with 100 pixels per unit scales it by 0.02 to 19.2 world units, the
        // width of its view.
        worldPerCanvasUnit = _scaleFactor / camera->pixelsPerUnit();
    }
    rect->SetAnchorMin(Vector2());
    rect->SetAnchorMax(Vector2());
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(Vector2());
    rect->SetSizeDelta(Vector2(pixels.width / _scaleFactor, pixels.height / _scaleFactor));
    // Only write when different: a transform write marks it changed for everything that watches it.
    if (!(t->localPosition() == position)) t->SetLocalPosition(position);
    const Vector3 scale(worldPerCanvasUnit, worldPerCanvasUnit, 1.0f);
    if (!(t->localScale() == scale)) t->SetLocalScale(scale);
    if (t->localRotation() != 0.0f) t->SetLocalRotation(0.0f);
}

namespace
{
// Adds an object's own graphics before those of its children, which gives the bottom-first order.
// An inactive object or a disabled nested canvas ends the whole branch; for the start object
// CollectGraphics has already checked the canvas.
void Collect(const GameObject& go, std::vector<Graphic*>& out, bool isStart)
{
    if (!go.activeInHierarchy()) return;
    if (!isStart)
        for (const Canvas* nested : go.GetComponents<Canvas>())
            if (!nested->enabled()) return;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (int i = 0, n = go.ChildCount(); i < n; ++i) Collect(*go.ChildObject(i), out, false);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const
{
    if (gameObject() != nullptr && enabled()) Collect(*gameObject(), out, true);
}

void Canvas::RemapReferences(const ObjectRemap& remap)
{
    if (Camera* camera = _worldCamera.Get()) _worldCamera = remap.Map(camera);
}

void Canvas::Awake()
{
    // PlaceRoot gives up on a canvas without a RectTransform, so one is added here.
    if (GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    // Enabling again takes a new number: of three canvases numbered 1 to 3 with equal sorting
    // order, the first becomes 4 and is then drawn on top.
    _enableSequence = ++Canvases().enableSequence;
    auto& canvases = Registry();
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) canvases.push_back(this);
    if (Runtime* runtime = Runtime::Current())
        runtime->AddSubsystem(&Canvases().placement, SubsystemOrder::Input);
}

void Canvas::OnDisable()
{
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}
}  // namespace Engine
