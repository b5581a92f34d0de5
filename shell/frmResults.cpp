#include "frmResults.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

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

// The dialog as designed, in twips: its inner area, the lines' widths and the OK button.
constexpr double DesignWidth = 5790;
constexpr double DesignHeight = 3060;
constexpr double LineWidths[2] = {5652, 5532};
constexpr double OkLeft = 2400;
// The blue box spans the dialog between the second line and the OK button, an edge's width
// in from the dialog's sides; the names stand inside it, an edge in from its sides and half an
// edge from its top and bottom (clear of its rounded corners), with an edge between columns.
constexpr double Edge = 120;
constexpr double BoxTop = 1080;
constexpr double BoxHeight = 1320;
// The letters of a lone winner, and of several (the design's).
constexpr double LoneWinnerPoints = 24;
constexpr double WinnerPoints = 14.25;

// How the winners stand: in columns and rows of equal places, all in letters of one size.
struct Arrangement {
    int columns = 1;
    int rows = 1;
    double points = 0;  // 0: the names fit no place of this arrangement
};

// A place of a names area of this size (in pixels) cut into columns and rows.
QSize placeSize(QSize area, int columns, int rows) {
    return {(area.width() - (columns - 1) * plat::toPixels(Edge)) / columns, area.height() / rows};
}

// The largest letters, from `largest` down by quarter points to a name's least, in which
// every name stands whole on one line of a place of this size; 0 when none do.
double fittingPoints(QFont font, const QStringList& names, QSize place, double largest) {
    for (double points = largest; points >= Least_Name_Points; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        if (metrics.height() > place.height()) continue;
        if (std::all_of(names.begin(), names.end(),
                        [&](const QString& name) { return metrics.horizontalAdvance(name) <= place.width(); }))
            return points;
    }
    return 0;
}

// Side by side in two columns, as designed, unless one under the other reads larger.
Arrangement arrange(const QFont& font, const QStringList& names, QSize area) {
    const int count = static_cast<int>(names.size());
    const double largest = count == 1 ? LoneWinnerPoints : WinnerPoints;
    Arrangement best;
    for (int columns = std::min(count, 2); columns >= 1; --columns) {
        const int rows = (count + columns - 1) / columns;
        const double points = fittingPoints(font, names, placeSize(area, columns, rows), largest);
        if (points > best.points) best = {columns, rows, points};
    }
    return best;
}

// The width the names area needs for the widest name in a name's least letters, in twips.
double widthForLeastLetters(QFont font, const QStringList& names) {
    font.setPointSizeF(Least_Name_Points);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
    return plat::toTwips(widest + 1);
}

// Each name in its place, in player order left to right and top to bottom, in the
// arrangement's letters, centred on its place; a row that is not full (the third of three) has
// its name centred across the whole area.
void placeNames(const std::map<int, plat::Label*>& labels, QRect area, const QStringList& names, const Arrangement& arrangement) {
    const QSize place = placeSize(area.size(), arrangement.columns, arrangement.rows);
    QFont letters = labels.at(0)->font();
    letters.setPointSizeF(arrangement.points);
    const int height = QFontMetrics(letters).height();
    for (int k = 0; k < names.size(); ++k) {
        plat::Label* label = labels.at(k);
        const int row = k / arrangement.columns;
        const int column = k % arrangement.columns;
        const bool rowFull = (row + 1) * arrangement.columns <= names.size();
        const int left = rowFull ? area.left() + column * (place.width() + plat::toPixels(Edge)) : area.left();
        const int width = rowFull ? place.width() : area.width();
        const int top = area.top() + row * place.height() + (place.height() - height) / 2;
        label->setFontSize(arrangement.points);
        label->Move(plat::toTwips(left), plat::toTwips(top), plat::toTwips(width), plat::toTwips(height));
        label->setCaption(names[k]);
        label->setVisible(true);
    }
}

// The widest inner area the dialog can have on the screen, in twips.
double widestOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? plat::toTwips(screen->availableGeometry().width()) : DesignWidth;
}

}  // namespace

