// A combination list of a floor tab: widths, materials or base layers of the
// page's record in a list box, with its add, delete and get buttons and the
// hidden editors placed on the selected row. The record's lists are the
// truth; the rows are rebuilt by "获取" and kept in step by the others.
#pragma once

#include "DGModule.hpp"
#include "floor/FloorPaving.hpp"

class FloorCombinationList {
public:
    enum class Kind { Widths, Materials, BaseLayers };

    // `lengthEditor` edits widths or base-layer thicknesses, `materialEditor`
    // materials or base-layer materials; `crossBox` is the material cross box
    // the materials list checks before a delete.
    FloorCombinationList(Kind kind, FloorPaving& record, DG::ListBox& list, DG::LengthEdit* lengthEditor,
                         DG::UserControl* materialEditor, const DG::CheckBox* crossBox = nullptr);

    void SetUp();
    void Add();
    void Delete();
    void Get();
    void SelectionChanged();
    void LengthEdited();
    void MaterialEdited();

    // The number of entries of the record's list (both base-layer lists: the shorter).
    USize RecordCount() const;

private:
    void FillRow(short row, USize index);
    void Renumber(short fromRow);
    // The selected row when it has an entry in the record's lists, else 0.
    short SelectedRowWithEntry() const;

    Kind kind;
    FloorPaving& record;
    DG::ListBox& list;
    DG::LengthEdit* lengthEditor;
    DG::UserControl* materialEditor;
    const DG::CheckBox* crossBox;
};

// A length as the list columns show it.
GS::UniString FloorLengthText(double metres);
// The name of the building material with that index; empty when there is none.
GS::UniString BuildingMaterialName(Int32 index);
