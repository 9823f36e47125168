// The wall pages' pop-ups whose entry number is not the value the part
// stores: the corner kinds and the joint splices, each rule written here once.
#pragma once

// A corner's page choice c (1 阳角, 2 平接, 3 阴角, 4 自由) is stored as the
// code 2 - c (1 outside, 0 flush, -1 inside, -2 free), and a code k is the
// choice 2 - k: each is 2 minus the other.
template <typename T>
constexpr T CornerChoiceOrCode(T value)
{
    return T(2) - value;
}

// A joint splice: the pop-up's third entry "U形 " stands for 5, the other
// entries for their numbers.
constexpr int SpliceU = 5;
constexpr int SpliceUChoice = 3;
constexpr int SpliceOfChoice(int choice) { return choice == SpliceUChoice ? SpliceU : choice; }
constexpr int ChoiceOfSplice(int splice) { return splice == SpliceU ? SpliceUChoice : splice; }
