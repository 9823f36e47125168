// Basic types and constants of the dialog manager (DG): rectangles, list
// positions, justification, dialog responses.
#pragma once

#include "GSRoot.hpp"
#include "RS.hpp"

namespace DG {

// A rectangle in panel pixels: left, top, width, height.
struct Rect {
    short left = 0, top = 0, width = 0, height = 0;
    short GetRight() const { return short(left + width); }
    short GetBottom() const { return short(top + height); }
};

struct Point {
    short x = 0, y = 0;
};

// How a modal dialog was closed.
enum DialogResponse : short {
    Accept = 1,
    Cancel = 2,
};

// The point of the panel that stays in place when its size changes.
enum FixPoint : short {
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    CenterLeft = 4,
    Center = 5,
    CenterRight = 6,
    BottomLeft = 7,
    BottomCenter = 8,
    BottomRight = 9,
};

// Argument of Show: the palette keeps the place it had.
constexpr Int32 DG_DEFAULT_POSITION = 0x8000;

// An icon of a resource module.
class Icon {
public:
    Icon() = default;
    Icon(GSResModule module, short resourceId) : module(module), resourceId(resourceId) {}
    short GetResourceId() const { return resourceId; }
    bool IsEmpty() const { return resourceId == 0; }
    bool operator==(const Icon& o) const { return resourceId == o.resourceId; }

private:
    GSResModule module = 0;
    short resourceId = 0;
};

}  // namespace DG

// List and tree positions.
constexpr short DG_ALL_ITEMS = -1;    // every row or every item
constexpr short DG_LIST_TOP = 0;      // insert before the first row
constexpr short DG_LIST_BOTTOM = -2;  // insert after the last row
constexpr Int32 DG_TVI_ROOT = 0;      // the invisible root of a tree
constexpr Int32 DG_TVI_TOP = -3;      // insert as the first child
constexpr Int32 DG_TVI_BOTTOM = -2;   // insert as the last child
constexpr Int32 DG_TVI_NONE = -4;     // no tree item
