#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/FastPaths.h"

/// A fixture run with one of the frame's shortcuts on (parameter true) and switched off (false), so that
/// one test body shows both ways give the same result. The shortcut is set back as it was afterwards.
template <class Fixture, Engine::FastPaths::Path Shortcut>
class EitherWay : public Fixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        _shortcut.emplace(Shortcut, this->GetParam());
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        _shortcut.reset();
    }

private:
    std::optional<Engine::FastPaths::Scoped> _shortcut;
};
