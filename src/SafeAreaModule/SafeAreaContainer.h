#pragma once

#include "SafeAreaModule/ASafeArea.h"

namespace Orvane::SafeArea
{
/// Stretches its rectangle over the parent's and insets it by the safe-area offsets.
class SafeAreaContainer final : public ASafeArea
{
public:
    SafeAreaContainer() = default;
    SafeAreaContainer(const SafeAreaContainer& other) = default;

protected:
    void Prepare() override;
    void UpdateLayoutTracker() override;
    void UpdateAnchors() override;
};
}  // namespace Orvane::SafeArea
