#pragma once

#include <optional>

#include "engine/Vector2.h"

namespace App
{
/// The buttons of the legal-terms popup as a finger finds them: its own answer, and the link to the terms
/// of service beside it.
class LegalTermsButtons
{
public:
    enum class Button
    {
        Answer,
        TermsOfService,
    };

    /// Screen pixels (y up) of the middle of the button on a popup that is open and waiting for its answer;
    /// empty when no such popup is showing. Scans the scene: not a call for every frame.
    static std::optional<Engine::Vector2> Find(Button which = Button::Answer);
};
}  // namespace App
