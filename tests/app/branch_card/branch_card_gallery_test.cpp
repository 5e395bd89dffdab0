// The branch card over the stand-in server's sample branches, as `make run` shows it: a branch
// with kitchen screens and every setting, and a print-only branch without the defaulted keys;
// a save kept by the stand-in; screenshots wide and narrow, light and dark
// (build/<preset>/screenshots/branch_card_*.png).
#include "branch_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Answers branch r2 as the stand-in's branch of that id.
void standIn(CardPage& p, const QString& branch) {
    // The handler below is copied into many routes and outlives this call, so it holds the server
    // by shared pointer. All routes of one page thus answer from the same data, and a save through
    // one path is seen by a later read through another. Each call makes its own server, so two
    // pages never share saves.
    auto stand = std::make_shared<DevServer>(standInData());
    const FakeHandler forward = [stand, branch](const FakeRequest& request) {
        FakeRequest asked = request;
        // For r-abay, /api/v1/restaurants/r2/kds-voice becomes
        // /api/v1/restaurants/r-abay/kds-voice. The closing slash is part of the match, so an id
        // that merely begins with r2 is left alone.
        asked.path.replace(u"/restaurants/r2/"_s, u"/restaurants/"_s + branch + u'/');
        if (asked.query.hasQueryItem(u"restaurantId"_s)) {
            // addQueryItem appends and does not replace, so without the removal the query would
            // carry both ids, r2 first.
            asked.query.removeQueryItem(u"restaurantId"_s);
            asked.query.addQueryItem(u"restaurantId"_s, branch);
        }
        // Only a body that already names a restaurant is rewritten; an empty body, an array or an
        // object without the key goes on unchanged.
        if (asked.json().isObject() && asked.json().toObject().contains("restaurantId")) {
            QJsonObject body = asked.json().toObject();
            body.insert("restaurantId", branch);
            asked.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        }
        return stand->answer(asked);
    };
    for (const QByteArray& method : {QByteArray("GET"), QByteArray("PATCH"), QByteArray("PUT")}) {
        p.server().on(method, kSettingsPath, forward);
        p.server().on(method, kErtPath, forward);
        p.server().on(method, kNormsPath, forward);
        for (const QString& path :
             {u"/api/v1/kds/stations"_s, u"/api/v1/printers"_s, u"/api/v1/restaurants/r2/kds-voice"_s,
              u"/api/v1/restaurants/r2/kitchen-phone"_s, u"/api/v1/restaurants/r2/kitchen-phone/*"_s,
              u"/api/v1/restaurants/r2/stations/*"_s})
            p.server().on(method, path, forward);
    }
}

} // namespace

class BranchCardGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSampleBranches() {
        CardPage p;
        standIn(p, u"r-abay"_s);
        p.open();
        QCOMPARE(p.text(u"cashLimit"_s), u"150 000"_s);
        QCOMPARE(p.norms()->rows().size(), size_t(6));
        // A norm of a source the card does not know, at a station without a name.
        QCOMPARE(p.norms()->rows().back().subtitle, QString());
        // The stand-in keeps what was saved.
        p.type(u"cashLimitMinutes"_s, u"50"_s);
        // Counted before the press, so that a read of the norms set off by the save cannot already
        // be in the number reloaded() is given.
        const int before = p.server().count("GET", kNormsPath);
        p.press(u"saveCashLimit"_s);
        p.reloaded(before);
        QCOMPARE(p.card()->settings()->cashLimitMinutes, u"50"_s);
        p.type(u"setting-deliveryMinutes"_s, u"40"_s);
        p.press(u"saveSettings"_s);
        // The save is answered through the event loop, so the value is polled for, not compared at
        // once.
        QTRY_COMPARE(p.card()->ert().deliveryMinutes, u"40"_s);
        p.norms()->rows().front().onTap();
        // The editor has to be up before the next line: a cast of a null pointer gives null, and
        // setText would then crash.
        QTRY_VERIFY(visibleNamed(u"normMinutes"_s));
        qobject_cast<QLineEdit*>(visibleNamed(u"normMinutes"_s))->setText(u"5"_s);
        const int normsBefore = p.server().count("GET", kNormsPath);
        pressControl(visibleNamed(u"saveNorm"_s));
        p.reloaded(normsBefore);
        QCOMPARE(p.server().requests("PUT", kNormsPath).last().json()["minutesPerUnit"].toDouble(), 5.0);
        QCOMPARE(p.card()->norms().front().variantName, u"Борщ украинский 300 г"_s);

        CardPage printOnly;
        standIn(printOnly, u"r-dostyk"_s);
        printOnly.open();
        QVERIFY(!printOnly.shows(u"kitchenScreenBlock"_s));
        QCOMPARE(printOnly.text(u"cashLimitMinutes"_s), u"30"_s);
        QCOMPARE(printOnly.text(u"tillVarianceThreshold"_s), u"0"_s);
    }

    // Qt Test runs this before pictures() and then calls that once per row; the rows must fill the
    // "dark" column that QFETCH reads.
    void pictures_data() { Gallery::rows(); }
    void pictures() {
        QFETCH(bool, dark);
        // Each row takes eight pictures: four views at each of two widths, with new pages for each
        // width.
        for (const int width : {1100, 480}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            CardPage p({.admin = true});
            standIn(p, u"r-abay"_s);
            p.open(width);
            p.window->resize(width, 1400);
            QVERIFY(gallery.shoot(p.window.get(), u"branch_card_"_s + size));
            auto* scroll = p.need<QScrollArea>(u"branchPage"_s);
            // The top of the page was shot first; this moves to the end for the settings that do
            // not fit in the window's height.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QVERIFY(gallery.shoot(p.window.get(), u"branch_card_end_"_s + size));
            p.norms()->rows().front().onTap();
            QTRY_VERIFY(visibleNamed(u"normMinutes"_s));
            QVERIFY(gallery.shoot(p.window.get(), u"branch_card_norm_"_s + size));
            pressControl(visibleNamed(u"cancelNorm"_s));
            QTRY_VERIFY(!visibleNamed(u"normMinutes"_s));

            CardPage printOnly;
            standIn(printOnly, u"r-dostyk"_s);
            printOnly.open(width);
            printOnly.window->resize(width, 1400);
            QVERIFY(gallery.shoot(printOnly.window.get(), u"branch_card_print_only_"_s + size));
        }
    }
};

TABRO_TEST(BranchCardGalleryTest)

#include "branch_card_gallery_test.moc"
