#pragma once
// The cash flow, closing and finance home pages over the fake server: the planning pages'
// fixed day (15 March 2026) and page fixture, and readers of what the pages show.

#include "../finance_plan/plan_fixture.h"
#include "widgets/painted_list.h"

#include <QLabel>
#include <QTest>

// The query of the last read of the path, decoded.
inline QString lastQuery(PageFixture& x, const QString& path) {
    const QList<FakeRequest> seen = x.server().requests("GET", kApi + path);
    return seen.isEmpty() ? u"-"_qs : seen.last().query.toString(QUrl::FullyDecoded);
}

inline QString labelText(const PageFixture& x, const QString& key) {
    const auto* label = x.find<QLabel>(key);
    return label ? label->text() : u"-"_qs;
}

inline void tapListRow(TabroRowList* list, const QString& key) {
    QVERIFY2(list, qPrintable(key));
    const int row = list->indexOf(key);
    QVERIFY2(row >= 0, qPrintable(key));
    tabroShowInPage(list, list->rowRect(row));
    QTRY_VERIFY(list->width() > 0 && list->rect().contains(list->rowRect(row).center()));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(row).center());
}

inline const TabroRowValues* listRow(const TabroRowList* list, const QString& key) {
    if (!list)
        return nullptr;
    const int row = list->indexOf(key);
    return row < 0 ? nullptr : &list->rows()[size_t(row)];
}
