#pragma once
// What the loyalty section's list tabs share: the frame of a tab (its "new" button at the right,
// the loading frame until the first answer, the line of an empty list, the painted rows, F5 to
// reload) and the reading of a list answer into typed records.

#include "state/common/model_reader.h"
#include "ui/common/bound_texts.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QColor;
class QLabel;
class QPainter;
class QRect;
class QWidget;
class TabroIcon;
struct TabroTheme;
class TabroButton;
class TabroSelect;

struct ListFrameParams {
    QString key;        // the tab's own: "<key>Tab", "<key>List", "<key>Loading"
    QString newKey;     // the "new" button
    QString noneKey;    // the empty list's line
    TextOf newText;
    TextOf noneText;
    QWidget* rows = nullptr;
    std::function<void()> onNew;
    std::function<void()> onRefresh;
};

struct ListFrame {
    TabroButton* newButton = nullptr;
    QPointer<QWidget> loading;
    QLabel* none = nullptr;

    // The first answer came: the loading frame goes.
    void loaded();
};

ListFrame buildListFrame(QWidget* tab, ListFrameParams params);

// The lists' painted rows: an icon, a title over a muted line, a divider above all but the first.
// The height holds the two lines, or a part of `partSide` beside them, with the row's padding.
int twoLineRowHeight(int partSide);
// The texts are elided to end at `right` (twoLineTextRight).
void paintTwoLineRow(QPainter& painter, const QRect& box, bool first, const TabroIcon& icon, const QColor& iconColor,
                     const QString& title, const QString& line, int right, const TabroTheme& theme);
// Where a row's texts end: a gap before the left edge of its parts, else at its padding.
int twoLineTextRight(const QRect& box, std::optional<int> partsLeft);

// A drop-down of a form that shows each pick and hands it on: the kit's select shows what its
// owner's value says, so every pick sets that value again.
TabroSelect* pickField(const QString& key, const QString& label, const QVariant& value,
                       std::vector<std::pair<QVariant, QString>> options,
                       std::function<void(const QVariant&)> picked);
