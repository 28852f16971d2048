#pragma once

#include "engine/Rendering/Rect.h"
#include "engine/Vector2.h"

namespace Engine
{
/// A layout of fixed size (the Screen) shown as large as it fits inside a view of another shape, centred,
/// with bars along the two other edges, as the renderer's logical size draws it in a window or a page.
class Letterbox
{
public:
    /// Bands along the view's edges that the device covers (notch, rounded corners, system bars), in view
    /// units (a page's CSS pixels).
    struct Insets
    {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    /// The part of the layout clear of the insets, in layout pixels with the origin at the bottom left and y
    /// up, as Screen::safeArea() takes it. The bars already keep the layout off part of an inset; negative
    /// insets count as none. A view or layout with no area gives the whole layout.
    static Rect SafeArea(Vector2 view, Vector2 layout, const Insets& insets);
};
}  // namespace Engine
