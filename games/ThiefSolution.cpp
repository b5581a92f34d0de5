#include "ThiefSolution.h"

#include <QStringBuilder>

namespace {

// Adds the sentences of one case's solution in order and marks the ends of its hint groups.
class SolutionWriter {
public:
    explicit SolutionWriter(ThiefCase& c)
        : c_(c), pronoun_(c.Group == 1 ? QStringLiteral(" he ") : QStringLiteral(" she ")) {}

    void write() {
        for (auto& hint : c_.Hints) hint.clear();
        c_.Hint_End[0] = 0;
        c_.Hint_Num = 1;
        c_.Num_Hints = 0;
        groupOne();
        if (endGroup(1)) return;
        groupTwo();
        if (endGroup(2)) return;
        groupThree();
        if (endGroup(3)) return;
        groupFour();
        if (endGroup(4)) return;
        add(QStringLiteral("By process of elimination, ") % c_.Thief_Name % QStringLiteral(" is the thief."));
    }

private:
    QString name(int suspect) const { return suspectName(c_, suspect); }
    QString fact(int slot, int suspect) const { return ::fact(c_, slot, suspect); }
    QString clue(int index) const { return c_.Clues[index]; }
    // A suspect's name and one of the suspect's facts: "Adam Abbott rides a red bike".
    QString named(int suspect, int slot) const { return name(suspect) % QLatin1Char(' ') % fact(slot, suspect); }

    void add(const QString& sentence) { c_.Hints[++c_.Num_Hints] = sentence; }

    // The closing words of group `group`, whose suspect is the thief only at that level.
    QString verdict(int group) const {
        return c_.Level == group ? QStringLiteral("is the thief.") : QStringLiteral("is not the thief.");
    }

    // After group `group`: true when it was the case's last; otherwise its end is a hint
    // group's end. The entries of the groups the case does not reach mark empty groups.
    bool endGroup(int group) {
        if (c_.Level == group) {
            for (int k = group; k < ThiefLevels; ++k) c_.Hint_End[k] = c_.Hint_End[group - 1];
            return true;
        }
        c_.Hint_End[group] = c_.Num_Hints;
        return false;
    }

    void groupOne() {
        QString first = clue(4) % QLatin1Char('.');
        if (c_.Clue_Variant == 1 || c_.Level == 1)
            first += QLatin1Char(' ') % clue(10) % QStringLiteral(". Therefore, ") % named(5, 4) % QLatin1Char('.');
        add(first);
        const QString who = c_.Level == 1 ? c_.Thief_Name : name(5);
        add(clue(13) % QStringLiteral(", so ") % who % QLatin1Char(' ') % verdict(1));
    }

    void groupTwo() {
        add(clue(5) % QLatin1Char('.'));
        add(clue(7) % QLatin1Char('.'));
        add(clue(6) % QLatin1Char('.'));
        // The tail of clue 6 goes on from a verb phrase, so it begins with its own blank.
        add(QStringLiteral("Therefore, one suspect ") % fact(2, 4) % QStringLiteral(", ") % fact(4, 4) %
            QStringLiteral(", ") % fact(1, 4) % QStringLiteral(", and ") % c_.Clue6_Tail.trimmed() % QLatin1Char('.'));
        add(QStringLiteral("But ") % clue(0) % QStringLiteral(", ") % clue(1) % QStringLiteral(", ") % clue(2) %
            QStringLiteral(", and ") % named(5, 4) % QLatin1Char('.'));
        add(QStringLiteral("Therefore, that one suspect is ") % name(4) % QLatin1Char('.'));
        add(QStringLiteral("Since ") % named(4, 4) % QLatin1Char(',') % pronoun_ % verdict(2));
    }

    void groupThree() {
        add(clue(8) % QStringLiteral(". ") % clue(9) % QLatin1Char('.'));
        add(QStringLiteral("Therefore, one suspect ") % fact(1, 2) % QStringLiteral(", ") % fact(2, 2) %
            QStringLiteral(", and ") % fact(4, 2) % QLatin1Char('.'));
        add(clue(0) % QStringLiteral(", ") % clue(2) % QStringLiteral(", ") % named(5, 4) % QStringLiteral(", and ") %
            named(4, 4) % QLatin1Char('.'));
        add(QStringLiteral("Therefore, that one suspect is ") % name(2) % QLatin1Char('.'));
        add(QStringLiteral("Since ") % named(2, 4) % QLatin1Char(',') % pronoun_ % verdict(3));
    }

    void groupFour() {
        if (c_.Clue_Variant == 1)
            add(clue(4) % QLatin1Char('.'));
        else
            add(clue(10) % QStringLiteral(". ") % clue(4) % QStringLiteral(". Therefore, ") % named(5, 1) %
                QLatin1Char('.'));
        add(clue(2) % QStringLiteral(", ") % named(4, 1) % QStringLiteral(", ") % named(2, 1) % QLatin1Char('.'));
        add(QStringLiteral("Therefore, ") % name(1) % QStringLiteral(" is the one who ") % fact(1, 1) %
            QLatin1Char('.'));
        add(QStringLiteral("This means that ") % name(1) % QStringLiteral(" is not the suspect who ") % fact(4, 3) %
            QLatin1Char('.'));
        add(QStringLiteral("Since ") % named(5, 4) % QStringLiteral(", ") % named(4, 4) % QStringLiteral(", and ") %
            named(2, 4) % QStringLiteral(", ") % name(3) % QStringLiteral(" must be the one who ") % fact(4, 3) %
            QLatin1Char('.'));
        const QString who = c_.Level == 4 ? c_.Thief_Name : name(3);
        add(QStringLiteral("Since the thief ") % c_.Thief_Fact % QStringLiteral(", ") % who % QLatin1Char(' ') %
            verdict(4));
    }

    ThiefCase& c_;
    const QString pronoun_;
};

}  // namespace

void Build_Solution(ThiefCase& c) { SolutionWriter(c).write(); }

void Swap_Strings(QString& a, QString& b) { a.swap(b); }
