#pragma once

namespace Tools
{
/// Registers every component and configuration type the asset pack's templates use, as the game does at
/// start-up.
class PackTypes
{
public:
    static void Register();
};
}  // namespace Tools
