// The chef checks card: headings, the resolve question, and the history with its failure.
#include "app_language.h"
#include "card_host.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/menu/checks_card.h"

#include <QLabel>

namespace {

// Undefined leaves a member out of the object, while JSON null for the line or the product would
// be inserted as null. The resolution works differently: its default, null, is what leaves it out.
// So flag("f1", 12, QJsonValue::Undefined) has a lineSequence of 12 and neither product nor
// resolution.
QJsonObject flag(const QString& id, QJsonValue line, QJsonValue product,
                 QJsonValue resolution = QJsonValue::Null) {
    QJsonObject f{{"id", id}, {"targetName", "Бульон"}, {"message", "Проверьте потери"}};
    if (!line.isUndefined())
        f.insert("lineSequence", line);
    if (!product.isUndefined())
        f.insert("product", product);
    if (!resolution.isNull())
        f.insert("resolution", resolution);
    return f;
}

// The flags go through fromJson, so the card is given what a server answer would be read into. An
// empty list still gives a list, which the card treats differently from std::nullopt.
QList<RecipeReviewFlag> flagsOf(std::initializer_list<QJsonObject> flags) {
    QList<RecipeReviewFlag> read;
    for (const QJsonObject& f : flags)
        read << RecipeReviewFlag::fromJson(f);
    return read;
}

// Neither lookup is checked for null, so the flag's row must already be in the card. Where the
// card loads its flags itself, wait for the row first.
QString headingOf(const CardHost& h, const QString& id) {
    return h.find("chefFlag-" + id)->findChild<QLabel*>("chefFlagHeading")->text();
}

} // namespace

