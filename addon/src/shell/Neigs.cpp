// Element types to neigs and back.
#include "shell/InputServices.hpp"

namespace {

// Entries are copied as they are into the neig's neigID and inIndex.
struct NeigOfType {
    API_NeigID neigID;  // 0: the type has no neig
    UInt32 inIndex;
};

// Indexed by element type, 0 to 46.
const NeigOfType neigOfType[] = {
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

// Derived from the table, so the range check below grows with it.
constexpr Int32 neigTypeCount = Int32(sizeof(neigOfType) / sizeof(neigOfType[0]));

}  // namespace

bool NeigFromElemHead(API_Neig* neig, API_Elem_Head* head)
{
    BNZeroMemory(*neig);
    neig->guid = head->guid;

    // A zombie head with a GUID is re-read from the host to get its real type, overwriting the
    // caller's head; the read's error is ignored, and a head left zeroed has type 0, whose entry
    // gives false.
    if (head->typeID == API_ZombieElemID && !IsNullGuid(head->guid)) {
        const API_Guid guid = head->guid;
        BNZeroMemory(*head);
        head->guid = guid;
        ACAPI_Element_GetHeader(head);
    }

    const Int32 type = head->typeID;
    // On false the neig holds only the GUID.
    if (type < 0 || type >= neigTypeCount || neigOfType[type].neigID == 0)
        return false;
    neig->neigID = neigOfType[type].neigID;
    neig->inIndex = neigOfType[type].inIndex;
    return true;
}

API_ElemTypeID ElemTypeFromNeig(API_NeigID neigID)
{
    API_ElemTypeID type = API_ZombieElemID;
    // A failed conversion yields the zombie type rather than an error.
    if (ACAPI_Goodies(APIAny_NeigIDToElemTypeID, &neigID, &type) != NoError)
        return API_ZombieElemID;
    return type;
}
