// The board over the stand-in server's sample branch, as `make run` shows it: both kinds of
// card opened from the board with their sections, the late redelivery the sample refuses, the
// couriers section, and screenshots of a board card and a returned order's card, wide and
// narrow, light and dark (build/<preset>/screenshots/returned_*.png).
#include "../dispatch/stand_in_board.h"
#include "kit_test_theme.h"
#include "returned_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/delivery/couriers_screen.h"

#include <QScrollArea>
#include <QTest>

namespace {

const QStringList kManage{u"delivery.assign"_s, u"delivery.reassign"_s, u"order.return.manage"_s};

} // namespace

class ReturnedGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The sample's returns at the foot of the problems column; a board card and a returned
    // order's card each show their sections from the sample.
    void standInReachesBothCards() {
        const DevServer dev(standInData());
        StandInBoard p(dev, kManage);
        p.open(1280, 900);
        QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
        QVERIFY(p.settled());
        for (const QString& number : {u"3084"_s, u"3073"_s, u"3071"_s, u"3032"_s})
            QVERIFY2(p.shows(u"returned-"_s + number), qPrintable(number));
        QVERIFY(p.shows(u"returnedWaits-3084"_s));
        QCOMPARE(p.find<QLabel>(u"returnedReason-3084"_s)->text(),
                 u"Не открывает и не отвечает · не открыл дверь,\nтелефон выключен"_s);
        QCOMPARE(p.find<QLabel>(u"returnedDecision-3032"_s)->text(),
                 u"решение: продан сотруднику · Продан сотруднику"_s);

        p.press(u"card-4202"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        QTRY_VERIFY(p.find(u"addressDetails"_s));
        QCOMPARE(p.find<QLabel>(u"addressText"_s)->text(), u"ул. Байтурсынова, 71"_s);
        QCOMPARE(p.find<QLabel>(u"paymentChange"_s)->text(), u"Сдача с 10\u00a0000\u00a0₸"_s);
        QVERIFY(p.find(u"intercomStatus"_s) && p.find(u"historyStatus-0"_s));
        p.press(u"cardBack"_s);

        QTRY_VERIFY(p.shows(u"returned-3084"_s));
        p.press(u"returned-3084"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        QTRY_VERIFY(p.find(u"notDelivered"_s));
        QCOMPARE(p.find<QLabel>(u"notDeliveredKind"_s)->text(), u"Не открывает и не отвечает"_s);
        QVERIFY(p.find(u"notBackYet"_s) && p.find(u"returnDecision"_s));
        p.press(u"markReturned"_s);
        QTRY_VERIFY(!p.find(u"notBackYet"_s));
        p.press(u"cardBack"_s);

        // The sample refuses this redelivery without a reason as late.
        QTRY_VERIFY(p.shows(u"returned-3073"_s));
        p.press(u"returned-3073"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->params().returnedOrder->number == 3073);
        QTRY_VERIFY(visibleNamed(u"decideReturn"_s));
        pressControl(visibleNamed(u"decideReturn"_s));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QCOMPARE(shownLabel(u"reasonLabel"_s), u"Окно повтора прошло 40 минут назад: укажите причину"_s);
        giveReason(u"Гость попросил ещё раз"_s);
        QTRY_VERIFY(p.find(u"returnDecided"_s));
        QCOMPARE(p.find<QLabel>(u"returnDecisionLine"_s)->text(),
                 u"решение: повторная доставка · Гость попросил ещё раз"_s);
        QTRY_VERIFY(p.settled());
    }

    // The couriers section lists the sample's couriers.
    void standInCouriersSection() {
        const DevServer dev(standInData());
        auto f = standInFixture(dev, kManage);
        std::unique_ptr<QWidget> page((*AreaRegistry::section(u"couriers"_s))(*f->controller));
        auto* screen = qobject_cast<CouriersScreen*>(page.get());
        QVERIFY(screen);
        page->resize(1000, 700);
        page->show();
        QTRY_VERIFY(screen->couriers() && !screen->couriers()->isEmpty());
        QTRY_VERIFY(allAnswered(*f->controller->api().client()));
    }

    void cards_data() { Gallery::rows(); }
    void cards() {
        QFETCH(bool, dark);
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            StandInBoard p(_dev, kManage);
            p.open(width, 1000);
            QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
            QVERIFY(p.settled());
            // The board scrolled to the returned orders at the foot of the problems.
            if (width < 900) {
                p.press(u"tab-PROBLEMS"_s);
                QTRY_COMPARE(p.screen->tab(), u"PROBLEMS"_s);
            }
            QVERIFY(queuedWorkDone());
            p.find<QScrollArea>(width < 900 ? u"columns"_s : u"scroll-PROBLEMS"_s)
                ->ensureWidgetVisible(p.find(u"returned-3032"_s), 0, 0);
            QVERIFY(gallery.shoot(p.window.get(), u"returned_board_"_s + size));
            for (const auto& [open, name] :
                 {std::pair(u"dl-202"_s, u"delivery"_s), std::pair(u"ord-a084"_s, u"returned"_s)}) {
                if (name == u"delivery")
                    p.screen->openDelivery(open);
                else
                    p.screen->openReturned(open);
                QTRY_VERIFY(p.screen->card() && !p.screen->card()->isLoading());
                QVERIFY(p.settled());
                QVERIFY(gallery.shoot(p.window.get(), u"returned_card_"_s + name + u'_' + size));
                p.press(u"cardBack"_s);
                QTRY_VERIFY(!p.screen->card());
            }
        }
    }
};

TABRO_TEST(ReturnedGalleryTest)
#include "returned_gallery_test.moc"
