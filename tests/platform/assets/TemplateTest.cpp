/*
 * Checks that JSON templates named in a catalog become object trees, that copies of them are
 * independent, and that faulty data is reported precisely. TemplateTest writes a catalog, two
 * templates and a sprite and registers the Aimer component, then a load is started, driven by
 * Finish and read from its task. The two parameterized suites put one fault into a template or a
 * catalog entry and compare the resulting DataError by source file, path inside it and a piece of
 * the message. Registration and files have to be in place before a load starts.
 */
#include <gtest/gtest.h>

#include <map>

#include "AssetsFixture.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/UI/Text.h"

namespace
{
/// A game-style component: references by path held in data members, re-pointed in each copy.
class Aimer final : public Engine::Component
{
public:
    Engine::SpriteRenderer* blade = nullptr;
    Engine::GameObject* body = nullptr;
    // Unlike blade and body, this points outside the tree that holds the component, so copies of
    // the tree share one target.
    Engine::GameObject* projectile = nullptr;  // a template by key
    // Filled from a JSON list in the order written, which EachInstanceRefersToItsOwnTree relies on
    // when it compares whole vectors.
    std::vector<Engine::Transform*> joints;
    float reach = 0.0f;

    // After a copy the pointers still aim into the source tree. The remap swaps those for the
    // copy's own objects and leaves projectile as it was, since its target is not part of the
    // copied tree.
    void RemapReferences(const Engine::ObjectRemap& remap) override
    {
        Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
    }
};

// The strings are the keys a template uses in its JSON, each tied to a data member whose type
// decides what the value may be. SetUp calls this before a load, because a type name that isn't
// registered fails it, as "Jetpack" does in the error cases.
void RegisterAimer()
{
    Engine::ComponentRegistry::Register<Aimer>(
        "Aimer", Engine::Field("blade", &Aimer::blade), Engine::Field("body", &Aimer::body),
        Engine::Field("projectile", &Aimer::projectile), Engine::Field("reach", &Aimer::reach),
        Engine::Field("joints", &Aimer::joints));
}

constexpr const char* Catalog = R"({"assets": {
    "Knight": {"file": "templates/knight.json", "kind": "template"},
    "Bolt": {"file": "templates/bolt.json", "kind": "template"},
    "Blade_Sprite": {"file": "sprites/blade.svg", "kind": "sprite"},
    "Broken": {"file": "templates/broken.json", "kind": "template"}}})";

// Shows both forms of reference: an object with "path" looks inside this tree, starting below the
// root, while the plain string "Bolt" is a catalog key. Aimer stands on the root and refers to
// objects that appear later in the text, so references can only be settled once the children
// exist. Blade is inactive and still has to be found.
constexpr const char* Knight = R"({
  "name": "Knight", "tag": "Hero", "layer": 3,
  "transform": {"position": [1, 2, 0], "rotation": 15, "scale": [2, 2]},
  "components": [
    {"type": "Aimer", "blade": {"path": "Body/Blade", "component": "SpriteRenderer"},
     "body": {"path": "Body"}, "projectile": "Bolt", "reach": 2.5,
     "joints": [{"path": "Body"}, {"path": "Body/Blade", "component": "Transform"}]},
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "freezeRotation": true}
  ],
  "children": [
    {"name": "Body", "children": [
      {"name": "Blade", "active": false, "components": [
        {"type": "SpriteRenderer", "sprite": "Blade_Sprite", "color": "#FF000080", "sortingLayer": "Items", "order": 4},
        {"type": "BoxCollider2D", "size": [0.5, 2], "isTrigger": true}
      ]}
    ]}
  ]
})";

class TemplateTest : public AssetsTest
{
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        RegisterAimer();
        Write("catalog.json", Catalog);
        Write("templates/knight.json", Knight);
        Write("templates/bolt.json", R"({"name": "Bolt"})");
        Write("sprites/blade.svg", SquareSvg);
    }

    // Tests hold the returned handle in a local for as long as they use pointers taken from it.
    Engine::AssetHandle<Engine::GameObject> LoadKnight()
    {
        auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Knight");
        // GetResult is read only after Finish has returned, as LoadAsync merely starts the work.
        Finish(task);
        return task.GetResult();
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithObjectSettingsAndComponentFields)
{
    const auto knight = LoadKnight();
    Engine::GameObject* root = knight.Get();
    // ASSERT rather than EXPECT wherever the pointer is dereferenced next, so a failed lookup ends
    // the test instead of crashing the run.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Knight");
    EXPECT_EQ(root->tag(), "Hero");
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(root->transform()->localPosition().y, 2.0f);
    EXPECT_EQ(root->transform()->localRotation(), 15.0f);
    EXPECT_EQ(root->transform()->localScale().z, 1.0f) << "a 2D scale keeps z at 1";

    auto* body = root->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());

    Engine::Transform* blade = root->transform()->Find("Body/Blade");
    ASSERT_NE(blade, nullptr);
    EXPECT_FALSE(blade->gameObject()->activeSelf());
    auto* renderer = blade->gameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->width(), 64);
    // The last two hex digits of "#FF000080" are alpha: 0x80 is 128.
    EXPECT_EQ(renderer->color(), Engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(renderer->sortingLayerName(), "Items");
    EXPECT_EQ(renderer->sortingOrder(), 4);
    auto* box = blade->gameObject()->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size().y, 2.0f);
    EXPECT_TRUE(box->isTrigger());

    auto* aimer = root->GetComponent<Aimer>();
    ASSERT_NE(aimer, nullptr);
    // Compares addresses, not values: the reference must lead to the very component that a lookup
    // by path finds.
    EXPECT_EQ(aimer->blade, renderer);
    EXPECT_EQ(aimer->body, root->transform()->Find("Body")->gameObject());
    ASSERT_NE(aimer->projectile, nullptr);
    EXPECT_TRUE(aimer->projectile->isTemplate());
    EXPECT_EQ(aimer->projectile->name(), "Bolt");
    EXPECT_EQ(aimer->reach, 2.5f);
}

