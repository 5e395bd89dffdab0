#pragma once
// What a reviewer looks for in a screenshot, checked on the live widget tree of a shown window:
// a label whose text is cut without an ellipsis, a control squeezed below its minimum size or
// cut by what holds it, siblings of one layout laid over each other, and a text whose colour is
// too close to what is behind it (contrast below 3:1, read from the window's own picture).
// Scrolling content is cut legitimately and is left alone; so are hidden and disabled widgets.

#include <QList>
#include <QString>

class QColor;
class QWidget;

struct LayoutFault {
    QString kind;  // "cut", "small", "overlap", "contrast"
    QString where; // the widget's path of object names and classes
    QString detail;
};

// Every fault in the shown window of the root, the root's own area only.
QList<LayoutFault> layoutFaults(QWidget* root);
// One line per fault, for a failure message.
QString describeFaults(const QList<LayoutFault>& faults);
// The contrast ratio of two colours, by their relative luminance (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
