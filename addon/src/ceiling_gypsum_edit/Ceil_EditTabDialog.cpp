/*
 * Rewrites the type and profile sizes of selected ceiling parts. A kind pop-up picks the kind, and
 * the model pop-up lists that kind's catalogue models plus a custom entry. The size list shows the
 * member record's sizes in millimetres while the record keeps metres. Choosing the custom entry
 * enables the list, a click on a single row floats the size edit over its value column, and each
 * edit rewrites that row's text. Apply reads the list back into the record, checks a custom name,
 * and runs the part change as one undoable command.
 */
#include "ceiling_gypsum_edit/Ceil_EditTabDialog.hpp"

#include <cstdio>
#include <cstdlib>

#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/CharCodes.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// The kinds the page offers, in pop-up order.
const GS::Array<GS::UniString>& PageKinds()
{
    // Built once; MainKeel comes first, matching the kind the constructor selects and the profile
    // it loads.
    static const GS::Array<GS::UniString> kinds{CeilKind::MainKeel, CeilKind::MinorKeel, CeilKind::CrossKeel, CeilKind::TrimKeel,
                                                CeilKind::SideKeel, CeilKind::Hanger,    CeilKind::Clip};
    return kinds;
}

// Column 1 holds a size's row name and column 2 its value in millimetres.
constexpr short SizeColumn = 2;
constexpr short ColumnWidth = 150;

// Two decimals, so 38 becomes "38.00"; FillSizeList and RealEditChanged both write values this
// way.
GS::UniString Millimetres(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return GS::UniString(text);
}

// strtod reads the leading number and ignores the rest, so "12.50" gives 12.5 and text with no
// number gives 0.
double ParseNumber(const GS::UniString& text) { return std::strtod(text.ToCStr().Get(), nullptr); }

GS::Array<GS::UniString> ModelsWithCustom(const GS::UniString& kind)
{
    GS::Array<GS::UniString> models;
    ModelNamesOfKind(kind, models);
    models.Push(CustomModel);
    return models;
}

}  // namespace

Ceil_EditTabDialog::Ceil_EditTabDialog(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      kindPopUp(*this, KindPopUp),
      kindGroup(*this, KindGroup),
      modelPopUp(*this, ModelPopUp),
      customNameEdit(*this, CustomNameEdit),
      sizeEdit(*this, SizeEdit),
      sizeList(*this, SizeList),
      applyButton(*this, ApplyButton)
{
    CHSetDefaultCharCode(AddOnCharCode);
    // The size edit stays hidden until a single row of the list is clicked.
    sizeEdit.Hide();
    FillPopUp(kindPopUp, CeilKind::MainKeel, PageKinds());
    FillPopUp(modelPopUp, GS::UniString(), ModelsWithCustom(CeilKind::MainKeel));
    BuildKindPartNameTable(kindParts);
    // The record starts as the main keel profile "C38x12", so the list has values before any
    // choice.
    LookupKeelProfile(CeilKind::MainKeel, "C38x12", record);

    sizeList.SetTabFieldCount(2);
    sizeList.SetHeaderItemCount(2);
    sizeList.SetHeaderItemText(1, "尺寸名称");
    sizeList.SetHeaderItemText(2, "尺寸值(mm)");
    sizeList.SetHeaderItemSize(1, ColumnWidth);
    sizeList.SetHeaderItemSize(2, ColumnWidth);
    // Column 1 spans pixels 0 to 150 and column 2 spans 150 to 300.
    sizeList.SetTabFieldProperties(1, 0, ColumnWidth, DG::ListBox::Left, DG::ListBox::EndTruncate);
    sizeList.SetTabFieldProperties(2, ColumnWidth, 2 * ColumnWidth, DG::ListBox::Left, DG::ListBox::EndTruncate);
    // The list stays disabled until the custom model is chosen.
    sizeList.Disable();
    FillSizeList(record);

    kindPopUp.Attach(*this);
    modelPopUp.Attach(*this);
    customNameEdit.Attach(*this);
    sizeEdit.Attach(*this);
    sizeList.Attach(*this);
    applyButton.Attach(*this);
}

Ceil_EditTabDialog::~Ceil_EditTabDialog()
{
    kindPopUp.Detach(*this);
    modelPopUp.Detach(*this);
    customNameEdit.Detach(*this);
    sizeEdit.Detach(*this);
    sizeList.Detach(*this);
    applyButton.Detach(*this);
}

void Ceil_EditTabDialog::FillSizeList(KEELELEMENTINDEXANDVALUES shown)
{
    // Drawing is held off while the list is emptied and refilled, then the list is redrawn once.
    sizeList.DisableDraw();
    sizeList.DeleteItem(DG_ALL_ITEMS);
    for (const ProfileSizeField& size : profilefield::Sizes) {
        sizeList.AppendItem();
        // The appended row is the last one, so its 1-based index equals the new count.
        const short item = sizeList.GetItemCount();
        sizeList.SetTabItemText(item, 1, size.row);
        // The profile stores metres, so 0.038 is shown as "38.00".
        sizeList.SetTabItemText(item, SizeColumn, Millimetres(shown.*size.value * 1000.0));
    }
    sizeList.EnableDraw();
    sizeList.Redraw();
}

void Ceil_EditTabDialog::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == KindPopUp)
        KindChosen();
    else if (ev.GetItemId() == ModelPopUp)
        ModelChosen();
}

