// A placed floor object's parameters, read and written by name within the
// bounds of each parameter: arrays keep the size their library part declares.
#pragma once

#include <vector>

#include "ACAPinc.h"

class PavingObjectParams {
public:
    PavingObjectParams() = default;
    ~PavingObjectParams();
    PavingObjectParams(const PavingObjectParams&) = delete;
    PavingObjectParams& operator=(const PavingObjectParams&) = delete;

    // Reads the element and its memo's parameters; the host's error.
    GSErrCode Read(const API_Guid& guid);
    // Takes a parameter list the caller made (a new object's defaults); it is released here.
    void Adopt(API_Element& placed, API_AddParType** params);

    API_Element& Element() { return element; }
    const API_Element& Element() const { return element; }

    bool Has(const char* name) const { return Find(name) != nullptr; }
    double Real(const char* name, double fallback = 0.0) const;
    std::vector<double> Array(const char* name) const;
    GS::UniString Text(const char* name) const;
    std::vector<GS::UniString> Texts(const char* name) const;
    // The number of cells the array parameter holds; 0 when it is none.
    std::size_t ArraySize(const char* name) const;
    std::size_t ArrayRows(const char* name) const;

    // Each write changes only a parameter the part has; false otherwise.
    bool SetReal(const char* name, double value);
    // A new zero-filled array of the parameter's size holding the values from
    // the first cell; false when the part lacks it or the values do not fit
    // (those that fit are written).
    bool SetArray(const char* name, const std::vector<double>& values);
    bool SetText(const char* name, const GS::UniString& value);

    // One element change of the parameters (and of the fields in the mask).
    GSErrCode Apply(const API_Element* mask = nullptr);

private:
    API_AddParType* Find(const char* name) const;

    API_Element element{};
    API_ElementMemo memo{};
};
