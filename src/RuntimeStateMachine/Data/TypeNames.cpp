/*
 * Turns a std::type_info into a readable name in two steps: the C++ ABI demangler gives the
 * qualified name, then one scan cuts it down to the bare class name.
 */
#include "RuntimeStateMachine/Data/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillfen::RuntimeStateMachine::Data
{
std::string TypeNames::Qualified(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner has to release it with
    // std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::Short(const std::type_info& type)
{
    return ShortOf(Qualified(type));
}

std::string TypeNames::ShortOf(const std::string& qualified)
{
    // The last "::" outside template arguments and parentheses ("(anonymous namespace)") starts the
    // class name; the first '<' after it starts its template arguments.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i)
    {
        const char c = qualified[i];
        if (c == '<' || c == '(')
        {
            ++depth;
        }
        else if (c == '>' || c == ')')
        {
            --depth;
        }
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':')
        {
            // For "A::B<C::D>" start moves to 3; the "::" inside the angle brackets sits at depth
            // 1 and is ignored, leaving "B".
            start = i + 2;
            ++i;
        }
    }
    std::size_t end = qualified.find('<', start);
    if (end == std::string::npos)
    {
        end = qualified.size();
    }
    return qualified.substr(start, end - start);
}
}  // namespace Quillfen::RuntimeStateMachine::Data
