// Naming elements by label or GUID text.
#include "ElementRefs.hpp"

#include <cctype>

namespace driver {

namespace {

// Parses count hex digits from position from, in either case. It returns false at the first
// character that is not a hex digit, and leaves *out unchanged in that case. The caller must check
// that the text is long enough.
bool ReadHex(std::string_view text, std::size_t from, std::size_t count, UInt64* out)
{
    UInt64 v = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        v = v * 16 + UInt64(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    *out = v;
    return true;
}

// 64-bit FNV-1a over the bytes, with the seed as the starting offset.
UInt64 Fnv1a(const std::string& text, UInt64 seed)
{
    UInt64 h = seed;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

// The text is filled with '-' first, and at steps over positions 8, 13, 18 and 23, so the dashes
// stay in place. The digits are uppercase, and the six node bytes are packed big-endian into 12
// digits.
std::string GuidToText(const API_Guid& guid)
{
    // The host's own text form, written directly: a model file holds one per element.
    static const char digits[] = "0123456789ABCDEF";
    std::string text(36, '-');
    std::size_t at = 0;
    const auto put = [&](UInt64 value, int count) {
        for (int i = count - 1; i >= 0; --i)
            text[at++] = digits[(value >> (4 * i)) & 0xF];
    };
    UInt64 node = 0;
    for (int i = 0; i < 6; ++i)
        node = (node << 8) | guid.node[i];
    put(guid.time_low, 8);
    ++at;
    put(guid.time_mid, 4);
    ++at;
    put(guid.time_hi_and_version, 4);
    ++at;
    put((UInt64(guid.clock_seq_hi_and_reserved) << 8) | guid.clock_seq_low, 4);
    ++at;
    put(node, 12);
    return text;
}

std::optional<API_Guid> GuidFromText(std::string_view text)
{
    // The braced form of 38 characters is accepted by dropping the braces.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    UInt64 a, b, c, d, e;
    if (!ReadHex(text, 0, 8, &a) || !ReadHex(text, 9, 4, &b) || !ReadHex(text, 14, 4, &c) || !ReadHex(text, 19, 4, &d) ||
        !ReadHex(text, 24, 12, &e))
        return std::nullopt;
    API_Guid g{};
    g.time_low = UInt32(a);
    g.time_mid = UInt16(b);
    g.time_hi_and_version = UInt16(c);
    g.clock_seq_hi_and_reserved = UInt8(d >> 8);
    g.clock_seq_low = UInt8(d);
    for (int i = 0; i < 6; ++i)
        g.node[i] = UInt8(e >> (8 * (5 - i)));
    return g;
}

// Two FNV-1a hashes with different seeds supply the 128 bits, so the same seed text always gives
// the same GUID. The version nibble is set to 4 and the variant's top bits to binary 10.
API_Guid StableGuid(const std::string& seed)
{
    const UInt64 h1 = Fnv1a(seed, 1469598103934665603ull);
    const UInt64 h2 = Fnv1a(seed, 0x84222325cbf29ce4ull);
    API_Guid g{};
    g.time_low = UInt32(h1 >> 32);
    g.time_mid = UInt16(h1 >> 16);
    g.time_hi_and_version = UInt16((UInt16(h1) & 0x0FFF) | 0x4000);
    g.clock_seq_hi_and_reserved = UInt8(((h2 >> 56) & 0x3F) | 0x80);
    g.clock_seq_low = UInt8(h2 >> 48);
    for (int i = 0; i < 6; ++i)
        g.node[i] = UInt8(h2 >> (8 * (5 - i)));
    return g;
}

std::size_t ElementRefs::Hash(std::string_view label) { return std::hash<std::string_view>{}(label); }

// Entry numbers are stored plus one, so a slot of 0 marks an empty slot. The tag, the hash's upper
// 32 bits, lets most mismatching slots be passed without comparing strings.
ElementRefs::Slot ElementRefs::Filed(std::size_t entry, std::string_view label)
{
    return Slot{std::uint32_t(entry + 1), std::uint32_t(Hash(label) >> 32)};
}

// Linear probing over a power-of-two table. It returns the slot that holds label, or the first
// empty slot on its probe path. This ends only because Reserve keeps the table at least twice as
// large as the number of entries.
std::size_t ElementRefs::SlotOf(std::string_view label) const
{
    const std::size_t mask = byLabel.size() - 1, hash = Hash(label);
    const std::uint32_t tag = std::uint32_t(hash >> 32);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& s = byLabel[slot];
        if (s.entry == 0 || (s.tag == tag && entries[s.entry - 1].label == label))
            return slot;
    }
}

std::uint32_t ElementRefs::FileEntry(std::size_t slot, const std::string& label, const API_Guid& guid)
{
    entries.push_back(Entry{label, guid});
    byLabel[slot] = Filed(entries.size() - 1, label);
    // The returned entry number is one-based, as labels and Slot expect.
    return std::uint32_t(entries.size());
}

// Maps the GUID to this entry, replacing any earlier label of the GUID. A GUID that was added
// under several labels is found under all of them, but LabelOf returns only the latest.
void ElementRefs::GoBy(const API_Guid& guid, std::uint32_t entry)
{
    labels.Erase(guid);
    labels.Insert(guid, entry);
}

// Adding a label again for the same GUID makes that label the GUID's current one. The same label
// for a different GUID throws.
void ElementRefs::Add(const std::string& label, const API_Guid& guid)
{
    if (TryAdd(label, guid))
        return;
    const std::uint32_t entry = byLabel[SlotOf(label)].entry;
    if (entries[entry - 1].guid != guid)
        throw InputError("the label \"" + label + "\" names two elements");
    GoBy(guid, entry);
}

bool ElementRefs::TryAdd(const std::string& label, const API_Guid& guid)
{
    // A label that reads as GUID text is refused. Lookup tries labels first, so such a label would
    // hide the element that the GUID names.
    if (GuidFromText(label))
        throw InputError("the label \"" + label + "\" is a GUID text");
    Reserve(1);
    const std::size_t slot = SlotOf(label);
    if (byLabel[slot].entry != 0)
        return false;
    GoBy(guid, FileEntry(slot, label, guid));
    return true;
}

// Grows the table to the smallest power of two, at least 16, that reaches twice the needed count,
// and then refiles every entry. For example, 9 entries need 18 slots, so the table gets 32.
void ElementRefs::Reserve(std::size_t count)
{
    const std::size_t total = entries.size() + count;
    labels.Reserve(total);
    if (2 * total <= byLabel.size())
        return;
    std::size_t size = 16;
    while (size < 2 * total)
        size *= 2;
    byLabel.assign(size, Slot{0, 0});
    for (std::size_t i = 0; i < entries.size(); ++i)
        byLabel[SlotOf(entries[i].label)] = Filed(i, entries[i].label);
}

void ElementRefs::Clear()
{
    entries.clear();
    byLabel.clear();
    labels.Clear();
}

std::optional<API_Guid> ElementRefs::Find(const std::string& label) const
{
    // A table that has never been reserved has no slots for SlotOf to probe.
    if (byLabel.empty())
        return std::nullopt;
    const std::uint32_t entry = byLabel[SlotOf(label)].entry;
    if (entry == 0)
        return std::nullopt;
    return entries[entry - 1].guid;
}

const std::string* ElementRefs::LabelOf(const API_Guid& guid) const
{
    const std::uint32_t entry = labels.Find(guid);
    return entry == 0 ? nullptr : &entries[entry - 1].label;
}

// A label takes precedence over GUID text. TryAdd ensures that no label can look like a GUID.
std::optional<API_Guid> ElementRefs::Lookup(const std::string& ref) const
{
    if (std::optional<API_Guid> guid = Find(ref))
        return guid;
    return GuidFromText(ref);
}

API_Guid ElementRefs::Resolve(const std::string& ref) const
{
    if (std::optional<API_Guid> guid = Lookup(ref))
        return *guid;
    throw InputError("\"" + ref + "\" is neither an element label nor a GUID");
}

API_Guid ElementRefs::Read(const JsonValue& value) const
{
    const std::string ref = value.String();
    if (std::optional<API_Guid> guid = Lookup(ref))
        return *guid;
    value.Fail("\"" + ref + "\" is neither an element label nor a GUID");
}

std::string ElementRefs::RefOf(const API_Guid& guid) const
{
    const std::string* label = LabelOf(guid);
    return label != nullptr ? *label : GuidToText(guid);
}

// Checks every filed entry, including labels that are no longer their GUID's current one.
bool ElementRefs::Every(const std::function<bool(const API_Guid&)>& keep) const
{
    for (const Entry& entry : entries) {
        if (!keep(entry.guid))
            return false;
    }
    return true;
}

ElementRefs ElementRefs::Only(const std::function<bool(const API_Guid&)>& keep) const
{
    // An element kept goes by the same label as before.
    ElementRefs kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!keep(entry.guid))
            continue;
        kept.Reserve(1);
        const std::uint32_t index = kept.FileEntry(kept.SlotOf(entry.label), entry.label, entry.guid);
        // The GUID-to-label link is copied only for the entry that was the GUID's current label,
        // so LabelOf gives the same answer in the copy.
        if (labels.Find(entry.guid) == i + 1)
            kept.labels.Insert(entry.guid, index);
    }
    return kept;
}

}  // namespace driver
