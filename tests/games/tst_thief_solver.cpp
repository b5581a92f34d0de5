// A detective of its own: reads a case's fourteen clue sentences, knowing only the suspects'
// names and which facts each attribute offers (not who has which), and finds every suspect
// who can be the thief. Every case must leave exactly one, the case's thief, at every level
// and with every form of the clues.

#include "ThiefTestSupport.h"

#include <QTest>

#include <bit>

using namespace thieftest;

namespace {

// Who may own each fact: one bit per suspect (bit b = the suspect on button b). Variables
// 0 to 24 are the facts, slot by slot; variable 25 is the thief.
constexpr int FactCount = ThiefSlots * ThiefSuspects;
constexpr int ThiefVariable = FactCount;
using Domains = std::array<unsigned, FactCount + 1>;
constexpr unsigned AnySuspect = (1u << ThiefSuspects) - 1;

struct Link {
    int a;
    int b;
    bool same;  // same owner, or different owners
};

class Detective {
public:
    explicit Detective(const ThiefCase& c) {
        // The facts a slot offers, in an order that says nothing about their owners.
        for (int slot = 1; slot <= ThiefSlots; ++slot) {
            QStringList offered;
            for (int s = 1; s <= ThiefSuspects; ++s) offered << fact(c, slot, s);
            offered.sort();
            facts_ << offered;
        }
        names_ = QStringList(c.Suspect_Names.begin(), c.Suspect_Names.end());
        start_.fill(AnySuspect);
    }

    // Reads one clue; false when it does not read in exactly one way.
    bool read(const QString& clue) {
        const QString who = QStringLiteral("The suspect who ");
        const QString notTheOne = QStringLiteral(" is not the one who ");
        int readings = 0;
        if (clue.startsWith(QStringLiteral("The thief "))) {
            const int f = facts_.indexOf(clue.mid(10));
            if (f >= 0) {
                links_.push_back({f, ThiefVariable, true});
                ++readings;
            }
        } else if (clue.startsWith(who)) {
            const QString rest = clue.mid(who.size());
            for (int f = 0; f < FactCount; ++f) {
                if (!rest.startsWith(facts_[f])) continue;
                const QString tail = rest.mid(facts_[f].size());
                const int same = tail.startsWith(QLatin1Char(' ')) ? facts_.indexOf(tail.mid(1)) : -1;
                const int other = tail.startsWith(notTheOne) ? facts_.indexOf(tail.mid(notTheOne.size())) : -1;
                if (same >= 0) links_.push_back({f, same, true});
                if (other >= 0) links_.push_back({f, other, false});
                readings += (same >= 0) + (other >= 0);
            }
        } else {
            for (int s = 0; s < ThiefSuspects; ++s) {
                const QString prefix = names_[s] + QLatin1Char(' ');
                const int f = clue.startsWith(prefix) ? facts_.indexOf(clue.mid(prefix.size())) : -1;
                if (f < 0) continue;
                start_[f] &= 1u << s;
                ++readings;
            }
        }
        return readings == 1;
    }

    // The names of the suspects who can be the thief under every clue read.
    QStringList possibleThieves() const {
        QStringList thieves;
        for (int s = 0; s < ThiefSuspects; ++s) {
            Domains d = start_;
            d[ThiefVariable] = 1u << s;
            if (solvable(d)) thieves << names_[s];
        }
        return thieves;
    }

private:
    static bool single(unsigned m) { return std::has_single_bit(m); }

