#include "ceiling_mineral/KMBCeiling.hpp"

#include <cmath>
#include <optional>

#include "shell/PlacedPart.hpp"
#include "shell/WholeNumber.hpp"

namespace {

using V = KMBCeilingValues;
using K = KMBSettingKind;

const std::vector<KMBSettingItem> Items = {
    {7, "dd_type", K::Choice, &V::dd_type, nullptr},
    {8, "czlg_type", K::Choice, &V::czlg_type, nullptr},
    {9, "czlg_type1", K::Choice, &V::czlg_type1, nullptr},
    {11, "lg_gap", K::Length, nullptr, &V::lg_gap},
    {12, "sw_czlg", K::Switch, &V::sw_czlg, nullptr},
    {14, "blg_type", K::Choice, &V::blg_type, nullptr},
    {15, "sw_blg", K::Switch, &V::sw_blg, nullptr},
    {17, "zlg_type", K::Choice, &V::zlg_type, nullptr},
    {18, "sw_zlg", K::Switch, &V::sw_zlg, nullptr},
    {20, "clg_type", K::Choice, &V::clg_type, nullptr},
    {21, "sw_clg", K::Switch, &V::sw_clg, nullptr},
    {23, "type_kmb", K::Choice, &V::type_kmb, nullptr},
    {25, "y_gap", K::Length, nullptr, &V::y_gap},
    {27, "x_gap", K::Length, nullptr, &V::x_gap},
    {29, "panel_th", K::Length, nullptr, &V::panel_th},
    {31, "panel_x", K::Length, nullptr, &V::panel_x},
    {32, "sw_panel", K::Switch, &V::sw_panel, nullptr},
    {34, "type_LG", K::Choice, &V::type_LG, nullptr},
    {35, "hotspot_switch", K::Switch, &V::hotspot_switch, nullptr},
    {37, "dg_l", K::Length, nullptr, &V::dg_l},
    {38, "type_1", K::Choice, &V::type_1, nullptr},
    {40, "dj_gap", K::Length, nullptr, &V::dj_gap},
    {42, "res", K::Length, nullptr, &V::res},
};

}  // namespace

const std::vector<KMBSettingItem>& KMBSettingItems() { return Items; }

const KMBSettingItem* FindKMBSettingItem(short item)
{
    for (const KMBSettingItem& entry : Items)
        if (entry.item == item) return &entry;
    return nullptr;
}

double KMBSettingParamValue(const KMBSettingItem& entry, const KMBCeilingValues& values)
{
    switch (entry.kind) {
        case KMBSettingKind::Choice: return double(values.*entry.whole) - 1.0;
        case KMBSettingKind::Switch: return double(values.*entry.whole);
        case KMBSettingKind::Length: return values.*entry.length;
    }
    return 0.0;
}

void LoadKMBCeilingValues(const PartParams& list, KMBCeilingValues& values)
{
    // A choice or switch that no whole number holds makes the object
    // unreadable: the values stay as they were.
    KMBCeilingValues read = values;
    for (const KMBSettingItem& entry : Items) {
        if (!list.Has(entry.param)) continue;
        const double stored = list.Real(entry.param);
        switch (entry.kind) {
            case KMBSettingKind::Choice: {
                const std::optional<Int32> choice = WholeNumberOf<Int32>(std::trunc(stored) + 1.0);
                if (!choice) return;
                read.*entry.whole = *choice;
                break;
            }
            case KMBSettingKind::Switch: {
                const std::optional<Int32> on = WholeNumberOf<Int32>(stored);
                if (!on) return;
                read.*entry.whole = *on != 0 ? 1 : 0;
                break;
            }
            case KMBSettingKind::Length: read.*entry.length = stored; break;
        }
    }
    values = read;
    if (!list.Has("custom_panel_names")) return;
    values.custom_panel_names.Clear();
    for (const GS::UniString& name : list.Texts("custom_panel_names"))
        if (!name.IsEmpty()) values.custom_panel_names.Push(name);
}
