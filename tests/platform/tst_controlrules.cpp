// The rules every control keeps, whichever window uses it: label sizes, option clicks, pasted
// and dropped text, the code page of saved text, line ends, scroll bar ranges, access keys,
// and how flood gauges and picture buttons look.

#include "Controls.h"
#include "Form.h"
#include "Harness.h"
#include "Sound.h"
#include "Style.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>

namespace {

class frmRules : public plat::Form {
public:
    QStringList log;
    plat::Label* lblAuto;
    plat::Label* lblName;
    plat::TextBox* txtName;
    plat::TextBox* txtAnswer;
    plat::TextBox* txtNotes;
    std::map<int, plat::OptionButton*> optType;
    plat::HScrollBar* hsbMax;
    plat::CommandButton* cmdStay;
    plat::CommandButton* cmdStop;
    plat::CommandButton* cmdHit;
    plat::Panel3D* pnlGas;
    plat::Button3D* cmdPrint;
    plat::PictureBox* picDrill;

    frmRules() {
        setClientSize(8000, 6000);
        lblAuto = plat::newControl<plat::Label>(this, 120, 120, 600, 300);
        lblName = plat::newControl<plat::Label>(this, 120, 600, 900, 255, QStringLiteral("&Name:"));
        txtName = plat::newControl<plat::TextBox>(this, 1080, 600, 2000, 315);
        lblName->setAccessKeyTarget(txtName);
        txtName->setWindows1252Only(true);
        txtName->Change = [this] { log << QStringLiteral("name ") + txtName->Text(); };

        txtAnswer = plat::newControl<plat::TextBox>(this, 1080, 1000, 2000, 315);
        txtAnswer->KeyPress = [this](int& key) {
            log << QStringLiteral("key %1").arg(key);
            // A handler may turn a key into Backspace.
            if (key == '#') key = 8;
            if (key == 8 || (key >= '0' && key <= '9')) return;
            plat::Sound::beep();
            key = 0;
        };
        txtNotes = new plat::TextBox(this, true);
        txtNotes->Move(1080, 1400, 2000, 900);

        for (int i = 0; i < 2; ++i) {
            optType[i] = plat::newControl<plat::OptionButton>(this, 3300, 120 + 360 * i, 1500, 300, QStringLiteral("Option %1").arg(i));
            optType[i]->Click = [this, i] { log << QStringLiteral("option %1").arg(i); };
        }
        hsbMax = plat::newControl<plat::HScrollBar>(this, 3300, 900, 2000, 255);
        hsbMax->setMax(100);
        hsbMax->Change = [this] { log << QStringLiteral("change %1").arg(hsbMax->Value()); };

        cmdStay = button(2400, QStringLiteral("&Stay"));
        cmdStop = button(2900, QStringLiteral("&Stop"));
        cmdHit = button(3400, QStringLiteral("&Hit"));

        pnlGas = plat::newControl<plat::Panel3D>(this, 3300, 1300, 2400, 400);
        pnlGas->setFloodType(1);
        pnlGas->setFont(QStringLiteral("Arial"), 12, true);

        cmdPrint = plat::newControl<plat::Button3D>(this, 5800, 2400, 735, 735);
        // A drill display: it judges every character a key gives, as Keyboarding's does.
        picDrill = plat::newControl<plat::PictureBox>(this, 5800, 3400, 1500, 800);
        picDrill->KeyPress = [this](int& key) { log << QStringLiteral("drill %1").arg(key); };
    }

    plat::CommandButton* button(int top, const QString& caption) {
        auto* b = plat::newControl<plat::CommandButton>(this, 120, top, 1200, 400, caption);
        b->Click = [this, b] { log << QStringLiteral("click ") + b->Caption(); };
        return b;
    }
};

// A title label laid over a filled shape, as race windows frame their titles.
class frmStack : public plat::Form {
public:
    plat::Shape* shpFrame;
    plat::Label* lblTitle;
    plat::PictureBox* picSky;
    plat::Label* lblWord;
    plat::CommandButton* cmdGo;

    frmStack() {
        setClientSize(3000, 2000);
        picSky = plat::newControl<plat::PictureBox>(this, 0, 1000, 3000, 1000);
        shpFrame = plat::newControl<plat::Shape>(this, 120, 120, 2700, 700);
        shpFrame->setFillStyle(plat::FillSolid);
        shpFrame->setFillColor(plat::QBColor(1));
        lblTitle = plat::newControl<plat::Label>(this, 240, 240, 2400, 450, QStringLiteral("Title"));
        lblTitle->setBackColor(plat::QBColor(14));
        lblWord = plat::newControl<plat::Label>(this, 240, 900, 2400, 300, QStringLiteral("Word"));
        cmdGo = plat::newControl<plat::CommandButton>(this, 240, 1300, 900, 400, QStringLiteral("Go"));
    }
};

frmRules& openRules() {
    auto& rules = plat::Forms::get<frmRules>();
    rules.Show();
    rules.activateWindow();
    Harness::settle();
    return rules;
}

QWidget* innerOf(plat::TextBox* box) { return box->widget()->focusProxy(); }

void paste(plat::TextBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->SetFocus();
    Harness::pressKey(innerOf(box), Qt::Key_V, Qt::ControlModifier);
}

// Where a right-click or a drop on a box lands: the page of a box of several lines.
QWidget* pageOf(plat::TextBox* box) {
    return box->multiLine() ? static_cast<QPlainTextEdit*>(innerOf(box))->viewport() : innerOf(box);
}

void drop(plat::TextBox* box, const QString& text) { Harness::dropText(pageOf(box), text); }

// "answer" takes digits, "notes" (of several lines) anything, "name" a file's letters.
plat::TextBox* boxNamed(frmRules& rules, const QString& name) {
    if (name == QLatin1String("answer")) return rules.txtAnswer;
    return name == QLatin1String("notes") ? rules.txtNotes : rules.txtName;
}

// The context menu of a box, as a right-click opens it, and its Paste chosen.
void pasteFromMenu(plat::TextBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->SetFocus();
    QVERIFY2(Harness::pasteFromContextMenu(pageOf(box)), "no Paste chosen");
}

// Text composed by an input method, as it hands the box its finished letters.
void compose(plat::TextBox* box, const QString& text) {
    box->SetFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(innerOf(box), &event);
    Harness::settle();
}

void typeUnicode(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
        Harness::settle();
    }
}


// Whether any pixel of the area is (nearly) black.
bool hasDarkPixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) return true;
        }
    }
    return false;
}

int countColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

}  // namespace

Q_DECLARE_METATYPE(plat::Look)

