// The category changes card over the fake server: its period by the finance clock, the items it
// shows and how, the suggestion handed to the host, a failed load said as such, the newest
// period's answer winning, and the card closed mid-load.
#include "app_language.h"
#include "cash_book_fixture.h"
#include "test_main.h"
#include "i18n/finance/cash_desk_texts.h"
#include "widgets/components.h"

using namespace cb;

namespace {
QJsonObject item(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject i{{"typeId", id}, {"typeName", QString("Вид " + id)}, {"changed", 1}, {"operations", 4}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        i.insert(it.key(), it.value());
    return i;
}

struct Card {
    BookSession s{{"finance.transaction.create"}};
    CashTypeChanges* card = nullptr;
    QList<CashOperationType> created;
    explicit Card(const std::function<void(FakeServer&)>& routes) {
        routes(s.server());
        card = s.show(new CashTypeChanges(s.c(), [this](const CashOperationType& filled) { created.append(filled); }),
                      {900, 700});
    }
    bool loaded() { return tabroWaitFor([this] { return card->data().has_value(); }, kTabroTestWaitMs); }
    QString lastQuery() const {
        const QList<FakeRequest> reads = const_cast<BookSession&>(s).server().requests("GET", kChanges);
        return reads.isEmpty() ? QString() : reads.last().query.toString();
    }
};
} // namespace

class CashTypeChangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 30 days up to today by the finance clock, then 7; the items with changes, in order; a
    // suggestion's chip and its button hand the host the new type's values.
    void itemsAndPeriods() {
        QJsonObject t3 = item("t3");
        t3.remove("changed");
        const QJsonArray sent{
            item("t1", {{"changed", 3},
                        {"operations", 10},
                        {"categories", QJsonArray{QJsonObject{{"name", "A"}, {"count", 2}},
                                                  QJsonObject{{"name", "B"}, {"count", 1}}}},
                        {"suggestion", QJsonObject{{"categoryId", "mc-a"}, {"categoryName", "A"}, {"count", 2}}}}),
            item("t2", {{"changed", 0}}), t3, item("t4")};
        Card c([&](FakeServer& s) { s.on("GET", kChanges, FakeResponse::json(list(sent))); });
        QVERIFY(c.loaded());
        QCOMPARE(c.lastQuery(), u"from=2026-11-21&to=2026-12-20"_s);
        QTRY_VERIFY(c.s.ui.find(u"ctChange-t1"_s));
        QCOMPARE(c.s.ui.text(u"ctChangeLine-t1"_s), u"Изменено 3 из 10 · A: 2 · B: 1"_s);
        QVERIFY(!c.s.ui.find(u"ctChange-t2"_s));
        QVERIFY(!c.s.ui.find(u"ctChange-t3"_s));
        QVERIFY(c.s.ui.find(u"ctChange-t4"_s));
        QVERIFY(!c.s.ui.find(u"ctNoChanges"_s));
        // Without a suggestion: no chip, no button.
        QWidget* plain = c.s.ui.find(u"ctChange-t4"_s);
        QVERIFY(plain->findChildren<TabroChip*>().isEmpty());
        QVERIFY(!c.s.ui.find(u"ctCreate-t4"_s));
        QList<TabroChip*> chips = c.s.ui.find(u"ctChange-t1"_s)->findChildren<TabroChip*>();
        QCOMPARE(chips.size(), 1);
        QCOMPARE(chips.first()->tone(), TabroStatus::attention);
        QVERIFY(chips.first()->text().startsWith(u"Чаще всего относят на «A»: 2"_s));

        c.s.ui.press(u"ctCreate-t1"_s);
        QCOMPARE(c.created.size(), 1);
        QVERIFY(c.created.first() ==
                (CashOperationType{.name = u"A"_s, .direction = u"OUT"_s, .categoryId = u"mc-a"_s}));

        pressControl(c.s.ui.need(u"ctChanges7"_s));
        QTRY_COMPARE(c.s.server().count("GET", kChanges), 2);
        QCOMPARE(c.lastQuery(), u"from=2026-12-14&to=2026-12-20"_s);
        QCOMPARE(c.card->days(), 7);
    }

