// Control, store review, notification and window texts with logic, in both languages: the choices
// by code and their fallbacks, the parts that come and go, the Russian count forms, the Kazakh word
// order and case endings.
#include "test_main.h"

#include "i18n/strings.h"
#include "i18n/strings_kk.h"
#include "i18n/tabro_strings.h"
#include "text_pairs.h"

#include <QTest>

namespace {
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}

const ControlTexts& ruControl() {
    return stringsFor(u"ru"_qs).control();
}
const ControlTexts& kkControl() {
    return stringsFor(u"kk"_qs).control();
}
const QString nb = QString(QChar(0x00A0));
} // namespace

class ControlBoardTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problemsBanner_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        QTest::newRow("0") << 0 << u"проблем"_qs;
        QTest::newRow("1") << 1 << u"проблема"_qs;
        QTest::newRow("3") << 3 << u"проблемы"_qs;
        QTest::newRow("5") << 5 << u"проблем"_qs;
        QTest::newRow("11") << 11 << u"проблем"_qs;
        QTest::newRow("21") << 21 << u"проблема"_qs;
        QTest::newRow("22") << 22 << u"проблемы"_qs;
        QTest::newRow("111") << 111 << u"проблем"_qs;
    }
    // The urgent part comes only with urgent problems; the Kazakh noun never changes.
    void problemsBanner() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        const QString n = QString::number(count);
        QCOMPARE(ruControl().problemsBanner(count, 0), n + u' ' + noun);
        QCOMPARE(ruControl().problemsBanner(count, 2), n + u' ' + noun + u" · срочных 2"_qs);
        QCOMPARE(kkControl().problemsBanner(count, 0), n + u" мәселе"_qs);
        QCOMPARE(kkControl().problemsBanner(count, 2), n + u" мәселе · шұғыл: 2"_qs);
    }

    void texts_data() {
        addPairColumns();
        const ControlTexts& r = ruControl();
        const ControlTexts& k = kkControl();
        QTest::newRow("kitchenValue 2 and 5")
            << r.kitchenValue(2, 5) << u"2"_qs + nb + u"заказа · 5"_qs + nb + u"задач"_qs
            << k.kitchenValue(2, 5) << u"2"_qs + nb + u"тапсырыс · 5"_qs + nb + u"тапсырма"_qs;
        QTest::newRow("kitchenValue 1 and 1")
            << r.kitchenValue(1, 1) << u"1"_qs + nb + u"заказ · 1"_qs + nb + u"задача"_qs
            << k.kitchenValue(1, 1) << u"1"_qs + nb + u"тапсырыс · 1"_qs + nb + u"тапсырма"_qs;
        QTest::newRow("kitchenValue 12 and 22")
            << r.kitchenValue(12, 22) << u"12"_qs + nb + u"заказов · 22"_qs + nb + u"задачи"_qs
            << k.kitchenValue(12, 22) << u"12"_qs + nb + u"тапсырыс · 22"_qs + nb + u"тапсырма"_qs;
        QTest::newRow("couriersValue none unavailable")
            << r.couriersValue(3, 2, 0) << u"свободны\u00A03\u00A0· заняты\u00A02"_qs
            << k.couriersValue(3, 2, 0) << u"бос:\u00A03\u00A0· жолда:\u00A02"_qs;
        QTest::newRow("couriersValue one unavailable")
            << r.couriersValue(0, 4, 1)
            << u"свободны\u00A00\u00A0· заняты\u00A04\u00A0· недоступны\u00A01"_qs
            << k.couriersValue(0, 4, 1)
            << u"бос:\u00A00\u00A0· жолда:\u00A04\u00A0· қолжетімсіз:\u00A01"_qs;
        QTest::newRow("millions") << r.millions(u"1,5"_qs) << u"1,5 млн ₸"_qs << k.millions(u"1,5"_qs)
                                  << u"1,5\u00A0млн ₸"_qs;
        QTest::newRow("channel unknown")
            << r.channel(u"PHONE"_qs) << u"PHONE"_qs << k.channel(u"pos"_qs) << u"pos"_qs;
        QTest::newRow("channel AGGREGATOR") << r.channel(u"AGGREGATOR"_qs) << u"Агрегаторы"_qs
                                            << k.channel(u"AGGREGATOR"_qs) << u"Агрегаторлар"_qs;
        QTest::newRow("channel APP from the kit")
            << r.channel(u"APP"_qs) << u"Приложение"_qs << k.channel(u"APP"_qs) << u"Қосымша"_qs;
        QTest::newRow("board unknown")
            << r.board(u"MONEY"_qs) << u"Сводка"_qs << k.board(QString()) << u"Жиынтық"_qs;
        QTest::newRow("kpiGroup unknown")
            << r.kpiGroup(u"CUSTOMER"_qs) << u"Клиенты"_qs << k.kpiGroup(u"kitchen"_qs) << u"Клиенттер"_qs;
        QTest::newRow("column unknown")
            << r.column(u"REVENUE"_qs) << QString() << k.column(u"REVENUE"_qs) << QString();
        QTest::newRow("statusNote unknown")
            << r.statusNote(u"OK"_qs) << QString() << k.statusNote(u"OK"_qs) << QString();
        QTest::newRow("kpiPeriod unknown")
            << r.kpiPeriod(u"DAY"_qs) << QString() << k.kpiPeriod(u"DAY"_qs) << QString();
        QTest::newRow("kpiAbout unknown") << r.kpiAbout(u"REVENUE"_qs).value_or(u"none"_qs) << u"none"_qs
                                          << k.kpiAbout(u"REVENUE"_qs).value_or(u"none"_qs) << u"none"_qs;
        QTest::newRow("kpiAbout ORDERS")
            << r.kpiAbout(u"ORDERS"_qs).value_or(QString())
            << u"Сколько заказов выдано и доставлено; отменённые не считаются."_qs
            << k.kpiAbout(u"ORDERS"_qs).value_or(QString())
            << u"Қанша тапсырыс берілді және жеткізілді; бас тартылғандары есептелмейді."_qs;
        QTest::newRow("where without tabs") << r.where(u"Отчёты"_qs, {}) << u"Раздел «Отчёты»"_qs
                                            << k.where(u"Есептер"_qs, {}) << u"«Есептер» бөлімі"_qs;
        QTest::newRow("where one tab")
            << r.where(u"Меню"_qs, {u"Техкарты"_qs}) << u"Раздел «Меню», вкладка «Техкарты»"_qs
            << k.where(u"Мәзір"_qs, {u"Техкарталар"_qs}) << u"«Мәзір» бөлімі, «Техкарталар» қойындысы"_qs;
        QTest::newRow("where two tabs") << r.where(u"Деньги"_qs, {u"Касса"_qs, u"Сверка"_qs})
                                        << u"Раздел «Деньги», вкладки «Касса», «Сверка»"_qs
                                        << k.where(u"Ақша"_qs, {u"Касса"_qs, u"Салыстыру"_qs})
                                        << u"«Ақша» бөлімі, «Касса», «Салыстыру» қойындылары"_qs;
        QTest::newRow("campaignEffect no uplift, final")
            << r.campaignEffect(u"Весна"_qs, u"12%"_qs, u"9%"_qs, std::nullopt, true)
            << u"Весна: воздействие 12% / контроль 9% · эффект конверсии нет данных"_qs
            << k.campaignEffect(u"Көктем"_qs, u"12%"_qs, u"9%"_qs, std::nullopt, true)
            << u"Көктем: әсер ету 12% / бақылау 9% · конверсия әсері деректер жоқ"_qs;
        QTest::newRow("campaignEffect uplift, still counting")
            << r.campaignEffect(u"Весна"_qs, u"12%"_qs, u"9%"_qs, u"3"_qs, false)
            << u"Весна: воздействие 12% / контроль 9% · эффект конверсии 3 п. п. (учёт ещё идёт)"_qs
            << k.campaignEffect(u"Көктем"_qs, u"12%"_qs, u"9%"_qs, u"3"_qs, false)
            << u"Көктем: әсер ету 12% / бақылау 9% · конверсия әсері 3 п. т. (есеп әлі жүріп жатыр)"_qs;
        QTest::newRow("minutesValue below an hour")
            << r.minutesValue(u"12.5"_qs) << u"12,5"_qs + nb + u"мин"_qs << k.minutesValue(u"-3.5"_qs)
            << u"\u22123,5"_qs + nb + u"мин"_qs;
        QTest::newRow("minutesValue from an hour")
            << r.minutesValue(u"90"_qs) << TabroStrings::forLanguage(u"ru"_qs).duration(90)
            << k.minutesValue(u"90"_qs) << TabroStrings::forLanguage(u"kk"_qs).duration(90);
        QTest::newRow("rowsShown") << r.rowsShown(50, true) << u"строк 50, есть ещё"_qs
                                   << k.rowsShown(50, false) << u"жол саны: 50"_qs;
        QTest::newRow("device") << r.device(true, u"Касса 1"_qs, false)
                                << u"Компьютер филиала «Касса 1»: нет связи"_qs
                                << k.device(false, u"Принтер"_qs, true)
                                << u"Басып шығару агенті «Принтер»: байланыста"_qs;
        QTest::newRow("lateOrder alike") << r.lateOrder(u"15"_qs, u"7 мин"_qs) << u"№ 15 (+7 мин)"_qs
                                         << k.lateOrder(u"15"_qs, u"7 мин"_qs) << u"№ 15 (+7 мин)"_qs;
    }
    void texts() { checkPair(); }
};

class StoreAlertsWindowTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data() {
        addPairColumns();
        const AlertsTexts& ra = ru().alerts();
        const AlertsTexts& ka = kk().alerts();
        QTest::newRow("channelHint BUSINESS")
            << ra.channelHint(u"BUSINESS"_qs) << u"Колокольчик в Zorizezo"_qs
            << ka.channelHint(u"BUSINESS"_qs) << u"Zorizezo ішіндегі қоңырау"_qs;
        QTest::newRow("channelHint STAFF")
            << ra.channelHint(u"STAFF"_qs) << u"Карточка «Уведомления» в Staff"_qs
            << ka.channelHint(u"STAFF"_qs) << u"Staff ішіндегі «Хабарландырулар» карточкасы"_qs;
        QTest::newRow("channelHint empty")
            << ra.channelHint(QString()) << u"Сообщение на телефон из карточки сотрудника"_qs
            << ka.channelHint(QString()) << u"Қызметкер карточкасындағы телефонға хабар"_qs;
        QTest::newRow("channelHint unknown, case differs")
            << ra.channelHint(u"business"_qs) << u"Сообщение на телефон из карточки сотрудника"_qs
            << ka.channelHint(u"SMS"_qs) << u"Қызметкер карточкасындағы телефонға хабар"_qs;
        QTest::newRow("bellUnread") << ra.bellUnread(3) << u"Уведомления, новых: 3"_qs << ka.bellUnread(3)
                                    << u"Хабарландырулар, жаңалары: 3"_qs;
        QTest::newRow("fullText")
            << ru().windows().fullText(u"Приход №12"_qs, u"Касса"_qs)
            << u"Закрепить «Приход №12» вместо самого старого, «Касса»? Оно станет обычным "
               u"окном своей вкладки."_qs
            << kk().windows().fullText(u"Кіріс №12"_qs, u"Касса"_qs)
            << u"«Кіріс №12» терезесін ең ескісінің («Касса») орнына бекіту керек пе? Ол өз "
               u"қойындысының қарапайым терезесі болады."_qs;
        QTest::newRow("since") << ru().storeReview().since(u"03.02.2026"_qs) << u"Включено с 03.02.2026"_qs
                               << kk().storeReview().since(u"03.02.2026"_qs)
                               << u"Қосылған күні: 03.02.2026"_qs;
        QTest::newRow("phoneHelp") << ru().storeReview().phoneHelp() << u"В формате +7 701 234 56 78"_qs
                                   << kk().storeReview().phoneHelp() << u"+7 701 234 56 78 пішімінде"_qs;
    }
    void texts() { checkPair(); }
};

TABRO_TEST(ControlBoardTextsTest)
TABRO_TEST(StoreAlertsWindowTextsTest)
#include "control_texts_test.moc"
