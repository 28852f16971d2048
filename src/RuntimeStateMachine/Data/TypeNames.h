#pragma once

#include <string>
#include <typeinfo>

namespace Quillfen::RuntimeStateMachine::Data
{
/// Readable names of C++ types for error messages.
class TypeNames
{
public:
    /// Namespace-qualified name: "Feature::Loading::LoadingStateMachineHook".
    static std::string Qualified(const std::type_info& type);

    /// The class name alone, without namespaces, enclosing classes or template arguments:
    /// "MainMenuState", "StateMachine" for StateMachine<RootStateMachineTrigger>.
    static std::string Short(const std::type_info& type);

    /// Short() of a qualified name; exposed so it can be checked on its own.
    static std::string ShortOf(const std::string& qualified);
};
}  // namespace Quillfen::RuntimeStateMachine::Data
