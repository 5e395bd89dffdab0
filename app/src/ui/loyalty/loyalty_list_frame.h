#pragma once
// What the loyalty section's list tabs share: the frame of a tab (its "new" button at the right,
// the loading frame until the first answer, the line of an empty list, the painted rows, F5 to
// reload) and the reading of a list answer into typed records.

#include "state/model_reader.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
class TabroButton;

struct ListFrameParams {
    QString key;        // the tab's own: "<key>Tab", "<key>List", "<key>Loading"
    QString newKey;     // the "new" button
    QString noneKey;    // the empty list's line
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

// The records of a list answer, each read by Record::fromJson; a record that cannot be read fails
// the whole answer, naming where.
template <class Record> QCoro::Task<QList<Record>> readRecords(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> items = co_await std::move(call);
    QList<Record> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out << JsonFields::within(QStringLiteral("items[%1]").arg(i), [&] { return Record::fromJson(items[i]); });
    co_return out;
}
