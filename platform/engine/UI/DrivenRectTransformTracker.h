#pragma once

#include <vector>

#include "engine/ObjectRef.h"
#include "engine/UI/DrivenTransformProperties.h"

namespace Engine
{
class RectTransform;

/// A layout component's record of the rectangle properties it owns. Add() marks them on the rectangle
/// (RectTransform::drivenProperties / drivenBy); Clear() hands them back. The mark is a record for tools
/// and checks: setters still work, and the driver writes the values itself.
class DrivenRectTransformTracker
{
public:
    DrivenRectTransformTracker() = default;
    /// A copy starts empty: what the original drives is not the copy's.
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) { return *this; }

    /// Marks properties of rect as driven by driver (added to what it already drives there). nullptr is
    /// ignored.
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    /// Unmarks everything this tracker added (rectangles already destroyed are skipped).
    void Clear();
    bool empty() const { return _entries.empty(); }

private:
    struct Entry
    {
        ObjectRef<RectTransform> rect;
        DrivenTransformProperties properties;
    };
    std::vector<Entry> _entries;
};
}  // namespace Engine
