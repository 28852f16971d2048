#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{
/// A Java exception thrown across the Java bridge. The message is the Java side's text,
/// e.g. "java.lang.ClassNotFoundException: com.example.Foo".
class AndroidJavaException : public std::runtime_error
{
public:
    explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace Engine