TEST_F(TemplateTest, EachInstanceRefersToItsOwnTree)
{
    const auto knight = LoadKnight();
    // Both copies come from one template, so a pointer left aiming into the template, or into the
    // other copy, shows up in the comparisons below.
    Engine::GameObject* first = Engine::Object::Instantiate(*knight.Get());
    Engine::GameObject* second = Engine::Object::Instantiate(*knight.Get());
    RunFrames(1);

    for (Engine::GameObject* copy : {first, second})
    {
        auto* aimer = copy->GetComponent<Aimer>();
        ASSERT_NE(aimer, nullptr);
        EXPECT_EQ(
            aimer->blade,
            copy->transform()->Find("Body/Blade")->gameObject()->GetComponent<Engine::SpriteRenderer>());
        EXPECT_EQ(aimer->body, copy->transform()->Find("Body")->gameObject());
        // The first joint names no component and the second asks for "Transform", yet both end up
        // as transforms, because the field holds Transform pointers.
        EXPECT_EQ(aimer->joints, (std::vector<Engine::Transform*>{copy->transform()->Find("Body"),
                                                                  copy->transform()->Find("Body/Blade")}));
        EXPECT_EQ(aimer->projectile, knight->GetComponent<Aimer>()->projectile)
            << "a template key stays the template";
    }
    EXPECT_NE(first->GetComponent<Aimer>()->blade, second->GetComponent<Aimer>()->blade);
    // Writes through the first copy and reads through the second. The 4 comes from "order" in the
    // template, so a shared renderer would show 9 instead.
    first->transform()
        ->Find("Body/Blade")
        ->gameObject()
        ->GetComponent<Engine::SpriteRenderer>()
        ->SetSortingOrder(9);
    EXPECT_EQ(second->GetComponent<Aimer>()->blade->sortingOrder(), 4);
}

// One faulty template and the error it must give. The name becomes the test's suffix, so it has to
// be unique and made of characters valid in an identifier.
struct BadTemplate
{
    const char* name;
    const char* file;  // contents of templates/broken.json
    // Written with dots and zero-based indexes, such as children[1].components[0].order. Empty
    // when the text can't be parsed, since there is no tree to point into.
    const char* path;  // expected path inside the file
    const char* says;  // expected fragment of the message
};

// Takes the catalog, files and registration from TemplateTest and adds the parameter, which TEST_P
// needs from the fixture.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadTemplate>
{
};

TEST_P(TemplateErrorTest, FailsTheLoadNamingFilePathAndExpectation)
{
    const BadTemplate& bad = GetParam();
    Write("templates/broken.json", bad.file);
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Broken");
    Finish(task);
    const Engine::DataError error = FailureOf(task);
    EXPECT_EQ(error.Source(), (assets() / "templates/broken.json").string());
    EXPECT_EQ(error.Path(), bad.path);
    EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
    // A failed load must leave nothing behind under its key.
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Broken"));
    // This matters for UnknownComponent and UnknownSpriteKey, where a sound reference to the
    // sprite comes before the faulty one. The other cases don't name the sprite.
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Blade_Sprite"))
        << "what the broken template loaded is released";
}

