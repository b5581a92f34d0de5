#include "GeoQuiz.h"

#include "Files.h"
#include "Format.h"
#include "MessageText.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "TypedAnswer.h"
#include "WGeoQuiz.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// A field of a geography file is a line of a label, far shorter than 128 bytes.
constexpr qint64 GeoLongestField = 128;

// Whether record i's centre is one the quiz can use: on the map, or for a record pressed
// through its inset anywhere.
bool Usable_Centre(const GeoFileLayout& layout, int i, int x, int y) {
    return layout.Off_Map.contains(i) || (x >= 0 && x <= layout.Map_Width && y >= 0 && y <= layout.Map_Height);
}

// The number a centre's text starts with, if it starts with one.
QRegularExpressionMatch Leading_Number(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    return number.match(text);
}

[[noreturn]] void failRecord(const QString& file, int record, const QString& problem) {
    throw plat::RuntimeError(plat::err::InvalidData,
                             QStringLiteral("%1, record %2: %3").arg(file).arg(record).arg(problem));
}

}  // namespace

const GeoFileLayout& UsGeoLayout() {
    static const GeoFileLayout layout{50,
                                      {6, 4, 3, 2},
                                      {1, 2, 3},
                                      {QStringLiteral("abbreviation"), QStringLiteral("name"), QStringLiteral("capital")},
                                      14,
                                      UsMapWidth,
                                      UsMapHeight,
                                      {UsAlaska, UsHawaii},
                                      10,
                                      50,
                                      QStringLiteral("order of admission")};
    return layout;
}

bool Map_Centre(const QString& text, int* value) {
    const QRegularExpressionMatch match = Leading_Number(text);
    if (!match.hasMatch()) return false;
    const double read = match.captured(0).trimmed().toDouble();
    const double rounded = std::nearbyint(read);  // the default rounding takes a half to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return false;
    *value = static_cast<int>(rounded);
    return true;
}

GeoFile loadGeoFile(const QString& path, const GeoFileLayout& layout) {
    const QString file = plat::messageFileName(path);
    int fields = 0;
    for (int n : layout.Reads) fields += n;
    GeoFile data;
    data.Data.fill(QVector<QString>(fields + 1), layout.Records + 1);
    data.Map_X.fill(0, layout.Records + 1);
    data.Map_Y.fill(0, layout.Records + 1);
    // A missing file raises "file not found" naming it.
    plat::SeqReader in(path, layout.Records * fields * GeoLongestField);
    for (int i = 1; i <= layout.Records; ++i) {
        QVector<QString>& record = data.Data[i];
        for (int j = 1; j <= fields; ++j) {
            try {
                record[j] = in.readString();
            } catch (const plat::RuntimeError& error) {
                if (error.number() != plat::err::InputPastEnd) throw;
                failRecord(file, i, QStringLiteral("the file ends after %1 of its %2 values.").arg(j - 1).arg(fields));
            }
        }
        for (int k = 0; k < layout.Required.size(); ++k) {
            if (record[layout.Required[k]].trimmed().isEmpty())
                failRecord(file, i, QStringLiteral("the %1 is empty.").arg(layout.Required_Names.value(k)));
        }
        const QString& xText = record[layout.X_Field];
        const QString& yText = record[layout.X_Field + 1];
        const QString centre = QStringLiteral("the map centre \"%1\", \"%2\"").arg(plat::messageField(xText), plat::messageField(yText));
        if (!Leading_Number(xText).hasMatch() || !Leading_Number(yText).hasMatch()) failRecord(file, i, centre + QStringLiteral(" is not a number."));
        if (!Map_Centre(xText, &data.Map_X[i]) || !Map_Centre(yText, &data.Map_Y[i]) ||
            !Usable_Centre(layout, i, data.Map_X[i], data.Map_Y[i]))
            failRecord(file, i, centre + QStringLiteral(" lies outside the map's range."));
        if (layout.Number_Field > 0) {
            const QString& text = record[layout.Number_Field];
            int number = 0;
            if (!Map_Centre(text, &number) || number < 1 || number > layout.Number_Highest)
                failRecord(file, i, QStringLiteral("the %1 \"%2\" is not a whole number from 1 to %3.")
                                        .arg(layout.Number_Name, plat::messageField(text))
                                        .arg(layout.Number_Highest));
        }
    }
    data.Count = layout.Records;
    return data;
}

int GeoLookup::Place_At(double x, double y) const {
    const int col = static_cast<int>(std::floor(x / LookupUnits));
    const int row = static_cast<int>(std::floor(y / LookupUnits));
    if (!Places.valid(col, row)) return 0;
    return Places.constScanLine(row)[col];
}

GeoLookup loadGeoLookup(const QString& path, double mapWidth, double mapHeight, int records) {
    const QString file = plat::messageFileName(path);
    const QImage picture = plat::LoadPicture(path);
    const QSize size(qRound(mapWidth / LookupUnits), qRound(mapHeight / LookupUnits));
    if (picture.size() != size)
        throw plat::RuntimeError(plat::err::InvalidData, QStringLiteral("%1: %2 by %3 pixels, not %4 by %5.")
                                                             .arg(file)
                                                             .arg(picture.width())
                                                             .arg(picture.height())
                                                             .arg(size.width())
                                                             .arg(size.height()));
    GeoLookup lookup{picture.convertToFormat(QImage::Format_Grayscale8)};
    for (int row = 0; row < size.height(); ++row) {
        const uchar* line = lookup.Places.constScanLine(row);
        for (int col = 0; col < size.width(); ++col) {
            if (line[col] > records && line[col] != GeoOtherLand)
                throw plat::RuntimeError(plat::err::InvalidData,
                                         QStringLiteral("%1: pixel %2, %3 names record %4 of %5.")
                                             .arg(file)
                                             .arg(col)
                                             .arg(row)
                                             .arg(line[col])
                                             .arg(records));
        }
    }
    return lookup;
}

