#pragma once
// World Geography: five modes started from the mode buttons. Review Countries shows a
// country on the world map, marked by a red X joined to its name by a white pointer, with its
// flag, capital, region, three facts and products; Country Capitals, Find the Country and
// Country Flags ask all 100 countries once each, in the direction the child chooses; Name the
// Country brings out the eight clue items one by one. Answers are one of four choices, a
// typed name, a flag or a press on the map. What runs the modes is GeoWindow's; this window
// has the countries, the world map with its marker, and the eight clue items.

#include "GeoWindow.h"

class frmWGeo : public GeoWindow {
    Q_OBJECT
public:
    frmWGeo();

    plat::Shape* Shape3;                      // the white panel behind the flag
    std::map<int, plat::LineControl*> Line1;  // 0 and 1: the X over the country
    plat::LineControl* Line2;                 // the pointer from the name label
    plat::Label* lblProducts;

    GeoFile Country_Data;  // wgeo.dat, read when the window loads

    void Form_Load() override;

    // Clue item 1 to 8 of the current country; any other item shows nothing.
    void Show_Clue(int item) override;
    const GeoFile& Places() const override { return Country_Data; }
    // The name and all eight clue items.
    void Show_Country();

protected:
    void Show_Place() override { Show_Country(); }
    void Show_Map() override;
    void Mode_Starting() override;
    void Lay_Out_Mode() override;
    void Hide_Own_Controls() override;
    void Clear_Own_Clues() override;
    void Hide_Find_Hint() override;
    void Before_Next() override;
    void Show_Region() override;
    double Big_Flag_Left() const override;
    QString Flag_File(int record) const override;

private:
    void Build_Map();
    void Build_Labels();
    void Hide_Marker();

    bool Map_Drawn = false;
};