class TestControlRules : public QObject {
    Q_OBJECT

private slots:
    void labelAutoSizeFitsItsCaption_data();
    void labelAutoSizeFitsItsCaption();
    void labelShrinksLettersOnlyWhereTheCaptionWouldNotFit_data();
    void labelShrinksLettersOnlyWhereTheCaptionWouldNotFit();
    void optionAlreadySelectedRaisesClickOnlyForTheChild();
    void pastedAndDroppedTextGoesThroughKeyPress_data();
    void pastedAndDroppedTextGoesThroughKeyPress();
    void everyKeyThatTypesGoesThroughKeyPress_data();
    void everyKeyThatTypesGoesThroughKeyPress();
    void everyWayOfPastingGoesThroughKeyPress_data();
    void everyWayOfPastingGoesThroughKeyPress();
    void editingKeysEditTheBoxWithoutPassingKeyPress_data();
    void editingKeysEditTheBoxWithoutPassingKeyPress();
    void selectionGoesOnlyForWhatPasses_data();
    void selectionGoesOnlyForWhatPasses();
    void deleteIsAKeyOutsideATextBox();
    void boxWithALimitShowsTheWholeText_data();
    void boxWithALimitShowsTheWholeText();
    void multiLineTextEndsLinesWithCrLf();
    void multiLineTextTakesItsAlignment_data();
    void multiLineTextTakesItsAlignment();
    void boxForAFileRefusesLettersTheCodePageCannotStore_data();
    void boxForAFileRefusesLettersTheCodePageCannotStore();
    void scrollBarRangeNeverRaisesChange();
    void scrollBarLooksTheSameInAColouredFrame_data();
    void scrollBarLooksTheSameInAColouredFrame();
    void sharedAccessKeyMovesTheFocusWithoutPressing();
    void labelAccessKeyMovesTheFocusToItsControl();
    void floodTextOverTheBarTakesTheBackColour_data();
    void floodTextOverTheBarTakesTheBackColour();
    void pictureButtonFillsItsFaceAndGreysWhenDisabled();
    void buttonKeepsItsCaptionColourInAColouredFrame_data();
    void buttonKeepsItsCaptionColourInAColouredFrame();
    void newControlPlacesControlsWithoutCaptions();
    void lookChangesOnlyWhatItSets_data();
    void lookChangesOnlyWhatItSets();
    void laterLightweightControlsStayOnTop();
    void frameBorderStopsShortOfTheCaption_data();
    void frameBorderStopsShortOfTheCaption();
    void pictureBoxBorderStaysWholeUnderAChildPastItsEdge_data();
    void pictureBoxBorderStaysWholeUnderAChildPastItsEdge();
    void alikeButtonsAreDrawnFromOnePalette();
};

void TestControlRules::labelAutoSizeFitsItsCaption_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one short line") << false << "Hi";
    QTest::newRow("one long line") << false << "A caption much longer than the label was drawn";
    QTest::newRow("wrapped over lines") << true << "A caption much longer than the label was drawn";
}

void TestControlRules::labelAutoSizeFitsItsCaption() {
    QFETCH(bool, wrap);
    QFETCH(QString, caption);
    Harness h;
    auto& rules = openRules();
    plat::Label& label = *rules.lblAuto;
    label.setWordWrap(wrap);
    label.setAutoSize(true);
    label.setCaption(caption);
    const QFontMetrics metrics(label.font());
    if (wrap) {
        QCOMPARE(label.Width(), 600.0);
        QVERIFY(label.height() >= 3 * metrics.lineSpacing());
    } else {
        // Wide enough for the caption, and not wider than a pixel more.
        const int needed = metrics.horizontalAdvance(caption) + 2 * label.margin();
        QVERIFY(label.width() >= needed && label.width() <= needed + 1);
        QCOMPARE(label.Width(), plat::toTwips(label.width()));
        QVERIFY(label.height() < 2 * metrics.lineSpacing());
    }
    // Every line shows whole: nothing is cut at the bottom.
    QVERIFY(label.height() >= label.heightForWidth(label.width()));
}

// A label that shrinks to fit draws a caption that fits in its own font. A line too wide for
// it is drawn smaller on its own, centred on the line it would have filled, while the other
// lines keep the font; more lines than its height holds are all drawn smaller; a line too
// wide even in the smallest letters ends in an ellipsis. What is drawn is what the label
// says it shows, and a font change applies to the font the window set.
void TestControlRules::labelShrinksLettersOnlyWhereTheCaptionWouldNotFit_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("caption");
    // Per line: "=" drawn in the label's font, "<" in smaller letters.
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short word") << false << "CAT" << "=" << true;
    QTest::newRow("fifteen wide letters") << false << "WWWWWWWWWWWWWWW" << "<" << true;
    QTest::newRow("two short lines") << true << "Player 1:\rAnn" << "==" << true;
    QTest::newRow("a long name between short lines") << true << "Player 1:\rAlexandria Catherine Smith\rUnscramble Word"
                                                       << "=<=" << true;
    QTest::newRow("more lines than the height holds") << true << "1\r2\r3\r4\r5" << "<<<<<" << true;
    QTest::newRow("too wide for the smallest letters") << false << QString(60, QLatin1Char('W')) << "<" << false;
}

void TestControlRules::labelShrinksLettersOnlyWhereTheCaptionWouldNotFit() {
    QFETCH(bool, wrap);
    QFETCH(QString, caption);
    QFETCH(QString, sizes);
    QFETCH(bool, whole);
    Harness h;
    auto& rules = openRules();
    auto* label = plat::newControl<plat::Label>(&rules, 3300, 2000, 2772, 1095);
    label->setBorderStyle(1);
    label->setAlignment(plat::AlignCenter);
    label->setFont(QStringLiteral("Arial"), 14.25, true);
    label->setWordWrap(wrap);
    label->setShrinkToFit(true);
    label->setCaption(caption);
    rules.show();
    QCOMPARE(label->font().pointSizeF(), 14.25);
    const QList<plat::Label::ShownLine> shown = label->shownLines();
    QCOMPARE(shown.size(), sizes.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].font.pointSizeF() < 14.25, sizes[i] == QLatin1Char('<'));
        QVERIFY(shown[i].font.bold());
    }
    const QStringList faults = Harness::linesNotShownWhole(label);
    QVERIFY2(faults.isEmpty() == whole, qPrintable(faults.join(QLatin1Char('\n'))));
    if (!whole) {
        QVERIFY(shown[0].text.endsWith(QChar(0x2026)));
        QCOMPARE(shown[0].font.pointSizeF(), plat::Label::SmallestFittedPoints);
    }
    // A line drawn smaller among lines in the label's font stands centred where a short line
    // in the font would stand.
    if (sizes.contains(QLatin1Char('=')) || sizes == QStringLiteral("<")) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (sizes[i] != QLatin1Char('<')) continue;
            QStringList shortLines = caption.split(QLatin1Char('\r'));
            shortLines[i] = QStringLiteral("A");
            label->setCaption(shortLines.join(QLatin1Char('\r')));
            const QRect shortBox = label->shownLines()[i].box;
            label->setCaption(caption);
            QVERIFY2(std::abs(shown[i].box.center().y() - shortBox.center().y()) <= 1,
                     qPrintable(QStringLiteral("%1 against %2").arg(shown[i].box.center().y()).arg(shortBox.center().y())));
        }
    }
    // The ink lies on the lines the label says it draws.
    const QImage drawn = label->grab().toImage();
    QRegion lines;
    for (const plat::Label::ShownLine& line : shown) lines += line.box.adjusted(-1, -1, 1, 1);
    const QRect inner = label->contentsRect().adjusted(1, 1, -1, -1);
    int ink = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (drawn.pixelColor(x, y).lightness() > 128) continue;
            ++ink;
            QVERIFY2(lines.contains(QPoint(x, y)), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(ink > 0);
    // A font change made meanwhile applies to the font the window set, not the shrunk one.
    label->setFontBold(false);
    QCOMPARE(label->font().bold(), false);
    label->setCaption(QStringLiteral("OK"));
    QCOMPARE(label->font().pointSizeF(), 14.25);
    QCOMPARE(label->shownLines().front().font.pointSizeF(), 14.25);
    delete label;
}

