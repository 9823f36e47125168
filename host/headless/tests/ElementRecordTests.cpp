// The element records the host keeps: a record comes back from the host as
// it was given, field for field, through create, get, a masked change, undo
// and redo; a zone's room name and number and a dimension's note too, to
// their last character. The host keeps each element (and each undo step's
// copy of it) in little more than the record of its own type.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "ACAPinc.h"
#include "HostFixture.hpp"

namespace {

class ElementRecord : public hosttest::HostTest {
protected:
    API_Element Get(const API_Guid& guid)
    {
        API_Element element;
        BNZeroMemory(element);
        element.header.guid = guid;
        EXPECT_EQ(ACAPI_Element_Get(&element), NoError);
        return element;
    }

    // Creates the element in a command, from the tool's defaults that `fill` changes.
    template <typename Fill>
    API_Guid Create(API_ElemTypeID type, Fill fill, API_ElementMemo* memo = nullptr)
    {
        API_Guid guid{};
        EXPECT_EQ(InCommand([&] {
                      API_Element element;
                      BNZeroMemory(element);
                      element.header.typeID = type;
                      ACAPI_Element_GetDefaults(&element, nullptr);
                      fill(element);
                      const GSErrCode err = ACAPI_Element_Create(&element, memo);
                      guid = element.header.guid;
                      return err;
                  }),
                  NoError);
        return guid;
    }