    // A new language words the items where they stand: the same blocks, their lines, chips
    // and buttons (or the "nothing changed" line) in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheItems_data() {
        QTest::addColumn<bool>("changes");
        QTest::newRow("an item with a suggestion") << true;
        QTest::newRow("nothing changed") << false;
    }
    void aLanguageSwitchKeepsTheItems() {
        QFETCH(bool, changes);
        const QJsonArray sent{item("t1", {{"changed", changes ? 3 : 0},
                                          {"operations", 10},
                                          {"categories", QJsonArray{QJsonObject{{"name", "A"}, {"count", 2}}}},
                                          {"suggestion", QJsonObject{{"categoryId", "mc-a"}, {"categoryName", "A"},
                                                                     {"count", 2}}}})};
        Card c([&](FakeServer& s) { s.on("GET", kChanges, FakeResponse::json(list(sent))); });
        QVERIFY(c.loaded());
        const QString key = changes ? u"ctChange-t1"_s : u"ctNoChanges"_s;
        QTRY_VERIFY(c.s.ui.find(key));
        const QPointer<QWidget> shown = c.s.ui.find(key);
        const qsizetype asked = c.s.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const CashDeskTexts& kk = appStrings().cashDesk();
        QVERIFY(shown && shown == c.s.ui.find(key));
        if (changes) {
            QCOMPARE(c.s.ui.text(u"ctChangeLine-t1"_s), kk.changesOf(3, 10) + u" · A: 2"_s);
            QCOMPARE(shown->findChild<TabroChip*>()->text(), kk.suggestion(u"A"_s, 2));
            QCOMPARE(c.s.ui.find<TabroButton>(u"ctCreate-t1"_s)->params().label, kk.createType());
        } else {
            QCOMPARE(c.s.ui.text(key), kk.noChanges());
        }
        QCOMPARE(c.s.server().requests().size(), asked);
    }

    // Only items without changes: the card says nothing changed.
    void nothingChanged() {
        Card c([](FakeServer& s) {
            s.on("GET", kChanges, FakeResponse::json(list({item("t1", {{"changed", 0}}), item("t2", {{"changed", 0}})})));
        });
        QVERIFY(c.loaded());
        QTRY_VERIFY(c.s.ui.find(u"ctNoChanges"_s));
        QCOMPARE(c.s.ui.text(u"ctNoChanges"_s), u"За период статьи не меняли"_s);
        QVERIFY(!c.s.ui.find(u"ctChange-t1"_s));
    }

    // A failed load says why, not that nothing changed; the next answer puts the items back.
    void failureIsSaid() {
        Card c([](FakeServer& s) {
            s.queue("GET", kChanges, FakeResponse::error(500, u"BOOM"_s, u"Сервер недоступен"_s));
            s.on("GET", kChanges, FakeResponse::json(list({item("t1")})));
        });
        QVERIFY(c.loaded());
        QVERIFY(c.card->failed());
        QTRY_VERIFY(c.s.ui.find(u"ctError"_s));
        QVERIFY(!c.s.ui.text(u"ctError"_s).isEmpty());
        QVERIFY(!c.s.ui.find(u"ctNoChanges"_s));
        pressControl(c.s.ui.need(u"ctChanges7"_s));
        QTRY_VERIFY(c.s.ui.find(u"ctChange-t1"_s));
        QVERIFY(!c.card->failed());
        QVERIFY(!c.s.ui.find(u"ctError"_s));
    }

    // 7 and 30 switched quickly: the answer for the earlier choice, come late, is dropped.
    void lateAnswerDropped() {
        FakeHold first;
        Card c([&](FakeServer& s) {
            s.on("GET", kChanges, FakeResponse::json(list({item("t1")})));
        });
        QVERIFY(c.loaded());
        c.s.server().queue("GET", kChanges, FakeResponse::json(list({item("week")})).held(first));
        pressControl(c.s.ui.need(u"ctChanges7"_s));
        QVERIFY(first.waitForRequest());
        // The shown answer stays while the new one loads.
        QVERIFY(c.s.ui.find(u"ctChange-t1"_s));
        c.s.server().on("GET", kChanges, FakeResponse::json(list({item("month")})));
        pressControl(c.s.ui.need(u"ctChanges30"_s));
        QTRY_VERIFY(c.s.ui.find(u"ctChange-month"_s));
        first.release();
        QVERIFY(allAnswered(*c.s.c().api().client()));
        QVERIFY(c.s.ui.find(u"ctChange-month"_s));
        QVERIFY(!c.s.ui.find(u"ctChange-week"_s));
        QCOMPARE(c.card->days(), 30);
    }

    void closedMidLoad() {
        FakeHold hold;
        Card c([&](FakeServer& s) { s.on("GET", kChanges, FakeResponse::json(list({item("t1")})).held(hold)); });
        QVERIFY(closedWhileHeld(c.card, hold));
    }
};

TABRO_TEST(CashTypeChangesTest)
#include "cash_type_changes_test.moc"