void TestControlRules::optionAlreadySelectedRaisesClickOnlyForTheChild() {
    Harness h;
    auto& rules = openRules();
    rules.optType[0]->setValue(true);
    rules.optType[0]->setValue(true);
    QCOMPARE(rules.log, QStringList{"option 0"});
    Harness::click(rules.optType[0]);
    Harness::click(rules.optType[1]);
    Harness::click(rules.optType[1]);
    QCOMPARE(rules.log, (QStringList{"option 0", "option 0", "option 1", "option 1"}));
    QVERIFY(rules.optType[1]->Value());
    QVERIFY(!rules.optType[0]->Value());
}

void TestControlRules::pastedAndDroppedTextGoesThroughKeyPress_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");  // the characters refused beep once for the whole text
    QTest::newRow("pasted: letters refused") << false << "2zz" << "2" << 1;
    QTest::newRow("pasted: digits kept") << false << "125" << "125" << 0;
    QTest::newRow("pasted: line break dropped") << false << "1\r\n2" << "12" << 0;
    QTest::newRow("pasted: words and digits") << false << "hello world 12345!" << "12345" << 1;
    QTest::newRow("dropped: letters refused") << true << "x4y" << "4" << 1;
}

void TestControlRules::pastedAndDroppedTextGoesThroughKeyPress() {
    QFETCH(bool, dropped);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    Harness h;
    auto& rules = openRules();
    if (dropped) {
        drop(rules.txtAnswer, text);
    } else {
        paste(rules.txtAnswer, text);
    }
    QCOMPARE(rules.txtAnswer->Text(), expected);
    // Each character reached the handler as a key.
    QCOMPARE(rules.log.size(), QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).size());
    QCOMPARE(h.beeps(), beeps);
    // Keys typed one by one beep each time they are refused.
    Harness::typeText(innerOf(rules.txtAnswer), QStringLiteral("ab"));
    QCOMPARE(h.beeps(), beeps + 2);
}

// Whatever a key types reaches the box only through its KeyPress: with Alt and a character no
// control has as its access key nothing is typed and the window beeps; with any other
// modifier, or a key that types several characters or one beyond Latin-1, the handler sees
// each character.
void TestControlRules::everyKeyThatTypesGoesThroughKeyPress_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+z, no access key: dropped with a beep") << "answer" << int(Qt::Key_Z) << alt << "z" << "" << 1;
    QTest::newRow("Alt+5 in a box that takes digits") << "answer" << int(Qt::Key_5) << alt << "5" << "" << 1;
    QTest::newRow("Alt+x in a box without a filter") << "notes" << int(Qt::Key_X) << alt << "x" << "" << 1;
    QTest::newRow("Alt+Shift+Q in a box for a file") << "name" << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier)
                                                    << "Q" << "" << 1;
    QTest::newRow("Ctrl+Alt+z (a third level of the key): through KeyPress")
        << "answer" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::AltModifier) << "z" << "" << 1;
    QTest::newRow("Ctrl+Alt+7: through KeyPress, kept")
        << "answer" << int(Qt::Key_7) << int(Qt::ControlModifier | Qt::AltModifier) << "7" << "7" << 0;
    QTest::newRow("Meta+z: through KeyPress") << "answer" << int(Qt::Key_Z) << int(Qt::MetaModifier) << "z" << "" << 1;
    QTest::newRow("keypad 7") << "answer" << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << "7" << 0;
    QTest::newRow("a key typing two characters: each through KeyPress")
        << "answer" << int(Qt::Key_unknown) << 0 << "7a" << "7" << 1;
    QTest::newRow("a Greek letter in a box that takes digits") << "answer" << int(Qt::Key_unknown) << 0
                                                               << QString::fromUtf8("λ") << "" << 1;
    QTest::newRow("the euro sign in a box that takes digits") << "answer" << int(Qt::Key_unknown) << 0
                                                              << QString::fromUtf8("€") << "" << 1;
    QTest::newRow("a Greek letter in a box without a filter") << "notes" << int(Qt::Key_unknown) << 0
                                                              << QString::fromUtf8("λ") << QString::fromUtf8("λ") << 0;
    QTest::newRow("a double quote in a box for a file: the file's apostrophe")
        << "name" << int(Qt::Key_QuoteDbl) << int(Qt::ShiftModifier) << "\"" << "'" << 0;
}

void TestControlRules::everyKeyThatTypesGoesThroughKeyPress() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    Harness h;
    plat::TextBox* target = boxNamed(openRules(), box);
    target->SetFocus();
    QTest::sendKeyEvent(QTest::Click, innerOf(target), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    Harness::settle();
    QCOMPARE(target->Text(), expected);
    QCOMPARE(h.beeps(), beeps);
    QCOMPARE(QApplication::focusWidget(), innerOf(target));
}

// Text pasted from the box's own menu, with Ctrl+V or Shift+Insert, or composed by an input
// method goes through KeyPress character by character, with one beep for all it drops.
void TestControlRules::everyWayOfPastingGoesThroughKeyPress_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    QTest::newRow("the menu's Paste, letters refused") << "menu" << "answer" << "qwertyu1" << "1" << 1;
    QTest::newRow("the menu's Paste, foreign letters refused") << "menu" << "name" << QString::fromUtf8("Aλb\"")
                                                              << "Ab'" << 1;
    QTest::newRow("the menu's Paste in a box of several lines") << "menu" << "notes" << "a\nb" << "a\r\nb" << 0;
    QTest::newRow("Ctrl+V") << "ctrl+v" << "answer" << "1a2" << "12" << 1;
    QTest::newRow("Shift+Insert") << "shift+insert" << "answer" << "x9y" << "9" << 1;
    QTest::newRow("composed by an input method") << "compose" << "answer" << "1a2b" << "12" << 1;
    QTest::newRow("composed: a control character is no text") << "compose" << "notes" << "a\x1b" "\x07" "b" << "ab" << 0;
}

void TestControlRules::everyWayOfPastingGoesThroughKeyPress() {
    QFETCH(QString, way);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    Harness h;
    plat::TextBox* target = boxNamed(openRules(), box);
    if (way == QLatin1String("menu")) {
        pasteFromMenu(target, text);
    } else if (way == QLatin1String("compose")) {
        compose(target, text);
    } else {
        QApplication::clipboard()->setText(text);
        target->SetFocus();
        if (way == QLatin1String("ctrl+v")) {
            Harness::pressKey(innerOf(target), Qt::Key_V, Qt::ControlModifier);
        } else {
            Harness::pressKey(innerOf(target), Qt::Key_Insert, Qt::ShiftModifier);
        }
    }
    QCOMPARE(target->Text(), expected);
    QCOMPARE(h.beeps(), beeps);
}

