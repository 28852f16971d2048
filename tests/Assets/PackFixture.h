#pragma once

#include <string>

#include "engine/GameObject.h"
#include "support/HeadlessTest.h"

/// A headless runtime reading the shipped asset pack (assets/ of the source tree) with the game's component
/// and configuration types registered.
class PackFixture : public HeadlessTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// An instance of the template of key at the scene root.
    static Engine::GameObject* Instantiate(const std::string& key);
};