// The third constructor argument picks the card's mode. A list is shown at once as given;
// std::nullopt makes the card request the resolved flags itself, so those tests register the
// server's answer before they show the card and then wait for it.
class ChecksCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headings_data() {
        QTest::addColumn<QJsonObject>("flag");
        QTest::addColumn<bool>("history");
        QTest::addColumn<QString>("heading");
        QTest::newRow("whole card") << flag("f1", QJsonValue::Undefined, QJsonValue::Undefined) << false
                                    << "Вся карта";
        QTest::newRow("a line with its product")
            << flag("f1", 12, "Говядина") << false << "Строка 12 «Говядина»";
        QTest::newRow("a line without product")
            << flag("f1", 12, QJsonValue::Undefined) << false << "Строка 12";
        // The history puts the flag's targetName and " · " before the same line heading that the
        // open list uses.
        QTest::newRow("history starts with the place")
            << flag("f1", 3, "Лук") << true << "Бульон · Строка 3 «Лук»";
    }
    void headings() {
        // This local hides the helper flag() for the rest of the function.
        QFETCH(QJsonObject, flag);
        QFETCH(bool, history);
        QFETCH(QString, heading);
        QCOMPARE(ChecksCard::flagHeading(RecipeReviewFlag::fromJson(flag), history, Strings::of().menu()),
                 heading);
    }

    // A change of language re-words the flags in place: the same resolve button, the heading
    // and the button in the new language.
    void flagsFollowALanguageChange() {
        MenuFixture m;
        CardHost h;
        h.show(new ChecksCard(m.c(), "Бульон", flagsOf({flag("f1", 2, "Лук")}), h.calls(), "card-checks-x"));
        // A QPointer turns null when its button is destroyed, so a card that rebuilt its rows
        // would be noticed below.
        const QPointer<TabroButton> resolve = h.find<TabroButton>("resolve-f1");
        QVERIFY(resolve);
        const auto back = switchAppLanguage(QStringLiteral("kk"));
        const MenuTexts& kk = stringsFor(QStringLiteral("kk")).menu();
        // Both halves are needed: if the button were gone and no new one existed, null would equal
        // null and the comparison alone would pass.
        QVERIFY(resolve && resolve == h.find<TabroButton>("resolve-f1"));
        // The expected words come from the language's own table, so a rewording there does not
        // break this test.
        QCOMPARE(resolve->params().label, kk.checked());
        QCOMPARE(headingOf(h, "f1"), ChecksCard::flagHeading(flagsOf({flag("f1", 2, "Лук")}).first(), false, kk));
    }

    // A resolution is asked with at least three letters; it is sent and the menu reloads.
    void resolving() {
        MenuFixture m;
        // The answer is registered before the button is pressed; an empty object is enough for the
        // card to take the resolve as done.
        m.server().on("POST", m.path("/recipe-review-flags/f1/resolve"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new ChecksCard(m.c(), "Бульон", flagsOf({flag("f1", 2, "Лук")}), h.calls(), "card-checks-x"));
        QCOMPARE(headingOf(h, "f1"), QStringLiteral("Строка 2 «Лук»"));
        h.press("resolve-f1");
        QTRY_VERIFY(h.find("reason"));
        // Four characters, but only two once the spaces are trimmed, so the button has to stay
        // disabled. A check on the raw length would let this through.
        h.type("reason", " ок ");
        QVERIFY(!h.enabled("confirmReason"));
        // The spaces around the text must be missing from the body compared below.
        h.type("reason", " Поправили выход ");
        h.press("confirmReason");
        // The reload follows the server's answer, which arrives through the event loop, so it is
        // polled for. By then the request is in the log and can be read without another wait.
        QTRY_COMPARE(h.reloads, 1);
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].json().toObject(), (QJsonObject{{"resolution", "Поправили выход"}}));
    }

    // A reload that never comes cannot be waited for. The test instead waits until the request is
    // over and only then checks that the count is still 0.
    void failedResolveDoesNotReload() {
        MenuFixture m;
        m.server().on("POST", m.path("/recipe-review-flags/f1/resolve"),
                      FakeResponse::error(500, "X", "boom"));
        CardHost h;
        h.show(new ChecksCard(m.c(), "Бульон", flagsOf({flag("f1", 2, "Лук")}), h.calls(), "card-checks-x"));
        h.press("resolve-f1");
        QTRY_VERIFY(h.find("reason"));
        h.type("reason", "Поправили");
        h.press("confirmReason");
        // This wait has to come first: the number of requests in flight may also be 0 before the
        // resolve is sent, and the next line would then pass too early.
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Runs the events still pending after the answer, so that a reload they trigger is counted
        // before the check.
        QCoreApplication::processEvents();
        QCOMPARE(h.reloads, 0);
        // The flag stays in the card after the failure.
        QVERIFY(h.find("chefFlag-f1"));
    }

    void withoutRightsOrInHistoryNoButtons() {
        // With recipe.view as the only right, the flag can be read but has no resolve button.
        MenuFixture viewer(QStringList{"recipe.view"});
        CardHost h;
        h.show(new ChecksCard(viewer.c(), "Бульон", flagsOf({flag("f1", 2, "Лук")}), h.calls(), "c1"));
        QVERIFY(h.find("chefFlag-f1"));
        QVERIFY(!h.find("resolve-f1"));

        MenuFixture m;
        // The answer's flag carries a resolution, as a checked one does, and its targetName
        // "Бульон" comes from the helper.
        m.server().on(
            "GET", m.path("/recipe-review-flags"),
            FakeResponse::json(QJsonObject{{"items", QJsonArray{flag("f9", 4, "Соль", "Оставили")}}}));
        CardHost history;
        // The title given here is "Проверено", yet the heading below starts with "Бульон": the
        // place is taken from the flag, not from the card's title.
        history.show(new ChecksCard(m.c(), "Проверено", std::nullopt, history.calls(), "card-checks-done-3"));
        QTRY_VERIFY(history.find("chefFlag-f9"));
        QCOMPARE(headingOf(history, "f9"), QStringLiteral("Бульон · Строка 4 «Соль»"));
        QVERIFY(!history.find("resolve-f9"));
        // The fake server answers by path here, so the status filter has to be checked in the
        // logged request. front() needs at least one request, which the row found above
        // guarantees.
        QCOMPARE(
            m.server().requests("GET", m.path("/recipe-review-flags")).front().query.queryItemValue("status"),
            QStringLiteral("RESOLVED"));

        // An empty list is not std::nullopt: nothing is loaded, so the text is there without a
        // wait, and it is the one for open flags.
        CardHost empty;
        empty.show(new ChecksCard(m.c(), "Бульон", flagsOf({}), empty.calls(), "c2"));
        QCOMPARE(empty.find<QLabel>("checksEmpty")->text(), QStringLiteral("Проверять нечего"));
    }

    // A history that failed to load says so with a retry, not that nothing was checked.
    void historyFailureHasARetry() {
        MenuFixture m;
        // The queued failure answers the first load and the standing answer below serves the
        // retry, so one path fails once and then succeeds.
        m.server().queue("GET", m.path("/recipe-review-flags"), FakeResponse::error(500, "X", "boom"));
        m.server().on("GET", m.path("/recipe-review-flags"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        CardHost h;
        h.show(new ChecksCard(m.c(), "Проверено", std::nullopt, h.calls(), "card-checks-done-0"));
        QTRY_VERIFY(h.find("retryHistory"));
        // A failed load must not look like an empty history, so the empty text may appear only
        // after the retry has succeeded.
        QVERIFY(!h.find("checksEmpty"));
        h.press("retryHistory");
        QTRY_VERIFY(h.find("checksEmpty"));
        // An empty history has its own words, different from "Проверять нечего" for an empty list
        // of open flags.
        QCOMPARE(h.find<QLabel>("checksEmpty")->text(), QStringLiteral("Проверенного пока нет"));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        CardHost h;
        h.window.resize(720, 500);
        // The two flags cover both looks of a row: one about the whole card without a resolution,
        // and one with a line, a product and a resolution text.
        h.show(new ChecksCard(m.c(), "Бульон",
                              flagsOf({flag("f1", QJsonValue::Undefined, QJsonValue::Undefined),
                                       flag("f2", 3, "Лук", "Оставили как есть")}),
                              h.calls(), "card-checks-x"));
        QVERIFY(g.shoot(&h.window, QStringLiteral("checks_card")));
    }
};

TABRO_TEST(ChecksCardTest)
#include "checks_card_test.moc"