// The editing keys change a box's text or selection as the box itself does it: none of them is
// a character for the box's KeyPress, which would drop it (and beep) as it drops a letter in a
// box for digits. Backspace alone passes KeyPress, as character 8, which filters let through.
void TestControlRules::editingKeysEditTheBoxWithoutPassingKeyPress_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");    // the selection before the key
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");  // after the key
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QStringList>("keyPress");  // what KeyPress saw
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const QStringList nothing;
    const QStringList backspace{QStringLiteral("key 8")};
    // The digits box holds "12345" with the cursor after "12".
    QTest::newRow("Delete") << "answer" << int(Qt::Key_Delete) << none << 2 << 0 << "1245" << 2 << 0 << nothing;
    QTest::newRow("Delete on the keypad") << "answer" << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << 2 << 0
                                          << "1245" << 2 << 0 << nothing;
    QTest::newRow("Delete over a selection") << "answer" << int(Qt::Key_Delete) << none << 1 << 3 << "15" << 1 << 0
                                             << nothing;
    QTest::newRow("Shift+Delete cuts") << "answer" << int(Qt::Key_Delete) << shift << 1 << 3 << "15" << 1 << 0 << nothing;
    QTest::newRow("Ctrl+Delete") << "answer" << int(Qt::Key_Delete) << ctrl << 2 << 0 << "12" << 2 << 0 << nothing;
    QTest::newRow("Backspace, character 8") << "answer" << int(Qt::Key_Backspace) << none << 2 << 0 << "1345" << 1 << 0
                                            << backspace;
    QTest::newRow("Backspace over a selection") << "answer" << int(Qt::Key_Backspace) << none << 1 << 3 << "15" << 1
                                                << 0 << backspace;
    QTest::newRow("Ctrl+Backspace") << "answer" << int(Qt::Key_Backspace) << ctrl << 2 << 0 << "345" << 0 << 0
                                     << nothing;
    QTest::newRow("Home") << "answer" << int(Qt::Key_Home) << none << 2 << 0 << "12345" << 0 << 0 << nothing;
    QTest::newRow("End") << "answer" << int(Qt::Key_End) << none << 2 << 0 << "12345" << 5 << 0 << nothing;
    QTest::newRow("Left") << "answer" << int(Qt::Key_Left) << none << 2 << 0 << "12345" << 1 << 0 << nothing;
    QTest::newRow("Right") << "answer" << int(Qt::Key_Right) << none << 2 << 0 << "12345" << 3 << 0 << nothing;
    QTest::newRow("Shift+Left") << "answer" << int(Qt::Key_Left) << shift << 2 << 0 << "12345" << 1 << 1 << nothing;
    QTest::newRow("Shift+Right") << "answer" << int(Qt::Key_Right) << shift << 2 << 0 << "12345" << 2 << 1 << nothing;
    QTest::newRow("Shift+Home") << "answer" << int(Qt::Key_Home) << shift << 2 << 0 << "12345" << 0 << 2 << nothing;
    QTest::newRow("Shift+End") << "answer" << int(Qt::Key_End) << shift << 2 << 0 << "12345" << 2 << 3 << nothing;
    QTest::newRow("Ctrl+A") << "answer" << int(Qt::Key_A) << ctrl << 2 << 0 << "12345" << 0 << 5 << nothing;
    // A box of several lines holds "ab", a line break and "cd", the cursor after "a".
    QTest::newRow("Delete, several lines") << "notes" << int(Qt::Key_Delete) << none << 1 << 0 << "a\r\ncd" << 1 << 0
                                           << nothing;
    QTest::newRow("Delete joins two lines") << "notes" << int(Qt::Key_Delete) << none << 2 << 0 << "abcd" << 2 << 0
                                            << nothing;
    QTest::newRow("Shift+Left, several lines") << "notes" << int(Qt::Key_Left) << shift << 1 << 0 << "ab\r\ncd" << 0
                                               << 1 << nothing;
}

void TestControlRules::editingKeysEditTheBoxWithoutPassingKeyPress() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QStringList, keyPress);
    Harness h;
    auto& rules = openRules();
    plat::TextBox* target = boxNamed(rules, box);
    target->setText(box == QLatin1String("notes") ? QStringLiteral("ab\r\ncd") : QStringLiteral("12345"));
    target->SetFocus();
    target->setSelStart(from);
    target->setSelLength(length);
    rules.log.clear();
    Harness::pressKey(innerOf(target), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(target->Text(), text);
    QCOMPARE(target->SelStart(), selStart);
    QCOMPARE(target->SelLength(), selLength);
    QCOMPARE(rules.log, keyPress);
    QCOMPARE(h.beeps(), 0);
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_Delete)
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("234"));
}

// What comes in over a selection replaces it only when some of it passes KeyPress: a refused
// key, paste or drop leaves the text, the caret and the selection; a key KeyPress turns into
// Backspace takes out the selection alone, as Backspace does. A drop goes in where it lands,
// and one of which nothing passes is not taken; a drag passing over leaves the caret be. A box
// at its length limit has no room for a drop, which it refuses the same; a paste over the
// selection has the selection's room.
void TestControlRules::selectionGoesOnlyForWhatPasses_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");  // the selection in "12345"
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("limit");  // the box's length limit (0: none)
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("a refused key") << "type" << "a" << 1 << 3 << 0 << "12345" << 1 << 3;
    QTest::newRow("a key taken") << "type" << "7" << 1 << 3 << 0 << "175" << 2 << 0;
    QTest::newRow("a key turned into Backspace") << "type" << "#" << 1 << 3 << 0 << "15" << 1 << 0;
    QTest::newRow("a key turned into Backspace, no selection") << "type" << "#" << 2 << 0 << 0 << "1345" << 1 << 0;
    QTest::newRow("a refused paste") << "paste" << "ab" << 1 << 3 << 0 << "12345" << 1 << 3;
    QTest::newRow("a paste turned into two Backspaces") << "paste" << "##" << 1 << 3 << 0 << "5" << 0 << 0;
    QTest::newRow("a paste of a digit and a Backspace") << "paste" << "7#" << 1 << 3 << 0 << "15" << 1 << 0;
    QTest::newRow("a refused drop") << "drop" << "ab" << 1 << 3 << 0 << "12345" << 1 << 3;
    QTest::newRow("a drop taken, where it lands") << "drop" << "x9" << 1 << 3 << 0 << "123459" << 6 << 0;
    QTest::newRow("a drop on a full box") << "drop" << "9" << 1 << 3 << 5 << "12345" << 1 << 3;
    QTest::newRow("a paste over the selection of a full box") << "paste" << "9" << 1 << 3 << 5 << "195" << 2 << 0;
    QTest::newRow("a drag passing over") << "drag away" << "9" << 1 << 3 << 0 << "12345" << 1 << 3;
}

