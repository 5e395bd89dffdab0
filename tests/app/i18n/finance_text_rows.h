#pragma once
// The finance texts of both languages, and rows of a text table in both: the text each language
// gave and the text wanted.

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QString>
#include <QTest>

inline const FinanceTexts& ru() {
    return stringsFor(u"ru"_qs).finance();
}
inline const FinanceTexts& kk() {
    return stringsFor(u"kk"_qs).finance();
}

inline void financeTextColumns() {
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("russianWanted");
    QTest::addColumn<QString>("kazakh");
    QTest::addColumn<QString>("kazakhWanted");
}
inline void financeTextRow(const char* name, const QString& russian, const QString& russianWanted,
                           const QString& kazakh, const QString& kazakhWanted) {
    QTest::newRow(name) << russian << russianWanted << kazakh << kazakhWanted;
}
inline void financeTextCompare() {
    QFETCH(QString, russian);
    QFETCH(QString, russianWanted);
    QFETCH(QString, kazakh);
    QFETCH(QString, kazakhWanted);
    QCOMPARE(russian, russianWanted);
    QCOMPARE(kazakh, kazakhWanted);
}
