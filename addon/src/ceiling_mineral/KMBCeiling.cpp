/*
 * Reads a ceiling object's setting parameters into KMBCeilingValues. It works on a copy, so a
 * failed read leaves the values untouched.
 */
#include "ceiling_mineral/KMBCeiling.hpp"

#include <cmath>
#include <optional>

#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/WholeNumber.hpp"

void LoadKMBCeilingValues(const PartParams& list, KMBCeilingValues& values)
{
    // A choice or switch that no whole number holds makes the object
    // unreadable: the values stay as they were.
    KMBCeilingValues read = values;
    for (const KMBSettingField& field : kmbfield::Settings) {
        if (!list.Has(field.name))
            continue;
        const double stored = list.Real(field.name);
        switch (field.kind) {
            case KMBSettingKind::Choice: {
                // The object stores choices 0-based: a stored 2.7 is cut to 2 and becomes pop-up
                // item 3.
                const std::optional<Int32> choice = WholeNumberOf<Int32>(std::trunc(stored) + 1.0);
                if (!choice)
                    return;
                read.*field.whole = *choice;
                break;
            }
            case KMBSettingKind::Switch: {
                const std::optional<Int32> on = WholeNumberOf<Int32>(stored);
                if (!on)
                    return;
                // Any non-zero result counts as on, so 5 gives 1.
                read.*field.whole = *on != 0 ? 1 : 0;
                break;
            }
            case KMBSettingKind::Length: read.*field.length = stored; break;
        }
    }
    // The settings are committed before the names. The names are replaced only when their
    // parameter exists, and empty texts are dropped.
    values = read;
    if (!list.Has(kmbparam::CustomPanelNames))
        return;
    values.custom_panel_names.Clear();
    for (const GS::UniString& name : list.Texts(kmbparam::CustomPanelNames))
        if (!name.IsEmpty())
            values.custom_panel_names.Push(name);
}
