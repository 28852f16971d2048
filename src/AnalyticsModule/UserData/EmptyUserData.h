#pragma once

#include "AnalyticsModule/UserData/AUserData.h"

namespace Orvane::Analytics
{
/// The record of a tracker that keeps no user data.
class EmptyUserData : public AUserData
{
public:
    void InitializeUserData() override {}
    bool IsValid() override { return true; }
    void Populate(ObjectMap& /*map*/) override {}
};
}  // namespace Orvane::Analytics
