// The gypsum-ceiling settings record: every value of the BoardCeiling palette's
// two tab pages, as the palette shows them (lengths in millimetres, model texts
// without their trailing blank, layer and material indices with their names).
// The palette refreshes it on each generate click and hands a copy to the
// generator, which passes it on to every part creator.
#pragma once

#include "GSRoot.hpp"
#include "UniString.hpp"

struct Bone {
    // Face layer page "天花面层"
    bool faceOn = false;
    Int32 faceMaterial = 0;
    GS::UniString faceMaterialName;
    Int32 boardLayer = 0;
    GS::UniString boardLayerName;
    double topElevation = 0.0;    // mm, A
    double finishDistance = 0.0;  // mm, B (0 to 1500)
    double boardThickness = 0.0;  // mm, one board layer
    GS::UniString areaName;
    Int32 troughTypeIndex = 0;
    GS::UniString troughType;
    double dropHeight = 0.0;      // mm
    double troughDepth = 0.0;     // mm
    double ledStripLength = 0.0;  // mm
    bool ledLineOn = false;
    bool ledStripOn = false;
    Int32 ledStripLayer = 0;
    GS::UniString ledStripLayerName;
    Int32 ledLineLayer = 0;
    GS::UniString ledLineLayerName;

    // Keel base page "龙骨基层"
    bool keelBaseOn = false;
    Int32 mainKeelModelIndex = 0;
    GS::UniString mainKeelModel;
    Int32 mainKeelLayer = 0;
    GS::UniString mainKeelLayerName;
    bool mainKeelOn = false;
    Int32 connectorModelIndex = 0;
    GS::UniString connectorModel;
    Int32 connectorLayer = 0;
    GS::UniString connectorLayerName;
    bool connectorOn = false;
    double mainKeelSpacing = 0.0;       // mm
    double mainKeelEdgeDistance = 0.0;  // mm
    Int32 minorKeelModelIndex = 0;
    GS::UniString minorKeelModel;
    Int32 minorKeelLayer = 0;
    GS::UniString minorKeelLayerName;
    bool minorKeelOn = false;
    double minorKeelSpacing = 0.0;       // mm
    double minorKeelEdgeDistance = 0.0;  // mm
    Int32 crossKeelModelIndex = 0;
    GS::UniString crossKeelModel;
    Int32 crossKeelLayer = 0;
    GS::UniString crossKeelLayerName;
    bool crossKeelOn = false;
    double crossKeelSpacing = 0.0;       // mm
    double crossKeelEdgeDistance = 0.0;  // mm
    Int32 rodModelIndex = 0;
    GS::UniString rodModel;
    Int32 rodLayer = 0;
    GS::UniString rodLayerName;
    bool rodOn = false;
    Int32 clipModelIndex = 0;
    GS::UniString clipModel;  // serves the clip and the hanger part
    Int32 clipLayer = 0;
    GS::UniString clipLayerName;
    bool clipOn = false;
    double hangerSpacing = 0.0;      // mm
    double hangerEndDistance = 0.0;  // mm
    Int32 sideKeelModelIndex = 0;
    GS::UniString sideKeelModel;
    Int32 sideKeelLayer = 0;
    GS::UniString sideKeelLayerName;
    bool sideKeelOn = false;
    Int32 trimKeelModelIndex = 0;
    GS::UniString trimKeelModel;
    Int32 trimKeelLayer = 0;
    GS::UniString trimKeelLayerName;
    bool trimKeelOn = false;
    double boardInset = 0.0;  // mm

    // The values the palette's controls hold when it is built (its pages set
    // them from here): every switch on, the first entry of every pop-up,
    // layers 3, face material 56.
    static Bone PaletteDefaults()
    {
        Bone b;
        b.faceOn = true;
        b.faceMaterial = 56;
        b.boardLayer = 3;
        b.topElevation = 0.0;
        b.finishDistance = 700.0;
        b.boardThickness = 9.5;
        b.areaName = "项目1";
        b.troughTypeIndex = 1;
        b.troughType = "类型1";
        b.dropHeight = 200.0;
        b.troughDepth = 300.0;
        b.ledStripLength = 500.0;
        b.ledLineOn = true;
        b.ledStripOn = true;
        b.ledStripLayer = 3;
        b.ledLineLayer = 3;

        b.keelBaseOn = true;
        b.mainKeelModelIndex = 1;
        b.mainKeelModel = "C38x12";
        b.mainKeelLayer = 3;
        b.mainKeelOn = true;
        b.connectorModelIndex = 1;
        b.connectorModel = "C38-L";
        b.connectorLayer = 3;
        b.connectorOn = true;
        b.mainKeelSpacing = 1100.0;
        b.mainKeelEdgeDistance = 200.0;
        b.minorKeelModelIndex = 1;
        b.minorKeelModel = "C50x19";
        b.minorKeelLayer = 3;
        b.minorKeelOn = true;
        b.minorKeelSpacing = 600.0;
        b.minorKeelEdgeDistance = 200.0;
        b.crossKeelModelIndex = 1;
        b.crossKeelModel = "C50x19";
        b.crossKeelLayer = 3;
        b.crossKeelOn = true;
        b.crossKeelSpacing = 500.0;
        b.crossKeelEdgeDistance = 200.0;
        b.rodModelIndex = 1;
        b.rodModel = "4mm";
        b.rodLayer = 3;
        b.rodOn = true;
        b.clipModelIndex = 1;
        b.clipModel = "C38";
        b.clipLayer = 3;
        b.clipOn = true;
        b.hangerSpacing = 1000.0;
        b.hangerEndDistance = 200.0;
        b.sideKeelModelIndex = 1;
        b.sideKeelModel = "L形";
        b.sideKeelLayer = 3;
        b.sideKeelOn = true;
        b.trimKeelModelIndex = 1;
        b.trimKeelModel = "DU27";
        b.trimKeelLayer = 3;
        b.trimKeelOn = true;
        b.boardInset = 10.0;
        return b;
    }
};