void TestControlRules::selectionGoesOnlyForWhatPasses() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(int, limit);
    QFETCH(QString, kept);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    Harness h;
    auto& rules = openRules();
    plat::TextBox* box = rules.txtAnswer;
    box->setMaxLength(limit);
    box->setText(QStringLiteral("12345"));
    box->SetFocus();
    box->setSelStart(from);
    box->setSelLength(length);
    bool dropTaken = false;
    if (way == QLatin1String("type")) {
        Harness::typeText(innerOf(box), text);
    } else if (way == QLatin1String("paste")) {
        paste(box, text);
    } else if (way == QLatin1String("drop")) {
        dropTaken = Harness::dropText(innerOf(box), text);
    } else {
        QMimeData data;
        data.setText(text);
        const QPoint at = innerOf(box)->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(innerOf(box), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(innerOf(box), &move);
        QDragLeaveEvent leave;
        QApplication::sendEvent(innerOf(box), &leave);
    }
    QCOMPARE(box->Text(), kept);
    QCOMPARE(box->SelStart(), selStart);
    QCOMPARE(box->SelLength(), selLength);
    QCOMPARE(dropTaken, way == QLatin1String("drop") && kept != QLatin1String("12345"));
}

// Outside a text box Delete has nothing to edit: a control that reads keys (Keyboarding's drill
// display) sees it as character 127 and judges it as it judges any key; Backspace is 8 there too.
void TestControlRules::deleteIsAKeyOutsideATextBox() {
    Harness h;
    auto& rules = openRules();
    rules.picDrill->SetFocus();
    Harness::settle();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rules.picDrill));
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left}) Harness::pressKey(rules.picDrill, key);
    QCOMPARE(rules.log, (QStringList{QStringLiteral("drill 127"), QStringLiteral("drill 8")}));
}

// A box of one line with a length limit keeps its font for a text that fits and draws a wider
// one smaller, so that the first letters do not scroll out of sight, however the text came in;
// a text too wide even at the smallest letters scrolls as in any box. A box without a limit
// scrolls a long text in its own letters.
void TestControlRules::boxWithALimitShowsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("whole");
    const QString wide(15, QLatin1Char('W'));
    QTest::newRow("a short word") << "CAT" << true << false << true;
    QTest::newRow("fifteen W's typed") << wide << true << true << true;
    QTest::newRow("fifteen W's set") << wide << false << true << true;
    QTest::newRow("a long word that fits") << "CHARACTERISTICS" << true << false << true;
    QTest::newRow("too wide for the smallest letters") << QString(60, QLatin1Char('W')) << false << true << false;
    QTest::newRow("no limit: scrolled") << wide << true << false << false;
}

void TestControlRules::boxWithALimitShowsTheWholeText() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, smaller);
    QFETCH(bool, whole);
    Harness h;
    auto& rules = openRules();
    plat::TextBox* box = rules.txtName;
    box->setFont(QStringLiteral("Arial"), 10, true);
    if (QTest::currentDataTag() != QLatin1String("no limit: scrolled")) box->setMaxLength(int(text.size()));
    auto* edit = static_cast<QLineEdit*>(innerOf(box));
    box->SetFocus();
    if (typed) {
        Harness::typeText(edit, text);
    } else {
        box->setText(text);
        edit->end(false);
    }
    Harness::settle();
    QCOMPARE(box->Text(), text);
    QCOMPARE(box->shownFont().pointSizeF() < 10, smaller);
    QVERIFY(box->shownFont().pointSizeF() >= plat::TextBox::SmallestFittedPoints);
    QCOMPARE(box->shownFont().family(), box->font().family());
    QVERIFY(box->shownFont().bold());
    // With the cursor after the last letter, the first still stands at the left edge.
    const QPoint leftEdge(edit->contentsRect().left() + 4, edit->height() / 2);
    QCOMPARE(edit->cursorPosition(), int(text.size()));
    QCOMPARE(edit->cursorPositionAt(leftEdge) == 0, whole);
    if (smaller) Harness::screenshot(box, QStringLiteral("box-shrinks-to-fit"));
    // Back to a short word, the box's own letters again; a new font is the one it shrinks.
    box->setText(QStringLiteral("CAT"));
    QCOMPARE(box->shownFont().pointSizeF(), 10.0);
    box->setFontSize(14);
    QCOMPARE(box->shownFont().pointSizeF(), 14.0);
    box->setText(text);
    edit->end(false);
    Harness::settle();
    QVERIFY(box->shownFont().pointSizeF() <= 14);
    QCOMPARE(edit->cursorPositionAt(leftEdge) == 0, whole);
}

void TestControlRules::multiLineTextEndsLinesWithCrLf() {
    Harness h;
    auto& rules = openRules();
    plat::TextBox& notes = *rules.txtNotes;
    notes.setText(QStringLiteral("ab\r\ncd"));
    QCOMPARE(notes.Text(), QStringLiteral("ab\r\ncd"));
    QCOMPARE(notes.Text().size(), 6);
    notes.SetFocus();
    Harness::pressKey(innerOf(&notes), Qt::Key_End, Qt::ControlModifier);
    Harness::pressKey(innerOf(&notes), Qt::Key_Return);
    Harness::typeText(innerOf(&notes), QStringLiteral("e"));
    QCOMPARE(notes.Text(), QStringLiteral("ab\r\ncd\r\ne"));
    paste(&notes, QStringLiteral("f\ng"));
    QCOMPARE(notes.Text(), QStringLiteral("ab\r\ncd\r\nef\r\ng"));
}

void TestControlRules::multiLineTextTakesItsAlignment_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("inkCentre");  // where the ink of every line is centred, 0 to 1 across the box
    QTest::newRow("left") << int(plat::AlignLeft) << 0.1;
    QTest::newRow("centre") << int(plat::AlignCenter) << 0.5;
    QTest::newRow("right") << int(plat::AlignRight) << 0.9;
}

// A sign of three short lines, as a stand's board shows them: each line stands where the
// alignment puts it, also in a box of several lines.
void TestControlRules::multiLineTextTakesItsAlignment() {
    QFETCH(int, alignment);
    QFETCH(double, inkCentre);
    Harness h;
    auto& rules = openRules();
    plat::TextBox& notes = *rules.txtNotes;
    notes.setBorderStyle(0);
    notes.setAlignment(alignment);
    notes.setText(QStringLiteral("ab\r\nabcd\r\nab"));
    Harness::settle();
    const QImage shown = notes.widget()->grab().toImage();
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y).lightness() > 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    QVERIFY2(right >= 0, "no text drawn");
    const double centre = (left + right) / 2.0 / shown.width();
    QVERIFY2(std::abs(centre - inkCentre) < 0.12, qPrintable(QStringLiteral("ink centred at %1 of the width").arg(centre)));
}

