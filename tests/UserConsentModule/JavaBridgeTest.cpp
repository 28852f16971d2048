/*
 * Checks how the Java bridge turns runtime answers into C++ values and gives object handles back.
 * ScriptedJava returns one settable answer for each kind of call and records the released handles,
 * so the order and number of releases can be compared exactly. Without an installed runtime, the
 * calls end in AndroidJavaException.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Vendor/Android/AndroidJavaClass.h"

namespace ConsentTests
{
namespace
{
using Engine::AndroidJavaClass;
using Engine::AndroidJavaException;
using Engine::AndroidJavaObject;
using Engine::AndroidJavaRuntime;
using Engine::JavaHandle;
using Engine::JavaValue;

/// Answers every call with the value the test sets and records what was released.
class ScriptedJava final : public AndroidJavaRuntime
{
public:
    JavaValue GetStatic(const std::string&, const std::string&) override { return answer; }
    JavaValue CallStatic(const std::string&, const std::string&, const std::vector<JavaValue>&) override
    {
        return answer;
    }
    JavaValue Call(JavaHandle, const std::string&, const std::vector<JavaValue>&) override { return answer; }
    void Release(JavaHandle object) override { released.push_back(object.id); }

    JavaValue answer;
    std::vector<std::int64_t> released;
};

struct BridgeTest : ::testing::Test
{
    // The installed runtime outlives a single test, so leaving it in place would let the desktop
    // test reach a script instead of failing.
    void TearDown() override { AndroidJavaRuntime::Install(nullptr); }
};

TEST_F(BridgeTest, DesktopRaisesAJavaExceptionForEveryCall)
{
    const AndroidJavaClass player("org.example.Player");
    EXPECT_THROW(player.GetStatic<AndroidJavaObject>("currentActivity"), AndroidJavaException);
    EXPECT_THROW(player.CallStatic<bool>("isReady"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject().Call<std::string>("getId"), AndroidJavaException);
}

TEST_F(BridgeTest, ObjectsAreReleasedOnceEvenWhenTheResultHasTheWrongType)
{
    auto java = std::make_shared<ScriptedJava>();
    AndroidJavaRuntime::Install(java);
    const AndroidJavaClass client("org.example.Client");

    java->answer = JavaHandle{4};
    {
        AndroidJavaObject info = client.CallStatic<AndroidJavaObject>("info");
        // The move leaves info null, so two destructors run at the end of the block but handle 4
        // is released once.
        AndroidJavaObject moved = std::move(info);
        EXPECT_TRUE(info.IsNull());
    }
    EXPECT_EQ(java->released, (std::vector<std::int64_t>{4}));

    java->answer = JavaHandle{5};
    // An object arrives where text was asked for: the call throws, yet handle 5 is still released.
    // The void call below adds the second 5.
    EXPECT_THROW(client.CallStatic<std::string>("name"), AndroidJavaException);
    client.CallStatic("run");  // a void call drops what it returns
    EXPECT_EQ(java->released, (std::vector<std::int64_t>{4, 5, 5}));

    java->answer = std::monostate{};
    EXPECT_EQ(client.CallStatic<std::string>("name"), "") << "a Java null string reads as empty";
    EXPECT_TRUE(client.CallStatic<AndroidJavaObject>("info").IsNull());
}
}  // namespace
}  // namespace ConsentTests
