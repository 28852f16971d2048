#pragma once

#include <gtest/gtest.h>

#include "engine/FastPaths.h"

/// A fixture run with one of the frame's shortcuts on (parameter true) and switched off (false), so that
/// one test body shows both ways give the same result. The shortcut is on again afterwards.
template <class Fixture, Engine::FastPaths::Path Shortcut>
class EitherWay : public Fixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        Engine::FastPaths::Set(Shortcut, this->GetParam());
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        Engine::FastPaths::Set(Shortcut, true);
    }
};