void TestControlRules::boxForAFileRefusesLettersTheCodePageCannotStore_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    QTest::newRow("typed: Polish L refused") << "type" << QString::fromUtf8("Ł") << "" << 1;
    QTest::newRow("typed: accented letters kept") << "type" << QString::fromUtf8("Zoë €") << QString::fromUtf8("Zoë €") << 0;
    QTest::newRow("typed: each refused letter beeps") << "type" << QString::fromUtf8("ŁŁ") << "" << 2;
    QTest::newRow("pasted: only the foreign letters go, with one beep") << "paste" << QString::fromUtf8("Łódź")
                                                                        << QString::fromUtf8("ód") << 1;
    QTest::newRow("pasted: Greek refused") << "paste" << QString::fromUtf8("Aλb") << "Ab" << 1;
}

void TestControlRules::boxForAFileRefusesLettersTheCodePageCannotStore() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    Harness h;
    auto& rules = openRules();
    rules.txtName->SetFocus();
    if (how == QLatin1String("type")) {
        typeUnicode(innerOf(rules.txtName), text);
    } else {
        paste(rules.txtName, text);
    }
    QCOMPARE(rules.txtName->Text(), expected);
    QCOMPARE(h.beeps(), beeps);
    // A box not written to a file takes any letter.
    rules.txtNotes->SetFocus();
    typeUnicode(innerOf(rules.txtNotes), QString::fromUtf8("Ł"));
    QCOMPARE(rules.txtNotes->Text(), QString::fromUtf8("Ł"));
}

void TestControlRules::scrollBarRangeNeverRaisesChange() {
    Harness h;
    auto& rules = openRules();
    plat::HScrollBar& bar = *rules.hsbMax;
    bar.setValue(50);
    QCOMPARE(rules.log, QStringList{"change 50"});
    bar.setMin(60);
    bar.setMax(80);
    bar.setMax(55);
    QCOMPARE(bar.Value(), 55);
    QCOMPARE(rules.log, QStringList{"change 50"});
    bar.setMax(100);
    bar.setValue(70);
    QCOMPARE(rules.log, (QStringList{"change 50", "change 70"}));
}

void TestControlRules::scrollBarLooksTheSameInAColouredFrame_data() {
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("colouredAfter");  // the frame takes its colour after the bar is in it
    QTest::newRow("yellow frame") << QColor(255, 255, 0) << false;
    QTest::newRow("light yellow frame") << QColor(255, 255, 192) << false;
    QTest::newRow("navy frame") << QColor(0, 0, 128) << false;
    QTest::newRow("frame coloured afterwards") << QColor(255, 255, 0) << true;
}

namespace {

// Pixels of one row of a scroll bar, at its thumb's first place and at its last: where the
// two differ the thumb stood at one end and the trough shows at the other.
struct ThumbAndTrough {
    QColor thumb;
    QColor trough;
    int contrast() const { return qAbs(qGray(thumb.rgb()) - qGray(trough.rgb())); }
};
ThumbAndTrough thumbAndTrough(QScrollBar& bar) {
    bar.setValue(bar.minimum());
    const QImage atStart = bar.grab().toImage();
    bar.setValue(bar.maximum());
    const QImage atEnd = bar.grab().toImage();
    const int y = atStart.height() / 2;
    for (int x = atStart.height(); x < atStart.width() / 2; ++x) {
        // A few pixels inside the thumb's edge, past its outline and shading.
        if (atStart.pixel(x, y) != atEnd.pixel(x, y)) return {atStart.pixelColor(x + 4, y), atEnd.pixelColor(x + 4, y)};
    }
    return {};
}

}  // namespace

// A scroll bar in a coloured frame is drawn as a standard one in the application's colours:
// the frame's colour reaches neither its thumb nor its trough, and the thumb stands out from
// the trough as much as a standard thumb does.
void TestControlRules::scrollBarLooksTheSameInAColouredFrame() {
    QFETCH(QColor, back);
    QFETCH(bool, colouredAfter);
    Harness h;
    auto& rules = openRules();
    auto* frame = plat::newControl<plat::Frame>(&rules, 3300, 3000, 3000, 1500, QStringLiteral("Year"));
    if (!colouredAfter) frame->setBackColor(back);
    auto* bar = plat::newControl<plat::HScrollBar>(frame, 240, 480, 2000, 255);
    bar->setMax(100);
    if (colouredAfter) frame->setBackColor(back);
    Harness::settle();

    QScrollBar standard(Qt::Horizontal);
    standard.setRange(0, 100);
    standard.resize(bar->size());
    const ThumbAndTrough framed = thumbAndTrough(*bar);
    const ThumbAndTrough expected = thumbAndTrough(standard);
    QVERIFY(framed.thumb.isValid() && expected.thumb.isValid());
    QCOMPARE(framed.thumb, expected.thumb);
    QCOMPARE(framed.trough, expected.trough);
    QVERIFY2(framed.contrast() > 0 && framed.contrast() >= expected.contrast(),
             qPrintable(QStringLiteral("thumb %1, trough %2").arg(framed.thumb.name(), framed.trough.name())));
}

void TestControlRules::sharedAccessKeyMovesTheFocusWithoutPressing() {
    Harness h;
    auto& rules = openRules();
    rules.txtAnswer->SetFocus();
    Harness::pressKey(&rules, Qt::Key_S, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first == rules.cmdStay || first == rules.cmdStop);
    Harness::pressKey(&rules, Qt::Key_S, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second == rules.cmdStay || second == rules.cmdStop);
    QVERIFY(second != first);
    QVERIFY(rules.log.isEmpty());
    // A letter of one button alone presses it.
    Harness::pressKey(&rules, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(rules.log, QStringList{"click &Hit"});
}

void TestControlRules::labelAccessKeyMovesTheFocusToItsControl() {
    Harness h;
    auto& rules = openRules();
    rules.txtAnswer->SetFocus();
    Harness::pressKey(&rules, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), innerOf(rules.txtName));
}

void TestControlRules::floodTextOverTheBarTakesTheBackColour_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("darkText");
    QTest::newRow("full bar: all the text in the back colour") << 100 << false;
    QTest::newRow("empty bar: all the text in the fore colour") << 0 << true;
}

void TestControlRules::floodTextOverTheBarTakesTheBackColour() {
    QFETCH(int, percent);
    QFETCH(bool, darkText);
    Harness h;
    auto& rules = openRules();
    rules.pnlGas->setFloodPercent(percent);
    const QImage shown = rules.pnlGas->grab().toImage();
    const QRect middle = shown.rect().adjusted(6, 6, -6, -6);
    QCOMPARE(hasDarkPixel(shown, middle), darkText);
    if (!darkText) QVERIFY(countColour(shown, middle, rules.pnlGas->BackColor()) > 10);
}

