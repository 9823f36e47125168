// The model file: reading a file into the host's model, and writing it back.
#include "ModelFile.hpp"

#include <algorithm>
#include <map>

#include "ElementMembers.hpp"
#include "ElementTypes.hpp"
#include "ProfileSections.hpp"

namespace driver {

namespace {

// The table feeds both ReadModel and WriteModel, so each attribute type is read and written under
// the same key and in the same order.
struct AttributeKind {
    const char* key;
    API_AttrTypeID type;
};
constexpr AttributeKind AttributeKinds[] = {
    {"layers", API_LayerID},
    {"materials", API_MaterialID},
    {"profiles", API_ProfileID},
    {"building_materials", API_BuildingMaterialID},
};

// Replaces all stories. An index that is not given is one past the previous story's index, whether
// that one was given or defaulted, and the first defaults to 0. Items with indices 3, none and
// none become 3, 4 and 5. The level defaults to 0 and the name is optional.
void ReadStories(const JsonValue& list, headless::Model& model)
{
    model.stories.clear();
    short next = 0;
    for (const JsonValue& item : list.Items()) {
        JsonObject s = item.Object();
        s.Skip("comment");
        headless::Story story;
        story.index = s.Has("index") ? s.Need("index").Short() : next;
        story.level = s.Has("level") ? s.Need("level").Number() : 0.0;
        if (std::optional<JsonValue> name = s.Get("name"))
            story.name = GS::UniString(name->Text(255));
        s.Finish();
        // A story is checked only against the stories read before it, so the later of two clashing
        // items is the one that fails.
        for (const headless::Story& other : model.stories) {
            if (other.index == story.index)
                item.Fail("two stories have the index " + std::to_string(story.index));
        }
        model.stories.push_back(story);
        next = short(story.index + 1);
    }
    // The stories are sorted once all are read, so the file may list them in any order and still
    // be stored by index.
    std::sort(model.stories.begin(), model.stories.end(),
              [](const headless::Story& a, const headless::Story& b) { return a.index < b.index; });
}

// Removes only the attributes of this type, then reads the list. Indices default as in ReadStories
// but start at 1, and a given index below 1 fails. The hidden and locked flags are read only for
// layers, and the section only for profiles; other types leave those keys unread for Finish.
void ReadAttributes(const JsonValue& list, API_AttrTypeID type, headless::Model& model)
{
    auto& attributes = model.attributes;
    attributes.EraseIf([type](const headless::AttributeRecord& a) { return a.attr.header.typeID == type; });
    API_AttributeIndex next = 1;
    for (const JsonValue& item : list.Items()) {
        JsonObject a = item.Object();
        a.Skip("comment");
        headless::AttributeRecord record;
        record.attr.header.typeID = type;
        record.attr.header.index = a.Has("index") ? a.Need("index").Short() : next;
        if (record.attr.header.index < 1)
            item.Fail("attribute indices start at 1");
        const std::u16string name = a.Need("name").Text(255);
        record.name = GS::UniString(name);
        // The UTF-8 name is cut to one byte less than the header's name field, and only those
        // bytes are copied in.
        const std::string narrow = GSText::CutUtf8(record.name.ToUtf8(), sizeof record.attr.header.name - 1);
        std::copy(narrow.begin(), narrow.end(), record.attr.header.name);
        if (type == API_LayerID) {
            if (std::optional<JsonValue> v = a.Get("hidden"); v && v->Bool())
                record.attr.header.flags |= APILay_Hidden;
            if (std::optional<JsonValue> v = a.Get("locked"); v && v->Bool())
                record.attr.header.flags |= APILay_Locked;
        }
        if (type == API_ProfileID) {
            if (std::optional<JsonValue> v = a.Get("section"))
                record.profileImage = ReadProfileSection(*v);
        }
        a.Finish();
        // The earlier of the records it clashes with names the clash.
        const headless::AttributeRecord* sameIndex = attributes.Find(type, record.attr.header.index);
        const headless::AttributeRecord* sameName = attributes.FindByName(type, record.name);
        // If an existing A has index 2 and name "x", an existing B has index 3 and name "y", and
        // the new record has index 3 and name "x", then sameIndex is B and sameName is A. A comes
        // first, so the clash is A, and because A's index 2 differs from 3, the name message is
        // given.
        const headless::AttributeRecord* clash =
            sameIndex == nullptr || (sameName != nullptr && sameName < sameIndex) ? sameName : sameIndex;
        if (clash != nullptr && clash->attr.header.index == record.attr.header.index)
            item.Fail("two attributes have the index " + std::to_string(record.attr.header.index));
        if (clash != nullptr)
            item.Fail("two attributes are named \"" + record.name.ToUtf8() + "\"");
        next = API_AttributeIndex(record.attr.header.index + 1);
        // The record is added only after both checks, so every later item is checked against it.
        attributes.push_back(record);
    }
}

// A library container's path as the file gives it: a Windows path, a path
// relative to the sandbox, or an absolute one.
std::string LibraryPath(const std::string& path, headless::Host& host)
{
    // A path counts as a Windows path if it has a backslash anywhere or a colon as its second
    // character, so "C:/lib" goes through MapPath. "/lib" is kept as it is, and "lib/a" becomes
    // the sandbox followed by "/lib/a".
    const bool windows = path.find('\\') != std::string::npos || (path.size() > 1 && path[1] == ':');
    if (windows)
        return host.MapPath(path);
    if (!path.empty() && path.front() == '/')
        return path;
    return host.Config().sandbox + "/" + path;
}

// Undoes LibraryPath's sandbox case: "<sandbox>/lib/a" gives "lib/a", which reads back to the same
// path. A path equal to the sandbox itself, with no trailing slash, is returned whole.
std::string RelativeToSandbox(const std::string& path, const headless::Host& host)
{
    const std::string prefix = host.Config().sandbox + "/";
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

// Resolves a label or GUID through refs and also requires the element to be in the model now. For
// this reason links, the view and the selection are read only after the elements.
API_Guid ReadElementRef(const JsonValue& value, headless::Model& model, const ElementRefs& refs)
{
    const API_Guid guid = refs.Read(value);
    if (model.Find(guid) == nullptr)
        value.Fail("no element \"" + value.String() + "\" in the model");
    return guid;
}

// Reads the elements in two passes over the same items. The added vector keeps a pointer to each
// stored element, so the second pass reaches item i's element without looking up its GUID again.
void ReadElements(const JsonValue& list, headless::Host& host, ElementRefs& refs)
{
    headless::Model& model = host.GetModel();
    std::vector<headless::StoredElement*> added;
    const std::vector<JsonValue> items = list.Items();
    added.reserve(items.size());
    model.elements.reserve(model.elements.size() + items.size());
    model.order.reserve(model.order.size() + items.size());
    refs.Reserve(items.size());
    // First every element's type, GUID and label, so that elements can name
    // elements that come later in the file.
    for (std::size_t i = 0; i < items.size(); ++i) {
        JsonObject m = items[i].Object();
        const JsonValue typeValue = m.Need("type");
        std::optional<API_ElemTypeID> type = ElementTypeFromName(typeValue.String());
        if (!type)
            typeValue.Fail("unknown element type \"" + typeValue.String() + "\"");
        std::optional<std::string> label;
        if (std::optional<JsonValue> id = m.Get("id")) {
            label = id->String();
            // A label is refused if it is empty or if it parses as a GUID, because a reference may
            // be either and must not be read the wrong way.
            if (label->empty())
                id->Fail("an element label cannot be empty");
            if (GuidFromText(*label))
                id->Fail("the label \"" + *label + "\" is a GUID text");
        }
        API_Guid guid;
        if (std::optional<JsonValue> g = m.Get("guid")) {
            std::optional<API_Guid> parsed = GuidFromText(g->String());
            if (!parsed || IsNullGuid(*parsed))
                g->Fail("\"" + g->String() + "\" is not a GUID");
            guid = *parsed;
        } else {
            // Without a given GUID, a labelled element gets one derived from its label, so it
            // stays the same across reads. An unlabelled one derives from its position, so the
            // fourth item gets "element#3", and inserting an item earlier in the list changes it.
            guid = StableGuid(label ? "element:" + *label : "element#" + std::to_string(i));
        }
        if (label && !refs.TryAdd(*label, guid))
            items[i].Fail("two elements have the label \"" + *label + "\"");
        // Made in its place in the model, which keeps it there while others are added.
        const auto [placed, fresh] = model.elements.try_emplace(guid);
        // ReadModel clears the elements before this, so a GUID that is already present comes from
        // earlier in this same list.
        if (!fresh)
            items[i].Fail("two elements have the GUID " + GuidToText(guid));
        model.order.push_back(guid);
        headless::StoredElement& stored = *placed;
        stored.element.header.typeID = *type;
        stored.element.header.guid = guid;
        // Layer 1 and the current story are set before the members are applied. They hold unless
        // the item's members set them.
        stored.element.header.layer = 1;
        stored.element.header.floorInd = model.currentStory;
        added.push_back(&stored);
    }
    // Object() is taken again, and the three keys read in the first pass are skipped, so Finish
    // does not see them as left over.
    for (std::size_t i = 0; i < items.size(); ++i) {
        JsonObject m = items[i].Object();
        for (const char* key : {"type", "id", "guid"})
            m.Skip(key);  // read above
        headless::StoredElement& stored = *added[i];
        headless::StoredRecord& e = stored.element;
        ApplyElementMembers(m, stored, host, refs);
        // The type is read back from the header after the members are applied, not from the first
        // pass's value.
        const API_ElemTypeID type = e.header.typeID;
        // An object or lamp with no ratio given takes the part's a and b for that ratio. This
        // happens only when the part found by libInd exists; a given ratio is always kept.
        if ((type == API_ObjectID || type == API_LampID) && (!m.Has("xRatio") || !m.Has("yRatio"))) {
            if (const headless::LibraryPart* part = host.FindPart(e.object.libInd)) {
                if (!m.Has("xRatio"))
                    e.object.xRatio = part->a;
                if (!m.Has("yRatio"))
                    e.object.yRatio = part->b;
            }
        }
        // Arcs and circles without a ratio get 1.0, and circles without "whole" are whole.
        if ((type == API_ArcID || type == API_CircleID) && !m.Has("ratio"))
            e.arc.ratio = 1.0;
        if (type == API_CircleID && !m.Has("whole"))
            e.arc.whole = true;
        m.Finish();
    }
}

// The tools' defaults, as a user sets them in a tool's settings before the
// add-on reads them: per element type (and variation), the record's fields,
// and for objects the part and its parameter values.
void ReadToolDefaults(const JsonValue& list, headless::Host& host, const ElementRefs& refs)
{
    for (const JsonValue& item : list.Items()) {
        JsonObject m = item.Object();
        const JsonValue typeValue = m.Need("type");
        std::optional<API_ElemTypeID> type = ElementTypeFromName(typeValue.String());
        if (!type)
            typeValue.Fail("unknown element type \"" + typeValue.String() + "\"");
        // The variation picks the tool; ApplyElementMembers reads it again and
        // refuses a malformed one.
        API_ElemVariationID variation = APIVarId_Generic;
        if (std::optional<JsonValue> v = item.Object().Get("variation")) {
            // A number must lie from 0 to UINT32_MAX. A four-character string becomes a
            // four-character code. Any other string leaves the generic variation here.
            if (v->IsNumber())
                variation = API_ElemVariationID(v->Integer(0, UINT32_MAX));
            else if (const std::string code = v->String(); code.size() == 4)
                variation = GS_FOURCC(code[0], code[1], code[2], code[3]);
        }
        headless::StoredElement defaults = host.ToolDefaults(*type, variation);
        // A part chosen anew comes with its own values: those given here change them.
        if (m.Has("part"))
            defaults.MutableExtras().paramOverrides.clear();
        ApplyElementMembers(m, defaults, host, refs);
        const API_ElemTypeID t = defaults.element.header.typeID;
        // Unlike ReadElements, the part's ratios are taken only when "part" is given, so defaults
        // that keep their part also keep their ratios.
        if ((t == API_ObjectID || t == API_LampID) && m.Has("part")) {
            if (const headless::LibraryPart* part = host.FindPart(defaults.element.object.libInd)) {
                if (!m.Has("xRatio"))
                    defaults.element.object.xRatio = part->a;
                if (!m.Has("yRatio"))
                    defaults.element.object.yRatio = part->b;
            }
        }
        m.Finish();
        host.SetToolDefaults(defaults);
    }
}

// Both ends must already be elements in the model. Flags are optional and must lie from 0 to
// UINT32_MAX. Each link is appended to its source's list, so several links from one element keep
// their file order.
void ReadLinks(const JsonValue& list, headless::Model& model, const ElementRefs& refs)
{
    for (const JsonValue& item : list.Items()) {
        JsonObject l = item.Object();
        l.Skip("comment");
        const API_Guid from = ReadElementRef(l.Need("from"), model, refs);
        headless::Link link;
        link.target = ReadElementRef(l.Need("to"), model, refs);
        if (std::optional<JsonValue> flags = l.Get("flags"))
            link.flags = GSFlags(flags->Integer(0, UINT32_MAX));
        l.Finish();
        model.links[from].push_back(link);
    }
}

// A group without a GUID gets one derived from its position among the groups, counted whether or
// not a GUID was given. A member that is an element takes this group as its group, so an element
// listed in two groups ends in the later one.
void ReadGroups(const JsonValue& list, headless::Model& model, const ElementRefs& refs)
{
    std::size_t n = 0;
    for (const JsonValue& item : list.Items()) {
        JsonObject g = item.Object();
        g.Skip("comment");
        API_Guid group = StableGuid("group#" + std::to_string(n++));
        if (std::optional<JsonValue> v = g.Get("guid")) {
            std::optional<API_Guid> parsed = GuidFromText(v->String());
            if (!parsed)
                v->Fail("\"" + v->String() + "\" is not a GUID");
            group = *parsed;
        }
        // The entry is made before its members are read. As a result, a member naming this group,
        // or any group listed earlier, passes the check below. A repeated group GUID appends to
        // the same member list.
        std::vector<API_Guid>& members = model.groups[group];
        for (const JsonValue& member : g.Need("members").Items()) {
            const API_Guid guid = refs.Read(member);
            if (headless::StoredElement* e = model.Find(guid))
                e->element.header.groupGuid = group;
            else if (model.groups.count(guid) == 0)
                member.Fail("no element or group \"" + member.String() + "\"");
            members.push_back(guid);
        }
        g.Finish();
    }
}

// Each story is written with its index, level and name, even an empty name, in the model's stored
// order.
JsonOut WriteStories(const headless::Model& model)
{
    JsonOut stories = JsonOut::Array();
    for (const headless::Story& s : model.stories) {
        JsonOut story = JsonOut::Object();
        story.Set("index", s.index).Set("level", s.level).Set("name", s.name.ToUtf8());
        stories.Push(std::move(story));
    }
    return stories;
}

// Filters the model's attributes by type and keeps their stored order. The hidden and locked keys
// appear only when set, and a section is written for any record that has a profile image.
JsonOut WriteAttributes(const headless::Model& model, API_AttrTypeID type)
{
    JsonOut list = JsonOut::Array();
    for (const headless::AttributeRecord& a : model.attributes) {
        if (a.attr.header.typeID != type)
            continue;
        JsonOut attribute = JsonOut::Object();
        attribute.Set("index", a.attr.header.index).Set("name", a.name.ToUtf8());
        if (type == API_LayerID) {
            if (a.attr.header.flags & APILay_Hidden)
                attribute.Set("hidden", true);
            if (a.attr.header.flags & APILay_Locked)
                attribute.Set("locked", true);
        }
        if (a.profileImage)
            attribute.Set("section", WriteProfileSection(*a.profileImage));
        list.Push(std::move(attribute));
    }
    return list;
}

// Whether the model's building materials are the host's default ones, as
// the file would give them: the same indices and names in the same order.
bool HasDefaultBuildingMaterials(const headless::Model& model)
{
    const std::vector<headless::AttributeRecord> defaults = headless::DefaultBuildingMaterials();
    std::size_t next = 0;
    for (const headless::AttributeRecord& a : model.attributes) {
        if (a.attr.header.typeID != API_BuildingMaterialID)
            continue;
        if (next == defaults.size() || a.attr.header.index != defaults[next].attr.header.index || a.name != defaults[next].name)
            return false;
        ++next;
    }
    return next == defaults.size();
}

// Orders the groups by the earliest position of any member in the element order. If a group has
// members at positions 5 and 2, its key is 2. A group with no member among the elements, such as
// one holding only groups, gets order.size() and sorts after all the others.
JsonOut WriteGroups(const headless::Model& model, const ElementRefs& refs)
{
    const std::vector<API_Guid> order = model.ElementsInOrder();
    std::map<API_Guid, std::size_t> position;
    for (std::size_t i = 0; i < order.size(); ++i)
        position[order[i]] = i;
    std::vector<std::pair<std::size_t, API_Guid>> groupOrder;
    for (const auto& group : model.groups) {
        std::size_t first = order.size();
        for (const API_Guid& member : group.second) {
            auto it = position.find(member);
            if (it != position.end())
                first = std::min(first, it->second);
        }
        groupOrder.emplace_back(first, group.first);
    }
    std::sort(groupOrder.begin(), groupOrder.end(), [](const auto& a, const auto& b) {
        // Equal keys are ordered by GUID text, so the output does not depend on the order in which
        // the groups are stored.
        return a.first != b.first ? a.first < b.first : GuidToText(a.second) < GuidToText(b.second);
    });
    JsonOut groups = JsonOut::Array();
    for (const auto& entry : groupOrder) {
        JsonOut members = JsonOut::Array();
        for (const API_Guid& member : model.groups.at(entry.second))
            members.Push(refs.RefOf(member));
        JsonOut group = JsonOut::Object();
        group.Set("guid", GuidToText(entry.second)).Set("members", std::move(members));
        groups.Push(std::move(group));
    }
    return groups;
}

}  // namespace

// Parses the text and reads its root. A parse failure arises in JsonDocument before the model is
// touched.
void ReadModel(const std::string& jsonText, headless::Host& host, ElementRefs& refs)
{
    const JsonDocument document(jsonText, "model");
    ReadModel(document.Root(), host, refs);
}

// Clears the elements, openings, selection, links, groups, current database and refs. Stories are
// replaced only when given, and attributes only for each type given. The order of the steps
// matters: stories come before current_story, and attributes and libraries before the defaults and
// elements that find parts. Elements come before links, groups, the view and the selection, which
// resolve references to them.
void ReadModel(const JsonValue& root, headless::Host& host, ElementRefs& refs)
{
    headless::Model& model = host.GetModel();
    JsonObject m = root.Object();
    m.Skip("comment");
    model.order.clear();
    model.elements.clear();
    model.openings.Clear();
    model.storyWalls.Clear();
    model.selection.clear();
    model.links.clear();
    model.groups.clear();
    model.currentDatabase = API_Guid{};
    model.otherSelections.clear();
    refs.Clear();

    if (std::optional<JsonValue> v = m.Get("stories"))
        ReadStories(*v, model);
    const std::vector<headless::Story> stories = model.EffectiveStories();
    if (std::optional<JsonValue> v = m.Get("current_story")) {
        model.currentStory = v->Short();
        const bool known =
            std::any_of(stories.begin(), stories.end(), [&](const headless::Story& s) { return s.index == model.currentStory; });
        if (!known)
            v->Fail("no story has the index " + std::to_string(model.currentStory));
    } else {
        // Without current_story, the first effective story is used.
        model.currentStory = stories.front().index;
    }
    for (const AttributeKind& kind : AttributeKinds) {
        if (std::optional<JsonValue> v = m.Get(kind.key))
            ReadAttributes(*v, kind.type, model);
    }
    if (std::optional<JsonValue> v = m.Get("libraries")) {
        for (const JsonValue& item : v->Items()) {
            const std::string path = LibraryPath(item.String(), host);
            // Any result other than NoError fails with the resolved path, not with the text as it
            // was given.
            if (host.LoadLibraryContainer(path) != NoError)
                item.Fail("cannot load the library container " + path);
        }
    }
    if (std::optional<JsonValue> v = m.Get("suspend_groups"))
        model.suspendGroups = v->Bool();
    if (std::optional<JsonValue> v = m.Get("auto_text"))
        model.autoTextFlag = v->Bool();
    if (std::optional<JsonValue> v = m.Get("window")) {
        std::optional<API_WindowTypeID> window = WindowTypeFromName(v->String());
        if (!window)
            v->Fail("unknown window type \"" + v->String() + "\"");
        model.currentWindow = *window;
    }
    // Tool defaults are read after refs is cleared and before any element labels are added to it.
    if (std::optional<JsonValue> v = m.Get("defaults"))
        ReadToolDefaults(*v, host, refs);
    if (std::optional<JsonValue> v = m.Get("elements"))
        ReadElements(*v, host, refs);
    if (std::optional<JsonValue> v = m.Get("links"))
        ReadLinks(*v, model, refs);
    if (std::optional<JsonValue> v = m.Get("groups"))
        ReadGroups(*v, model, refs);
    if (std::optional<JsonValue> v = m.Get("view")) {
        const API_Guid marker = refs.Read(*v);
        // The reference must name a marker that OpenView accepts; otherwise the read fails.
        if (host.OpenView(marker) != NoError)
            v->Fail("\"" + v->String() + "\" is no marker with a cut line");
    }
    if (std::optional<JsonValue> v = m.Get("selection")) {
        for (const JsonValue& item : v->Items())
            model.selection.Add(ReadElementRef(item, model, refs));
    }
    m.Finish();
}

// Sets the keys in a fixed order and writes the whole object to the sink. The elements are built
// lazily by the generator: the lambda captures inOrder, refs and host by reference, so they must
// outlive out.Write(sink), which they do because that call ends this function. Written as a
// generated list, the elements can go to the sink one at a time, since WriteGeneratedTo spills
// after each item it writes on its own line.
void WriteModel(headless::Host& host, const ElementRefs& allRefs, TextSink& sink)
{
    headless::Model& model = host.GetModel();
    // A label is written only with its element: an element that is gone is
    // named by its GUID, which reads back. Most often every label is kept.
    const auto present = [&model](const API_Guid& guid) { return model.Find(guid) != nullptr; };
    ElementRefs kept;
    const bool every = allRefs.Every(present);
    // A filtered copy of the refs is made only when some labelled element is gone.
    if (!every)
        kept = allRefs.Only(present);
    const ElementRefs& refs = every ? allRefs : kept;
    JsonOut out = JsonOut::Object();
    out.Set("stories", WriteStories(model));
    out.Set("current_story", model.currentStory);
    for (const AttributeKind& kind : AttributeKinds) {
        if (kind.type == API_BuildingMaterialID) {
            // Left out when unchanged; an emptied list is written, so that reading it back empties it again.
            if (!HasDefaultBuildingMaterials(model))
                out.Set(kind.key, WriteAttributes(model, kind.type));
            continue;
        }
        JsonOut list = WriteAttributes(model, kind.type);
        if (!list.IsEmpty())
            out.Set(kind.key, std::move(list));
    }
    JsonOut libraries = JsonOut::Array();
    // The standard library is left out. Paths under the sandbox are written relative to it, so
    // LibraryPath rebuilds the same path when the file is read.
    for (const std::string& path : host.LoadedLibraries()) {
        if (path != host.Config().standardLibrary)
            libraries.Push(RelativeToSandbox(path, host));
    }
    if (!libraries.IsEmpty())
        out.Set("libraries", std::move(libraries));
    // suspend_groups is always written, and auto_text only when set.
    out.Set("suspend_groups", model.suspendGroups);
    if (model.autoTextFlag)
        out.Set("auto_text", true);
    out.Set("window", WindowTypeName(model.currentWindow));
    // The view is written only when the current database belongs to a marker.
    if (const headless::StoredElement* marker = headless::MarkerOfDatabase(model, model.currentDatabase))
        out.Set("view", refs.RefOf(marker->element.header.guid));

    // The elements are written one at a time as the text is made.
    std::vector<const headless::StoredElement*> inOrder;
    const std::vector<API_Guid> order = model.ElementsInOrder();
    inOrder.reserve(order.size());
    for (const API_Guid& guid : order)
        inOrder.push_back(model.Find(guid));
    out.Set("elements", JsonOut::Generated(inOrder.size(), [&](std::size_t i) {
                // While item i is built, the GUID LookAhead places further on is prefetched. The
                // last LookAhead items prefetch nothing.
                if (i + ElementRefs::LookAhead < inOrder.size())
                    refs.Prefetch(inOrder[i + ElementRefs::LookAhead]->element.header.guid);
                return WriteElementMembers(*inOrder[i], host, refs);
            }));
    // The links in the order of the elements they go from.
    JsonOut links = JsonOut::Array();
    // The loop ends at once when there are no links. Links whose source is not in the element
    // order are not written.
    for (std::size_t i = 0; i < order.size() && !model.links.empty(); ++i) {
        const API_Guid& guid = order[i];
        auto it = model.links.find(guid);
        if (it == model.links.end())
            continue;
        for (const headless::Link& link : it->second) {
            JsonOut l = JsonOut::Object();
            l.Set("from", refs.RefOf(guid)).Set("to", refs.RefOf(link.target));
            if (link.flags != 0)
                l.Set("flags", link.flags);
            links.Push(std::move(l));
        }
    }
    if (!links.IsEmpty())
        out.Set("links", std::move(links));
    if (!model.groups.empty())
        out.Set("groups", WriteGroups(model, refs));
    JsonOut selection = JsonOut::Array();
    for (const API_Guid& guid : model.selection)
        selection.Push(refs.RefOf(guid));
    // The selection is always written, even when it is empty.
    out.Set("selection", std::move(selection));
    out.Write(sink);
}

}  // namespace driver
