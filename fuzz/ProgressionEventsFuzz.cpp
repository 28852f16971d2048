// The list of progression events already sent ("PROGRESSION_EVENTS_TRACKED_KEY"): any text is a list or
// a ShapeError, and a list reads back the same.
#include "AnalyticsModule/UserData/JsonListUtility.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Orvane::Analytics::JsonListUtility;
    Fuzz::QuietLog quiet;
    try
    {
        const auto list = JsonListUtility::FromJson<std::string>(Fuzz::Text(data, size));
        const auto again = JsonListUtility::FromJson<std::string>(JsonListUtility::ToJson(list));
        Fuzz::Require(again == list, "the list changed in a round trip");
    }
    catch (const Orvane::Analytics::JsonFields::ShapeError&)
    {
    }
    return 0;
}