void TestControlRules::pictureButtonFillsItsFaceAndGreysWhenDisabled() {
    Harness h;
    auto& rules = openRules();
    // A red square with a transparent border, as the print pictures are.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) picture.setPixelColor(x, y, Qt::red);
    plat::Button3D& button = *rules.cmdPrint;
    button.setPicture(picture);
    button.setEnabled(false);
    QImage shown = button.grab().toImage();
    const QRect face = shown.rect().adjusted(5, 5, -5, -5);
    QVERIFY2(!hasDarkPixel(shown, face), "a disabled picture must not show a black square");
    QCOMPARE(countColour(shown, face, Qt::red), 0);

    button.setEnabled(true);
    button.setPictureFillsFace(true);
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    button.setPicture(green);
    button.setCaption(QStringLiteral("Go"));
    shown = button.grab().toImage();
    QCOMPARE(shown.pixelColor(6, 6), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(shown.width() - 7, shown.height() - 7), QColor(Qt::green));
    QVERIFY2(hasDarkPixel(shown, face), "the caption stands over the picture");
    // An empty picture takes the face back to the button's own.
    QCOMPARE(button.Picture(), green);
    button.setPicture(QImage());
    QVERIFY(button.Picture().isNull());
    shown = button.grab().toImage();
    QVERIFY(shown.pixelColor(6, 6) != QColor(Qt::green));
}

void TestControlRules::buttonKeepsItsCaptionColourInAColouredFrame_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("ownColour");  // the window gives the button a white caption
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("ink");
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    QTest::newRow("plain") << false << false << true << black;
    QTest::newRow("plain, disabled") << false << false << false << grey;
    QTest::newRow("white caption") << false << true << true << white;
    QTest::newRow("white caption, disabled") << false << true << false << grey;
    QTest::newRow("with picture") << true << false << true << black;
    QTest::newRow("with picture, disabled") << true << false << false << grey;
    QTest::newRow("with picture, white caption, disabled") << true << true << false << grey;
}

// A frame with a yellow caption holds a button: the button's caption stays its own colour
// (black unless the window sets one), and grey while the button is disabled.
void TestControlRules::buttonKeepsItsCaptionColourInAColouredFrame() {
    QFETCH(bool, picture);
    QFETCH(bool, ownColour);
    QFETCH(bool, enabled);
    QFETCH(QColor, ink);
    Harness h;
    auto& rules = openRules();
    const QColor yellow(255, 255, 0);
    auto* frame = plat::newControl<plat::Frame>(&rules, 3300, 3000, 3000, 1500, QStringLiteral("Choices"));
    frame->setBackColor(QColor(0, 0, 128));
    frame->setForeColor(yellow);
    auto* button = plat::newControl<plat::Button3D>(frame, 240, 360, 2400, 735, QStringLiteral("MMMM"));
    button->setFont(QStringLiteral("Arial"), 14, true);
    if (ownColour) button->setForeColor(QColor(255, 255, 255));
    if (picture) {
        QImage face(8, 8, QImage::Format_ARGB32);
        face.fill(QColor(0, 160, 0));
        button->setPicture(face);
        button->setPictureFillsFace(true);
    }
    frame->setForeColor(yellow);  // set again after the button was made: still not the button's
    button->setEnabled(enabled);
    frame->setVisible(true);
    Harness::settle();
    const QImage shown = button->grab().toImage();
    const QRect face = shown.rect().adjusted(5, 5, -5, -5);
    QVERIFY2(countColour(shown, face, ink) > 0, qPrintable(QStringLiteral("no caption in %1").arg(ink.name())));
    QCOMPARE(countColour(shown, face, yellow), 0);
    if (ink != QColor(255, 255, 255)) QCOMPARE(countColour(shown, face, QColor(255, 255, 255)) > 20, false);
}

// Controls without a caption (shapes, images, text boxes, lines) are placed by newControl too.
void TestControlRules::newControlPlacesControlsWithoutCaptions() {
    Harness h;
    auto& rules = openRules();
    auto* shape = plat::newControl<plat::Shape>(&rules, 120, 4800, 600, 300, QStringLiteral("ignored"));
    auto* image = plat::newControl<plat::Image>(&rules, 840, 4800, 600, 300);
    auto* text = plat::newControl<plat::TextBox>(&rules, 1560, 4800, 900, 300);
    QCOMPARE(shape->widget()->geometry(), QRect(8, 320, 40, 20));
    QCOMPARE(image->widget()->geometry(), QRect(56, 320, 40, 20));
    QCOMPARE(text->widget()->geometry(), QRect(104, 320, 60, 20));
}

// A label made in a look against one made plain beside it: what the look leaves unset (an
// invalid colour, no family, no size, alignment -1) stays as the plain label has it.
void TestControlRules::lookChangesOnlyWhatItSets_data() {
    QTest::addColumn<plat::Look>("look");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    const QColor yellow = plat::QBColor(14);
    const QColor blue = plat::QBColor(1);
    QTest::newRow("nothing set") << plat::Look{} << QColor() << QColor() << QString() << 0.0 << false << -1;
    QTest::newRow("bold alone keeps family and size")
        << plat::Look{.bold = true} << QColor() << QColor() << QString() << 0.0 << true << -1;
    QTest::newRow("colours") << plat::Look{.fore = yellow, .back = blue} << yellow << blue << QString() << 0.0 << false
                             << -1;
    QTest::newRow("back alone keeps the fore")
        << plat::Look{.back = yellow} << QColor() << yellow << QString() << 0.0 << false << -1;
    QTest::newRow("font by name, size and weight")
        << plat::Look{.font = QStringLiteral("Arial"), .points = 18, .bold = true} << QColor() << QColor()
        << QStringLiteral("Arial") << 18.0 << true << -1;
    QTest::newRow("centred") << plat::Look{.alignment = plat::AlignCenter} << QColor() << QColor() << QString() << 0.0
                             << false << int(Qt::AlignHCenter);
    QTest::newRow("right") << plat::Look{.alignment = plat::AlignRight} << QColor() << QColor() << QString() << 0.0
                           << false << int(Qt::AlignRight);
}

void TestControlRules::lookChangesOnlyWhatItSets() {
    QFETCH(plat::Look, look);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    Harness h;
    auto& rules = openRules();
    auto* plain = plat::newControl<plat::Label>(&rules, 120, 4800, 1500, 375, QStringLiteral("Plain"));
    auto* styled = plat::newControl<plat::Label>(&rules, look, 1800, 4800, 1500, 375, QStringLiteral("Styled"));
    QCOMPARE(styled->ForeColor(), fore.isValid() ? fore : plain->ForeColor());
    QCOMPARE(styled->BackColor(), back.isValid() ? back : plain->BackColor());
    QCOMPARE(styled->palette().color(QPalette::WindowText), styled->ForeColor());
    QCOMPARE(styled->font().family(), family.isEmpty() ? plain->font().family() : family);
    QCOMPARE(styled->font().pointSizeF(), points > 0 ? points : plain->font().pointSizeF());
    QCOMPARE(styled->font().bold(), bold);
    const int horizontal = int(styled->alignment() & Qt::AlignHorizontal_Mask);
    QCOMPARE(horizontal, alignment >= 0 ? alignment : int(plain->alignment() & Qt::AlignHorizontal_Mask));
}

