#include "StartupTest.h"

#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"

namespace StartupTests
{
namespace
{
using Quillfen::Common::Scripts::UI::Popups::LegalLinkButton;
using Quillfen::Common::Scripts::UI::Popups::PrivacyPolicyButton;
using Quillfen::Common::Scripts::UI::Popups::TermsOfServiceButton;

using LegalLinkButtonTest = StartupTest;

/// A link on the same object as its button.
template <class Link>
LegalLinkButton* MakeLink(Engine::GameObject* object)
{
    auto* button = object->AddComponent<Engine::Button>();
    auto* link = object->AddComponent<Link>();
    link->SetButton(button);
    return link;
}

TEST_F(LegalLinkButtonTest, EachLinkOpensItsSettingsAddressOncePerClickAcrossReenabling)
{
    struct Case
    {
        const char* name;
        LegalLinkButton* (*make)(Engine::GameObject*);
        std::string url;
    };
    const std::vector<Case> cases = {
        {"privacy policy", &MakeLink<PrivacyPolicyButton>, "https://knapsack-knight.example/privacy-policy"},
        {"terms of service", &MakeLink<TermsOfServiceButton>,
         "https://knapsack-knight.example/terms-of-service"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine::Application::ClearOpenedURLs();
        auto* object = Engine::GameObject::Create(c.name);
        LegalLinkButton* link = c.make(object);
        EXPECT_EQ(link->Url(), c.url);

        object->SetActive(false);
        EXPECT_FALSE(link->button()->Click()) << "an inactive button does not click";
        object->SetActive(true);
        link->SetEnabled(false);
        link->SetEnabled(true);
        EXPECT_TRUE(link->button()->Click());
        EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{c.url});

        // A disabled link leaves its button silent.
        link->SetEnabled(false);
        link->button()->Click();
        EXPECT_EQ(Engine::Application::openedURLs().size(), 1u);
    }
}

TEST_F(LegalLinkButtonTest, InstantiatedLinkListensToItsOwnButtonOnly)
{
    auto* original = Engine::GameObject::Create("Link");
    MakeLink<PrivacyPolicyButton>(original);
    auto* copy = Engine::Object::Instantiate(*original);

    copy->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 1u);
    original->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 2u);
    Engine::Object::Destroy(original);
    RunFrames(1);
    copy->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 3u);
    EXPECT_EQ(copy->GetComponent<PrivacyPolicyButton>()->button(), copy->GetComponent<Engine::Button>());
}

TEST_F(LegalLinkButtonTest, LinkWithoutItsButtonSaysSoAndOpensNothing)
{
    auto* object = Engine::GameObject::Create("Broken link");
    object->AddComponent<Engine::Button>();
    object->AddComponent<TermsOfServiceButton>();
    RunFrames(1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Broken link: a legal link needs its button"));
    object->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(Engine::Application::openedURLs().empty());
}
}  // namespace
}  // namespace StartupTests
