// Beams read from a structural drawing: their name texts with sizes, the
// leader lines that tie texts to beams, and the beams the side-line pairs
// and texts make.
#pragma once

#include <string>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/RebuildSettings.hpp"

// One leader line.
struct BeamConnectLine {
    API_Coord begin{}, end{}, middle{}, direction{};
    GS::UniString text;
};

// One name text.
struct BeamNameInfo {
    GS::UniString name;  // the characters before the digit that starts the number
    API_Coord leaderBegin{}, leaderEnd{}, leaderMiddle{}, leaderDirection{};
    bool hasLeader = false;
    API_Coord loc{};  // the text's position
    GS::UniString text;
};

// One beam to create.
struct BeamInfo {
    double width = 0.0;
    double height = 0.5;
    API_Coord begin{}, end{}, middle{}, direction{};
    API_Coord leaderBegin{}, leaderEnd{}, leaderMiddle{}, leaderDirection{};
    GS::UniString id;
    GS::UniString name;
    bool recognised = false;
};

constexpr const char* UnrecognisedBeamId = "尺寸未识别";
constexpr const char* BeamLabelPart = "梁尺寸标签";

// The name of a text in the concentrated mode: a keyword (the longest found;
// the earlier on equal lengths) followed directly by a digit; the name is the
// text before that digit. False when the text does not qualify.
bool ParseConcentratedBeamName(const GS::UniString& text, const GS::Array<GS::UniString>& keywords, GS::UniString& name);
// In the in-place mode any text whose first digit is not its first character.
bool ParseInPlaceBeamName(const GS::UniString& text, GS::UniString& name);

// Width and height from the three bytes before the last "x" or "X" and the up
// to four after it, in millimetres; false when there is no such size.
bool ReadBeamSize(const std::string& text, double& width, double& height);
// The name followed by the number of the up to three bytes after it.
GS::UniString BeamIdOf(const std::string& text, const GS::UniString& name);

// The beams of the pairs: one per text whose leader touches a pair's
// mid-line, or one unrecognised beam for a pair no text belongs to; then
// sizes shared with recognised beams.
void MatchBeamLabels(const RebuildSettings& settings, const GS::Array<ParallelLines>& pairs, GS::Array<BeamNameInfo>& names,
                     GS::Array<BeamInfo>& beams, const GS::Array<BeamConnectLine>& leaders);

// Unrecognised beams take the size of recognised beams with the same ID, then
// of those in line with them.
void ShareBeamSizes(const RebuildSettings& settings, GS::Array<BeamInfo>& beams);

// The side lines paired into beams, kept when their faces overlap and their lengths nearly agree.
GS::Array<ParallelLines> PairBeamSideLines(const GS::Array<lines>& sideLines, double maxBeamthick);

// True when a beam of that width passes the limit and the width presets.
bool IsBeamWidthAccepted(const RebuildBeamSettings& settings, double width);