    // Narrows the domains by the links and by "each suspect owns exactly one fact per slot";
    // false on a contradiction.
    bool narrow(Domains& d) const {
        for (bool changed = true; changed;) {
            changed = false;
            auto set = [&](int v, unsigned m) {
                if (m != d[v]) {
                    d[v] = m;
                    changed = true;
                }
            };
            for (const Link& link : links_) {
                if (link.same) {
                    const unsigned both = d[link.a] & d[link.b];
                    set(link.a, both);
                    set(link.b, both);
                } else {
                    if (single(d[link.a])) set(link.b, d[link.b] & ~d[link.a]);
                    if (single(d[link.b])) set(link.a, d[link.a] & ~d[link.b]);
                }
            }
            for (int slot = 0; slot < ThiefSlots; ++slot) {
                const int first = slot * ThiefSuspects;
                for (int f = first; f < first + ThiefSuspects; ++f)
                    if (single(d[f]))
                        for (int g = first; g < first + ThiefSuspects; ++g)
                            if (g != f) set(g, d[g] & ~d[f]);
                for (int s = 0; s < ThiefSuspects; ++s) {
                    int owners = 0;
                    int last = -1;
                    for (int f = first; f < first + ThiefSuspects; ++f)
                        if (d[f] & (1u << s)) ++owners, last = f;
                    if (owners == 0) return false;
                    if (owners == 1) set(last, 1u << s);
                }
            }
            for (unsigned m : d)
                if (m == 0) return false;
        }
        return true;
    }

    bool solvable(Domains d) const {
        if (!narrow(d)) return false;
        int open = -1;
        for (int v = 0; v <= FactCount; ++v)
            if (!single(d[v]) && (open < 0 || std::popcount(d[v]) < std::popcount(d[open]))) open = v;
        if (open < 0) return true;
        for (int s = 0; s < ThiefSuspects; ++s) {
            if (!(d[open] & (1u << s))) continue;
            Domains guess = d;
            guess[open] = 1u << s;
            if (solvable(guess)) return true;
        }
        return false;
    }

    QStringList facts_;
    QStringList names_;
    Domains start_{};
    std::vector<Link> links_;
};

}  // namespace

class TestThiefSolver : public QObject {
    Q_OBJECT

private slots:
    void everyClueReadsOneWayAndLeavesOneThief() {
        // Which clue forms each level has met: Clue_Variant 0 and 1, and the two forms of clue 6.
        std::array<std::array<int, 4>, ThiefLevels + 1> formsSeen{};
        int solved = 0;
        for (int group = 1; group <= ThiefGroups; ++group)
            for (int seed = group; seed <= ThiefHighestSeed; seed += 37)
                for (int level = 1; level <= ThiefLevels; ++level) {
                    const ThiefCase c = makeCase(group * 1000000 + seed * 10 + level);
                    Detective detective(c);
                    for (const QString& clue : c.Clues)
                        QVERIFY2(detective.read(clue),
                                 qPrintable(QStringLiteral("case %1: \"%2\"").arg(c.Case_Number).arg(clue)));
                    const QStringList thieves = detective.possibleThieves();
                    if (thieves != QStringList{c.Thief_Name})
                        QFAIL(qPrintable(QStringLiteral("case %1: possible thieves %2, the thief is %3")
                                             .arg(c.Case_Number)
                                             .arg(thieves.join(QStringLiteral(", ")), c.Thief_Name)));
                    ++formsSeen[level][c.Clue_Variant];
                    ++formsSeen[level][c.Clue6_Tail.startsWith(QStringLiteral(" is not the one who ")) ? 2 : 3];
                    ++solved;
                }
        QVERIFY(solved > 8000);
        for (int level = 1; level <= ThiefLevels; ++level)
            for (int form = 0; form < 4; ++form) QVERIFY2(formsSeen[level][form] > 0, qPrintable(QString::number(level)));
    }

    // The detective is no pushover: without the thief's clue every suspect stays possible, and
    // with the thief's own fact of suspect 5 replaced it finds suspect 5.
    void detectiveNeedsTheThiefClue() {
        const ThiefCase c = makeCase(1123455);
        Detective withoutThiefClue(c);
        for (int i = 0; i < ThiefClues - 1; ++i) QVERIFY(withoutThiefClue.read(c.Clues[i]));
        QCOMPARE(withoutThiefClue.possibleThieves().size(), ThiefSuspects);

        Detective otherThief(c);
        for (int i = 0; i < ThiefClues - 1; ++i) QVERIFY(otherThief.read(c.Clues[i]));
        QVERIFY(otherThief.read(QStringLiteral("The thief ") + fact(c, 4, 5)));
        QCOMPARE(otherThief.possibleThieves(), QStringList{suspectName(c, 5)});
    }
};

QTEST_GUILESS_MAIN(TestThiefSolver)
#include "tst_thief_solver.moc"
