#pragma once

#include <optional>

#include "engine/Vector2.h"

namespace App
{
/// The legal-terms popup's own answer button (not one of the legal links beside it), as a finger finds it.
class LegalTermsAnswer
{
public:
    /// Screen pixels (y up) of the middle of the answer of a popup that is open and waiting for it; empty
    /// when no such popup is showing. Scans the scene: not a call for every frame.
    static std::optional<Engine::Vector2> Find();
};
}  // namespace App
