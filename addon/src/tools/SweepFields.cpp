/*
 * Moves the sweep settings between the other-tools tab's controls, a part's GDL parameter list and
 * the settings struct by walking the three field tables of SweepFields.hpp, one loop per value
 * type, each entry's member pointer reaching its field. Shorts and flags pass through the dialog
 * as long values, reals as doubles. When a control item is matched, the first table entry carrying
 * that item wins and the function returns at once, so later tables are never searched for it.
 */
#include "tools/SweepFields.hpp"

#include <optional>

#include "shell/EnvironmentServices.hpp"

namespace {

// Every dialog call here addresses this tab's resource, and the item numbers in the tables are its
// controls.
constexpr short Tab = HeaderTabPageOther::ResourceId;

// The name of the profile attribute; empty when there is none.
GS::UniString ProfileNameOf(short index) { return GetAttributeName(index, API_ProfileID); }

}  // namespace

bool TakeSweepControl(short item, SweepSettings& settings)
{
    for (const auto& field : sweep::Shorts)
        if (field.item == item) {
            // The control's long value is narrowed to short without a range check.
            settings.*field.member = short(DGGetItemValLong(Tab, item));
            return true;
        }
    for (const auto& field : sweep::Reals)
        if (field.item == item) {
            settings.*field.member = DGGetItemValDouble(Tab, item);
            return true;
        }
    for (const auto& field : sweep::Flags)
        if (field.item == item) {
            // Any nonzero control value turns the flag on.
            settings.*field.member = DGGetItemValLong(Tab, item) != 0;
            return true;
        }
    return false;
}

void ShowSweepControls(const SweepSettings& settings)
{
    for (const auto& field : sweep::Shorts)
        DGSetItemValLong(Tab, field.item, settings.*field.member);
    for (const auto& field : sweep::Reals)
        DGSetItemValDouble(Tab, field.item, settings.*field.member);
    for (const auto& field : sweep::Flags)
        DGSetItemValLong(Tab, field.item, settings.*field.member ? 1 : 0);
}

void ReadSweepFields(const PartParams& params, SweepSettings& settings)
{
    // A field whose parameter gives no value keeps what the caller passed in, so callers start
    // from defaults or the current settings.
    for (const auto& field : sweep::Shorts)
        if (std::optional<short> value = params.Whole<short>(field.name))
            settings.*field.member = *value;
    for (const auto& field : sweep::Reals)
        if (std::optional<double> value = params.Number(field.name))
            settings.*field.member = *value;
    // Flags are stored as numbers, so any nonzero value, 0.5 for example, reads as true.
    for (const auto& field : sweep::Flags)
        if (std::optional<double> value = params.Number(field.name))
            settings.*field.member = *value != 0.0;
}

bool WriteSweepField(const PartParams& params, const SweepSettings& settings, short item)
{
    for (const auto& field : sweep::Shorts)
        if (field.item == item) {
            // The profile index goes out as a real, and its attribute name is written beside it so
            // the two parameters stay in step.
            params.SetReal(field.name, settings.*field.member);
            if (field.member == &SweepSettings::profileIndex)
                params.SetText(sweep::ProfileName, ProfileNameOf(settings.profileIndex));
            return true;
        }
    for (const auto& field : sweep::Reals)
        if (field.item == item) {
            params.SetReal(field.name, settings.*field.member);
            return true;
        }
    for (const auto& field : sweep::Flags)
        if (field.item == item) {
            // Flags go out as 1.0 or 0.0, which ReadSweepFields reads back unchanged.
            params.SetReal(field.name, settings.*field.member ? 1.0 : 0.0);
            return true;
        }
    return false;
}
