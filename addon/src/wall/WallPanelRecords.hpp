// The records of the three wall-panel families: wall panels ("ZARVO_护墙板"),
// fabric panels ("ZARVO_扪布") and wood veneer ("ZARVO_木饰面"). Each field
// holds the value of the GDL parameter of its name; the settings records add
// the elevation and layer of the create command. Fields whose parameter has
// no stated default start defined: counts 0, switches off, pop-up choices
// at their first entry.
#pragma once

#include "ACAPinc.h"
#include "shell/LayerElevParams.hpp"

struct HuqiangbanParams {
    double A = 0.0;
    double h = 0.0;
    short number_up = 0;
    short number_down = 0;
    short profile_top = 5;
    short profile_up = 5;
    short profile_midle = 5;
    short profile_down = 5;
    short profile_Tj = 5;
    double basic_space = 0.0;
    double th = 0.0;
    double th_chi = 0.0;
    GS::Array<double> X1;
    GS::Array<double> X1_A;
    double X1_H = 0.0;
    double H1 = 0.0;
    GS::Array<double> X2;
    GS::Array<double> X2_A;
    double X2_H = 0.0;
    double H2 = 0.0;
    double H_midle = 0.0;
    double wood_TJ_h = 0.0;
    short start_TYPE = 1;
    short end_TYPE = 1;
    bool ac_refside = false;
    short mat_in = 49;
    short mat_out_up = 49;
    short mat_out_down = 49;
    short helpline_get = 1;
};

// The fabric panel's parameters; the wood veneer has the same without
// "daojiao_size" (its family never reads or writes that field).
struct FacingPanelParams {
    short average = 1;
    short hole_num = 0;
    short numbers_each = 1;
    double ZZYZX = 0.0;
    short start_jiao = 0;
    short lefttype = 0;
    double width = 0.0;
    double A = 0.0;
    short averagenum = 1;
    bool TOP_open = false;
    short top_profile = 5;
    short uptype = 1;
    bool TJ_open = false;
    short TJ_profile = 5;
    bool type_down_open = false;
    short type_profile_down = 5;
    short downtype = 1;
    bool type_open_ss = false;
    short type_profile_ss = 5;
    double height_dist = 0.0;
    short pingjie = 1;
    bool type_open_sp = false;
    short type_profile_sp = 5;
    double Width_dist = 0.0;
    short end_jiao = 0;
    short righttype = 0;
    double dist_out = 0.0;
    double B = 0.0;
    bool ac_refside = false;
    double daojiao_size = 0.0;
    short Bmat_out = 53;
    short Bmat_in = 49;
    short helpline_get = 1;
};

struct MenbuParams : FacingPanelParams {};
struct MushimianParams : FacingPanelParams {
    MushimianParams() { Bmat_out = 25; }
};

// The settings records: the parameters, then the elevation and layer. A new
// one has an empty title, layer 5 and elevation 0.
struct HuqiangbanSettings : HuqiangbanParams {
    LayerElevParams layerElev;
};
struct MenbuSettings : MenbuParams {
    LayerElevParams layerElev;
};
struct MushimianSettings : MushimianParams {
    LayerElevParams layerElev;
};

// What tells the families apart.
struct PanelFamily {
    const char* partName;
    bool isWallPanel;       // "ZARVO_护墙板": start_TYPE / end_TYPE; else start_jiao / end_jiao
    bool hasChamfer;        // "daojiao_size"
    const char* missAlert;  // the sync's alert when no object was clicked
};
extern const PanelFamily WallPanelFamily;  // 护墙板
extern const PanelFamily FabricFamily;     // 扪布
extern const PanelFamily VeneerFamily;     // 木饰面

// Whether the element is an object of the family's part.
bool IsObjectOfPart(const API_Guid& guid, const char* partName);

// Fill the parameter part of a settings record from a placed object of its
// family; the record stays as it was when the element is no such object or
// its parameters cannot be read.
void LoadHuqiangbanFromObject(HuqiangbanSettings& settings, API_Guid object);
void LoadMenbuFromObject(MenbuSettings& settings, API_Guid object);
void LoadMushimianFromObject(MushimianSettings& settings, API_Guid object);