// Labels, shapes, images and lines stack in the order they were made, however often the
// window restacks them (each new control makes it do so again).
void TestControlRules::laterLightweightControlsStayOnTop() {
    Harness h;
    auto& form = plat::Forms::get<frmStack>();
    form.Show();
    Harness::settle();
    // Made in this order, they stack in this order, bottom first.
    auto order = [&form] {
        const QObjectList& children = form.children();
        return QList<qsizetype>{children.indexOf(form.shpFrame), children.indexOf(form.lblTitle),
                                children.indexOf(form.lblWord)};
    };
    for (int i = 0; i < 4; ++i) {
        const QList<qsizetype> stacked = order();
        QVERIFY2(stacked[0] < stacked[1] && stacked[1] < stacked[2], qPrintable(QStringLiteral("after %1 late controls").arg(i)));
        plat::newControl<plat::Label>(&form, 120, 1200 + 200 * i, 600, 200, QStringLiteral("Late"));
        Harness::settle();
    }
    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.pixelColor(form.lblTitle->geometry().bottomRight() - QPoint(2, 2)), plat::QBColor(14));
}

void TestControlRules::frameBorderStopsShortOfTheCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::newRow("plain") << QStringLiteral("Player 1") << true;
    QTest::newRow("doubled ampersand") << QStringLiteral("Learn About Graphs && Charts") << false;
    QTest::newRow("doubled ampersand, bold") << QStringLiteral("Graphs && Charts") << true;
    QTest::newRow("access key") << QStringLiteral("&Options") << false;
}

// The border line of a frame breaks for the caption on its top edge and never runs into its
// letters, however the caption's ampersands show ("&&" is one ampersand, "&" marks a key).
void TestControlRules::frameBorderStopsShortOfTheCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    Harness h;
    auto& rules = openRules();
    auto* frame = plat::newControl<plat::Frame>(&rules, 300, 3000, 4500, 1500, caption);
    frame->setBackColor(QColor(0, 0, 128));
    frame->setForeColor(QColor(255, 255, 0));
    frame->setFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
    frame->setVisible(true);
    Harness::settle();
    const QImage shown = frame->grab().toImage();
    const int captionHeight = frame->fontMetrics().height();
    // The caption's ink is yellow, or yellow blended into the navy.
    auto ink = [](const QColor& c) { return c.red() > 100 && c.green() > 100 && c.blue() < 100; };
    // The border's two lines are grey and white.
    auto border = [](const QColor& c) { return c.red() > 100 && c.blue() > 100; };
    int first = -1;
    int last = -1;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < captionHeight; ++y) {
            if (!ink(shown.pixelColor(x, y))) continue;
            if (first < 0) first = x;
            last = x;
        }
    }
    QVERIFY(first > 0);
    const int line = captionHeight / 2;
    QVERIFY2(border(shown.pixelColor(last + 12, line)), "no border line beside the caption");
    for (int y = line; y <= line + 1; ++y) {
        for (int x = first - 1; x <= last + 1; ++x)
            QVERIFY2(!border(shown.pixelColor(x, y)), qPrintable(QStringLiteral("border at %1, %2 (caption %3 to %4)")
                                                                      .arg(x).arg(y).arg(first).arg(last)));
    }
}

void TestControlRules::pictureBoxBorderStaysWholeUnderAChildPastItsEdge_data() {
    QTest::addColumn<QRectF>("placed");  // the child's twips
    QTest::addColumn<QRectF>("movedTo");  // where it moves afterwards (empty: it stays)
    QTest::newRow("past the bottom") << QRectF(600, 900, 600, 1200) << QRectF();
    QTest::newRow("past the right edge") << QRectF(2700, 300, 900, 600) << QRectF();
    QTest::newRow("moved past the bottom") << QRectF(600, 300, 600, 600) << QRectF(600, 1200, 600, 600);
    QTest::newRow("moved back inside") << QRectF(600, 1200, 600, 600) << QRectF(600, 300, 600, 600);
}

// A picture inside a bordered picture box shows only inside the box's border, as a rocket
// standing at the foot of a night sky: the sunken border runs whole under it, and a picture
// moved back inside shows whole again.
void TestControlRules::pictureBoxBorderStaysWholeUnderAChildPastItsEdge() {
    QFETCH(QRectF, placed);
    QFETCH(QRectF, movedTo);
    Harness h;
    auto& rules = openRules();
    auto* sky = plat::newControl<plat::PictureBox>(&rules, 300, 300, 3000, 1500);
    sky->setBackColor(QColor(0, 0, 0));
    auto* rocket = plat::newControl<plat::PictureBox>(sky, placed.x(), placed.y(), placed.width(), placed.height());
    rocket->setBorderStyle(0);
    rocket->setBackColor(QColor(255, 0, 0));
    sky->setVisible(true);
    Harness::settle();
    if (!movedTo.isEmpty()) {
        rocket->Move(movedTo.x(), movedTo.y());
        Harness::settle();
    }
    const QImage shown = sky->grab().toImage();
    const QRect inner = sky->contentsRect();
    const QRect child = rocket->geometry();
    const QColor red(255, 0, 0);
    // Every pixel of the border is the border's, none is the rocket's.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (inner.contains(x, y)) continue;
            QVERIFY2(shown.pixelColor(x, y) != red, qPrintable(QStringLiteral("rocket over the border at %1, %2").arg(x).arg(y)));
        }
    }
    // Below and beside the rocket the border looks as it does elsewhere along its edge.
    const QRect seen = inner.intersected(child);
    const int bottom = shown.height() - 1;
    const int right = shown.width() - 1;
    QCOMPARE(shown.pixelColor(seen.center().x(), bottom), shown.pixelColor(inner.left() + 3, bottom));
    QCOMPARE(shown.pixelColor(right, seen.center().y()), shown.pixelColor(right, inner.top() + 3));
    // Inside the border the rocket shows wherever it lies.
    QCOMPARE(countColour(shown, seen, red), seen.width() * seen.height());
}

// Every button has a palette object of its own; the style draws alike buttons from one shared
// palette, so their faces are drawn once and kept once, and a button of another colour gets its
// own. The caller's option keeps its palette.
void TestControlRules::alikeButtonsAreDrawnFromOnePalette() {
    Harness h;
    frmRules rules;
    rules.Show();
    QVERIFY(dynamic_cast<plat::SharedPaletteStyle*>(QApplication::style()));
    QVERIFY(rules.cmdStay->palette().cacheKey() != rules.cmdStop->palette().cacheKey());

    using plat::SharedPaletteStyle;
    const qint64 stay = SharedPaletteStyle::shared(rules.cmdStay->palette()).cacheKey();
    QCOMPARE(SharedPaletteStyle::shared(rules.cmdStop->palette()).cacheKey(), stay);
    QCOMPARE(SharedPaletteStyle::shared(rules.cmdHit->palette()).cacheKey(), stay);

    rules.cmdHit->setBackColor(plat::RGB(255, 0, 0));
    const QPalette red = SharedPaletteStyle::shared(rules.cmdHit->palette());
    QVERIFY(red.cacheKey() != stay);
    QCOMPARE(red.color(QPalette::Button), QColor(255, 0, 0));

    QStyleOptionButton option;
    option.initFrom(rules.cmdStop);
    option.rect = rules.cmdStop->rect();
    const qint64 own = option.palette.cacheKey();
    QImage face(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&face);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter, rules.cmdStop);
    QCOMPARE(option.palette.cacheKey(), own);
}

QTEST_MAIN(TestControlRules)
#include "tst_controlrules.moc"
