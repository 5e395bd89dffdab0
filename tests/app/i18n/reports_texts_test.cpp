// Report texts with logic: the channel labels of both languages, and the saved-file messages
// with the file name where each language puts it.
#include "test_main.h"

#include "i18n/strings.h"
#include "i18n/strings_kk.h"

#include <QTest>

class ReportsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("till") << u"POS"_qs << u"Касса"_qs << u"Касса"_qs;
        QTest::newRow("operator") << u"OPERATOR"_qs << u"Оператор"_qs << u"Қоңырау"_qs;
        QTest::newRow("own site") << u"PARTNER_SITE"_qs << u"Свой сайт"_qs << u"Өз сайты"_qs;
        QTest::newRow("app") << u"APP"_qs << u"Приложение"_qs << u"Қосымша"_qs;
        QTest::newRow("aggregator") << u"AGGREGATOR"_qs << u"Агрегатор"_qs << u"Агрегатор"_qs;
        QTest::newRow("no code") << QString() << u"Канал"_qs << u"Арна"_qs;
        QTest::newRow("unlisted") << u"PHONE_BOT"_qs << u"Канал"_qs << u"Басқа арна"_qs;
    }
    void channels() {
        QFETCH(QString, code);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QCOMPARE(stringsFor(u"ru"_qs).reports().channel(code), ru);
        QCOMPARE(stringsFor(u"kk"_qs).reports().channel(code), kk);
    }

    void savedFiles() {
        const ReportsTexts& ru = stringsFor(u"ru"_qs).reports();
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        QCOMPARE(ru.fileSaved(u"a.xlsx"_qs), u"Файл «a.xlsx» сохранён"_qs);
        QCOMPARE(kk.fileSaved(u"a.xlsx"_qs), u"«a.xlsx» файлы сақталды"_qs);
        QCOMPARE(ru.pivotPrintSaved(u"p.html"_qs), u"Сохранено для печати: p.html"_qs);
        QCOMPARE(kk.pivotPrintSaved(u"p.html"_qs), u"Басып шығару үшін сақталды: p.html"_qs);
    }
};

TABRO_TEST(ReportsTextsTest)
#include "reports_texts_test.moc"
