#pragma once
// Table rows of a text in both languages: what the Russian and the Kazakh catalogue give, and
// what they must give.

#include <QString>
#include <QTest>

inline void addPairColumns() {
    QTest::addColumn<QString>("gotRu");
    QTest::addColumn<QString>("wantRu");
    QTest::addColumn<QString>("gotKk");
    QTest::addColumn<QString>("wantKk");
}
inline void pairRow(const char* name, const QString& gotRu, const QString& wantRu, const QString& gotKk,
                    const QString& wantKk) {
    QTest::newRow(name) << gotRu << wantRu << gotKk << wantKk;
}
inline void checkPair() {
    QFETCH(QString, gotRu);
    QFETCH(QString, wantRu);
    QFETCH(QString, gotKk);
    QFETCH(QString, wantKk);
    QCOMPARE(gotRu, wantRu);
    QCOMPARE(gotKk, wantKk);
}
