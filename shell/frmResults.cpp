#include "frmResults.h"

namespace {

// The two lines in bold black letters on the dialog's grey; the winners' names in white on the
// blue of their rounded box, centred on one line.
const plat::Look Line{.fore = Qt::black, .font = QStringLiteral("Arial"), .points = 14.25, .bold = true, .transparent = true};
const plat::Look Winner{.fore = Qt::white,
                        .back = plat::QBColor(1),
                        .font = QStringLiteral("Arial"),
                        .points = 14.25,
                        .bold = true,
                        .alignment = plat::AlignCenter,
                        .singleLine = true};

}  // namespace

frmResults::frmResults() {
    setClientSize(5790, 3060);
    setBackColor(plat::RGB(192, 192, 192));

    Shape1 = plat::newControl<plat::Shape>(this, 840, 1080, 4092, 1212);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(1));
    Shape1->setBorderColor(plat::QBColor(1));
    Shape1->setBorderWidth(2);

    const int lineWidths[2] = {5652, 5532};
    for (int i = 0; i < 2; ++i) Label1[i] = plat::newControl<plat::Label>(this, Line, 120, 120 + 480 * i, lineWidths[i], 372);
    for (int i = 0; i < 4; ++i) {
        lblWin[i] = plat::newControl<plat::Label>(this, Winner, i % 2 == 0 ? 960 : 2880, i < 2 ? 1200 : 1680, 1932, 492);
        // A long name shows whole in smaller letters.
        lblWin[i]->setShrinkToFit(true);
    }

    cmdOK = plat::newControl<plat::CommandButton>(this, 2400, 2520, 1095, 495, QStringLiteral("&OK"));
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
