/*
 * Looks up a page item's setting in the Settings table and turns the record's value for it into
 * the number the object's parameter receives.
 */
#include "ceiling_mineral/KMBCeilingFields.hpp"

const KMBSettingField* FindKMBSettingField(short item)
{
    for (const KMBSettingField& field : kmbfield::Settings)
        if (field.item == item)
            return &field;
    return nullptr;
}

double KMBSettingParamValue(const KMBSettingField& field, const KMBCeilingValues& values)
{
    switch (field.kind) {
        // A pop-up's 1-based item 3 is written as 2.
        case KMBSettingKind::Choice: return double(values.*field.whole) - 1.0;
        case KMBSettingKind::Switch: return double(values.*field.whole);
        case KMBSettingKind::Length: return values.*field.length;
    }
    return 0.0;
}
