#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
}

namespace Feature::Implementations::Main
{
/// The start-up components of the modules that run beside the game (consent, analytics). Each module's
/// game side registers how to put its component on the object the root controller creates for it:
///
///     StartupComponents::Register("AnalyticsInitialization",
///                                 [](Engine::GameObject& object) {
///                                 object.AddComponent<AnalyticsInitialization>(); });
///
/// An object whose name has no registration stays a plain named object.
class StartupComponents
{
public:
    using AddComponent = std::function<void(Engine::GameObject&)>;

    /// The objects the root controller creates, in this order.
    static constexpr std::string_view UserConsentInitialization = "UserConsentInitialization";
    static constexpr std::string_view AnalyticsInitialization = "AnalyticsInitialization";

    /// Replaces an earlier registration of the name; an empty function removes it.
    static void Register(std::string_view objectName, AddComponent addComponent);

    /// Creates a root object named objectName, kept across scene loads, with the registered component.
    static Engine::GameObject* Create(std::string_view objectName);
};
}  // namespace Feature::Implementations::Main