QStringList Geo_Table_Lines(const QString& name) {
    Q_INIT_RESOURCE(geo);
    QFile file(QStringLiteral(":/geo/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('#'))) lines << line;
    }
    return lines;
}

const QHash<QString, QStringList>& Geo_Other_Names() {
    static const QHash<QString, QStringList> names = [] {
        QHash<QString, QStringList> table;
        for (const QString& line : Geo_Table_Lines(QStringLiteral("othernames.tsv"))) {
            const QStringList columns = line.split(QLatin1Char('\t'));
            if (columns.size() >= 2) table[columns.at(0)] << columns.at(1);
        }
        return table;
    }();
    return names;
}

const QVector<QStringList>& Geo_Other_Countries() {
    static const QVector<QStringList> countries = [] {
        QVector<QStringList> rows;
        for (const QString& line : Geo_Table_Lines(QStringLiteral("othercountries.txt")))
            rows << line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        return rows;
    }();
    return countries;
}

QStringList Geo_Answers(const GeoFile& data, int nameField, int capitalField) {
    QStringList answers;
    for (int i = 1; i <= data.Count; ++i) {
        for (const int field : {nameField, capitalField, capitalField + 1, capitalField + 2, capitalField + 3}) {
            const QString& answer = data.field(i, field);
            answers << answer << Geo_Other_Names().value(answer);
        }
    }
    return answers;
}

QStringList Geo_Place_Names(const QString& folder) {
    QStringList names;
    const auto addFile = [&](const QString& file, const GeoFileLayout& layout, int nameField) {
        try {
            names << Geo_Answers(loadGeoFile(folder + file, layout), nameField, nameField + 1);
        } catch (const plat::RuntimeError&) {
        }
    };
    addFile(QStringLiteral("usgeo.dat"), UsGeoLayout(), 2);
    addFile(QStringLiteral("wgeo.dat"), WorldGeoLayout(), 1);
    for (const QStringList& country : Geo_Other_Countries()) {
        for (const QString& name : country) names << name << Geo_Other_Names().value(name);
    }
    return names;
}

bool Typed_Right(const QString& text, const QString& expected, const QStringList& answers) {
    return Typed_Answer_Right(text, QStringList{expected} << Geo_Other_Names().value(expected), answers);
}

QString State_Ordinal(const QString& order) {
    int n = 0;
    if (!Map_Centre(order, &n) || n < 1 || n > 50) return QString();
    QString suffix = QStringLiteral("th");
    if (n < 4 || n > 20) {
        switch (n % 10) {
            case 1: suffix = QStringLiteral("st"); break;
            case 2: suffix = QStringLiteral("nd"); break;
            case 3: suffix = QStringLiteral("rd"); break;
            default: break;
        }
    }
    return plat::Format(n, QStringLiteral("#0")) + suffix + QStringLiteral(" State");
}

GeoQuiz::GeoQuiz(int count, int clues)
    : Count(count),
      Clues(clues),
      Choice_Num(count + 1),
      Capital_Order(5),
      Clue_Order(clues + 1),
      Question_Order(count + 1) {}

void GeoQuiz::Draw_State() { State_Num = 1 + static_cast<int>(std::floor(plat::Rnd() * Count)); }

void GeoQuiz::Start_Series() {
    Question_Count = 0;
    Shuffle_Numbers(Count, Question_Order);
}

bool GeoQuiz::Next_In_Series() {
    ++Question_Count;
    if (Question_Count > Count) return false;
    State_Num = Question_Order.at(Question_Count);
    return true;
}

void GeoQuiz::Pick_Places() {
    Shuffle_Numbers(Count, Choice_Num);
    Correct_Choice = 0;
    for (int k = 1; k <= 4; ++k) {
        if (Choice_Num.at(k) == State_Num) Correct_Choice = k;
    }
    if (Correct_Choice == 0) {
        Correct_Choice = 1 + static_cast<int>(std::floor(plat::Rnd() * 4));
        Choice_Num[Correct_Choice] = State_Num;
    }
}

void GeoQuiz::Pick_Capitals() {
    Shuffle_Numbers(4, Capital_Order);
    for (int k = 1; k <= 4; ++k) {
        if (Capital_Order.at(k) == 1) Correct_Choice = k;
    }
}

void GeoQuiz::New_Clue_Question() {
    Draw_State();
    Pick_Places();
    Shuffle_Numbers(Clues, Clue_Order);
    Clue_Count = 1;
}

bool GeoQuiz::Clue_Pressed() {
    if (Clue_Count < GeoMostTries) ++Clue_Count;
    return Clue_Count > Clues;
}

GeoStep GeoQuiz::Wrong_Try(int mode, int way, bool typed) {
    if (Clue_Count < GeoMostTries) ++Clue_Count;
    const bool typedReveal = typed && (Clue_Count == 4 || (Reveal_From_Fourth && Clue_Count > 4));
    switch (mode) {
        case GeoCapitals:
            if (way == 1 && Clue_Count == 2) return GeoStep::Show_Map;
            return typedReveal ? GeoStep::Reveal : GeoStep::Nothing;
        case GeoName:
            return Clue_Count <= Clues ? GeoStep::Show_Clue : GeoStep::Reveal;
        case GeoFind:
            if (way == 0) return Clue_Count == 2 ? GeoStep::Show_Region : GeoStep::Nothing;
            return typedReveal ? GeoStep::Reveal : GeoStep::Nothing;
        default:
            return GeoStep::Nothing;
    }
}
