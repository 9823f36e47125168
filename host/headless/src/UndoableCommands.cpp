// Undoable commands and the undo journal. A step keeps the before-image of
// each element, link list, group and attribute it touches, once, so a step
// that creates tens of thousands of elements costs one map entry each.
// Undo swaps the images with the model; redo swaps them back.
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "HostInternals.hpp"

namespace headless {
namespace {

template <typename Key, typename Value, typename Map, typename Find>
void Record(Map& images, const Key& key, Find find)
{
    auto entry = images.try_emplace(key);
    if (!entry.second)
        return;
    const Value* present = find();
    if (present != nullptr)
        entry.first->second = std::make_unique<Value>(*present);
}

template <typename Map>
void SwapMapEntries(Map& model, std::unordered_map<API_Guid, std::unique_ptr<typename Map::mapped_type>>& images)
{
    for (auto& entry : images) {
        auto it = model.find(entry.first);
        std::unique_ptr<typename Map::mapped_type> now;
        if (it != model.end()) {
            now = std::make_unique<typename Map::mapped_type>(std::move(it->second));
            model.erase(it);
        }
        if (entry.second != nullptr)
            model.emplace(entry.first, std::move(*entry.second));
        entry.second = std::move(now);
    }
}

// Takes out each journalled record (the first with its type and index) and
// puts its image after the others, as doing so record by record would.
void SwapAttributes(Model& model, UndoStep& step)
{
    if (step.attributes.empty())
        return;
    std::unordered_set<const AttributeRecord*> taken;
    std::vector<std::unique_ptr<AttributeRecord>> images;
    for (auto& entry : step.attributes) {
        std::unique_ptr<AttributeRecord> now;
        if (const AttributeRecord* record = model.FindAttribute(entry.first.first, entry.first.second)) {
            now = std::make_unique<AttributeRecord>(*record);
            taken.insert(record);
        }
        images.push_back(std::move(entry.second));
        entry.second = std::move(now);
    }
    if (!taken.empty())
        model.attributes.EraseIf([&](const AttributeRecord& record) { return taken.count(&record) != 0; });
    for (std::unique_ptr<AttributeRecord>& image : images)
        if (image != nullptr)
            model.attributes.push_back(std::move(*image));
}

// Swaps the step's images with the model: applied once it undoes the step,
// applied again it redoes it.
void SwapStep(Host& host, UndoStep& step)
{
    Model& model = host.GetModel();
    std::unordered_set<API_Guid> ordered;
    bool orderKnown = false;
    for (const auto& entry : step.elements) {
        if (!entry.second || model.elements.count(entry.first) != 0)
            continue;
        // An element comes back: it keeps its place in the creation order.
        if (!orderKnown) {
            ordered.insert(model.order.begin(), model.order.end());
            orderKnown = true;
        }
        if (ordered.insert(entry.first).second)
            model.order.push_back(entry.first);
    }
    step.elements.SwapWith(model.elements);
    for (const auto& entry : step.elements) {
        model.storyWalls.Note(entry.first);
        if (const StoredElement* element = model.Find(entry.first))
            model.openings.Note(model, *element);
        else
            model.openings.Forget(entry.first);
    }
    SwapMapEntries(model.links, step.links);
    SwapMapEntries(model.groups, step.groups);
    SwapAttributes(model, step);
}

void MergeInto(UndoStep& outer, UndoStep& inner)
{
    outer.elements.Adopt(std::move(inner.elements));
    for (auto& entry : inner.links)
        outer.links.try_emplace(entry.first, std::move(entry.second));
    for (auto& entry : inner.groups)
        outer.groups.try_emplace(entry.first, std::move(entry.second));
    for (auto& entry : inner.attributes)
        outer.attributes.try_emplace(entry.first, std::move(entry.second));
}

UndoStep* OpenStep(Host& host)
{
    auto& steps = host.Inner().openSteps;
    return steps.empty() ? nullptr : &steps.back();
}

// The notifications of an undo or a redo for the observed elements it touched.
std::vector<ElementEventItem> UndoEvents(Host& host, const UndoStep& step, bool undo)
{
    std::vector<ElementEventItem> items;
    for (const auto& entry : step.elements) {
        if (!host.IsObserved(entry.first))
            continue;
        const StoredElement* before = entry.second ? &**entry.second : nullptr;
        const StoredElement* after = host.GetModel().Find(entry.first);
        if (before == nullptr && after == nullptr)
            continue;
        API_ElementDBEventID id;
        if (before != nullptr && after == nullptr)
            id = undo ? APINotifyElement_Undo_Created : APINotifyElement_Redo_Deleted;
        else if (before == nullptr)
            id = undo ? APINotifyElement_Undo_Deleted : APINotifyElement_Redo_Created;
        else
            id = undo ? APINotifyElement_Undo_Modified : APINotifyElement_Redo_Modified;
        const API_Elem_Head head = (after != nullptr ? after : before)->element.header;
        items.push_back(ElementEventItem{id, head, before});
    }
    return items;
}

GSErrCode UndoOrRedo(Host& host, std::vector<UndoStep>& from, std::vector<UndoStep>& to, bool undo)
{
    if (from.empty())
        return APIERR_UNDOEMPTY;
    UserAction action(host);
    to.push_back(std::move(from.back()));
    from.pop_back();
    UndoStep& step = to.back();
    SwapStep(host, step);
    DropMissingFromSelection(host);
    LogEntryOf(host, "user", (undo ? "undo " : "redo ") + step.name);
    // Undo and redo restore the refits the step holds: the callbacks may not change elements.
    NotifyElementEvents(host, UndoEvents(host, step, undo), API_ActTranPars{}, false);
    return NoError;
}

}  // namespace

void JournalElement(Host& host, const API_Guid& guid)
{
    // Journalled to be changed or removed.
    host.GetModel().storyWalls.Note(guid);
    if (UndoStep* step = OpenStep(host))
        step->elements.Keep(host.GetModel().elements, guid);
}

void ReplaceJournalled(Host& host, StoredElement& stored, StoredElement&& updated)
{
    host.GetModel().storyWalls.Note(stored.element.header.guid);
    UndoStep* step = OpenStep(host);
    if (step != nullptr && step->elements.Replace(host.GetModel().elements, stored.element.header.guid, std::move(updated)))
        return;
    stored = std::move(updated);
}

StoredElement& AddJournalled(Host& host, StoredElement element)
{
    const API_Guid guid = element.element.header.guid;
    StoredElement& added = host.GetModel().Add(std::move(element));
    if (UndoStep* step = OpenStep(host))
        step->elements.Made(host.GetModel().elements, guid);
    return added;
}

void JournalLinks(Host& host, const API_Guid& source)
{
    if (UndoStep* step = OpenStep(host))
        Record<API_Guid, std::vector<Link>>(step->links, source, [&]() -> const std::vector<Link>* {
            auto it = host.GetModel().links.find(source);
            return it == host.GetModel().links.end() ? nullptr : &it->second;
        });
}

void JournalGroup(Host& host, const API_Guid& group)
{
    if (UndoStep* step = OpenStep(host))
        Record<API_Guid, std::vector<API_Guid>>(step->groups, group, [&]() -> const std::vector<API_Guid>* {
            auto it = host.GetModel().groups.find(group);
            return it == host.GetModel().groups.end() ? nullptr : &it->second;
        });
}

void JournalAttribute(Host& host, API_AttrTypeID type, API_AttributeIndex index)
{
    if (UndoStep* step = OpenStep(host))
        Record<std::pair<API_AttrTypeID, API_AttributeIndex>, AttributeRecord>(
            step->attributes, std::make_pair(type, index), [&] { return host.GetModel().FindAttribute(type, index); });
}

GSErrCode RunAsUndoStep(Host& host, const std::string& name, const std::function<GSErrCode()>& body)
{
    Host::Internals& inner = host.Inner();
    inner.openSteps.emplace_back(name, ++inner.stepMarks);
    GSErrCode err = NoError;
    std::string exception;  // what ended the body, when an exception did
    try {
        err = body();
    } catch (const std::exception& e) {
        exception = e.what();
    } catch (...) {
        exception = "an exception of unknown type";
    }
    if (!exception.empty()) {
        // The command failed: the host takes it back and the driver ends the script with it.
        LogEntryOf(host, "note", "the undoable command \"" + name + "\" ended in an exception: " + exception,
                   {{"command", name}, {"error", exception}});
        inner.commandFailures.push_back("the undoable command \"" + name + "\" failed: " + exception);
        err = APIERR_GENERAL;
    }
    UndoStep step = std::move(inner.openSteps.back());
    inner.openSteps.pop_back();

    if (err != NoError) {
        SwapStep(host, step);
        DropMissingFromSelection(host);
        LogEntryOf(host, "note", "the undoable command \"" + name + "\" failed and was rolled back",
                   {{"error", std::to_string(err)}});
        return err;
    }
    if (!inner.openSteps.empty()) {
        MergeInto(inner.openSteps.back(), step);
        return NoError;
    }
    LogEntryOf(
        host, "undo", name,
        {{"changes", std::to_string(step.elements.size() + step.links.size() + step.groups.size() + step.attributes.size())}});
    if (!step.Empty()) {
        inner.undoStack.push_back(std::move(step));
        inner.redoStack.clear();
    }
    return NoError;
}

bool ElementChangesAllowed(const Host& host)
{
    const Host::Internals& inner = host.Inner();
    if (!inner.events.empty())
        return inner.events.back().changesAllowed;
    return inner.undoDepth > 0;
}

// An element on a locked layer is not editable: the host refuses to change,
// move or delete it, as a modelling tool does; new elements may still be
// placed on any layer.
GSErrCode CheckElementChange(const Host& host, const StoredElement& element)
{
    if (!ElementChangesAllowed(host))
        return APIERR_NEEDSUNDOSCOPE;
    if (!IsEditable(host.GetModel(), element))
        return APIERR_LOCKEDLAY;
    // The elements of a view's database change only while that view is current.
    if (!IsNullGuid(element.Extras().database) && !InCurrentDatabase(host.GetModel(), element))
        return APIERR_BADDATABASE;
    return NoError;
}

GSErrCode Host::Undo() { return UndoOrRedo(*this, inner->undoStack, inner->redoStack, true); }

GSErrCode Host::Redo() { return UndoOrRedo(*this, inner->redoStack, inner->undoStack, false); }

std::vector<std::string> Host::TakeCommandFailures()
{
    std::vector<std::string> failures;
    failures.swap(inner->commandFailures);
    return failures;
}

std::vector<std::string> Host::UndoStepNames() const
{
    std::vector<std::string> names;
    for (const UndoStep& step : inner->undoStack)
        names.push_back(step.name);
    return names;
}

std::vector<std::string> Host::RedoStepNames() const
{
    std::vector<std::string> names;
    for (const UndoStep& step : inner->redoStack)
        names.push_back(step.name);
    return names;
}

}  // namespace headless

GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString, const APIUndoableCommandProc& command)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (!command)
        return APIERR_BADPARS;
    headless::Host::Internals& inner = host->Inner();
    // The notifications of an undo or a redo may not start commands of their own.
    if (!inner.events.empty() && !inner.events.back().changesAllowed)
        return APIERR_REFUSEDCMD;
    ++inner.undoDepth;
    const GSErrCode err = headless::RunAsUndoStep(*host, undoString.ToUtf8(), command);
    --inner.undoDepth;
    return err;
}