void Ceil_EditTabDialog::KindChosen()
{
    const GS::UniString kind = kindPopUp.GetSelectedText();
    kindGroup.SetText(kind);
    sizeList.Disable();
    RemoveSizeEditor();
    FillPopUp(modelPopUp, GS::UniString(), ModelsWithCustom(kind));
    // The record is reloaded from the new kind's selected model and the list shows it; the type
    // text then takes that model's name.
    LookupKeelProfile(kind, modelPopUp.GetSelectedText(), record);
    FillSizeList(record);
    record.typeValue = modelPopUp.GetSelectedText();
}

void Ceil_EditTabDialog::ModelChosen()
{
    // For the custom entry, the record and rows are left as they are, so the last shown sizes are
    // the starting values to edit.
    if (modelPopUp.GetSelectedText() == GS::UniString(CustomModel)) {
        sizeList.Enable();
        return;
    }
    sizeList.Disable();
    RemoveSizeEditor();
    LookupKeelProfile(kindPopUp.GetSelectedText(), modelPopUp.GetSelectedText(), record);
    FillSizeList(record);
}

void Ceil_EditTabDialog::ListBoxClicked(const DG::ListBoxClickEvent&)
{
    if (sizeList.GetSelectedCount() != 1) {
        RemoveSizeEditor();
        return;
    }
    sizeList.SetOnTabItem(SizeColumn, sizeEdit);
    sizeEdit.Show();
    // The editor is seeded by parsing the selected row's text, which is already in millimetres.
    sizeEdit.SetValue(ParseNumber(sizeList.GetTabItemText(sizeList.GetSelectedItem(), SizeColumn)));
}

void Ceil_EditTabDialog::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() != SizeEdit)
        return;
    if (sizeList.GetSelectedCount() != 1) {
        RemoveSizeEditor();
        return;
    }
    // Only the row text changes here; the record takes the new value when Apply reads the list.
    sizeList.SetTabItemText(sizeList.GetSelectedItem(), SizeColumn, Millimetres(sizeEdit.GetValue()));
}

// The in-place editor leaves the list and hides until a row is clicked again.
void Ceil_EditTabDialog::RemoveSizeEditor()
{
    sizeList.RemoveOnTabItem(SizeColumn);
    sizeEdit.Hide();
}

void Ceil_EditTabDialog::ReadSizeList()
{
    // Rows are matched to size fields by their name text, and a row naming no field is ignored;
    // "38.00" is stored as 0.038.
    for (short item = 1; item <= sizeList.GetItemCount(); ++item) {
        const GS::UniString name = sizeList.GetTabItemText(item, 1);
        for (const ProfileSizeField& size : profilefield::Sizes)
            if (name == GS::UniString(size.row))
                record.*size.value = ParseNumber(sizeList.GetTabItemText(item, SizeColumn)) / 1000.0;
    }
}

