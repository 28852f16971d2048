#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/IContactListener2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"

/// The headless frame loop with a few scene builders for physics tests.
class PhysicsTest : public HeadlessTest
{
protected:
    static Engine::GameObject* Object(const std::string& name, Engine::Vector2 position,
                                      Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition({position.x, position.y, 0.0f});
        return go;
    }

    static Engine::BoxCollider2D* Box(Engine::GameObject* go, Engine::Vector2 size)
    {
        auto* box = go->AddComponent<Engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    /// A dynamic body with a box of the given size at position.
    static Engine::Rigidbody2D* DynamicBox(const std::string& name, Engine::Vector2 position,
                                           Engine::Vector2 size)
    {
        Engine::GameObject* go = Object(name, position);
        auto* body = go->AddComponent<Engine::Rigidbody2D>();
        Box(go, size);
        return body;
    }

    /// A static floor whose top is at y = 0, 20 units wide.
    static Engine::GameObject* Floor()
    {
        Engine::GameObject* floor = Object("Floor", {0.0f, -0.5f});
        Box(floor, {20.0f, 1.0f});
        return floor;
    }

    /// An open-topped container: left wall, bottom, right wall, as one edge line.
    static Engine::EdgeCollider2D* Container(float width, float height)
    {
        Engine::GameObject* go = Object("Container", {0.0f, 0.0f});
        auto* edge = go->AddComponent<Engine::EdgeCollider2D>();
        const float h = width * 0.5f;
        edge->SetPoints({{-h, height}, {-h, 0.0f}, {h, 0.0f}, {h, height}});
        return edge;
    }
};

/// Writes down every contact callback its object receives, as "<Kind>:<other object's name>".
class ContactLog final : public Engine::Component, public Engine::IContactListener2D
{
public:
    std::vector<std::string> calls;
    /// Runs after an enter has been written down (the callback may change the scene).
    std::function<void(Engine::Collider2D* other)> onEnter;

    void OnCollisionEnter2D(const Engine::Collision2D& c) override
    {
        Note("CollisionEnter", c.gameObject());
        if (onEnter) onEnter(c.collider);
    }
    void OnCollisionStay2D(const Engine::Collision2D& c) override { Note("CollisionStay", c.gameObject()); }
    void OnCollisionExit2D(const Engine::Collision2D& c) override { Note("CollisionExit", c.gameObject()); }
    void OnTriggerEnter2D(Engine::Collider2D* other) override
    {
        Note("TriggerEnter", other->gameObject());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Engine::Collider2D* other) override { Note("TriggerStay", other->gameObject()); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Note("TriggerExit", other->gameObject()); }

    int Count(const std::string& call) const
    {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

private:
    void Note(const char* kind, const Engine::GameObject* other)
    {
        calls.push_back(std::string(kind) + ":" + (other != nullptr ? other->name() : "?"));
    }
};
