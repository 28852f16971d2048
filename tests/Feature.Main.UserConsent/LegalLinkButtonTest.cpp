/*
 * Checks the buttons that open the privacy policy and the terms of service: which address a click
 * opens, how often, and what happens when the button is missing or the link is disabled or copied.
 * Most tests read the list of opened addresses that the application keeps, so nothing leaves the
 * process. The desktop tests switch headless mode off and put a small script in place of the
 * system's opener, to see when the address is shown as text instead.
 */
#include "StartupTest.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "Feature.Main.UserConsent/LegalDocumentAddress.h"
#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"

namespace StartupTests
{
namespace
{
using Quillfen::Common::Scripts::UI::Popups::LegalDocumentAddress;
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
    // Handed over before a frame has run; a link that still has no button by then logs an error
    // and opens nothing when clicked.
    link->SetButton(button);
    return link;
}

TEST_F(LegalLinkButtonTest, EachLinkOpensItsSettingsAddressOncePerClickAcrossReenabling)
{
    struct Case
    {
        const char* name;
        // Both link types fit one table because MakeLink returns the common base pointer.
        LegalLinkButton* (*make)(Engine::GameObject*);
        std::string url;
    };
    const std::vector<Case> cases = {
        {"privacy policy", &MakeLink<PrivacyPolicyButton>, ShippedAddress("docs/legal/privacy.html")},
        {"terms of service", &MakeLink<TermsOfServiceButton>, ShippedAddress("docs/legal/terms.html")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The list belongs to the application and outlives a case; the exact comparison below
        // needs it to start empty.
        Engine::Application::ClearOpenedURLs();
        auto* object = Engine::GameObject::Create(c.name);
        LegalLinkButton* link = c.make(object);
        EXPECT_EQ(link->Url(), c.url);

        object->SetActive(false);
        EXPECT_FALSE(link->button()->Click()) << "an inactive button does not click";
        object->SetActive(true);
        // Off and on again without a click between. If enabling added a listener that disabling
        // did not remove, the next click would open the address twice and the one-element
        // comparison would fail.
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
    // The copy must be wired to its own button. If its link still listened to the original's
    // button, the first click would open nothing; if it listened to both, the second click would
    // bring the count to 3 instead of 2.
    auto* copy = Engine::Object::Instantiate(*original);

    copy->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 1u);
    original->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 2u);
    // With the original gone, a click on the copy must still work, so the copy may not depend on
    // the object it was made from.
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
    // The error is looked for before the click, which shows that the link reports it by itself and
    // not in answer to being pressed.
    RunFrames(1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Broken link: a legal link needs its button"));
    object->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(Engine::Application::openedURLs().empty());
}

TEST_F(LegalLinkButtonTest, ShippedLinksOpenTheGamesOwnTexts)
{
    for (const std::string& url :
         {PrivacyPolicyButton::PrivacyPolicyURL(), TermsOfServiceButton::TermsOfServiceURL()})
    {
        SCOPED_TRACE(url);
        ASSERT_EQ(url.rfind("file:///", 0), 0u);
        std::ifstream file(url.substr(std::string("file://").size()));
        ASSERT_TRUE(file.is_open()) << "the address names no shipped file";
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Knapsack Knight"), std::string::npos);
        EXPECT_EQ(text.find("example"), std::string::npos) << "a placeholder text";
    }
}

TEST_F(LegalLinkButtonTest, SettingsWithASchemeStayAndShippedPathsBecomeEncodedFileAddresses)
{
    EXPECT_EQ(LegalDocumentAddress::Resolve("https://example.org/terms?x=1"),
              "https://example.org/terms?x=1");
    EXPECT_EQ(LegalDocumentAddress::Resolve(""), "") << "an unset address stays unset (and is refused)";
    // The "legal/.." step is folded away, the space becomes %20 and the hash becomes %23; left as
    // it is, the hash would begin a fragment and cut the file name short.
    EXPECT_EQ(LegalDocumentAddress::Resolve("docs/legal/../legal/a b#1.html"),
              ShippedAddress("docs/legal/") + "a%20b%231.html");
}

/// A desktop as the player may have it: an opener that succeeds, one that finds no browser, or none.
class LegalLinkDesktopTest : public LegalLinkButtonTest
{
protected:
    // Replaces PATH with an empty directory before headless mode is switched off, so a click
    // cannot find the machine's real opener. The process id in the directory's name keeps test
    // processes running side by side apart.
    void SetUp() override
    {
        LegalLinkButtonTest::SetUp();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        savedPath = path != nullptr ? path : "";
        bin = std::filesystem::temp_directory_path() / ("kk-opener-" + std::to_string(::getpid()));
        std::filesystem::create_directories(bin);
        setenv("PATH", bin.c_str(), 1);
        Engine::Application::SetHeadless(false);
    }

    // Headless mode returns before the real PATH does, so there is no moment at which a click
    // could start a real browser.
    void TearDown() override
    {
        Engine::Application::SetHeadless(true);
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(bin);
        LegalLinkButtonTest::TearDown();
    }

    /// An xdg-open that ends with `status`.
    void InstallOpener(int status)
    {
        const std::filesystem::path opener = bin / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be run. It needs nothing from PATH: the shell is named in full and exit is
        // built into it.
        std::ofstream(opener) << "#!/bin/sh\nexit " << status << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    std::string savedPath;
    std::filesystem::path bin;
};

TEST_F(LegalLinkDesktopTest, AddressIsShownOnlyWhenTheDesktopCannotOpenIt)
{
    struct Case
    {
        const char* name;
        int openerStatus;  // -1: no opener at all
        bool shown;
    };
    for (const Case& c : {Case{"no opener", -1, true}, Case{"no browser", 3, true}, Case{"opened", 0, false}})
    {
        SCOPED_TRACE(c.name);
        // Clears the script of the case before; removing a file that does not exist is no error.
        std::filesystem::remove(bin / "xdg-open");
        if (c.openerStatus >= 0) InstallOpener(c.openerStatus);
        auto* object = Engine::GameObject::Create(c.name);
        LegalLinkButton* link = MakeLink<TermsOfServiceButton>(object);
        auto* address = Engine::GameObject::Create("Address")->AddComponent<Engine::Text>();
        link->SetAddressText(address);

        link->button()->Click();
        // Stops as soon as an address appears. When none is expected the loop runs all 300 frames,
        // at least 0.6 seconds with the 2 ms pauses, which gives a wrongly shown address time to
        // turn up.
        for (int frame = 0; frame < 300 && address->text().empty(); ++frame)
        {
            RunFrames(1);
            if (c.openerStatus >= 0) usleep(2000);  // the opener runs as a process of its own
        }
        if (c.shown)
            EXPECT_NE(address->text().find(link->Url()), std::string::npos) << address->text();
        else
            EXPECT_EQ(address->text(), "");
        Engine::Object::Destroy(object);
        RunFrames(1);
    }
}
}  // namespace
}  // namespace StartupTests
