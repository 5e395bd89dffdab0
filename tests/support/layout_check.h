#pragma once
// What a reviewer looks for in a screenshot, checked on the live widget tree of a shown window:
// a label whose text is cut without an ellipsis, a control squeezed below its minimum size or
// cut by what holds it, siblings of one layout laid over each other, and a text whose colour is
// too close to what is behind it (contrast below 3:1, read from the window's own picture).
// Scrolling content is cut legitimately and is left alone; so are hidden and disabled widgets.
// What the kit's painted lists and tables draw is read from what they report while the window
// is grabbed (widgets/painted_text.h): a text below the kit's smallest size ("small"), or wider
// than its room without an ellipsis ("cut"). Besides: a control past the right edge of what
// holds it ("past"), a row of choices stacked while one row would hold them ("wrapped"), and a
// table that cuts a column while another has room to spare ("squeezed").

#include <QList>
#include <QString>

class QColor;
class QWidget;

struct LayoutFault {
    QString kind;  // "cut", "small", "overlap", "contrast", "past", "wrapped", "squeezed"
    QString where; // the widget's path of object names and classes
    QString detail;
};

// Every fault in the shown window of the root, the root's own area only.
QList<LayoutFault> layoutFaults(QWidget* root);
// One line per fault, for a failure message.
QString describeFaults(const QList<LayoutFault>& faults);
// The contrast ratio of two colours, by their relative luminance (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
