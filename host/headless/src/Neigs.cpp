// The element type <-> neig id table of the interactive input. 'NTOE' is its
// inverse; the table also gives the in-index of each type's neig.
#include "HostInternals.hpp"

namespace headless {
namespace {

struct NeigOfType {
    API_NeigID neigID;  // 0: the type has no neig
    UInt32 inIndex;
};

// Indexed by element type, 0 to 46.
const NeigOfType neigTable[] = {
    {0, 0},                                            // 0
    {1, 1},   {5, 0},   {6, 1},   {10, 0},  {12, 0},   // 1-5
    {13, 1},  {14, 1},  {15, 1},  {17, 1},  {21, 1},   // 6-10
    {27, 1},  {28, 1},  {29, 1},  {31, 1},  {32, 1},   // 11-15
    {33, 1},  {34, 1},  {38, 1},  {40, 1},  {42, 1},   // 16-20
    {44, 1},  {46, 1},  {48, 1},  {50, 1},  {51, 1},   // 21-25
    {53, 1},  {0, 0},   {0, 0},   {55, 1},  {77, 1},   // 26-30
    {57, 1},  {58, 1},  {88, 1},  {91, 1},  {84, 1},   // 31-35
    {0, 0},   {97, 1},  {101, 1}, {105, 1}, {108, 1},  // 36-40
    {110, 1}, {112, 1}, {114, 1}, {117, 0}, {122, 1},  // 41-45
    {124, 1},                                          // 46
};

constexpr Int32 TypeCount = Int32(sizeof(neigTable) / sizeof(neigTable[0]));

}  // namespace

API_NeigID NeigIdOfType(Int32 type, UInt32* inIndex)
{
    if (type < 0 || type >= TypeCount) {
        if (inIndex != nullptr)
            *inIndex = 0;
        return 0;
    }
    if (inIndex != nullptr)
        *inIndex = neigTable[type].inIndex;
    return neigTable[type].neigID;
}

API_ElemTypeID TypeOfNeigId(API_NeigID neigId)
{
    if (neigId == 0)
        return API_ZombieElemID;
    for (Int32 type = 0; type < TypeCount; ++type)
        if (neigTable[type].neigID == neigId)
            return API_ElemTypeID(type);
    return API_ZombieElemID;
}

}  // namespace headless
