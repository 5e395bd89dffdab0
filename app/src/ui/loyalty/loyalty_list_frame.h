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

// A drop-down of a form that shows each pick and hands it on: the kit's select shows what its
// owner's value says, so every pick sets that value again.
TabroSelect* pickField(const QString& key, const QString& label, const QVariant& value,
                       std::vector<std::pair<QVariant, QString>> options,
                       std::function<void(const QVariant&)> picked);