void Ceil_EditTabDialog::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() != ApplyButton)
        return;
    // The list is read before the name checks, so the record holds the edited sizes even when a
    // check stops Apply.
    ReadSizeList();
    if (modelPopUp.GetSelectedText() == GS::UniString(CustomModel)) {
        const GS::UniString name = customNameEdit.GetText();
        if (name.IsEmpty()) {
            AlertPrintf("自定义名称不能为空");
            return;
        }
        GS::Array<GS::UniString> models;
        ModelNamesOfKind(kindPopUp.GetSelectedText(), models);
        // A custom name may not equal any catalogue model of the selected kind.
        if (models.Contains(name)) {
            AlertPrintf("自定义名称重复");
            return;
        }
        record.typeValue = name;
    }
    ACAPI_CallUndoableCommand("Create", [this]() -> GSErrCode { return ChangePartTypeOfSelection(); });
}

GSErrCode Ceil_EditTabDialog::ChangePartTypeOfSelection()
{
    const GS::UniString kind = kindPopUp.GetSelectedText();
    GS::Array<API_Neig> selection;
    const GSErrCode selectionErr = GetEditableSelection(selection);
    // An empty or unreadable selection alerts and returns before anything is written.
    if (selectionErr != NoError || selection.IsEmpty()) {
        AlertPrintf("没有选取%s", kind.ToCStr().Get());
        return selectionErr;
    }
    // A kind with no table entry ends the command with nothing changed; part names whose library
    // part is missing are left out of the indices.
    const GS::Array<GS::UniString>* partNames = kindParts.GetPtr(kind);
    if (partNames == nullptr)
        return NoError;
    GS::Array<Int32> partIndices;
    for (const GS::UniString& name : *partNames) {
        const Int32 index = GetLibPartIndexByName(name);
        if (index >= 0)
            partIndices.Push(index);
    }

    GS::Array<API_Element> parts;
    // Every selected element is checked before any is written. One that cannot be read, is not an
    // object, or belongs to another library part triggers an alert listing the kind's part names
    // joined by "--", and nothing changes.
    for (const API_Neig& neig : selection) {
        API_Element element;
        const bool read = ReadElement(neig.guid, element);
        if (!read || element.header.typeID != API_ObjectID || !partIndices.Contains(element.object.libInd)) {
            GS::UniString message("只能选取");
            for (const GS::UniString& name : *partNames)
                message += name + "--";
            message += "图库对象修改";
            AlertPrintf("%s", message.ToCStr().Get());
            return NoError;
        }
        parts.Push(element);
    }

    KEELELEMENTINDEXANDVALUES bound;
    Int32 boundPart = -1;
    for (const API_Element& element : parts) {
        // The parameter binding is reset and rebuilt only when the library part differs from the
        // previous element's, so parts A, A, B bind twice.
        if (element.object.libInd != boundPart) {
            bound = KEELELEMENTINDEXANDVALUES();
            BindKeelParams(element.object.libInd, bound);
            boundPart = element.object.libInd;
        }
        HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
        // A part whose memo cannot be read is skipped.
        if (memo.Error() != NoError)
            continue;
        const PartParams at(memo->params, bound.layout);
        // Each part gets the record's type text, every profile size in metres, and the type
        // picture value.
        at.SetText(KeelParamNames[KeelParam_Type], record.typeValue);
        for (const ProfileSizeField& size : profilefield::Sizes)
            at.SetReal(KeelParamNames[size.param], record.*size.value);
        at.SetReal(KeelParamNames[KeelParam_TypePic], record.typePicValue);
        // The copy gives ACAPI_Element_Change a non-const element; the cleared mask leaves element
        // fields unchanged, so only the memo's parameters are written.
        API_Element changed = element;
        API_Element mask;
        ACAPI_ELEMENT_MASK_CLEAR(mask);
        ACAPI_Element_Change(&changed, &mask, memo.Get(), APIMemoMask_AddPars, true);
    }
    return NoError;
}
