// Links and element observers: a user's drag, rotation, mirror or resize of
// an observed element notifies the add-on, which reads the parent and the
// transformation and moves what is linked, inside the user's undo step.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;
using hosttest::Numbered;

struct Event {
    API_ElementDBEventID id;
    API_Guid guid;
};

// Shared with the observer and cleared before each action, so indices count from that action.
std::vector<Event> events;
std::vector<API_Element> parents;
std::vector<API_ActTranPars> transformations;

// The link manager's conversion of a notified transformation into an edit.
bool EditOf(const API_ActTranPars& t, API_EditPars& edit)
{
    // Starts from a zeroed record so unset coordinates are zero. The edit code is taken straight
    // from the transformation type.
    edit = API_EditPars{};
    edit.typeID = API_EditCmdID(t.typeID);
    edit.withDelete = true;
    switch (t.typeID) {
        // The displacement becomes endC with begC left at the origin, so the move vector equals
        // the displacement.
        case APIEdit_Drag: edit.endC = {t.theDisp.x, t.theDisp.y, t.theDispZ}; return true;
        case APIEdit_Mirror:
            edit.begC = {t.theOrigo.x, t.theOrigo.y, 0};
            edit.endC = {t.theOrigo.x + t.theAxeVector.x, t.theOrigo.y + t.theAxeVector.y, 0};
            return true;
        // begC one unit along x and endC at (cos, sin) from the centre encode the angle. A quarter
        // turn about the origin gives endC (0, 1).
        case APIEdit_Rotate:
            edit.origC = {t.theOrigo.x, t.theOrigo.y, 0};
            edit.begC = {t.theOrigo.x + 1, t.theOrigo.y, 0};
            edit.endC = {t.theOrigo.x + t.theCosA, t.theOrigo.y + t.theSinA, 0};
            return true;
        // The ratio is expressed as endC2 against a unit reference, so ratio 2 puts endC2 two
        // units out.
        case APIEdit_Resize:
            edit.begC = {t.theOrigo.x, t.theOrigo.y, 0};
            edit.endC = {t.theOrigo.x + 1, t.theOrigo.y, 0};
            edit.endC2 = {t.theOrigo.x + t.theRatio, t.theOrigo.y, 0};
            return true;
        default: return false;
    }
}

// Moves what is linked to the edited element, as the add-on's link manager does.
GSErrCode OnElementEvent(const API_NotifyElementType* notification)
{
    events.push_back(Event{notification->notifID, notification->elemHead.guid});
    // Begin and end markers leave here, since the tests see three events but one parent per
    // action.
    if (notification->notifID < 0)
        return NoError;
    API_Element parent{};
    // Reached for each remaining event, so change and delete also add a parent and a
    // transformation.
    ACAPI_Notify_GetParentElement(&parent, nullptr, 0, nullptr);
    parents.push_back(parent);
    API_ActTranPars tran{};
    ACAPI_Notify_GetTranParams(&tran);
    transformations.push_back(tran);
    API_EditPars edit;
    GS::Array<API_Guid> linked;
    // Only edits are forwarded. A change or delete, or a type EditOf cannot convert, stops after
    // recording.
    if (notification->notifID != APINotifyElement_Edit || !EditOf(tran, edit) ||
        ACAPI_Element_GetLinks(parent.header.guid, &linked) != NoError)
        return NoError;
    GS::Array<API_Neig> neigs;
    for (const API_Guid& guid : linked)
        neigs.Push(API_Neig{40, 1, guid, APINeigElemPart_None, 0, 0});
    // The edit is made inside the notification, so it joins the user's undo step and, because the
    // add-on made it, notifies no observer.
    return ACAPI_Element_Edit(&neigs, edit);
}

class Notifications : public HostTest {
protected:
    Notifications()
    {
        events.clear();
        parents.clear();
        transformations.clear();
        PutLine(1, {0, 0}, {2, 0});
        PutLine(2, {1, 1}, {3, 1});
        EXPECT_EQ(InCommand([] { return ACAPI_Element_Link(Numbered(1), Numbered(2), 0); }), NoError);
        EXPECT_EQ(ACAPI_Notify_InstallElementObserver(OnElementEvent), NoError);
        EXPECT_EQ(ACAPI_Element_AttachObserver(Numbered(1), 0), NoError);
        EXPECT_EQ(ACAPI_Element_AttachObserver(Numbered(2), 0), NoError);
    }

    const API_LineType& Line(UInt32 n) { return Model().Find(Numbered(n))->element.line; }
};

TEST_F(Notifications, LinksListTheirTargetsAndRefuseDuplicates)
{
    GS::Array<API_Guid> links;
    EXPECT_EQ(ACAPI_Element_GetLinks(Numbered(2), &links), NoError);  // a fresh source
    EXPECT_TRUE(links.IsEmpty());
    EXPECT_EQ(ACAPI_Element_GetLinks(Numbered(9), &links), APIERR_BADID);
    EXPECT_EQ(InCommand([] { return ACAPI_Element_Link(Numbered(1), Numbered(2), 0); }), APIERR_LINKEXIST);
    // Seeded non-zero, so the check proves the stored flags, 0 here, are written.
    GSFlags flags = 7;
    EXPECT_EQ(ACAPI_Element_GetLinkFlags(Numbered(1), Numbered(2), &flags), NoError);
    EXPECT_EQ(flags, 0u);
    // Links are directed, so 2 to 1 does not exist.
    EXPECT_EQ(ACAPI_Element_GetLinkFlags(Numbered(2), Numbered(1), &flags), APIERR_LINKNOTEXIST);
    ASSERT_EQ(InCommand([] { return ACAPI_Element_Unlink(Numbered(1), Numbered(2)); }), NoError);
    EXPECT_EQ(InCommand([] { return ACAPI_Element_Unlink(Numbered(1), Numbered(2)); }), APIERR_LINKNOTEXIST);
}

