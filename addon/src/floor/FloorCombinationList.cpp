/*
 * Keeps one list box in step with one list of a floor record, or with the two base-layer lists.
 * The record is changed first, then only the rows touched are refilled or renumbered. Get rebuilds
 * every row from the record. SelectionChanged places the length or material editor over the
 * selected row's cells. LengthEdited and MaterialEdited write the editor's value back into the
 * record entry and its cell. Every edit goes through SelectedRowWithEntry, so a row with no record
 * entry is never read or written.
 */
#include "floor/FloorCombinationList.hpp"

#include <algorithm>

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"

namespace {

// Only the widths and materials lists are capped; base layers can grow without this limit.
constexpr USize MaxCombination = 100;
// Defaults for the first entry added to an empty list; later entries copy the last one.
constexpr double DefaultWidth = 0.5;
constexpr int DefaultMaterial = 3;
constexpr int DefaultBaseMaterial = 5;
constexpr double DefaultBaseThickness = 0.1;

}  // namespace

GS::UniString FloorLengthText(double metres) { return GS::UniString::Printf("%.3f", metres); }

GS::UniString BuildingMaterialName(Int32 index) { return GetAttributeName(index, API_BuildingMaterialID); }

FloorCombinationList::FloorCombinationList(Kind k, FloorPaving& r, DG::ListBox& l, DG::LengthEdit* length,
                                           DG::UserControl* material, const DG::CheckBox* cross)
    : kind(k), record(r), list(l), lengthEditor(length), materialEditor(material), crossBox(cross)
{
}

