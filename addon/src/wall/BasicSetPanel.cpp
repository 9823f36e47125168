/*
 * Runs a modal dialog that edits two parallel arrays, building-material indices and widths, as the
 * numbered rows of one list box. The constructor moves the arrays into lists and switches the
 * default character code to the add-on's, which the destructor restores. Selecting a row lays the
 * hidden editors over columns 2 and 3 of that row, filled with its values. Each edit writes
 * straight into the arrays and redraws the row, so the arrays already hold edits when Cancel
 * closes the dialog. Add and Delete go through the shared paired-list helpers, and the caller
 * reads the result through Materials() and Widths().
 */
#include "wall/BasicSetPanel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"
#include "shell/CharCodes.hpp"
#include "shell/EnvironmentServices.hpp"
#include "wall/PairedListsTable.hpp"
#include "wall/WallTabPage.hpp"

namespace {

// Material index and width given to a row added with the Add button.
constexpr int NewMaterial = 2;
constexpr double NewWidth = 0.02;

}  // namespace

BasicSetPanel::BasicSetPanel(GS::Array<int> materials, GS::Array<double> widths)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      addButton(*this, AddButton),
      deleteButton(*this, DeleteButton),
      materialEditor(*this, MaterialEditor),
      widthEditor(*this, WidthEditor),
      table(*this, Table)
{
    lists.first = std::move(materials);
    lists.second = std::move(widths);
    BindAttributeControl(ResourceId, MaterialEditor, BuildingMaterialPickerType);
    CHSetDefaultCharCode(AddOnCharCode);
    // The editors stay hidden until a row is selected, since only PlaceEditors gives them a row to
    // sit on.
    materialEditor.Hide();
    widthEditor.Hide();
    // The helper draws each row back through WriteRow.
    FillPairedListsTable(table, lists, 100, "建筑材料:", "宽度:", [this](short row) { WriteRow(row); });
    AttachToAllItems(*this);
}

BasicSetPanel::~BasicSetPanel()
{
    DetachFromAllItems(*this);
    CHSetDefaultCharCode(HostCharCode);
}

// Table rows are 1-based and the arrays 0-based: row 3 shows the row number 3 in column 1 and
// reads index 2 for the material name and the width text, so row must lie between 1 and the array
// size.
void BasicSetPanel::WriteRow(short row)
{
    table.SetTabItemText(row, 1, DG::LongToString(row));
    table.SetTabItemText(row, 2, GetAttributeName(lists.first[USize(row - 1)], API_BuildingMaterialID));
    table.SetTabItemText(row, 3, DG::LengthToString(lists.second[USize(row - 1)]));
}

void BasicSetPanel::PlaceEditors(short row)
{
    materialEditor.SetValue(lists.first[USize(row - 1)]);
    widthEditor.SetValue(lists.second[USize(row - 1)]);
    table.SetOnTabItem(2, materialEditor);
    table.SetOnTabItem(3, widthEditor);
    materialEditor.Show();
    widthEditor.Show();
}

void BasicSetPanel::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&)
{
    const short row = table.GetSelectedItem();
    // IsRow keeps a selection of no row, or of an out-of-range row, from indexing the arrays.
    if (lists.IsRow(row))
        PlaceEditors(row);
}

void BasicSetPanel::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short row = table.GetSelectedItem();
    // Only the width editor's change counts here, and only while a valid row is selected.
    if (ev.GetItemId() != WidthEditor || !lists.IsRow(row))
        return;
    lists.second[USize(row - 1)] = widthEditor.GetValue();
    WriteRow(row);
}

void BasicSetPanel::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    const short row = table.GetSelectedItem();
    if (ev.GetItemId() != MaterialEditor || !lists.IsRow(row))
        return;
    lists.first[USize(row - 1)] = materialEditor.GetValue();
    WriteRow(row);
}

void BasicSetPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case AddButton:
            // The callbacks draw the new row and move the editors onto it.
            AddPairedListsRow(
                table, lists, NewMaterial, NewWidth, [this](short row) { WriteRow(row); },
                [this](short row) { PlaceEditors(row); });
            break;
        case DeleteButton: DeletePairedListsRow(table, lists); break;
        case OkButton: PostCloseRequest(DG::Accept); break;
        case CancelButton: PostCloseRequest(DG::Cancel); break;
        default: break;
    }
}