    // A zone whose name fills its field with no terminator and whose number is short.
    API_Guid CreateZone()
    {
        API_ElementMemo memo{};
        memo.coords = reinterpret_cast<API_Coord**>(BMAllocateHandle(6 * sizeof(API_Coord), ALLOCATE_CLEAR, 0));
        const API_Coord corners[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
        std::copy(std::begin(corners), std::end(corners), *memo.coords + 1);
        const API_Guid guid = Create(
            API_ZoneID,
            [](API_Element& element) {
                std::fill(std::begin(element.zone.roomName), std::end(element.zone.roomName), UniChar(u'厅'));
                element.zone.roomNoStr[0] = u'7';
                element.zone.roomHeight = 2.6;
                element.zone.pos = {1.0, 1.0};
                element.zone.poly.nCoords = 5;
                element.zone.poly.nSubPolys = 1;
            },
            &memo);
        ACAPI_DisposeElemMemoHdls(&memo);
        return guid;
    }
};

}  // namespace

TEST_F(ElementRecord, AZoneKeepsItsRoomNameAndNumberThroughGetChangeUndoAndRedo)
{
    const API_Guid zone = CreateZone();
    API_Element got = Get(zone);
    EXPECT_TRUE(std::all_of(std::begin(got.zone.roomName), std::end(got.zone.roomName), [](UniChar c) { return c == u'厅'; }));
    EXPECT_EQ(got.zone.roomNoStr[0], u'7');
    EXPECT_EQ(got.zone.roomNoStr[1], 0);
    EXPECT_EQ(got.zone.roomHeight, 2.6);
    EXPECT_EQ(got.zone.pos.x, 1.0);
    EXPECT_EQ(got.zone.poly.nCoords, 5);

    // A change of the number alone leaves the name; one of the height alone leaves both.
    ASSERT_EQ(InCommand(
                  [&] {
                      API_Element element = Get(zone);
                      API_Element mask;
                      ACAPI_ELEMENT_MASK_CLEAR(mask);
                      ACAPI_ELEMENT_MASK_SET(mask, API_ZoneType, roomNoStr);
                      element.zone.roomName[0] = u'X';
                      element.zone.roomNoStr[0] = u'8';
                      element.zone.roomNoStr[1] = u'A';
                      return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
                  },
                  "renumber"),
              NoError);
    got = Get(zone);
    EXPECT_EQ(got.zone.roomName[0], u'厅');
    EXPECT_EQ(got.zone.roomName[255], u'厅');
    EXPECT_EQ(std::u16string(got.zone.roomNoStr), u"8A");
    ASSERT_EQ(InCommand(
                  [&] {
                      API_Element element = Get(zone);
                      API_Element mask;
                      ACAPI_ELEMENT_MASK_CLEAR(mask);
                      ACAPI_ELEMENT_MASK_SET(mask, API_ZoneType, roomHeight);
                      element.zone.roomHeight = 3.1;
                      return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
                  },
                  "raise"),
              NoError);
    got = Get(zone);
    EXPECT_EQ(got.zone.roomHeight, 3.1);
    EXPECT_EQ(std::u16string(got.zone.roomNoStr), u"8A");

    ASSERT_EQ(host->Undo(), NoError);
    ASSERT_EQ(host->Undo(), NoError);
    got = Get(zone);
    EXPECT_EQ(got.zone.roomNoStr[0], u'7');
    EXPECT_EQ(got.zone.roomNoStr[1], 0);
    EXPECT_EQ(got.zone.roomName[255], u'厅');
    EXPECT_EQ(got.zone.roomHeight, 2.6);
    ASSERT_EQ(host->Redo(), NoError);
    EXPECT_EQ(std::u16string(Get(zone).zone.roomNoStr), u"8A");
}

TEST_F(ElementRecord, ADimensionKeepsItsDefaultNoteThroughGetChangeUndoAndRedo)
{
    // The note lies between the dimension's other fields in the SDK's record;
    // the host keeps it beside the record.
    const API_Guid guid = Create(API_DimensionID, [](API_Element& element) {
        std::fill(std::begin(element.dimension.defNote), std::end(element.dimension.defNote), UniChar(u'n'));
        element.dimension.witnessVal = 0.3;
        element.dimension.noteSize = 1.5;
        element.dimension.markerSize = 2.5;
    });
    API_Element got = Get(guid);
    EXPECT_EQ(got.dimension.defNote[0], u'n');
    EXPECT_EQ(got.dimension.defNote[63], u'n');
    EXPECT_EQ(got.dimension.witnessVal, 0.3);
    EXPECT_EQ(got.dimension.noteSize, 1.5);
    EXPECT_EQ(got.dimension.markerSize, 2.5);

    // A change of the marker alone leaves the note; one of the note changes it alone.
    const auto change = [&](auto edit, auto markField) {
        return InCommand([&] {
            API_Element element = Get(guid);
            API_Element mask;
            ACAPI_ELEMENT_MASK_CLEAR(mask);
            markField(mask);
            edit(element);
            return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
        });
    };
    ASSERT_EQ(change(
                  [](API_Element& e) {
                      e.dimension.markerSize = 4.0;
                      e.dimension.defNote[0] = u'x';
                  },
                  [](API_Element& mask) { ACAPI_ELEMENT_MASK_SET(mask, API_DimensionType, markerSize); }),
              NoError);
    got = Get(guid);
    EXPECT_EQ(got.dimension.markerSize, 4.0);
    EXPECT_EQ(got.dimension.defNote[0], u'n');
    ASSERT_EQ(change(
                  [](API_Element& e) {
                      e.dimension.defNote[63] = 0;
                      e.dimension.noteSize = 9.0;
                  },
                  [](API_Element& mask) { ACAPI_ELEMENT_MASK_SET(mask, API_DimensionType, defNote); }),
              NoError);
    got = Get(guid);
    EXPECT_EQ(got.dimension.defNote[62], u'n');
    EXPECT_EQ(got.dimension.defNote[63], 0);
    EXPECT_EQ(got.dimension.noteSize, 1.5);

    ASSERT_EQ(host->Undo(), NoError);
    ASSERT_EQ(host->Undo(), NoError);
    got = Get(guid);
    EXPECT_EQ(got.dimension.defNote[63], u'n');
    EXPECT_EQ(got.dimension.markerSize, 2.5);
    ASSERT_EQ(host->Redo(), NoError);
    ASSERT_EQ(host->Redo(), NoError);
    got = Get(guid);
    EXPECT_EQ(got.dimension.defNote[63], 0);
    EXPECT_EQ(got.dimension.markerSize, 4.0);
    EXPECT_EQ(got.dimension.witnessVal, 0.3);
}

TEST_F(ElementRecord, AStoredElementIsSmallerThanTheSdkRecordItKeeps)
{
    // A model holds one per element and an undo step one per element it
    // touched: what few elements carry beside their record lies apart.
    EXPECT_LE(sizeof(headless::StoredElement), sizeof(API_Element) / 5);
    EXPECT_LE(sizeof(headless::StoredElement), sizeof(headless::StoredRecord) + sizeof(void*));
}

TEST_F(ElementRecord, WhatAnElementCarriesBesideItsRecordGoesWithEveryCopyAndUndo)
{
    const API_Guid slab = PutSlab(1, 0, 0, 4, 3).element.header.guid;
    const API_Guid line = PutLine(2, {0, 0}, {1, 0}).element.header.guid;
    const std::vector<API_Coord> corners = Model().Find(slab)->Extras().coords;

    // A copy is whole and apart from its source, whichever of the two carries more.
    headless::StoredElement copy = *Model().Find(slab);
    copy.MutableExtras().coords[2].x = 9;
    EXPECT_EQ(Model().Find(slab)->Extras().coords, corners);
    copy = *Model().Find(line);
    EXPECT_TRUE(copy.Extras().coords.empty());
    headless::StoredElement bare;
    bare = *Model().Find(slab);
    bare.MutableExtras().pends.push_back(7);
    EXPECT_EQ(bare.Extras().coords, corners);
    EXPECT_EQ(Model().Find(slab)->Extras().pends.size(), 2u);

    // Undo gives back what each carried, nothing included; redo the change.
    const auto idOf = [&](const API_Guid& guid) { return Model().Find(guid)->Extras().elementID; };
    ASSERT_EQ(InCommand([&] {
                  for (API_Guid guid : {slab, line}) {
                      GS::UniString id("W-1");
                      if (const GSErrCode err = ACAPI_Database(APIDb_ChangeElementInfoStringID, &guid, &id); err != NoError)
                          return err;
                  }
                  return NoError;
              }),
              NoError);
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_TRUE(idOf(slab).IsEmpty());
    EXPECT_TRUE(idOf(line).IsEmpty());
    EXPECT_EQ(Model().Find(slab)->Extras().coords, corners);
    ASSERT_EQ(host->Redo(), NoError);
    EXPECT_EQ(idOf(slab), GS::UniString("W-1"));
    EXPECT_EQ(idOf(line), GS::UniString("W-1"));
    EXPECT_EQ(Model().Find(slab)->Extras().coords, corners);
}

TEST_F(ElementRecord, AMaskChangesExactlyTheBytesItMarksWhateverTheirValue)
{
    // A hand-made mask may mark a byte with any value but zero, and may mark
    // lone bytes on either side of an eight-byte boundary.
    const API_Guid line = Create(API_LineID, [](API_Element& element) {
        element.line.begC = {1.0, 2.0};
        element.line.endC = {3.0, 4.0};
    });
    const std::size_t begin = offsetof(API_LineType, begC);
    const struct {
        std::size_t offset;  // from the start of begC
        unsigned char mark;
    } cases[] = {{0, 0x01}, {7, 0x80}, {8, 0xff}, {3, 0x7f}, {15, 0x10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const API_Element before = Get(line);
        API_Element changed = before;
        std::memset(&changed.line.begC, 0x5a, sizeof changed.line.begC);
        API_Element mask;
        ACAPI_ELEMENT_MASK_CLEAR(mask);
        reinterpret_cast<unsigned char*>(&mask)[begin + c.offset] = c.mark;
        ASSERT_EQ(InCommand([&] { return ACAPI_Element_Change(&changed, &mask, nullptr, 0, true); }), NoError);
        const API_Element after = Get(line);
        const unsigned char* was = reinterpret_cast<const unsigned char*>(&before.line.begC);
        const unsigned char* now = reinterpret_cast<const unsigned char*>(&after.line.begC);
        for (std::size_t i = 0; i < sizeof after.line.begC; ++i)
            EXPECT_EQ(now[i], i == c.offset ? 0x5a : was[i]) << "byte " << i;
        EXPECT_EQ(std::memcmp(&after.line.endC, &before.line.endC, sizeof after.line.endC), 0);
    }
}
