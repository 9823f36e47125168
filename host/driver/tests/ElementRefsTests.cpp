// Naming elements by label: every label finds its element, and an element
// goes by the label it was given last, also after others are dropped.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ElementRefs.hpp"
#include "InputError.hpp"

namespace {

using driver::ElementRefs;

// Each number stands for one GUID made from the text "element#" and the number; the checks below
// call it again for the same number and expect the same GUID as in the add steps.
API_Guid GuidNumber(int n) { return driver::StableGuid("element#" + std::to_string(n)); }

TEST(ElementRefs, FindsLabelsAndTheLabelEachElementGoesByAsMapsOfThemWould)
{
    // Random labels over fewer elements, so that labels clash and elements
    // take several labels; the oracle is the pair of maps the labels stand for.
    std::mt19937 random(27);
    // The list under test; the two maps beside it are the oracle, with byLabel giving each label's
    // element and goesBy giving each element's latest label.
    ElementRefs refs;
    std::map<std::string, API_Guid> byLabel;
    std::map<API_Guid, std::string> goesBy;
    // Three rounds, with everything cleared after the second: the first two show labels building
    // up across rounds, and the third shows a cleared list filling up as a fresh one would.
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 20000; ++step) {
            // 20000 draws from 5000 labels and 1500 elements, so many labels are drawn more than
            // once and most elements collect several labels.
            const std::string label = "l" + std::to_string(random() % 5000);
            const API_Guid guid = GuidNumber(int(random() % 1500));
            const auto known = byLabel.find(label);
            if (random() % 2 == 0) {
                // TryAdd reports true only for a label not yet known and never throws on a clash;
                // a known label leaves goesBy as it was, because only the new-label branch below
                // updates the maps.
                ASSERT_EQ(refs.TryAdd(label, guid), known == byLabel.end()) << label;
            } else if (known != byLabel.end() && known->second != guid) {
                // A label that already names another element must throw, and the continue keeps
                // the maps as they were, as the list should be.
                EXPECT_THROW(refs.Add(label, guid), driver::InputError) << label;
                continue;
            } else {
                // Add of a label already held by the same element is allowed and makes it the
                // label the element goes by, so goesBy is set even when the label is known.
                refs.Add(label, guid);
                goesBy[guid] = label;
            }
            // A new label, whether from TryAdd or Add, goes into byLabel and becomes the label its
            // element goes by.
            if (known == byLabel.end()) {
                byLabel.emplace(label, guid);
                goesBy[guid] = label;
            }
        }
        // Every label that could have been drawn is asked for, so Find must also return nothing
        // for labels never added.
        for (int n = 0; n < 5000; ++n) {
            const std::string label = "l" + std::to_string(n);
            const auto known = byLabel.find(label);
            const std::optional<API_Guid> found = refs.Find(label);
            ASSERT_EQ(found.has_value(), known != byLabel.end()) << label;
            if (found) {
                EXPECT_EQ(*found, known->second) << label;
            }
        }
        for (int n = 0; n < 1500; ++n) {
            const auto known = goesBy.find(GuidNumber(n));
            const std::string* label = refs.LabelOf(GuidNumber(n));
            ASSERT_EQ(label != nullptr, known != goesBy.end()) << n;
            // RefOf gives the label an element goes by, and for an element with no label, its GUID
            // text.
            EXPECT_EQ(refs.RefOf(GuidNumber(n)), label ? known->second : driver::GuidToText(GuidNumber(n)));
        }
        if (round == 1) {
            refs.Clear();
            byLabel.clear();
            goesBy.clear();
        }
    }
}

TEST(ElementRefs, KeepsTheLabelsOfTheElementsKeptAndTheLabelEachGoesBy)
{
    const API_Guid kept = GuidNumber(1), other = GuidNumber(2), gone = GuidNumber(3);
    ElementRefs refs;
    // Forty labels for one element, with each Add making the newest one the label it goes by.
    for (int n = 0; n < 40; ++n)
        refs.Add("k" + std::to_string(n), kept);
    // k17 is already kept's label; adding it again moves it to the front, so k17 and not k39 is
    // what kept goes by.
    refs.Add("k17", kept);  // named again: it goes by this label
    refs.Add("o", other);
    refs.Add("g", gone);
    // "g" belongs to gone, so naming another element with it is refused.
    EXPECT_THROW(refs.Add("g", kept), driver::InputError);
    // A GUID text may not serve as a label, not even for the element that GUID names.
    EXPECT_THROW(refs.Add(driver::GuidToText(other), other), driver::InputError);
    // Lookup resolves a GUID text that is no label to its element, and unlike Find it also gives
    // nothing for an unknown text.
    EXPECT_EQ(refs.Lookup(driver::GuidToText(gone)), gone);
    EXPECT_EQ(refs.Lookup("k3"), kept);
    EXPECT_EQ(refs.Lookup("nothing"), std::nullopt);

    const auto present = [&](const API_Guid& guid) { return guid != gone; };
    EXPECT_FALSE(refs.Every(present));
    // Only builds a new list keeping the labels of the elements the test passes; refs itself is
    // left untouched, as the last check shows.
    const ElementRefs only = refs.Only(present);
    EXPECT_TRUE(only.Every(present));
    EXPECT_EQ(only.RefOf(kept), "k17");
    EXPECT_EQ(only.RefOf(other), "o");
    // gone keeps no label in the filtered list, so RefOf falls back to its GUID text.
    EXPECT_EQ(only.RefOf(gone), driver::GuidToText(gone));
    EXPECT_EQ(only.Find("k39"), kept);
    EXPECT_EQ(only.Find("g"), std::nullopt);
    EXPECT_EQ(refs.Find("g"), gone);  // the whole list is as it was
}

}  // namespace
