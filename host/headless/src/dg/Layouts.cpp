// Layout resources: one JSON file per palette, dialog, tab page or alert in
// the "layouts" folder of the add-on's resources, named after its resource
// id ("32400-ZarvoMainPanel.json"). Read once per folder.
//
// {"resource": 32422, "kind": "dialog", "class": "LayerElevInputPanel",
//  "title": "...", "size": [310, 125],
//  "items": [{"id": 3, "kind": "lengthedit", "rect": [90, 20, 50, 20],
//             "value": 0, "min": -5, "max": 30}, ...]}
//
// Item keys: id, kind, rect [left, top, width, height], text, value, min,
// max (angle edits in degrees), entries (pop-up entries, tabs), group (radio
// items), icon, maxLength, enabled, visible, tabFields
// [[begin, end], ...], header [[text, size], ...], rowHeight.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>

#include <json/json.h>

#include "DGState.hpp"
#include "HeadlessHost.hpp"

namespace DG {
namespace {

// Maps the layout's "kind" strings to item kinds. Several names share one kind: the four text
// alignments and the multi variants of lists, list views and trees. This is why ParseItem keeps
// the name itself in kindName. The map is built on first use.
const std::map<std::string, ItemKind>& KindsByName()
{
    static const std::map<std::string, ItemKind> kinds = {
        {"button", ItemKind::Button},
        {"iconbutton", ItemKind::IconButton},
        {"checkbox", ItemKind::CheckBox},
        {"pushcheck", ItemKind::PushCheck},
        {"iconpushcheck", ItemKind::IconPushCheck},
        {"radiobutton", ItemKind::RadioButton},
        {"pushradio", ItemKind::PushRadio},
        {"iconpushradio", ItemKind::IconPushRadio},
        {"popup", ItemKind::PopUp},
        {"realedit", ItemKind::RealEdit},
        {"lengthedit", ItemKind::LengthEdit},
        {"angleedit", ItemKind::AngleEdit},
        {"mmedit", ItemKind::MMEdit},
        {"intedit", ItemKind::IntEdit},
        {"textedit", ItemKind::TextEdit},
        {"multilineedit", ItemKind::MultiLineEdit},
        {"statictext", ItemKind::StaticText},
        {"lefttext", ItemKind::StaticText},
        {"centertext", ItemKind::StaticText},
        {"righttext", ItemKind::StaticText},
        {"groupbox", ItemKind::GroupBox},
        {"separator", ItemKind::Separator},
        {"icon", ItemKind::Icon},
        {"listbox", ItemKind::ListBox},
        {"multilistbox", ItemKind::ListBox},
        {"listview", ItemKind::ListView},
        {"multilistview", ItemKind::ListView},
        {"treeview", ItemKind::TreeView},
        {"multitreeview", ItemKind::TreeView},
        {"normaltab", ItemKind::NormalTab},
        {"simpletab", ItemKind::SimpleTab},
        {"usercontrol", ItemKind::UserControl},
        {"useritem", ItemKind::UserItem},
    };
    return kinds;
}

// Any non-string value, including a missing key, gives an empty string.
GS::UniString Text(const Json::Value& v) { return v.isString() ? GS::UniString(v.asString()) : GS::UniString(); }

// A missing or non-numeric value gives the fallback, and a numeric one is narrowed to short.
short Short(const Json::Value& v, short fallback = 0) { return v.isNumeric() ? short(v.asInt()) : fallback; }

// Throws std::runtime_error with the reason when the item is malformed.
ItemState ParseItem(const Json::Value& j)
{
    ItemState item;
    item.id = Short(j["id"]);
    // A missing id reads as 0, so it fails here too.
    if (item.id <= 0)
        throw std::runtime_error("an item without a positive id");
    item.kindName = j["kind"].asString();
    auto kind = KindsByName().find(item.kindName);
    if (kind == KindsByName().end())
        throw std::runtime_error("item " + std::to_string(item.id) + ": unknown kind \"" + item.kindName + "\"");
    item.kind = kind->second;
    // Multi-selection comes from the "multi" prefix of the kind name. "multilineedit" also has
    // that prefix but is a text edit, so it is excluded by kind.
    item.multiSelection = item.kindName.rfind("multi", 0) == 0 && item.kind != ItemKind::MultiLineEdit;
    const Json::Value& r = j["rect"];
    // A rect of any other shape leaves the item's default rect.
    if (r.isArray() && r.size() == 4)
        item.rect = Rect{Short(r[0]), Short(r[1]), Short(r[2]), Short(r[3])};
    item.text = Text(j["text"]);
    item.enabled = j.get("enabled", true).asBool();
    item.visible = j.get("visible", true).asBool();
    item.icon = Short(j["icon"]);
    item.group = Short(j["group"]);
    item.maxLength = j.get("maxLength", 0).asInt();
    item.rowHeight = Short(j["rowHeight"]);
    // Angle edits are written in degrees and stored in radians, since acos(-1) is pi. For example,
    // a max of 30 becomes about 0.5236. The same scale applies to min, max and value.
    const double scale = item.kind == ItemKind::AngleEdit ? std::acos(-1.0) / 180.0 : 1.0;
    if (j["min"].isNumeric())
        item.minValue = j["min"].asDouble() * scale;
    if (j["max"].isNumeric())
        item.maxValue = j["max"].asDouble() * scale;
    for (const Json::Value& e : j["entries"]) {
        EntryState entry;
        // A null element in "entries" marks a separator and gets empty text.
        entry.separator = e.isNull();
        entry.text = Text(e);
        item.entries.push_back(entry);
    }
    // A tab control with entries starts on tab 1. This has to come before "value" is read so that
    // an explicit value still overrides it.
    if (item.IsTabControl() && !item.entries.empty())
        item.value = 1;
    if (j["value"].isNumeric())
        item.value = j["value"].asDouble() * scale;
    for (const Json::Value& f : j["tabFields"]) {
        TabFieldState field;
        // A field pair with missing elements reads them as 0 through Short.
        field.begin = Short(f[0]);
        field.end = Short(f[1]);
        item.tabFields.push_back(field);
    }
    for (const Json::Value& h : j["header"])
        item.header.push_back(HeaderItemState{Text(h[0]), Short(h[1])});
    return item;
}

Layout ParseLayout(const Json::Value& root)
{
    Layout layout;
    layout.resourceId = Short(root["resource"]);
    layout.kind = root["kind"].asString();
    layout.className = root["class"].asString();
    layout.title = Text(root["title"]);
    const Json::Value& size = root["size"];
    if (size.isArray() && size.size() == 2) {
        layout.width = Short(size[0]);
        layout.height = Short(size[1]);
    }
    for (const Json::Value& j : root["items"])
        layout.items.push_back(ParseItem(j));
    // Sorting by id lets PanelImpl::Find binary-search the items. After sorting, a repeated id
    // sits next to its twin, and it rejects the whole file.
    std::sort(layout.items.begin(), layout.items.end(), [](const ItemState& a, const ItemState& b) { return a.id < b.id; });
    for (std::size_t i = 1; i < layout.items.size(); ++i)
        if (layout.items[i].id == layout.items[i - 1].id)
            throw std::runtime_error("item " + std::to_string(layout.items[i].id) + " twice");
    // The large and small texts and the button titles read as empty or absent when a file has no
    // such keys.
    layout.largeText = Text(root["large"]);
    layout.smallText = Text(root["small"]);
    for (const Json::Value& b : root["buttons"])
        layout.buttons.push_back(Text(b));
    return layout;
}

using LayoutTable = std::map<short, Layout>;

// Reads every layout of a folder. A malformed file is reported on the host's
// log and left out.
LayoutTable ReadLayoutFolder(const std::string& folder)
{
    LayoutTable table;
    std::error_code ec;
    // The error_code keeps filesystem calls from throwing. A missing folder just gives an empty
    // table.
    if (!std::filesystem::is_directory(folder, ec))
        return table;
    // Directory order is unspecified. If two files carry the same resource id, whichever is read
    // later replaces the other.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::string errors;
        try {
            // JSON syntax errors, malformed items, duplicate ids and a missing resource id all
            // reach the catch below, which drops only this file.
            if (!Json::parseFromStream(builder, in, &root, &errors))
                throw std::runtime_error(errors);
            Layout layout = ParseLayout(root);
            if (layout.resourceId <= 0)
                throw std::runtime_error("no resource id");
            table[layout.resourceId] = std::move(layout);
        } catch (const std::exception& e) {
            // Without a host there is no log, so the file is dropped without a word.
            if (headless::Host::Exists())
                headless::Host::Current().GetLog().Add(
                    {"debug", "layout " + entry.path().filename().string() + " left out: " + e.what(), {}});
        }
    }
    return table;
}

const LayoutTable& CurrentLayouts()
{
    // Tables are cached per layouts folder, so each folder is read at most once per process. Files
    // changed after that first read are not seen, and a host with another resource folder gets its
    // own table.
    static std::map<std::string, LayoutTable> byFolder;
    static const LayoutTable none;
    // Without a host there is no folder to read. The empty table is returned and nothing is
    // cached.
    if (!headless::Host::Exists())
        return none;
    const std::string folder = headless::Host::Current().Config().resourceFolder + "/layouts";
    auto it = byFolder.find(folder);
    if (it == byFolder.end())
        it = byFolder.emplace(folder, ReadLayoutFolder(folder)).first;
    return it->second;
}

}  // namespace

// The pointer points into a std::map inside the function-local cache, which this code only adds
// to, so the layout it points at stays in place.
const Layout* FindLayout(short resourceId)
{
    const LayoutTable& table = CurrentLayouts();
    auto it = table.find(resourceId);
    return it == table.end() ? nullptr : &it->second;
}

// Walks the table in ascending resource id, so the lowest id whose class matches wins. It returns
// 0 when none matches.
short FindLayoutOfClass(const std::string& className)
{
    for (const auto& [id, layout] : CurrentLayouts())
        if (layout.className == className)
            return id;
    return 0;
}

}  // namespace DG
