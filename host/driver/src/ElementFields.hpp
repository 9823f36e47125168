// The fields of the host's element records as model files name them: one
// table per element type, read and written by the same two functions.
#pragma once

#include <cstddef>
#include <vector>

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"
#include "JsonIn.hpp"
#include "JsonOut.hpp"

namespace driver {

enum class FieldKind {
    Real,
    Coord,
    Coord3D,
    Vector3D,
    Short,
    Int,
    UInt,
    Bool,
    ElemRef,   // API_Guid of another element: its label or GUID text
    ElemType,  // API_ElemTypeID: its name
    FourCC,    // UInt32 four-character code: "SYMB"
    UniText,   // UniChar buffer, ended by 0
    Part,      // Int32 library-part index: the part's name
};

struct FieldSpec {
    const char* key;
    FieldKind kind;
    std::size_t offset;
    std::size_t size;
};

struct FieldContext {
    headless::Host& host;
    const ElementRefs& refs;
};

// The record fields of a type (the header's fields are not among them).
const std::vector<FieldSpec>& RecordFields(API_ElemTypeID type);
const std::vector<FieldSpec>& DimElemFields();

void ReadField(const FieldSpec& field, const JsonValue& value, void* record, FieldContext& context);
// Null when the field holds its zero value.
JsonOut WriteField(const FieldSpec& field, const void* record, FieldContext& context);

// Fields that the model reader fills with a value other than zero when a
// file leaves them out (an object's xRatio and yRatio, an arc's ratio, a
// circle's whole), so that a zero value must be written to read back.
bool ZeroIsWritten(API_ElemTypeID type, const FieldSpec& field);

// Types whose memo holds a polygon ("contours"), and those among them whose
// rings are closed by repeating their first vertex.
bool HasContours(API_ElemTypeID type);
bool HasClosedContours(API_ElemTypeID type);

}  // namespace driver
