#pragma once
// Graphs & Charts: a choices panel that leads to ten lesson pages about graphs and to the
// graph builder, where the child makes a line graph, bar chart or pie chart of up to twelve
// values, formats it in the Titles, Scale and Data dialogs, saves and opens it as a graph
// file and prints it. The drawing itself is graphs::drawGraph (GraphModel.h), the files
// graphs::readGraphFile and writeGraphFile (GraphFile.h).

#include "Controls.h"
#include "Form.h"
#include "GraphModel.h"

#include <array>
#include <map>
#include <optional>

class frmGraphs : public plat::Form {
    Q_OBJECT
public:
    frmGraphs();

    plat::PictureBox* picGraph;
    plat::Frame* Frame1;
    // The choices panel
    plat::Frame* fraMenu;
    std::map<int, plat::CommandButton*> cmdMenu;
    plat::LineControl* Line2;
    plat::Button3D* cmdHelp;
    plat::CommandButton* cmdExit;
    // The Build panel
    plat::Frame* fraBuild;
    plat::CommandButton* cmdNewGraph;
    plat::CommandButton* cmdOpenGraph;
    plat::CommandButton* cmdSaveGraph;
    plat::CommandButton* cmdPrintGraph;
    plat::LineControl* Line1;
    plat::CommandButton* cmdBuildHelp;
    plat::CommandButton* cmdBuildDone;
    // The Format panel
    plat::Frame* fraFormat;
    std::map<int, plat::OptionButton*> optType;
    std::map<int, plat::CommandButton*> cmdFormat;
    std::map<int, plat::CommandButton*> cmdFormatOK;
    // The Titles dialog
    plat::Frame* fraTitles;
    plat::Label* Label1;
    plat::TextBox* txtTitle;
    plat::Label* Label7;
    plat::TextBox* txtYTitle;
    plat::Label* Label2;
    plat::TextBox* txtXTitle;
    // The Scale dialog
    plat::Frame* fraScale;
    plat::Label* Label6;
    plat::TextBox* txtYMin;
    plat::Label* Label5;
    plat::TextBox* txtYmax;
    plat::Label* Label4;
    plat::TextBox* txtYDiv;
    plat::CheckBox* chkYGrid;
    // The Data dialog and its palette
    plat::Frame* fraData;
    plat::Label* Label14;
    plat::Label* Label15;
    plat::Label* Label16;
    std::map<int, plat::TextBox*> txtXLabel;
    std::map<int, plat::TextBox*> txtYValue;
    std::map<int, plat::Label*> lblColor;
    plat::CheckBox* chkPiePercent;
    plat::CommandButton* cmdClear;
    plat::Frame* fraColors;
    std::map<int, plat::Label*> lblColorChoice;
    plat::CommandButton* cmdColorsCancel;
    // The file frame
    plat::Frame* fraFiles;
    plat::ComboBox* cboFiles;
    plat::FileListBox* filList;
    plat::CommandButton* cmdOK;
    plat::CommandButton* cmdCancel;
    // The lessons
    plat::Frame* fraLearn;
    plat::TextBox* txtLearn;
    std::map<int, plat::Button3D*> cmdChange;
    plat::CommandButton* cmdStopLearn;

    // The current graph's points
    int Num_Points = 0;
    std::array<QString, graphs::MaxPoints> X_Label;
    std::array<float, graphs::MaxPoints> Y_Value{};
    std::array<int, graphs::MaxPoints> Color_Index{};
    // Its name and state
    QString Graph_Name = QStringLiteral("NEW");
    QString Last_Name = QStringLiteral("NEW");
    int Graph_Saved = 1;
    bool Busy = false;
    bool Learn_Mode = false;
    bool Printing = false;
    float Data_Min = 0;
    float Data_Max = 0;
    int Color_Row = 0;
    // The file frame's mode (0 open, 1 save) and the commands waiting for a save
    int File_Mode = 0;
    bool Open_Pending = false;
    bool New_Pending = false;
    bool Clear_Pending = false;
    bool Done_Pending = false;
    // The lessons
    int Learn_Step = 0;
    QString Sample_File;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdMenu_Click(int index);
    void cmdHelp_Click();
    void cmdBuildHelp_Click();
    void cmdExit_Click();
    void cmdNewGraph_Click();
    void cmdOpenGraph_Click();
    void cmdSaveGraph_Click();
    void cmdPrintGraph_Click();
    void cmdBuildDone_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cboFiles_KeyPress(int& keyAscii);
    void cboFiles_DblClick();
    void cmdChange_Click(int index);
    void cmdStopLearn_Click();
    void txtLearn_KeyPress(int& keyAscii);
    void optType_Click(int index);
    void cmdFormat_Click(int index);
    void cmdFormatOK_Click(int index);
    void lblColor_Click(int index);
    void lblColorChoice_Click(int index);
    void cmdColorsCancel_Click();
    void cmdClear_Click();
    void txtTitle_KeyPress(int& keyAscii);
    void txtYTitle_KeyPress(int& keyAscii);
    void txtXTitle_KeyPress(int& keyAscii);
    void txtYMin_KeyPress(int& keyAscii);
    void txtYmax_KeyPress(int& keyAscii);
    void txtYDiv_KeyPress(int& keyAscii);
    void chkYGrid_KeyPress(int& keyAscii);
    void txtXLabel_KeyPress(int index, int& keyAscii);
    void txtYValue_KeyPress(int index, int& keyAscii);

    // Reads a graph file into the builder (a lesson graph in the lessons, else the name in
    // the file frame) and draws it; a file that is not whole and valid changes nothing.
    void Open_Graph();
    // Writes the current graph under a name typed in the file frame: its first eight
    // characters, upper-cased, become Graph_Name.
    void Save_Graph(const QString& name);
    // Fills the file frame's list with the saved graphs.
    void Refresh_File_List();
    // Draws the current graph on the picture box or, while printing, on the printer.
    void Draw_Graph(plat::Canvas& target);
    // The current graph as the boxes and the point arrays hold it.
    graphs::Graph Current_Graph() const;
    // The points the Data dialog's rows hold, as its OK takes them; none, after a message
    // naming the row, where a row's value is a number no graph holds.
    std::optional<QVector<graphs::Point>> Row_Points();

protected:
    // Closing the window leaves as the child would: Done, then Exit.
    void closeBoxPressed() override;

private:
    void Redraw();
    void Show_Builder();
    void Show_Choices();
    bool Dialog_Open() const;
    // Asks a command's unsaved-data question; true when the command goes on now.
    bool Ask_To_Save(const QString& text, const QString& title, bool& pending);
    void Close_File_Frame();
    void Show_File_Frame(int mode, const QString& caption, const QColor& back);
    void Set_Type(int type);
    void Read_Lesson_Graph(const QString& file);
    void Draw_Table();
};
