// A placed library-part object read with its GDL parameters, which are read and
// written by name within the bounds of each parameter, and written back in one
// element change.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ACAPinc.h"
#include "shell/HeldMemo.hpp"
#include "shell/WholeNumber.hpp"

// A library part's parameter names bound once to their positions in the
// part's parameter list, so that a list of that part finds each of them at
// its position without searching (see PartParams). The names are not copied:
// they must outlive the layout (as name constants do).
class PartParamLayout {
public:
    PartParamLayout() = default;
    // The names, none bound yet, for Bind.
    explicit PartParamLayout(const std::vector<const char*>& names);
    // The names bound to the library part of that index, or to the loaded part
    // of that name (none bound when it is not loaded).
    PartParamLayout(Int32 libPartIndex, const std::vector<const char*>& names);
    PartParamLayout(const char* partName, const std::vector<const char*>& names);
    // The names bound to the indexes that the part's own parameter list (the
    // first `count` records) gives them (GetParamIndexByName): the indexes at
    // which a placed object's list of that part holds them.
    PartParamLayout(Int32 libPartIndex, API_AddParType** partList, Int32 count, const std::vector<const char*>& names);

    // Binds the names still unbound to the library part of that index, which
    // becomes the layout's part even when the host gives no parameter list.
    // True when this call bound at least one name.
    bool Bind(Int32 libPartIndex);

    // -1 while no part is loaded.
    Int32 LibPartIndex() const { return libPartIndex; }
    // At least one of the names was found in the part's list.
    bool AnyBound() const { return anyBound; }
    // The position bound to the name (the first of the list that has it, in
    // letter case mode 1); -1 when unbound or not among the names.
    Int32 Position(const char* name) const;

private:
    Int32 libPartIndex = -1;
    std::vector<std::pair<const char*, Int32>> positions;
    bool anyBound = false;
};

// A parameter list read and written by name (ASCII, case mode 1): a placed
// object's memo or a new object's defaults. It owns nothing. A name the list
// lacks, or one of another form than asked for, is neither read nor written.
// Given a layout of its part, a name is taken at its bound position when the
// record there bears it, and searched for otherwise.
class PartParams {
public:
    PartParams() = default;
    // Every record the handle holds, or the first `count` of them.
    explicit PartParams(API_AddParType** params);
    PartParams(API_AddParType** params, Int32 count);
    // The same with the part's layout, which must outlive this.
    PartParams(API_AddParType** params, const PartParamLayout& layout);
    PartParams(API_AddParType** params, Int32 count, const PartParamLayout& layout);
    PartParams(API_AddParType** params, const PartParamLayout&& layout) = delete;
    PartParams(API_AddParType** params, Int32 count, const PartParamLayout&& layout) = delete;

    API_AddParType* Find(const char* name) const;
    bool Has(const char* name) const { return Find(name) != nullptr; }

    // A number parameter's value; none when absent.
    std::optional<double> Number(const char* name) const;
    double Real(const char* name, double fallback = 0.0) const;
    // A number parameter's value as a whole number of that type; none when
    // absent or when the type cannot hold it (not finite, or out of range),
    // which also marks the list as holding an unreadable value.
    template <typename Int>
    std::optional<Int> Whole(const char* name) const
    {
        const std::optional<double> stored = Number(name);
        return stored ? Whole<Int>(*stored) : std::nullopt;
    }
    // A stored number taken the same way.
    template <typename Int>
    std::optional<Int> Whole(double stored) const
    {
        const std::optional<Int> whole = WholeNumberOf<Int>(stored);
        unreadable = unreadable || !whole;
        return whole;
    }
    // Whether a whole number was asked for that its type cannot hold.
    bool HasUnreadableValue() const { return unreadable; }