void FloorCombinationList::SetUp()
{
    list.SetHeaderSynchron(false);
    switch (kind) {
        case Kind::Widths:
            list.SetTabFieldCount(2);
            list.SetTabFieldProperties(1, 0, 20, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetTabFieldProperties(2, 20, 50, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetHeaderItemCount(1);
            list.SetHeaderItemText(1, GS::UniString("宽度组合:"));
            list.SetHeaderItemSize(1, 70);
            break;
        case Kind::Materials:
            list.SetTabFieldCount(2);
            list.SetTabFieldProperties(1, 0, 20, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetTabFieldProperties(2, 20, 80, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetHeaderItemCount(1);
            list.SetHeaderItemText(1, GS::UniString("材料组合:"));
            list.SetHeaderItemSize(1, 100);
            break;
        case Kind::BaseLayers:
            list.SetTabFieldCount(3);
            list.SetTabFieldProperties(1, 0, 20, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetTabFieldProperties(2, 20, 90, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetTabFieldProperties(3, 90, 130, DG::ListBox::Left, DG::ListBox::NoTruncate);
            list.SetHeaderItemCount(2);
            list.SetHeaderItemText(1, GS::UniString("基层材料:"));
            list.SetHeaderItemSize(1, 90);
            list.SetHeaderItemText(2, GS::UniString("厚度:"));
            list.SetHeaderItemSize(2, 60);
            break;
    }
}

USize FloorCombinationList::RecordCount() const
{
    switch (kind) {
        case Kind::Widths: return record.widths.GetSize();
        case Kind::Materials: return record.materials.GetSize();
        // Base layers are two parallel lists, so only the index range both share counts as an
        // entry.
        default: return std::min(record.baseLayerMaterials.GetSize(), record.baseLayerThicknesses.GetSize());
    }
}

void FloorCombinationList::FillRow(short row, USize index)
{
    // Column 1 always shows the row's 1-based position, not a stored value.
    list.SetTabItemText(row, 1, GS::UniString::Printf("%d", int(row)));
    switch (kind) {
        case Kind::Widths: list.SetTabItemText(row, 2, FloorLengthText(record.widths[index])); break;
        case Kind::Materials: list.SetTabItemText(row, 2, BuildingMaterialName(record.materials[index])); break;
        case Kind::BaseLayers:
            list.SetTabItemText(row, 2, BuildingMaterialName(record.baseLayerMaterials[index]));
            list.SetTabItemText(row, 3, FloorLengthText(record.baseLayerThicknesses[index]));
            break;
    }
}

void FloorCombinationList::Renumber(short fromRow)
{
    // Rows start at 1, so a start of 0 or below is clamped to the first row.
    for (short row = std::max<short>(fromRow, 1); row <= list.GetItemCount(); ++row)
        list.SetTabItemText(row, 1, GS::UniString::Printf("%d", int(row)));
}

short FloorCombinationList::SelectedRowWithEntry() const
{
    const short row = list.GetSelectedItem();
    // A row past the record's end (list and record out of step) is treated as no selection, which
    // protects the `at - 1` and `row - 1` indexing below.
    if (row < 1 || row > list.GetItemCount() || USize(row) > RecordCount())
        return 0;
    return row;
}

void FloorCombinationList::Add()
{
    if (kind != Kind::BaseLayers && USize(list.GetItemCount()) >= MaxCombination) {
        AlertPrintf("最大组合数为100，不能超过100");
        return;
    }
    const short row = SelectedRowWithEntry();
    // With a selected entry, a copy of it is inserted right after it: selecting row 2 copies index
    // 1 to index 2 and shows it as new row 3.
    if (row > 0) {
        const USize at = USize(row);
        switch (kind) {
            case Kind::Widths: record.widths.Insert(at, record.widths[at - 1]); break;
            case Kind::Materials: record.materials.Insert(at, record.materials[at - 1]); break;
            case Kind::BaseLayers:
                record.baseLayerMaterials.Insert(at, record.baseLayerMaterials[at - 1]);
                record.baseLayerThicknesses.Insert(at, record.baseLayerThicknesses[at - 1]);
                break;
        }
        list.InsertItem(short(row + 1));
        FillRow(short(row + 1), at);
        // Every row from the selected one down is renumbered, because the insert shifted the row
        // numbers below it.
        Renumber(row);
        return;
    }
    const USize count = RecordCount();
    switch (kind) {
        case Kind::Widths:
            // SetSize(count) trims the longer base-layer list to the shared count, so both lists
            // get their new value at the same index; for widths and materials it leaves the size
            // unchanged.
            record.widths.SetSize(count);
            record.widths.Push(count > 0 ? record.widths[count - 1] : DefaultWidth);
            break;
        case Kind::Materials:
            record.materials.SetSize(count);
            record.materials.Push(count > 0 ? record.materials[count - 1] : DefaultMaterial);
            break;
        case Kind::BaseLayers:
            record.baseLayerMaterials.SetSize(count);
            record.baseLayerThicknesses.SetSize(count);
            record.baseLayerMaterials.Push(count > 0 ? record.baseLayerMaterials[count - 1] : DefaultBaseMaterial);
            record.baseLayerThicknesses.Push(count > 0 ? record.baseLayerThicknesses[count - 1] : DefaultBaseThickness);
            break;
    }
    list.AppendItem();
    // The new row is the last list row and is filled from record index `count`, which assumes the
    // list had as many rows as the record had entries.
    FillRow(list.GetItemCount(), count);
}

void FloorCombinationList::Delete()
{
    // The materials list refuses to drop its last row, and it must keep at least two entries when
    // the cross box is checked.
    if (kind == Kind::Materials) {
        if (list.GetItemCount() <= 1) {
            AlertPrintf("无法删除，楼板至少需要一种材料");
            return;
        }
        const bool crossed = crossBox != nullptr && crossBox->IsChecked();
        const USize held = record.materials.GetSize();
        // Example: with the cross box checked and 2 materials held, the delete is refused; with 3
        // it goes ahead and leaves 2.
        if ((crossed && held <= 2) || (!crossed && held <= 1)) {
            AlertPrintf("无法删除，材料交叉状态下建筑材料组合不能少于两种");
            return;
        }
    }
    if (RecordCount() == 0)
        return;
    short row = SelectedRowWithEntry();
    // With no selected entry, the last entry is deleted; with row r selected, index r - 1 is
    // deleted.
    const USize index = row > 0 ? USize(row - 1) : RecordCount() - 1;
    switch (kind) {
        case Kind::Widths: record.widths.Delete(index); break;
        case Kind::Materials: record.materials.Delete(index); break;
        case Kind::BaseLayers:
            record.baseLayerMaterials.Delete(index);
            record.baseLayerThicknesses.Delete(index);
            break;
    }
    // The list row removed matches the entry removed: the selected row, or else the last row.
    if (row == 0)
        row = list.GetItemCount();
    if (row >= 1 && row <= list.GetItemCount())
        list.DeleteItem(row);
    // Rows from the deleted position down shift up by one, so they are renumbered from there.
    Renumber(row > 0 ? row : 1);
}

void FloorCombinationList::Get()
{
    // Every row is cleared and the rows are rebuilt from the record, so rows with no entry
    // disappear.
    list.DeleteItem(DG_ALL_ITEMS);
    for (USize i = 0; i < RecordCount(); ++i) {
        list.AppendItem();
        FillRow(short(i + 1), i);
    }
}

void FloorCombinationList::SelectionChanged()
{
    const short row = SelectedRowWithEntry();
    if (row == 0)
        return;
    const USize index = USize(row - 1);
    // Each editor is loaded with the entry's value before it is placed over its column and shown,
    // so it never shows another row's value.
    switch (kind) {
        case Kind::Widths:
            lengthEditor->SetValue(record.widths[index]);
            list.SetOnTabItem(2, *lengthEditor);
            lengthEditor->Show();
            break;
        case Kind::Materials:
            materialEditor->SetValue(record.materials[index]);
            list.SetOnTabItem(2, *materialEditor);
            materialEditor->Show();
            break;
        case Kind::BaseLayers:
            lengthEditor->SetValue(record.baseLayerThicknesses[index]);
            materialEditor->SetValue(record.baseLayerMaterials[index]);
            list.SetOnTabItem(2, *materialEditor);
            list.SetOnTabItem(3, *lengthEditor);
            materialEditor->Show();
            lengthEditor->Show();
            break;
    }
}

void FloorCombinationList::LengthEdited()
{
    const short row = SelectedRowWithEntry();
    // The edited value goes to the entry of the row selected now; the materials kind ignores
    // length edits.
    if (row == 0 || lengthEditor == nullptr)
        return;
    const USize index = USize(row - 1);
    if (kind == Kind::Widths) {
        record.widths[index] = lengthEditor->GetValue();
        list.SetTabItemText(row, 2, FloorLengthText(record.widths[index]));
    } else if (kind == Kind::BaseLayers) {
        record.baseLayerThicknesses[index] = lengthEditor->GetValue();
        list.SetTabItemText(row, 3, FloorLengthText(record.baseLayerThicknesses[index]));
    }
}

void FloorCombinationList::MaterialEdited()
{
    const short row = SelectedRowWithEntry();
    if (row == 0 || materialEditor == nullptr)
        return;
    const USize index = USize(row - 1);
    if (kind == Kind::Materials) {
        // The editor's value is stored as a building-material index, and the cell shows that
        // material's name.
        record.materials[index] = int(materialEditor->GetValue());
        list.SetTabItemText(row, 2, BuildingMaterialName(record.materials[index]));
    } else if (kind == Kind::BaseLayers) {
        record.baseLayerMaterials[index] = int(materialEditor->GetValue());
        list.SetTabItemText(row, 2, BuildingMaterialName(record.baseLayerMaterials[index]));
    }
}
