#pragma once
// What the texts of a window show, as a child reads them: every visible label's caption whole
// inside its box and its window, and no two texts standing on one another.

#include "Harness.h"
#include "Label.h"

#include <QFontMetrics>
#include <QWidget>

namespace texts {

struct Text {
    const plat::Label* label;
    QRect box;  // in the window's pixels
};

// The window's labels (its own, not the labels Qt makes inside other controls) that show a
// caption.
inline QList<const plat::Label*> visibleLabels(const QWidget* window) {
    QList<const plat::Label*> labels;
    for (const QLabel* child : window->findChildren<QLabel*>()) {
        const auto* label = dynamic_cast<const plat::Label*>(child);
        if (label && label->isVisibleTo(window) && !label->Caption().isEmpty()) labels << label;
    }
    return labels;
}

// A label wraps its caption's words unless it is made to keep each line on one: the box the
// lines take in the label's letters, in the label's pixels.
inline QRect wrappedBox(const plat::Label* label) {
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), Qt::TextWordWrap | label->alignment(), label->text());
}

// The boxes the visible labels' lines fill, in the window's pixels.
inline QList<Text> textBoxes(const QWidget* window) {
    QList<Text> boxes;
    for (const plat::Label* label : visibleLabels(window)) {
        const QPoint origin = label->mapTo(window, QPoint(0, 0));
        if (label->wordWrap()) {
            boxes.append({label, wrappedBox(label).translated(origin)});
            continue;
        }
        for (const plat::Label::ShownLine& line : label->shownLines())
            boxes.append({label, line.box.translated(origin)});
    }
    return boxes;
}

// Each visible label's text that does not show whole, with the reason: wrapped onto more lines
// than the label holds or past its sides, a line cut or drawn wider than the label, or the
// text reaching past the window.
inline QStringList notShownWhole(const QWidget* window) {
    QStringList faults;
    for (const plat::Label* label : visibleLabels(window)) {
        QStringList reasons;
        if (label->wordWrap()) {
            const QRect needed = wrappedBox(label);
            if (!label->contentsRect().contains(needed))
                reasons << QStringLiteral("needs %1 x %2 px in %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(label->contentsRect().width())
                               .arg(label->contentsRect().height());
        } else {
            reasons = Harness::linesNotShownWhole(label);
        }
        for (const QString& reason : reasons) faults << QStringLiteral("\"%1\": %2").arg(label->Caption(), reason);
    }
    for (const Text& text : textBoxes(window)) {
        if (!window->rect().contains(text.box))
            faults << QStringLiteral("\"%1\": past the window").arg(text.label->Caption());
    }
    return faults;
}

// Any two visible labels whose texts stand on one another.
inline QStringList onOneAnother(const QWidget* window) {
    const QList<Text> boxes = textBoxes(window);
    QStringList faults;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].label != boxes[j].label && boxes[i].box.intersects(boxes[j].box))
                faults << QStringLiteral("\"%1\" on \"%2\"").arg(boxes[i].label->Caption(), boxes[j].label->Caption());
        }
    }
    return faults;
}

}  // namespace texts
