#include "frmResults.h"

frmResults::frmResults() {
    setClientSize(5790, 3060);
    setBackColor(plat::RGB(192, 192, 192));

    Shape1 = new plat::Shape(this);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(1));
    Shape1->setBorderColor(plat::QBColor(1));
    Shape1->setBorderWidth(2);
    Shape1->Move(840, 1080, 4092, 1212);

    const int lineWidths[2] = {5652, 5532};
    for (int i = 0; i < 2; ++i) {
        auto* label = new plat::Label(this);
        label->Move(120, 120 + 480 * i, lineWidths[i], 372);
        label->setFont(QStringLiteral("Arial"), 14.25, true);
        label->setBackStyle(0);
        label->setForeColor(Qt::black);
        Label1[i] = label;
    }
    for (int i = 0; i < 4; ++i) {
        auto* label = new plat::Label(this);
        label->Move(i % 2 == 0 ? 960 : 2880, i < 2 ? 1200 : 1680, 1932, 492);
        label->setFont(QStringLiteral("Arial"), 14.25, true);
        label->setBackColor(plat::QBColor(1));
        label->setForeColor(Qt::white);
        label->setAlignment(plat::AlignCenter);
        label->setWordWrap(false);
        // A long name shows whole in smaller letters.
        label->setShrinkToFit(true);
        lblWin[i] = label;
    }

    cmdOK = new plat::CommandButton(this);
    cmdOK->Move(2400, 2520, 1095, 495);
    cmdOK->setCaption(QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
}

void frmResults::Form_Load() { CentreOnScreen(); }

void frmResults::cmdOK_Click() { Unload(); }

void Show_Results(const QString& title, const QString& line1, const QString& line2, int n, const int* flags,
                  const QString* names, int helpId) {
    auto& dialog = plat::Forms::get<frmResults>();
    dialog.HelpContextID = helpId;
    dialog.setCaption(title);
    dialog.Label1[0]->setCaption(line1);
    dialog.Label1[1]->setCaption(line2);
    int place = 0;
    for (int i = 1; i <= n && place < 4; ++i) {
        if (flags[i] != 0) dialog.lblWin[place++]->setCaption(names[i]);
    }
    dialog.cmdOK->SetFocus();
    dialog.ShowModal();
}
