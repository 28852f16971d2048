#pragma once

#include <functional>
#include <utility>

namespace Common::Disposable
{
/// Runs an action when disposed; made without one it does nothing.
class Disposable
{
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}

    void Dispose()
    {
        if (_onDispose)
        {
            _onDispose();
        }
    }

private:
    std::function<void()> _onDispose;
};
}  // namespace Common::Disposable