TEST_F(Notifications, AUserEditMovesTheLinkedElementTheSameWay)
{
    struct Case {
        const char* name;
        API_EditPars pars;
        API_Coord begin, end;  // of the linked line afterwards
    };
    auto pars = [](API_EditCmdID code, API_Coord3D orig, API_Coord3D beg, API_Coord3D end, API_Coord3D end2) {
        API_EditPars p{};
        p.typeID = code;
        p.withDelete = true;
        p.origC = orig, p.begC = beg, p.endC = end, p.endC2 = end2;
        return p;
    };
    const Case cases[] = {
        {"drag", pars(APIEdit_Drag, {}, {0, 0, 0}, {1, 2, 0}, {}), {2, 3}, {4, 3}},
        {"rotate", pars(APIEdit_Rotate, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}), {-1, 1}, {-1, 3}},
        {"mirror", pars(APIEdit_Mirror, {}, {0, 0, 0}, {1, 0, 0}, {}), {1, -1}, {3, -1}},
        {"resize", pars(APIEdit_Resize, {}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}), {2, 2}, {6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        parents.clear();
        ASSERT_EQ(host->UserEdit({Numbered(1)}, c.pars), NoError);

        // Only the user's own edit is notified: the linked line's move is the add-on's.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].id, APINotifyElement_BeginEvents);
        EXPECT_EQ(events[1].id, APINotifyElement_Edit);
        EXPECT_EQ(events[1].guid, Numbered(1));
        EXPECT_EQ(events[2].id, APINotifyElement_EndEvents);
        ASSERT_EQ(parents.size(), 1u);
        EXPECT_EQ(parents[0].header.guid, Numbered(1));
        EXPECT_EQ(parents[0].line.endC, (API_Coord{2, 0}));
        // The tolerance absorbs rounding in the rotation's cosine and sine.
        EXPECT_NEAR(Line(2).begC.x, c.begin.x, 1e-12);
        EXPECT_NEAR(Line(2).begC.y, c.begin.y, 1e-12);
        EXPECT_NEAR(Line(2).endC.x, c.end.x, 1e-12);
        EXPECT_NEAR(Line(2).endC.y, c.end.y, 1e-12);

        // One user step holds the edit and the refit.
        ASSERT_EQ(host->Undo(), NoError);
        // A single undo restores both lines, so the next case starts from the fixture's positions.
        EXPECT_EQ(Line(1).endC, (API_Coord{2, 0}));
        EXPECT_EQ(Line(2).begC, (API_Coord{1, 1}));
    }
}

// The host moves whatever an edit lists, also what the user's own operation
// has just moved: leaving those out is the add-on's business.
TEST_F(Notifications, AnEditInTheCallbackMovesWhatItListsEvenWhatTheUserMoved)
{
    API_EditPars drag{};
    drag.typeID = APIEdit_Drag;
    drag.withDelete = true;
    drag.endC = {1, 0, 0};
    ASSERT_EQ(host->UserEdit({Numbered(1), Numbered(2)}, drag), NoError);
    EXPECT_EQ(Line(2).begC, (API_Coord{3, 1}));
}

TEST_F(Notifications, SettingsChangesDeletionsAndUndoNotifyWithTheirCodes)
{
    ASSERT_EQ(host->UserChange(Numbered(1), [](headless::StoredElement& e) { e.element.line.linePen = 5; }), NoError);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].id, APINotifyElement_Change);
    // The parent shows the state before the change, pen 0, and a settings change carries no
    // transformation.
    EXPECT_EQ(parents.back().line.linePen, 0);
    EXPECT_EQ(transformations.back().typeID, 0u);

    events.clear();
    ASSERT_EQ(host->UserDelete({Numbered(2)}), NoError);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].id, APINotifyElement_Delete);
    EXPECT_EQ(events[1].guid, Numbered(2));
    // For a deletion the parent is the deleted line itself.
    EXPECT_EQ(parents.back().header.guid, Numbered(2));

    events.clear();
    ASSERT_EQ(host->Undo(), NoError);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].id, APINotifyElement_Undo_Deleted);
    events.clear();
    ASSERT_EQ(host->Redo(), NoError);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].id, APINotifyElement_Redo_Deleted);
    events.clear();
    ASSERT_EQ(host->Undo(), NoError);
    ASSERT_EQ(host->Undo(), NoError);
    // Two undos take back the deletion and the pen change, each between its own begin and end
    // markers, so the second undo's event is the fifth.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[4].id, APINotifyElement_Undo_Modified);
    EXPECT_EQ(Line(1).linePen, 0);
}

TEST_F(Notifications, AChangeByTheAddOnNotifiesNoObserver)
{
    ASSERT_EQ(InCommand([] {
                  GS::Array<API_Neig> neigs{API_Neig{40, 1, Numbered(1), APINeigElemPart_None, 0, 0}};
                  API_EditPars drag{};
                  drag.typeID = APIEdit_Drag;
                  drag.withDelete = true;
                  drag.endC = {1, 0, 0};
                  return ACAPI_Element_Edit(&neigs, drag);
              }),
              NoError);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Line(1).begC, (API_Coord{1, 0}));
    EXPECT_EQ(Line(2).begC, (API_Coord{1, 1}));
    // Outside a notification there is no parent and no transformation.
    API_ActTranPars tran;
    EXPECT_NE(ACAPI_Notify_GetTranParams(&tran), NoError);
}

}  // namespace
