// Control, store review, notification and window texts with logic, in both languages: the choices
// by code and their fallbacks, the parts that come and go, the Russian count forms, the Kazakh word
// order and case endings.
#include "test_main.h"

#include "i18n/strings.h"
#include "i18n/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}

} // namespace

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

TABRO_TEST(StoreAlertsWindowTextsTest)
#include "control_texts_test.moc"