// Each text holds a single fault, so the path can only mean that one. In ParseError the third line
// is two spaces, "children" in quotes up to column 12, a colon, a space and the bracket at 15,
// which puts the stray brace at column 16. An empty "path" in a reference means the root: in
// ReferenceOfAnotherType the Rigidbody2D is found there, but does not fit a SpriteRenderer field.
// TemplateContainingItself closes a loop through its own catalog key. Layer 32 is the first value
// past the range [0, 31].
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadTemplate{"ParseError", "{\n  \"name\": \"X\",\n  \"children\": [}\n", "", "line 3, column 16"},
        BadTemplate{
            "UnknownComponent",
            R"({"components": [{"type": "SpriteRenderer", "sprite": "Blade_Sprite"}, {"type": "Jetpack"}]})",
            "components[1].type", "\"Jetpack\" is not one"},
        BadTemplate{"WrongFieldType",
                    R"({"children": [{}, {"components": [{"type": "SpriteRenderer", "order": "top"}]}]})",
                    "children[1].components[0].order", "expected an integer"},
        BadTemplate{"UnknownField", R"({"components": [{"type": "BoxCollider2D", "sise": [1, 1]}]})",
                    "components[0].sise", "expected a field of BoxCollider2D"},
        BadTemplate{"RefusedValue", R"({"components": [{"type": "Rigidbody2D", "mass": 0}]})",
                    "components[0].mass", "expected a value the component accepts"},
        BadTemplate{"UnknownSpriteKey",
                    R"({"components": [{"type": "SpriteRenderer", "sprite": "Blade_Sprite"}],
                        "children": [{"components": [{"type": "SpriteRenderer", "sprite": "Nope"}]}]})",
                    "children[0].components[0].sprite", "\"Nope\" is not in it"},
        BadTemplate{"KeyOfAnotherKind", R"({"components": [{"type": "SpriteRenderer", "sprite": "Bolt"}]})",
                    "components[0].sprite", "(\"Bolt\" is a template)"},
        BadTemplate{"ReferenceToMissingObject",
                    R"({"components": [{"type": "Aimer", "body": {"path": "Body/Arm"}}]})",
                    "components[0].body.path", "\"Body/Arm\" is not one"},
        BadTemplate{
            "ReferenceToMissingComponent",
            R"({"components": [{"type": "Aimer", "blade": {"path": "Blade", "component": "SpriteRenderer"}}],
                        "children": [{"name": "Blade"}]})",
            "components[0].blade.component", "expected a SpriteRenderer on \"Blade\""},
        BadTemplate{"ReferenceOfAnotherType",
                    R"({"components": [{"type": "Aimer", "blade": {"path": "", "component": "Rigidbody2D"}},
                                       {"type": "Rigidbody2D"}]})",
                    "components[0].blade.component", "a Rigidbody2D is not one"},
        BadTemplate{"TemplateContainingItself",
                    R"({"components": [{"type": "Aimer", "projectile": "Broken"}]})",
                    "components[0].projectile", "refers back to itself"},
        BadTemplate{"LayerOutOfRange", R"({"children": [{"layer": 32}]})", "children[0].layer", "[0, 31]"}),
    [](const ::testing::TestParamInfo<BadTemplate>& info) { return std::string(info.param.name); });

struct BadCatalogEntry
{
    const char* name;
    // Raw JSON that is pasted into the catalog text, so it must be a complete object.
    const char* entry;  // the "Broken" entry of the catalog
    const char* path;
    const char* says;
};

// Builds on AssetsTest directly, because each case writes a catalog of its own and needs no
// templates.
class CatalogErrorTest : public AssetsTest, public ::testing::WithParamInterface<BadCatalogEntry>
{
};

TEST_P(CatalogErrorTest, FailsTheLoadNamingTheCatalogEntry)
{
    // The literal opens two objects around the entry, and the trailing braces close them.
    Write("catalog.json", std::string(R"({"assets": {"Broken": )") + GetParam().entry + "}}");
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Broken");
    Finish(task);
    const Engine::DataError error = FailureOf(task);
    // The fault lies in the catalog, so that file is named and not the one the entry points to.
    // The test doesn't write those files.
    EXPECT_EQ(error.Source(), (assets() / "catalog.json").string());
    EXPECT_EQ(error.Path(), GetParam().path);
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
}

// In EscapesTheRoot the path goes down one directory and up two, ending above the assets
// directory. OtherKindThanAsked is a well-formed entry that only clashes with the GameObject being
// asked for, so its path stops at the entry instead of going on to "kind".
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogErrorTest,
    ::testing::Values(BadCatalogEntry{"EscapesTheRoot",
                                      R"({"file": "templates/../../secret.json", "kind": "template"})",
                                      "assets.Broken.file", "no \"..\""},
                      BadCatalogEntry{"AbsolutePath", R"({"file": "/etc/passwd", "kind": "template"})",
                                      "assets.Broken.file", "no absolute path"},
                      BadCatalogEntry{"UnknownKind", R"({"file": "x.json", "kind": "prefab"})",
                                      "assets.Broken.kind", "\"template\""},
                      BadCatalogEntry{"OtherKindThanAsked", R"({"file": "x.svg", "kind": "sprite"})",
                                      "assets.Broken", "the entry is a sprite"}),
    [](const ::testing::TestParamInfo<BadCatalogEntry>& info) { return std::string(info.param.name); });

// Uses the full catalog from TemplateTest, so the load fails over the missing key and not over a
// missing or empty catalog.
TEST_F(TemplateTest, KeyMissingFromTheCatalogFailsNamingTheKey)
{
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Dragon");
    Finish(task);
    const Engine::DataError error = FailureOf(task);
    EXPECT_EQ(error.Path(), "assets.Dragon");
    EXPECT_NE(std::string(error.what()).find("\"Dragon\" is not"), std::string::npos) << error.what();
}
}  // namespace
