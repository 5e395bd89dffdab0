// The dispatch board over the stand-in server's sample branch, as `make run` shows it: a card
// opened from the board with its hand-over, take-back and returned-order states, and screenshots
// of the card, wide and narrow, light and dark (build/<preset>/screenshots/dispatch_*.png).
#include "dispatch_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_board.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/delivery/dispatch_columns.h"
#include "widgets/components.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Names come in the order of the widget tree and are not sorted, so a comparison with this list
// checks the order of the tiles as well.
QStringList tiles(const QWidget* root) {
    QStringList out;
    for (const TabroRadioTile* tile : root->findChildren<TabroRadioTile*>())
        out << tile->objectName();
    return out;
}

} // namespace

class DispatchGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The sample board lists its cards and returned orders; each card it opens shows what the
    // sample was made for.
    void standInOpensCardsFromTheBoard() {
        // Its own stand-in: the take-back below changes the sample for the rest of its run.
        const DevServer dev(standInData());
        // The counts and numbers below are those of the sample branch. A change to the sample data
        // has to be matched here and in card().
        StandInBoard p(dev);
        p.open(1280, 800);
        QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
        QVERIFY(p.settled());
        QCOMPARE(p.screen->board()->cards.size(), 11);
        QCOMPARE(p.screen->board()->couriers.size(), 6);

        // The columns of the sample: every state and column, a late card, problem cards.
        QCOMPARE(p.screen->inColumn(u"PREPARING"_s).size(), 2);
        // The columns add up to 2 + 1 + 4 + 3 = 10 of the 11 cards; the remaining one stands in
        // none of them.
        QCOMPARE(p.screen->inColumn(u"WAITING_COURIER"_s).size(), 1);
        QCOMPARE(p.screen->inColumn(u"ON_ROUTE"_s).size(), 4);
        QCOMPARE(p.screen->problemCards().size(), 3);
        QVERIFY(p.find<DispatchColumn>(u"column-PROBLEMS"_s)->tinted());
        QVERIFY(p.shows(u"transferred-4205"_s) && p.shows(u"transferHint-4204"_s) && p.shows(u"late-4207"_s));
        QVERIFY(p.shows(u"courierDay-u-courier-erlan"_s) && p.shows(u"courierCash-u-courier-erlan"_s));

        p.press(u"problem-4208"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        QTRY_VERIFY(p.find(u"handoverPanel"_s));
        // The whole list is compared, so the test fails if another courier is offered, one is
        // missing, or the order changes.
        QCOMPARE(tiles(p.window.get()),
                 (QStringList{u"courier-u-courier-erlan"_s, u"courier-u-courier-aset"_s,
                              u"courier-u-courier-dana"_s}));
        p.press(u"cardBack"_s);
        QTRY_VERIFY(p.shows(u"problem-4209"_s));

        p.press(u"problem-4209"_s);
        QTRY_VERIFY(p.find<QLabel>(u"awaitingAccept"_s));
        QCOMPARE(p.find<QLabel>(u"awaitingAccept"_s)->text(), u"Ждём, когда Дана примет"_s);
        p.press(u"cardBack"_s);

        QTRY_VERIFY(p.shows(u"card-4205"_s));
        p.press(u"card-4205"_s);
        QTRY_VERIFY(p.find<QLabel>(u"batchText"_s));
        // The expected reason is built from the board's own first batch with the function
        // batchWhy, so this checks that the card uses that wording and not the wording itself.
        QCOMPARE(p.find<QLabel>(u"batchText"_s)->text(),
                 u"Собран автоназначением: "_s + batchWhy(p.screen->board()->batches.first().explanation,
                                                          Strings::of(nullptr).delivery()));
        p.press(u"cardBack"_s);

        // A delivered order stands in no column; the metrics open it.
        QTRY_VERIFY(p.shows(u"card-4205"_s));
        p.screen->openDelivery(u"dl-211"_s);
        QTRY_VERIFY(p.find(u"backOnTheWayPanel"_s));
        p.press(u"backOnTheWay"_s);
        // The reason field appears only after the press, so it is waited for before it is typed
        // into and confirmed.
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Отметил по ошибке"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        // The stand-in puts the delivery on its way again, and the card reads it so.
        QTRY_COMPARE(p.screen->card()->loadedDelivery()->status, u"ON_THE_WAY"_s);
        QTRY_VERIFY(!p.find(u"backOnTheWayPanel"_s));
        p.press(u"cardBack"_s);

        QTRY_VERIFY(p.shows(u"returned-3084"_s));
        // The row is named by the order's number, but it opens the delivery behind it, dl-r84.
        // This one still shows notBackYet; 3073 below is the opposite case and offers the decision
        // on the return.
        p.press(u"returned-3084"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        QCOMPARE(p.screen->card()->loadedDelivery()->id, u"dl-r84"_s);
        QVERIFY(p.find(u"notBackYet"_s));
        QVERIFY(p.find(u"notDelivered"_s));
        p.press(u"cardBack"_s);

        QTRY_VERIFY(p.shows(u"returned-3073"_s));
        p.press(u"returned-3073"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        QVERIFY(!p.find(u"notBackYet"_s));
        QVERIFY(p.find(u"returnDecision"_s));
    }

    void card_data() { Gallery::rows(); }
    void card() {
        QFETCH(bool, dark);
        // Each width gets a new window and a new load, in the light and the dark row alike, so no
        // shot depends on the state left by the one before.
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            StandInBoard p(_dev);
            p.open(width, 800);
            QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_board_"_s + size));
            if (width < 900)
                for (const QString& tab : {u"ON_ROUTE"_s, u"PROBLEMS"_s, u"PREPARING"_s}) {
                    p.press(u"tab-"_s + tab);
                    QTRY_COMPARE(p.screen->tab(), tab);
                    QVERIFY(queuedWorkDone());
                    QVERIFY(
                        gallery.shoot(p.window.get(), u"dispatch_board_"_s + size + u'_' + tab.toLower()));
                }
            // The loop above ends on PREPARING. The rows pressed below, problem-4208 and
            // returned-3084, stand under PROBLEMS, so that tab has to be chosen first; the wide
            // board shows them without it.
            if (width < 900) {
                p.press(u"tab-PROBLEMS"_s);
                QTRY_COMPARE(p.screen->tab(), u"PROBLEMS"_s);
            }
            const QList<QPair<QString, QString>> shots{{u"problem-4208"_s, u"handover"_s},
                                                       {u"dl-211"_s, u"take_back"_s},
                                                       {u"returned-3084"_s, u"returned"_s}};
            for (const auto& [row, name] : shots) {
                // The delivered order has no row on the board to press, so it is opened by its id.
                if (row == u"dl-211") {
                    p.screen->openDelivery(row);
                } else {
                    QTRY_VERIFY(p.shows(row));
                    p.press(row);
                }
                QTRY_VERIFY(p.screen->card() && !p.screen->card()->isLoading());
                // The hand-over is shot with a courier already picked, so the picture shows a
                // chosen tile.
                if (name == u"handover")
                    p.press(u"courier-u-courier-dana"_s);
                QVERIFY(p.settled());
                QVERIFY(gallery.shoot(p.window.get(), u"dispatch_card_"_s + name + u'_' + size));
                p.press(u"cardBack"_s);
                // Waits for the card to be gone before the next one is opened. Otherwise the check
                // that a card is there and loaded could be met by the old card.
                QTRY_VERIFY(!p.screen->card());
            }
        }
    }
};

TABRO_TEST(DispatchGalleryTest)
#include "dispatch_gallery_test.moc"
