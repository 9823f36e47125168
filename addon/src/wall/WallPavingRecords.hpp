// The wall paving ("ZARVO_墙面铺装"): the record the wall-paving tab edits and
// every wall-paving command runs on, and how its fields go into and come out
// of a placed object's GDL parameters.
#pragma once

#include "ACAPinc.h"
#include "shell/LayerElevParams.hpp"

class PlacedPart;

struct WallPavingParams {
    int type_wall = 1;  // 1 stone, 2 tile
    short helpline_get = 0;
    double wall_length = 0.0;
    double GDL_C = 0.0;
    double CZ_w_s = 0.0;
    double CZ_l_s = 0.0;
    double CZ_start = 0.0;
    double h_down = 0.0;
    double CZ_TH = 0.0;
    int stone_type = 0;
    int average_sp = 0;
    int number_sp = 0;
    int average_ss = 0;
    int number_ss = 0;
    double GDL_s = 0.0;
    int start_midle = 0;
    int start_type = 0;
    double edge_angle_s = 0.0;
    int lefttype = 0;
    int righttype = 0;
    int uptype = 0;
    int downtype = 0;
    int pingjie = 0;  // 1, 2 or 5 ("U形 ")
    bool sp_profile_open = false;
    int sp_profile = 5;
    int shujie = 0;
    bool ss_profile_open = false;
    int ss_profile = 5;
    double CZ_L = 0.0;
    double CZ_W = 0.0;
    GS::Array<double> H_dist;
    GS::Array<double> A_distCuo;
    GS::Array<short> H_Bmat;
    bool H_Bmat_cross = false;
    int left_jiao = 0;  // choice: 1 outside, 2 flush, 3 inside, 4 free; the GDL value is 2 - choice
    int right_jiao = 0;
    bool top_profile_open = false;
    int top_profile = 5;
    bool down_profile_open = false;
    int down_profile = 5;
    bool start_profile_open = false;
    int start_profile = 5;
    bool end_profile_open = false;
    int end_profile = 5;
    bool is_custom = false;
    short custom_panel = 0;
    GS::Array<GS::UniString> custom_panel_names;
    GS::Array<GS::UniString> lefttype_text;
    GS::Array<GS::UniString> righttype_text;
    GS::Array<int> basic_bmat;
    GS::Array<double> basic_thick;
    short H_Bmat_hv = 0;
    bool ac_refside = false;
    bool panel_hide = false;
};

struct WallPavingSettings : WallPavingParams {
    LayerElevParams layerElev;

    // The commands of the wall-paving tab, each on this record.
    void Create();
    void ApplyItem(short item) const;
    void SyncFromClicked() const;
    void SetCornerAngles(bool reportProblems) const;
    void SetCornerTypes() const;
    void CutOpenings() const;
};

constexpr const char* WallPavingPartName = "ZARVO_墙面铺装";

// The values `item` selects (0: all) as the writer puts them into the part's
// parameters: numbers as reals, arrays as one value per row; with
// `keepSegmentValues` the values of one segment and its corners are left out.
// "refreshCustom" is not among them (the writer draws it).
struct WallPavingValues {
    GS::HashTable<GS::UniString, double> reals;
    GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>> rows;
};
WallPavingValues WallPavingValuesOf(const WallPavingParams& params, short item, bool keepSegmentValues);

// Writes the values `item` selects into a wall-paving object, after setting its
// B size to the record's CZ_TH; items 104 and 0 give it a new "refreshCustom".
// Objects of other parts are left alone.
void WriteWallPavingParams(API_Guid element, short item, bool keepSegmentValues, WallPavingParams params);

// Reads a wall-paving object into a record: the sync's reading, and for the
// tab (`forTab`) also the three name lists, a joint splice 5 read as 3 and
// every switch on when its value is not 0. False when the object or its part
// cannot be read.
bool ReadWallPavingFromObject(const API_Guid& object, bool forTab, WallPavingParams& params);
// The same from an object read already.
bool ReadWallPaving(const PlacedPart& part, bool forTab, WallPavingParams& params);
