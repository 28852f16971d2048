#pragma once

namespace Orvane::Analytics
{
/// Set by a tracker around an interruption it started itself (a store dialog, a rewarded ad): while any
/// tracker's token is active, the application going to the background and back neither pauses nor resumes
/// the play session.
struct SessionInterruptionToken
{
    bool isActive = false;
};
}  // namespace Orvane::Analytics