    // The cells of a number array in stored order; empty when absent.
    std::vector<double> Numbers(const char* name) const;
    // A text parameter's text; empty when absent.
    GS::UniString Text(const char* name) const;
    // Every cell of a text array in stored order, empty ones included.
    std::vector<GS::UniString> Texts(const char* name) const;
    // An array's cells as rows of its column count, in stored order: the
    // whole rows it holds of those it declares; none when absent or of the
    // other form.
    GS::Array<GS::Array<double>> Table(const char* name) const;
    GS::Array<GS::Array<GS::UniString>> TextTable(const char* name) const;
    // The cells (rows x columns, at least one column) and rows an array
    // parameter declares; 0 when it is none.
    std::size_t ArraySize(const char* name) const;
    std::size_t ArrayRows(const char* name) const;

    // Each write changes only a parameter of that name and form; false otherwise.
    bool SetReal(const char* name, double value) const;
    bool SetText(const char* name, const GS::UniString& value) const;
    // A new zero-filled array of the parameter's declared size holding the
    // cells from its first; an array too small grows by whole rows of its
    // column count to hold every cell, and its dimensions say so. No cell is
    // ever left out: a writer whose part cannot take more than its declared
    // size checks ArraySize first and refuses.
    bool SetNumbers(const char* name, const std::vector<double>& cells) const;
    // A new number array of exactly these cells, whatever size the parameter
    // declared: its rows become `rows` and its columns `columns`, or stay as
    // they were when `columns` is negative.
    bool SetArray(const char* name, const std::vector<double>& cells, Int32 rows, Int32 columns) const;
    // A new number array of these rows, as many as given, each cut to the
    // parameter's column count or filled up with zeros; a single row is
    // taken as cells in stored order and gives the whole rows they fill. The
    // columns stay; an array of no columns is not written.
    bool SetTable(const char* name, const GS::Array<GS::Array<double>>& rows) const;
    // A new text array of exactly these cells (texts cut to fit), with
    // `rows` rows and `columns` columns.
    bool SetTexts(const char* name, const std::vector<GS::UniString>& cells, Int32 rows, Int32 columns) const;
    // The number parameter at that position of the list (0 the first),
    // whatever its name.
    bool SetRealAt(Int32 position, double value) const;
    // A path's vertices, PathVertexValues values each (x, y, the arc's value
    // and the fourth one), as an array of one row per vertex.
    static constexpr Int32 PathVertexValues = 4;
    bool SetPath(const char* name, const std::vector<double>& values) const;

private:
    API_AddParType* At(Int32 position) const;

    API_AddParType** params = nullptr;
    Int32 count = 0;
    const PartParamLayout* layout = nullptr;
    mutable bool unreadable = false;
};

// A placed object and its memo's parameters, read together; the memo is
// released when this goes.
class PlacedPart {
public:
    // Nothing read yet.
    PlacedPart();
    // Reads the element and its memo's parameters.
    explicit PlacedPart(const API_Guid& guid);
    ~PlacedPart();
    PlacedPart(const PlacedPart&) = delete;
    PlacedPart& operator=(const PlacedPart&) = delete;

    // Reads the element and its memo's parameters (and the other parts of the
    // memo the mask names) in place of what was held; the host's error of the
    // first failing read.
    GSErrCode Read(const API_Guid& guid, UInt64 memoMask = APIMemoMask_AddPars);
    // Takes a parameter list the caller made (a new object's defaults) for
    // that element; it is released here.
    void Adopt(const API_Element& placed, API_AddParType** params);

    // The host's error of the read; NoError once read (or adopted).
    GSErrCode Error() const { return error; }
    bool IsRead() const { return error == NoError; }
    // Read, and no whole number asked of its parameters was unreadable.
    bool IsReadable() const { return IsRead() && !params.HasUnreadableValue(); }

    API_Element& Element() { return element; }
    const API_Element& Element() const { return element; }
    const API_ElementMemo& Memo() const { return *memo; }
    const PartParams& Params() const { return params; }

    // One element change of the parameters (and of the element's fields in
    // the mask, none when null); the host's error.
    GSErrCode WriteBack(const API_Element* mask = nullptr);

private:
    void Release();

    API_Element element;
    HeldMemo memo;
    PartParams params;
    GSErrCode error = APIERR_GENERAL;
};
