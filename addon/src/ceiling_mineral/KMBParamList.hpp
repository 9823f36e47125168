// A parameter list read and written by name: the memo of a ceiling object or
// of a part the explode places. Names are found ASCII case-insensitively; a
// name the list lacks is neither read nor written.
#pragma once

#include <string>
#include <vector>

#include "ACAPinc.h"

class KMBParamList {
public:
    KMBParamList(API_AddParType** params, Int32 count);

    API_AddParType* Find(const char* name) const;
    bool Has(const char* name) const { return Find(name) != nullptr; }

    double Real(const char* name, double fallback = 0.0) const;
    // The cells of an array in stored order; empty when there is none.
    std::vector<double> Numbers(const char* name) const;
    // Every text of a text array in stored order, empty ones included.
    std::vector<GS::UniString> Texts(const char* name) const;

    void SetReal(const char* name, double value) const;
    // A fresh block of the array's size, zero-filled, holding `cells` from its
    // start. When the cells do not fit, the array grows by whole rows of its
    // column count and its dimensions say so.
    void SetNumbers(const char* name, const std::vector<double>& cells) const;

private:
    API_AddParType** params;
    Int32 count;
};
