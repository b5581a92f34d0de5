#pragma once
// US Geography: five modes started from the mode buttons. Review States shows a state on the
// map with its flag and nine clue texts; State Capitals, Find the State and State Flags ask
// all 50 states once each, in the direction the child chooses; Name the State brings out the
// clue items one by one. Answers are one of four choices, a typed name, a flag or a press on
// the map. What runs the modes is GeoWindow's; this window has the states, the map of the 48
// with Alaska and Hawaii in their insets, and the eleven clue items.

#include "GeoWindow.h"

class frmGeo : public GeoWindow {
    Q_OBJECT
public:
    frmGeo();

    plat::Label* lblAbbr;
    plat::Image* imgUSA;
    plat::PictureBox* picAK;
    plat::PictureBox* picHI;
    plat::Label* lblNick;
    plat::Label* lblNumber;
    plat::Label* lblAdmit;

    GeoFile State_Data;  // usgeo.dat, read when the window loads
    int AK_Lit = 0;
    int HI_Lit = 0;
    double Nick_Left = 0;

    void Form_Load() override;
    void picAK_MouseDown(int button, int shift, double x, double y);
    void picHI_Click();

    // Clue item 1 to 11 of state Quiz.State_Num; any other item shows nothing.
    void Show_Clue(int item) override;
    const GeoFile& Places() const override { return State_Data; }
    // The name and all eleven clue items.
    void Show_State();
    // Puts the plain picture back into a lit inset.
    void Reset_Insets();

protected:
    void Show_Place() override { Show_State(); }
    void Lay_Out_Mode() override;
    void Show_Map() override;
    void Hide_Own_Controls() override;
    void Leave_Place(bool forward) override;
    void Clear_Map() override;
    void Clear_Own_Clues() override;
    void Hide_Find_Hint() override;
    void Before_Next() override;
    void Show_Region() override;
    double Big_Flag_Left() const override;
    QString Flag_File(int record) const override;
    bool Typed_Try() const override;
    // A press on the map or an inset first puts the insets' plain pictures back.
    void Map_Pressed(int place) override;

private:
    void Build_Map();
    void Build_Clues();
    // The map of a state (not Alaska or Hawaii): the US map with the state lit.
    QString State_Map(int record) const;
    // Every map a question or answer shows: each state's, and the insets' plain and lit.
    QStringList State_Maps() const;
    void Plain_Map();
};