frmResults::frmResults() {
    setClientSize(DesignWidth, DesignHeight);
    setBackColor(plat::RGB(192, 192, 192));

    Shape1 = plat::newControl<plat::Shape>(this, Edge, BoxTop, DesignWidth - 2 * Edge, BoxHeight);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(1));
    Shape1->setBorderColor(plat::QBColor(1));
    Shape1->setBorderWidth(2);

    for (int i = 0; i < 2; ++i) Label1[i] = plat::newControl<plat::Label>(this, Line, 120, 120 + 480 * i, LineWidths[i], 372);
    for (int i = 0; i < 4; ++i) {
        lblWin[i] = plat::newControl<plat::Label>(this, Winner, i % 2 == 0 ? 960 : 2880, i < 2 ? 1200 : 1680, 1932, 492);
        // A name longer than even the widest dialog holds in a name's least letters ends in an
        // ellipsis.
        lblWin[i]->setShrinkToFit(true, Least_Name_Points);
    }

    cmdOK = plat::newControl<plat::CommandButton>(this, OkLeft, 2520, 1095, 495, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
}

void frmResults::Form_Load() { CentreOnScreen(); }

void frmResults::cmdOK_Click() { Unload(); }

// The dialog's inner width; the lines, the box and the OK button follow it.
void frmResults::Set_Width(double clientWidth) {
    const double wider = clientWidth - DesignWidth;
    setClientSize(clientWidth, DesignHeight);
    for (int i = 0; i < 2; ++i) Label1[i]->setWidth(LineWidths[i] + wider);
    Shape1->Move(Edge, BoxTop, clientWidth - 2 * Edge, BoxHeight);
    cmdOK->setLeft(OkLeft + wider / 2);
}

// The area the names stand in, in pixels of the dialog.
QRect frmResults::Names_Area() const {
    return QRect(plat::toPixels(2 * Edge), plat::toPixels(BoxTop + Edge / 2), plat::toPixels(Shape1->Width() - 2 * Edge),
                 plat::toPixels(BoxHeight - Edge));
}

// Widens the dialog so that the widest name stands whole in a name's least letters, one name
// under the other, as far as the screen allows.
void frmResults::Make_Room_For(const QStringList& names) {
    const double needed = widthForLeastLetters(lblWin[0]->font(), names) + 4 * Edge;
    Set_Width(std::clamp(needed, DesignWidth, std::max(DesignWidth, widestOnScreen())));
    CentreOnScreen();
}

void frmResults::Show_Winners(const QStringList& names) {
    for (int k = static_cast<int>(names.size()); k < 4; ++k) {
        lblWin[k]->setCaption(QString());
        lblWin[k]->setVisible(false);
    }
    if (names.isEmpty()) return;
    Arrangement arrangement = arrange(lblWin[0]->font(), names, Names_Area().size());
    if (arrangement.points == 0) {
        Make_Room_For(names);
        arrangement = arrange(lblWin[0]->font(), names, Names_Area().size());
        // Wider than the screen: one under the other, each label ending what it cannot hold
        // in an ellipsis.
        if (arrangement.points == 0) arrangement = {1, static_cast<int>(names.size()), Least_Name_Points};
    }
    placeNames(lblWin, Names_Area(), names, arrangement);
}

QString Results_Line(const QString& line, int finishers) {
    static const QString Several = QStringLiteral("These player(s) ");
    if (finishers == 1 && line.startsWith(Several)) return QStringLiteral("This player ") + line.mid(Several.size());
    return line;
}

void Show_Results(const QString& title, const QString& line1, const QString& line2, int n, const int* flags,
                  const QString* names, int helpId) {
    auto& dialog = plat::Forms::get<frmResults>();
    dialog.HelpContextID = helpId;
    dialog.setCaption(title);
    QStringList winners;
    for (int i = 1; i <= n && winners.size() < 4; ++i) {
        if (flags[i] != 0) winners << names[i];
    }
    dialog.Label1[0]->setCaption(line1);
    dialog.Label1[1]->setCaption(Results_Line(line2, static_cast<int>(winners.size())));
    dialog.Show_Winners(winners);
    dialog.cmdOK->SetFocus();
    dialog.ShowModal();
}
