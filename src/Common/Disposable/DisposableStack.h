#pragma once

#include "RuntimeStateMachine/API/States/DisposableStack.h"

namespace Common::Disposable
{
/// The owners' stack of disposables (released newest first).
using DisposableStack = Quillfen::RuntimeStateMachine::API::States::DisposableStack;
}  // namespace Common::Disposable
