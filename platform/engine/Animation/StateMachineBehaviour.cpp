/*
 * Keeps one table from name to factory for the whole process, so that a behaviour named as text
 * can be made into a new object on demand; comparing a state's name by hash is here too.
 */
#include "engine/Animation/StateMachineBehaviour.h"

#include <map>

#include "engine/Animation/Animator.h"

namespace Engine
{
namespace
{
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories()
{
    // Built on first use, so a registration run during static initialisation finds a constructed
    // map.
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    return shortNameHash == Animator::StringToHash(name);
}

void StateMachineBehaviour::Register(std::string name, Factory factory)
{
    Factories()[std::move(name)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view name)
{
    return Factories().count(name) != 0;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name)
{
    const auto it = Factories().find(name);
    // An empty factory counts as unknown, since calling an empty std::function throws.
    return it == Factories().end() || !it->second ? nullptr : it->second();
}
}  // namespace Engine
