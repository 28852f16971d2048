#pragma once

#include "AnalyticsModule/ObjectMap.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Orvane::Analytics
{
/// A tracker's persisted record. Its JSON form is the member `playerPrefsKey` followed by the members the
/// derived record writes in `WriteMembers`, in declaration order; reading ignores unknown members and keeps
/// the defaults of missing ones. Records are loaded and created through `UserDataLoader`.
class AUserData
{
public:
    virtual ~AUserData() = default;

    /// Player setting the record is stored under.
    std::string playerPrefsKey;

    /// Fills a record made for a player who has none stored.
    virtual void InitializeUserData() = 0;
    /// Whether a loaded record can be used; a record that cannot logs why.
    virtual bool IsValid() = 0;
    /// Adds the record's entries to the user data sent with every event.
    virtual void Populate(ObjectMap& map) = 0;

    /// Writes the JSON form to the player setting `playerPrefsKey` (not flushed to storage).
    void Save() const;

    /// The compact JSON form.
    std::string ToJson() const;
    /// Appends the compact JSON form. Records saved often write it by hand into the reused buffer; the
    /// default goes through WriteMembers.
    virtual void AppendJson(std::string& out) const;
    /// Replaces the fields from a JSON form. Throws `JsonFields::ShapeError` when the text is not a JSON
    /// object of the record's shape; the record may then be half-filled and must be discarded.
    void FromJson(const std::string& text);

    /// The text form used in log lines; the JSON form unless the record has a better one.
    virtual std::string ToString() const { return ToJson(); }

protected:
    /// Writes the derived record's members after `playerPrefsKey`.
    virtual void WriteMembers(nlohmann::ordered_json& /*json*/) const {}
    /// Reads the derived record's members (see JsonFields for the rules).
    virtual void ReadMembers(const nlohmann::ordered_json& /*json*/) {}
    /// Called after a successful FromJson.
    virtual void OnAfterDeserialize() {}
};
}  // namespace Orvane::Analytics
