/*
 * Runs TypeNames::ShortOf over a table of qualified names and compares each result with the bare
 * class name. Template arguments can hold "::" themselves, so cutting a::Map<x::Y, z::W<q::R>> at
 * its last "::" would leave R>> instead of Map.
 */
#include "RuntimeStateMachine/Data/TypeNames.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
using Quillfen::RuntimeStateMachine::Data::TypeNames;

TEST(TypeNamesTest, ShortNameDropsNamespacesEnclosingClassesAndTemplateArguments)
{
    const std::pair<const char*, const char*> rows[] = {
        {"MainMenuState", "MainMenuState"},
        {"Feature::MainMenu::States::MainMenuState", "MainMenuState"},
        {"Quillfen::RuntimeStateMachine::API::StateMachine<Feature::Main::RootStateMachineTrigger>",
         "StateMachine"},
        {"a::Map<x::Y, z::W<q::R>>", "Map"},
        {"(anonymous namespace)::LocalState", "LocalState"},
        {"a::Outer::Inner", "Inner"},
    };
    for (auto [qualified, expected] : rows)
    {
        EXPECT_EQ(TypeNames::ShortOf(qualified), expected) << qualified;
    }
}
}  // namespace
