/*
 * Checks how a stored yes-or-no answer is read, cached by the object and reset for the two consent
 * areas. The tests write raw values into PlayerPrefs under the area's key and build a new area
 * through Make when a fresh read is needed, since an area keeps its first answer. The reset test
 * also reopens the settings file to prove that the answer was saved and not merely set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ConsentTestFixture.h"
#include "UserConsentModule/LegalTerms.h"
#include "UserConsentModule/PersonalizedAds.h"
#include "UserConsentModule/UserConsentSettings.h"

namespace ConsentTests
{
namespace
{
using Orvane::UserConsent::AConsentArea;
using Orvane::UserConsent::LegalTerms;
using Orvane::UserConsent::PersonalizedAds;
using Orvane::UserConsent::UserConsentSettings;

enum class Area
{
    Legal,
    Ads
};

const char* KeyOf(Area area)
{
    return area == Area::Legal ? "TOS_AND_PP_1_ACCEPTED" : "ALLOW_PERSONALIZED_ADS_1";
}

struct StoredCase
{
    const char* label;
    Area area;
    std::function<void(const std::string& key)> store;  // empty: nothing stored
    bool expected;
    bool logsError;
};

class ConsentAreaTest : public ConsentTest
{
protected:
    std::unique_ptr<AConsentArea> Make(Area area)
    {
        if (area == Area::Legal) return std::make_unique<LegalTerms>(settings);
        return std::make_unique<PersonalizedAds>(settings);
    }

    UserConsentSettings settings;
};

TEST_F(ConsentAreaTest, ReadsStoredAnswers)
{
    // Only the integer 1 means yes: 2 and -1 read as no, even for ads, whose default without a
    // stored value is yes. The text "1" and the float 1.0 also read as no, and each logs an error.
    const StoredCase cases[] = {
        {"fresh legal terms", Area::Legal, nullptr, false, false},
        {"fresh personalised ads", Area::Ads, nullptr, true, false},
        {"legal terms 1", Area::Legal, [](const std::string& k) { Engine::PlayerPrefs::SetInt(k, 1); }, true,
         false},
        {"ads 0", Area::Ads, [](const std::string& k) { Engine::PlayerPrefs::SetInt(k, 0); }, false, false},
        {"legal terms 2", Area::Legal, [](const std::string& k) { Engine::PlayerPrefs::SetInt(k, 2); }, false,
         false},
        {"ads 2", Area::Ads, [](const std::string& k) { Engine::PlayerPrefs::SetInt(k, 2); }, false, false},
        {"ads -1", Area::Ads, [](const std::string& k) { Engine::PlayerPrefs::SetInt(k, -1); }, false, false},
        // Another kind of value under the key is a stored answer other than 1, not an absent one.
        {"ads as text", Area::Ads, [](const std::string& k) { Engine::PlayerPrefs::SetString(k, "1"); },
         false, true},
        {"ads as float", Area::Ads, [](const std::string& k) { Engine::PlayerPrefs::SetFloat(k, 1.0f); },
         false, true},
        {"legal terms as text", Area::Legal,
         [](const std::string& k) { Engine::PlayerPrefs::SetString(k, "1"); }, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Engine::PlayerPrefs::DeleteAll();
        // The capture gathers over the whole test, so an error logged by an earlier row would be
        // counted again.
        log.Clear();
        if (c.store) c.store(KeyOf(c.area));
        auto area = Make(c.area);
        EXPECT_EQ(area->consent(), c.expected);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.logsError ? 1u : 0u);
        if (!c.store)
        {
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(KeyOf(c.area))) << "a read must write nothing";
        }
    }
}

TEST_F(ConsentAreaTest, FirstReadIsCachedAndLaterChangesByOthersAreNotSeen)
{
    auto ads = Make(Area::Ads);
    EXPECT_TRUE(ads->consent());
    Engine::PlayerPrefs::SetInt(KeyOf(Area::Ads), 0);
    EXPECT_TRUE(ads->consent());
    // A new object reads the stored 0; the older one keeps the true it found first.
    EXPECT_FALSE(Make(Area::Ads)->consent());
}

TEST_F(ConsentAreaTest, ResetStoresTheDefaultAndCommitsIt)
{
    struct Case
    {
        Area area;
        int before;
        int after;
    };
    for (const Case c : {Case{Area::Ads, 0, 1}, Case{Area::Legal, 1, 0}})
    {
        SCOPED_TRACE(KeyOf(c.area));
        Engine::PlayerPrefs::SetInt(KeyOf(c.area), c.before);
        // Commits the opposite answer first. If ResetConsent only set its value without saving,
        // reopening would bring this one back, for ads 0 instead of 1.
        ASSERT_TRUE(Engine::PlayerPrefs::Save());
        auto area = Make(c.area);
        area->ResetConsent();
        EXPECT_EQ(area->consent(), c.after == 1);
        // Survives a killed process: the next run reads the reset answer.
        ReopenPlayerPrefs();
        // 99 is neither answer, so a key missing from the reopened file cannot pass for a stored 0
        // or 1.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(KeyOf(c.area), 99), c.after);
        EXPECT_EQ(Make(c.area)->consent(), c.after == 1);
    }
}
}  // namespace
}  // namespace ConsentTests
