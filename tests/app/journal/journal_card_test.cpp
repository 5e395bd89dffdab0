// The entry card, the history block of an object's card and the journal list dialog, driven as
// the user does over the fake server.
#include "app_language.h"
#include "journal_fixture.h"
#include "kit_test_theme.h"
#include "state/control/journal_api.h"
#include "test_main.h"
#include "test_waits.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_entry_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "widgets/overlay.h"

#include "i18n/tabro_language.h"

#include <QPointer>

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

// The path ends in e1, the id that entry() has when called without an argument: its tile parts are
// keyed journalHigh-e1 and journalText-e1. Tests that open read(entry()) set their reply here. An
// entry with another id asks another path, as e2 does in historyBlockLoadsAndOpensEntries.
const QString kEntry = b + QStringLiteral("/journal/entries/audit/e1");
const QString kDictionary = b + QStringLiteral("/journal/dictionary");

QString labelText(QWidget* root, const QString& name) {
    auto* label = root ? root->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

// Facts are read by number from journalFact-0 up to the first number not found, which is what ends
// the loop. The numbering must therefore run without gaps: a missing journalFact-3 would cut the
// list to three even if later ones existed.
QStringList factsOf(ScreenHarness& ui) {
    QStringList out;
    for (int i = 0;; ++i) {
        QWidget* fact = ui.find(u"journalFact-"_s + QString::number(i));
        if (!fact)
            return out;
        // Counts on the caption being the first label of a fact and the value the second, giving
        // lines such as "Роль=Кладовщик". A fact with fewer than two labels breaks the at(1)
        // below.
        const QList<QLabel*> labels = fact->findChildren<QLabel*>();
        out << labels.at(0)->text() + u'=' + labels.at(1)->text();
    }
}

// A QPointer turns null when its widget is destroyed, not when it is hidden, so this waits for the
// real deletion, which may come some turns of the event loop after a dismissal.
bool gone(const QPointer<QWidget>& widget) {
    return tabroWaitFor([&widget] { return widget.isNull(); }, kTabroTestWaitMs);
}

} // namespace

// Slots ending in _data supply rows to the slot of the same name; the others are tests. Most of
// them build their own Signed, so replies, rights and window do not leak from one test to the
// next. The usual order is to set the replies first, then show the widget, because showing is what
// sends the request, and then to wait with QTRY macros, as the answers come through the event
// loop.
class JournalCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tiles keep their texts laid out between paints: at a narrower width and with a row added
    // under them they paint as tiles made anew at that width with those rows.
    void keptTileTextsFollowWidthAndRows() {
        // The number goes into both the id and the text, so no two tiles paint alike and a
        // mixed-up row would show. The long description gives the layout something to break into
        // lines when the width changes.
        const auto tile = [](int i, bool last) {
            QJsonObject e = entry();
            e.insert("id", u"e%1"_s.arg(i));
            e.insert("description",
                     u"Заказ № %1 оплачен картой на кассе у окна выдачи, чек отправлен гостю"_s.arg(i));
            return JournalTile{.entry = read(e), .last = last};
        };
        // The height is fixed so that images taken at the same width have the same size; QImage
        // compares size as well as pixels. The tiles come by reference because what they keep from
        // one shot to the next is the thing under test.
        const auto shot = [](JournalTiles& tiles, int width) {
            tiles.resize(width, 600);
            return tiles.grab().toImage();
        };
        JournalTiles kept;
        kept.setTiles({tile(0, false), tile(1, true)});
        const QImage wide = shot(kept, 560);
        JournalTiles fresh;
        fresh.setTiles({tile(0, false), tile(1, true)});
        QCOMPARE(shot(kept, 560), wide); // painted again from what it kept
        // Here kept has already been laid out at 560, while fresh is painted for the first time.
        // Line breaks left over from the wider layout would make the two images differ.
        QCOMPARE(shot(kept, 300), shot(fresh, 300));
        // Tile 1 was given to kept as the last one, but three is built with tile 1 not last. Equal
        // images thus also expect appending to take the last mark off the row that was at the end
        // before.
        kept.appendTiles({tile(2, true)});
        JournalTiles three;
        three.setTiles({tile(0, false), tile(1, false), tile(2, true)});
        QCOMPARE(shot(kept, 300), shot(three, 300));
    }

    // The importance chip stands beside the moment where it fits and under it where it does not;
    // either way the row measured holds the chip and the description placed when painted.
    void tileChipGoesUnderTheMomentWhenNarrow() {
        JournalTiles tiles;
        tiles.setTiles({JournalTile{.entry = read(entry()), .last = true}});
        struct Placed {
            QRect row;
            QRectF high, text;
        };
        // The tiles are painted at the new width before their parts are asked for, so the boxes
        // belong to that width. A part that is not found becomes an empty rectangle, which the
        // isEmpty check reports instead of an empty optional being read.
        const auto placed = [&tiles](int width) {
            tiles.resize(width, 600);
            (void)tiles.grab();
            const std::optional<TabroFoundPart> high = tiles.part(u"journalHigh-e1"_s);
            const std::optional<TabroFoundPart> text = tiles.part(u"journalText-e1"_s);
            return Placed{tiles.rowRect(0), high ? high->box : QRectF(), text ? text->box : QRectF()};
        };
        const Placed beside = placed(560);
        const Placed under = placed(170);
        for (const Placed& p : {beside, under}) {
            QVERIFY(!p.high.isEmpty() && !p.text.isEmpty());
            // toAlignedRect rounds outwards to whole pixels, so a chip or text that sticks out of
            // the measured row by a fraction of a pixel already fails.
            QVERIFY(p.row.contains(p.high.toAlignedRect()) && p.row.contains(p.text.toAlignedRect()));
            QVERIFY(p.high.bottom() < p.text.top());
        }
        // At 560 the chip follows the moment on the same line and so starts to the right of 12. At
        // 170 it has a line to itself, starting at exactly 12 and lower down than before.
        QVERIFY(beside.high.left() > 12);
        QCOMPARE(under.high.left(), 12.0);
        QVERIFY(under.high.top() > beside.high.top());
    }

    void cardShowsTheEntry() {
        Signed s({"journal.finance.view", "stock.view"});
        // The reply differs from the entry handed to showJournalEntry below, which is the plain
        // entry(). The title and the changes checked further on come from this reply, so they
        // prove that the card shows what it fetched and not what it was opened with.
        QJsonObject e = entry();
        e.insert("roles", QJsonArray{"Қоймашы"});
        // Four changes go in and two come out. "Статус" differs; "Сумма" has no before and becomes
        // "пусто" and "5". "Пусто" goes from an empty string to a missing value, which counts as
        // equal, and "Тот же" is 1 on both sides, so these two are dropped. Row keys number the
        // changes that remain, hence journalChange-1 for "Сумма".
        e.insert("changes",
                 QJsonArray{QJsonObject{{"name", "Статус"}, {"before", "Черновик"}, {"after", "Проведён"}},
                            QJsonObject{{"name", "Сумма"}, {"after", 5}},
                            QJsonObject{{"name", "Пусто"}, {"before", ""}},
                            QJsonObject{{"name", "Тот же"}, {"before", "1"}, {"after", "1"}}});
        e.insert("description", "<b>Проведён</b>");
        s.server().on("GET", kEntry, FakeResponse::json(e));
        s.server().on("GET", kDictionary, FakeResponse::json(dictionary()));
        showJournalEntry(s.host(), s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalCardBody"_s));
        QCOMPARE(labelText(s.window.get(), u"journalCardTitle"_s), u"<b>Проведён</b>"_qs);
        // text() returns the same string whichever format the label has, so the comparison above
        // cannot tell whether the tags would be rendered. The format has to be checked by itself.
        QCOMPARE(s.ui.find<QLabel>(u"journalCardTitle"_s)->textFormat(), Qt::PlainText);
        // The order of the fourteen facts is part of the check. The role was sent as "Қоймашы" in
        // roles, yet the fact is expected to read "Кладовщик". The extra parentheses keep the
        // commas of the braced list from being taken as separate macro arguments.
        QCOMPARE(factsOf(s.ui),
                 (QStringList{u"Когда=24.12.2026 15:20"_qs, u"Кто=Айгерим Сарсенова"_qs, u"Роль=Кладовщик"_qs,
                              u"Точка=Абая"_qs, u"Раздел=Склад"_qs, u"Тип события=Проведение документа"_qs,
                              u"Объект=Списание №\u00A012"_qs, u"Результат=Успешно"_qs,
                              u"Источник=Бэк-офис"_qs, u"Важность=Высокая"_qs,
                              u"Устройство=Ноутбук · Офис"_qs, u"Адрес устройства=10.0.0.5"_qs,
                              u"Вход на устройстве=24.12.2026 08:55"_qs, u"Сервис=Склад"_qs}));
        QVERIFY(s.ui.find(u"journalReason"_s));
        // Wide: a table of the changes that differ, a missing side read as "пусто".
        auto* table = s.ui.find<TabroTable>(u"journalChanges"_s);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->row(1).cells, (QStringList{u"Сумма"_qs, u"пусто"_qs, u"5"_qs}));
        QCOMPARE(table->row(1).key, u"journalChange-1"_qs);
        // The card is built before its sheet is shown; the links show with it.
        QTRY_VERIFY(s.ui.shows(u"journalOpenDocument"_s));
        QVERIFY(s.ui.shows(u"journalObjectHistory"_s));
        QVERIFY(!s.ui.find(u"journalOpenOrder"_s));
        QVERIFY(!s.ui.find(u"journalRelated"_s));
    }

    // A new language, then a new theme: the card's body, facts and table stay and take the new
    // words and colours where they stand.
    void aSwitchKeepsTheCard() {
        // Declared before Signed, so it is destroyed after it: the window is gone by the time the
        // kit's scope ends.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Signed s({"journal.finance.view", "stock.view"});
        QJsonObject e = entry();
        e.insert("changes", QJsonArray{QJsonObject{{"name", "Сумма"}, {"after", 5}}});
        s.server().on("GET", kEntry, FakeResponse::json(e));
        s.server().on("GET", kDictionary, FakeResponse::json(dictionary()));
        showJournalEntry(s.host(), s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalCardBody"_s));
        // Guarded pointers make the identity checks meaningful. A card that was rebuilt would
        // leave these null, and a null pointer could equal a failed lookup, so each later check
        // asks first that the pointer is still set and then that the lookup finds the same widget.
        const QPointer<QWidget> body = s.ui.find(u"journalCardBody"_s);
        const QPointer<TabroTable> table = s.ui.find<TabroTable>(u"journalChanges"_s);
        const QPointer<QWidget> fact = s.ui.find(u"journalFact-0"_s);
        QVERIFY(body && table && fact);
        const QString russian = factsOf(s.ui).first();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const JournalTexts& kk = appStrings().journal();
        QVERIFY(body && body == s.ui.find(u"journalCardBody"_s));
        QVERIFY(table && table == s.ui.find<TabroTable>(u"journalChanges"_s));
        // section with index 1 takes everything after the first equals sign: "Когда=24.12.2026
        // 15:20" leaves "24.12.2026 15:20". The caption must change with the language while the
        // formatted moment stays as it was.
        QCOMPARE(factsOf(s.ui).first(), kk.cardWhen() + u'=' + russian.section(u'=', 1));
        QCOMPARE(table->params().columns.at(1).caption, kk.before());
        QCOMPARE(table->row(0).cells, (QStringList{u"Сумма"_qs, kk.emptyValue(), u"5"_qs}));
        QCOMPARE(s.ui.find<TabroButton>(u"journalOpenDocument"_s)->params().label, kk.openDocument());

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(body && body == s.ui.find(u"journalCardBody"_s));
        QVERIFY(fact && fact == s.ui.find(u"journalFact-0"_s));
        // The first label of a fact is its caption. rgb() reduces both colours to plain 8-bit
        // channels, so a difference in how the QColor stores them does not count.
        QCOMPARE(fact->findChildren<QLabel*>().at(0)->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of(fact).neutrals.muted.rgb());
    }

    void factsLeftOut() {
        Signed s({"journal.finance.view"});
        QJsonObject e = entry();
        e.remove("importance");
        e.remove("service");
        // The sign-in moment is a number here, not a date string, and the device has no address.
        // Neither gets a fact, but the device's name is still shown.
        e.insert("device", QJsonObject{{"name", "Касса 1"}, {"signedInAt", 1735}});
        e.insert("roles", QJsonArray{});
        e.insert("changes", QJsonArray{QJsonObject{{"name", "Тот же"}, {"before", "1"}, {"after", "1"}}});
        e.insert("otherChanges", 3);
        s.server().on("GET", kEntry, FakeResponse::json(e));
        // The dictionary request fails here and the card must still open: its body depends on the
        // entry's reply alone.
        s.server().on("GET", kDictionary, FakeResponse::error(500, "INTERNAL_ERROR"));
        showJournalEntry(s.host(), s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalCardBody"_s));
        const QStringList facts = factsOf(s.ui);
        // Of the fourteen facts in cardShowsTheEntry five drop out: role, importance, service,
        // device address and sign-in on the device. That leaves nine, and the device becomes the
        // last.
        QCOMPARE(facts.size(), 9);
        QCOMPARE(facts.last(), u"Устройство=Касса 1"_qs);
        // The one change has equal sides and is dropped, so the name journalChanges now belongs to
        // a label with a sentence instead of a table. The fields without a name are counted on a
        // line of their own.
        QCOMPARE(labelText(s.window.get(), u"journalChanges"_s), u"Изменений по полям нет"_qs);
        QCOMPARE(labelText(s.window.get(), u"journalOtherChanges"_s),
                 u"Ещё изменено полей без названия: 3"_qs);
    }

    // The changes follow the card's own width class (the dialog's, beside nothing), never the
    // window's: a window of 600 leaves the card under 600.
    void changesFollowTheCardsWidthClass_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("599") << 599 << false;
        QTest::newRow("600") << 600 << false;
        QTest::newRow("1024") << 1024 << true;
    }
    void changesFollowTheCardsWidthClass() {
        QFETCH(int, width);
        QFETCH(bool, table);
        Signed s({"journal.finance.view"});
        QJsonObject e = entry();
        e.insert("changes",
                 QJsonArray{QJsonObject{{"name", "Статус"}, {"before", "Черновик"}, {"after", "Проведён"}},
                            QJsonObject{{"name", "Сумма"}, {"after", "5"}}});
        s.server().on("GET", kEntry, FakeResponse::json(e));
        showJournalEntry(s.host({width, 800}), s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalChanges"_s));
        QPointer<QWidget> card = s.ui.find(u"journalCard"_s);
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        // The width is read only after the card is visible and the queued work has run, because
        // before that the layout may not have settled and the form of the changes may not match
        // the final width.
        QVERIFY(queuedWorkDone());
        // Checks the premise first: the card itself, not the window, falls on the expected side of
        // the breakpoint. Without this a change in the dialog's margins could make a row test
        // something else unnoticed.
        QCOMPARE(card->width() >= kMediumWidthFrom, table);
        QCOMPARE(bool(qobject_cast<TabroTable*>(s.ui.find(u"journalChanges"_s))), table);
        if (!table) {
            QWidget* second = s.ui.need(u"journalChange-1"_s);
            QVERIFY(second);
            QCOMPARE(labelText(second, u"journalChangeBefore"_s), u"Было: пусто"_qs);
            QCOMPARE(labelText(second, u"journalChangeAfter"_s), u"Стало: 5"_qs);
        }
        // The card crosses its breakpoint: the changes change form, the card stays.
        card->setFixedWidth(table ? kMediumWidthFrom - 1 : kMediumWidthFrom);
        // The change of form may come later through the event loop, so it is waited for. Starting
        // from 1024 the card goes one pixel below the breakpoint and loses the table; starting
        // from 599 or 600 it is set exactly on the breakpoint and gains it.
        QTRY_COMPARE(bool(qobject_cast<TabroTable*>(s.ui.find(u"journalChanges"_s))), !table);
        QCOMPARE(s.ui.find(u"journalCard"_s), card.data());
    }

    void actionsByObjectAndRights() {
        struct Case {
            const char* name;
            QJsonObject patch;
            QStringList rights;
            QStringList shown;
        };
        // The cases come close to pairs in which one thing is missing. An order opens by the
        // object's own id when orderId is absent, but not without the right. A payment opens its
        // order through orderId while the history is that of the payment. A shift needs its id for
        // both buttons, and the related events need a correlation id besides the count.
        const std::vector<Case> cases{
            {"an order without orderId",
             QJsonObject{{"object", QJsonObject{{"type", "order"}, {"id", "o1"}, {"name", "Заказ"}}}},
             {"journal.orders.view", "order.create"},
             {u"journalOpenOrder"_qs}},
            {"an order without the right to open it",
             QJsonObject{{"object", QJsonObject{{"type", "order"}, {"id", "o1"}}}},
             {"journal.orders.view"},
             {}},
            {"a payment of an order",
             QJsonObject{{"orderId", "o1"},
                         {"object", QJsonObject{{"type", "cash_operation"}, {"id", "c1"}}}},
             {"journal.till.view", "delivery.view"},
             {u"journalOpenOrder"_qs, u"journalObjectHistory"_qs}},
            {"a shift without id",
             QJsonObject{{"object", QJsonObject{{"type", "till_session"}}}},
             {"journal.till.view", "dds.view"},
             {}},
            {"a shift",
             QJsonObject{{"object", QJsonObject{{"type", "till_session"}, {"id", "s1"}}}},
             {"journal.till.view", "dds.view"},
             {u"journalOpenShift"_qs, u"journalObjectHistory"_qs}},
            {"related without a correlation id",
             QJsonObject{{"related", 2}, {"object", QJsonObject{}}},
             {"journal.system.view"},
             {}},
            {"related",
             QJsonObject{{"related", 2}, {"correlationId", "op-1"}, {"object", QJsonObject{}}},
             {"journal.system.view"},
             {u"journalRelated"_qs}},
        };
        // The buttons are looked up in this order, so the shown list of a case must be written in
        // the same order: journalOpenOrder before journalObjectHistory.
        const QStringList all{u"journalOpenOrder"_qs, u"journalOpenShift"_qs, u"journalOpenDocument"_qs,
                              u"journalObjectHistory"_qs, u"journalRelated"_qs};
        for (const Case& c : cases) {
            Signed s(c.rights);
            QJsonObject e = entry();
            // Each key of the patch replaces the whole top-level value. An object given as just a
            // type therefore loses the id and name it has in entry(), which is how "a shift
            // without id" comes to have none.
            for (auto it = c.patch.begin(); it != c.patch.end(); ++it)
                e.insert(it.key(), it.value());
            s.server().on("GET", kEntry, FakeResponse::json(e));
            showJournalEntry(s.host(), s.c(), read(entry()));
            QTRY_VERIFY(s.ui.find(u"journalCardBody"_s));
            QStringList shown;
            for (const QString& key : all)
                if (s.ui.find(key))
                    shown << key;
            // All cases run in one slot, so the message carries the case's name and the buttons
            // found. A failure returns from the slot and the cases after it are not run.
            QVERIFY2(shown == c.shown, qPrintable(QString::fromLatin1(c.name) + u": "_s + shown.join(u',')));
        }
    }

    void relatedGoesToTheFeedOrToAList() {
        QJsonObject e = entry();
        e.insert("related", 2);
        // The space is deliberate test data: the callback must receive "op 1" as it is, while the
        // request in the second half must carry it encoded as op%201.
        e.insert("correlationId", "op 1");
        {
            Signed s({"journal.finance.view"});
            s.server().on("GET", kEntry, FakeResponse::json(e));
            // An optional tells a callback that was not called from one called with an empty id.
            std::optional<QString> asked;
            TabroRoute* route =
                showJournalEntry(s.host(), s.c(), read(entry()), [&asked](const QString& id) { asked = id; });
            // The route may be deleted once it closes, so it is watched through a QPointer: either
            // it is already gone or it reports itself closed. With a callback the card closes and
            // leaves the loading to the caller, hence no request to /journal.
            QPointer<TabroRoute> watched(route);
            QTRY_VERIFY(s.ui.find(u"journalRelated"_s));
            QCOMPARE(s.ui.find<TabroButton>(u"journalRelated"_s)->params().label, u"Связанные события: 2"_qs);
            s.ui.press(u"journalRelated"_s);
            QCOMPARE(asked, std::optional<QString>(u"op 1"_qs));
            QVERIFY(!watched || watched->isClosed());
            QCOMPARE(s.server().count("GET", b + "/journal"), 0);
        }
        {
            // Without a callback the card has no feed to hand the id to, so it opens a list of its
            // own above itself and stays open underneath.
            Signed s({"journal.finance.view"});
            s.server().on("GET", kEntry, FakeResponse::json(e));
            s.server().on(
                "GET", b + "/journal",
                FakeResponse::json(QJsonObject{{"items", QJsonArray{entry(u"e2"_qs), entry(u"e3"_qs)}},
                                               {"nextCursor", QJsonValue::Null}}));
            showJournalEntry(s.host(), s.c(), read(entry()));
            QTRY_VERIFY(s.ui.find(u"journalRelated"_s));
            s.ui.press(u"journalRelated"_s);
            QTRY_VERIFY(s.ui.find<JournalTiles>(u"journalTiles"_s));
            QVERIFY(s.ui.find(u"journalCard"_s));
            QCOMPARE(labelText(s.ui.find(u"journalList"_s), u"journalListTitle"_s), u"Связанные события"_qs);
            QCOMPARE(s.ui.find<JournalTiles>(u"journalTiles"_s)->count(), 2);
            // The raw target is compared, since a decoded query would hide the encoding. The first
            // page is asked with a limit of 50 and no cursor.
            QCOMPARE(QString::fromUtf8(s.server().requests("GET", b + "/journal").first().rawTarget),
                     b + u"/journal?correlationId=op%201&limit=50"_s);
        }
    }

    void failures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("403") << 403 << u"Нет права читать события этого объекта"_qs << false;
        QTest::newRow("404") << 404 << u"Не удалось открыть событие"_qs << true;
        QTest::newRow("503") << 503 << u"Не удалось открыть событие"_qs << true;
    }
    void failures() {
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(bool, hasText);
        Signed s({"journal.finance.view"});
        s.server().on("GET", kEntry,
                      status == 503 ? FakeResponse::gatewayPage(503)
                                    : FakeResponse::error(status, "REFUSED", "Нет"));
        showJournalEntry(s.host(), s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalCardFailed"_s));
        QWidget* notice = s.ui.find(u"journalCardFailed"_s);
        const QList<QLabel*> labels = notice->findChildren<QLabel*>();
        // Labels that are blank or carry a picture are passed over, so the list holds just the
        // words a user reads. One entry means a title alone, as for 403; more than one means there
        // is a text beside it.
        QStringList shown;
        for (QLabel* label : labels)
            if (!label->text().isEmpty() && label->pixmap().isNull())
                shown << label->text();
        QVERIFY2(shown.contains(title), qPrintable(shown.join(u'|')));
        QCOMPARE(shown.size() > 1, hasText);
        // With no entry loaded the card keeps the general heading, the same words that head an
        // object's history list.
        QCOMPARE(labelText(s.window.get(), u"journalCardTitle"_s), u"История событий"_qs);
    }

    void historyShownByArea() {
        struct Case {
            QString type;
            QString right;
        };
        const std::vector<Case> cases{{u"till_handover"_qs, u"journal.till.view"_qs},
                                      {u"till_session"_qs, u"journal.till.view"_qs},
                                      {u"cash_operation"_qs, u"journal.till.view"_qs},
                                      {u"stock_document"_qs, u"journal.finance.view"_qs},
                                      {u"courier_cash_settlement"_qs, u"journal.finance.view"_qs}};
        Signed s({});
        for (const Case& c : cases) {
            // Each type is tried with both rights, so the test proves the refusal as well as the
            // permission: till_session is shown with journal.till.view and hidden with
            // journal.finance.view. The same session is signed in anew each time, so the answer
            // must follow the current rights.
            for (const QString& right : {u"journal.till.view"_qs, u"journal.finance.view"_qs}) {
                s.signInAs({right}, u"u1"_qs);
                QVERIFY2(JournalHistorySection::shown(s.c(), c.type) == (right == c.right),
                         qPrintable(c.type));
            }
        }
    }

    void historyBlockLoadsAndOpensEntries() {
        Signed s({"journal.finance.view"});
        const QString path = b + "/journal/objects/stock_document/doc-1";
        s.server().on("GET", path, FakeResponse::json(list({entry(u"e1"_qs), entry(u"e2"_qs)})));
        s.server().on("GET", kDictionary, FakeResponse::json(dictionary()));
        s.server().on("GET", kEntry, FakeResponse::json(entry()));
        auto* block = s.show(new JournalHistorySection(s.c(), u"stock_document"_qs, u"doc-1"_qs));
        QCOMPARE(block->objectName(), u"journalHistory-stock_document"_qs);
        QTRY_VERIFY(block->findChild<JournalTiles*>());
        auto* tiles = block->findChild<JournalTiles*>();
        QCOMPARE(tiles->count(), 2);
        // Tiles inside an object's card are the compact kind, and of the two only the second is
        // marked last.
        QVERIFY(tiles->tiles().at(0).compact);
        QVERIFY(!tiles->tiles().at(0).last);
        QVERIFY(tiles->tiles().at(1).last);
        QCOMPARE(tiles->texts(0).actor, u"Айгерим Сарсенова · Кладовщик"_qs);
        // The importance chip and the description are found by their keys in their row; they are
        // the row's, so a press on the description opens the entry.
        const std::optional<TabroFoundPart> high = tiles->part(u"journalHigh-e2"_qs);
        const std::optional<TabroFoundPart> text = tiles->part(u"journalText-e2"_qs);
        QVERIFY(high && text);
        QCOMPARE(high->row, 1);
        QCOMPARE(high->accessibleName, u"Важность: высокая"_qs);
        QVERIFY(tiles->rowRect(1).contains(high->box) && tiles->rowRect(1).contains(text->box));
        QVERIFY(high->box.bottom() < text->box.top());
        QVERIFY(!high->enabled && !text->enabled);
        QTest::mouseClick(tiles, Qt::LeftButton, {}, text->box.center());
        QTRY_VERIFY(s.ui.find(u"journalCard"_s));
        // The row pressed was the second, so the request must be for e2. The test looks at the
        // request and the opened card, not at what comes back.
        QTRY_COMPARE(s.server().count("GET", b + "/journal/entries/audit/e2"), 1);
    }

    void historyBlockStates() {
        struct Case {
            const char* name;
            FakeResponse answer;
            QString shown;
        };
        const std::vector<Case> cases{
            {"empty", FakeResponse::json(list({})), u"Событий пока нет"_qs},
            {"forbidden", FakeResponse::error(403, "FORBIDDEN"),
             u"Нет права читать события этого объекта"_qs},
        };
        for (const Case& c : cases) {
            Signed s({"journal.till.view"});
            s.server().on("GET", b + "/journal/objects/till_handover/h1", c.answer);
            auto* block = s.show(new JournalHistorySection(s.c(), u"till_handover"_qs, u"h1"_qs));
            // The two states have labels with different names, so the name to wait for is derived
            // from the expected text: the empty block and the failed one must not be mistaken for
            // each other.
            const QString key =
                c.shown == u"Событий пока нет"_qs ? u"journalHistoryEmpty"_s : u"journalHistoryFailed"_s;
            QTRY_VERIFY2(block->findChild<QLabel*>(key), c.name);
            QCOMPARE(block->findChild<QLabel*>(key)->text(), c.shown);
            // A switch of language and then of theme keeps the line: only its words and ink change.
            const QPointer<QLabel> line = block->findChild<QLabel*>(key);
            {
                // Lives just for the inner braces: when it goes, Russian is back, and the
                // comparison with c.shown after the change of theme relies on that.
                const auto russianAgain = switchAppLanguage(u"kk"_s);
                QVERIFY(queuedWorkDone());
                QCOMPARE(block->findChild<QLabel*>(key), line.data());
                QVERIFY2(line->text() != c.shown, c.name);
            }
            kitTestTheme(TabroBrightness::dark);
            // Brings the light theme back at the end of each pass, also when a check fails and
            // returns early, so the next case and the tests after it do not start dark.
            const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
            QVERIFY(queuedWorkDone());
            QCOMPARE(block->findChild<QLabel*>(key), line.data());
            QCOMPARE(line->text(), c.shown);
            QCOMPARE(line->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        }
    }

    void languageReloadsTheBlockNotTheDialogs() {
        Signed s({"journal.finance.view"});
        const QString path = b + "/journal/objects/stock_document/doc-1";
        s.server().on("GET", path, FakeResponse::json(list({entry()})));
        s.server().on("GET", kEntry, FakeResponse::json(entry()));
        auto* block = s.show(new JournalHistorySection(s.c(), u"stock_document"_qs, u"doc-1"_qs));
        QTRY_VERIFY(block->findChild<JournalTiles*>());
        showObjectHistory(block, s.c(), u"stock_document"_qs, u"doc-1"_qs);
        showJournalEntry(block, s.c(), read(entry()));
        QTRY_VERIFY(s.ui.find(u"journalCardBody"_s));
        // The block and the history dialog ask the same path once each, which makes two. After the
        // language changes the block alone asks again, which makes three; a dialog that reloaded
        // as well would make four, and an entry card that reloaded would raise the count for
        // kEntry.
        QTRY_COMPARE(s.server().count("GET", path), 2);
        QVERIFY(allAnswered(*s.c().api().client()));
        awaitTask(s.c().language().choose(u"kk"_qs));
        QTRY_COMPARE(s.server().count("GET", path), 3);
        QVERIFY(allAnswered(*s.c().api().client()));
        // The wait above ends as soon as the count reaches three. Counting again once everything
        // is answered catches a fourth request that came a little later.
        QCOMPARE(s.server().count("GET", path), 3);
        QCOMPARE(s.server().count("GET", kEntry), 1);
        // The block's rows stay while the new ones come, and came.
        QTRY_VERIFY(block->findChild<JournalTiles*>());
    }

    void listPagesOnMore() {
        Signed s({"journal.finance.view"});
        int calls = 0;
        FakeHold gate;
        std::optional<QString> lastCursor;
        // The first call returns p1 with the cursor c1. The second returns p2 with a null cursor,
        // which ends the list, and is held at the gate so that the loading state can be looked at.
        // An absent cursor arrives as an empty string and is stored as no value.
        s.server().on("GET", b + "/journal", [&](const FakeRequest& r) {
            ++calls;
            const QString cursor = r.query.queryItemValue(u"cursor"_s);
            lastCursor = cursor.isEmpty() ? std::nullopt : std::optional(cursor);
            QJsonObject page{
                {"items", QJsonArray{entry(u"p"_s + QString::number(calls))}},
                {"nextCursor", calls < 2 ? QJsonValue(u"c"_s + QString::number(calls)) : QJsonValue()}};
            FakeResponse answer = FakeResponse::json(page);
            if (calls == 2)
                answer.held(gate);
            return answer;
        });
        BusinessController* c = &s.c();
        // The captured pointer is used only before the co_await. Captures of a lambda coroutine
        // live in the lambda object and not in the coroutine's frame, so code after the suspension
        // should keep to locals and parameters, as it does here.
        JournalPageLoader loader = [c](std::optional<QString> cursor) -> QCoro::Task<JournalPage> {
            auto pageCall = JournalApi(*c).journalPage(JournalQuery{.correlationId = u"op"_qs}, cursor);
            JournalEntryPage page = co_await std::move(pageCall);
            co_return JournalPage{.entries = std::move(page.items), .next = std::move(page.nextCursor)};
        };
        showJournalList(s.host(), s.c(), loader, u"Связанные события"_qs, u"Заметка"_qs);
        QTRY_VERIFY(s.ui.find(u"journalListMore"_s));
        auto* tiles = s.ui.find<JournalTiles>(u"journalTiles"_s);
        QVERIFY(tiles);
        // While a further page exists the bottom row is not marked last; the mark appears when the
        // page without a cursor has come.
        QVERIFY(!tiles->tiles().back().last);
        s.ui.press(u"journalListMore"_s);
        QVERIFY(gate.waitForRequest());
        // Pressed again while the page loads: nothing more is asked.
        QTRY_VERIFY(s.ui.find(u"journalListMore"_s) && !s.ui.enabled(u"journalListMore"_s));
        s.ui.press(u"journalListMore"_s);
        // Lets a request wrongly started by the second press go out before the calls are counted;
        // counting at once could miss it.
        QVERIFY(queuedWorkDone());
        QCOMPARE(calls, 2);
        QCOMPARE(lastCursor, std::optional<QString>(u"c1"_qs));
        gate.release();
        QTRY_VERIFY(!s.ui.find(u"journalListMore"_s));
        // Looked up again rather than reusing the earlier pointer, so the check does not depend on
        // the widget surviving the new page. Two tiles mean that p2 was added to p1 and did not
        // replace it.
        tiles = s.ui.find<JournalTiles>(u"journalTiles"_s);
        QCOMPARE(tiles->count(), 2);
        QVERIFY(tiles->tiles().back().last);
        QCOMPARE(calls, 2);
    }

    void listFailuresAndEmpty() {
        Signed s({"journal.finance.view"});
        // The queued reply is used up by the first opening, which finds an empty list. The second
        // opening falls through to the standing 403 set below, so one path serves both states.
        s.server().queue("GET", b + "/journal/objects/cash_operation/c1", FakeResponse::json(list({})));
        s.server().on("GET", b + "/journal/objects/cash_operation/c1", FakeResponse::error(403, "FORBIDDEN"));
        QWidget* host = s.host();
        showObjectHistory(host, s.c(), u"cash_operation"_qs, u"c1"_qs);
        QTRY_VERIFY(s.ui.find(u"journalListEmpty"_s));
        QCOMPARE(labelText(s.ui.find(u"journalList"_s), u"journalListTitle"_s), u"История событий"_qs);
        {
            // The dialog's line stays through a switch of language and of theme.
            const QPointer<QWidget> empty = s.ui.find(u"journalListEmpty"_s);
            {
                const auto russianAgain = switchAppLanguage(u"kk"_s);
                QVERIFY(queuedWorkDone());
                QCOMPARE(s.ui.find(u"journalListEmpty"_s), empty.data());
            }
            kitTestTheme(TabroBrightness::dark);
            const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
            QVERIFY(queuedWorkDone());
            QCOMPARE(s.ui.find(u"journalListEmpty"_s), empty.data());
        }
        TabroOverlay::of(host)->top()->dismiss();
        // The first dialog must be gone before the second is opened, or the lookups after it could
        // still find pieces of the old one.
        QTRY_VERIFY(!s.ui.find(u"journalList"_s));
        showObjectHistory(host, s.c(), u"cash_operation"_qs, u"c1"_qs);
        QTRY_VERIFY(s.ui.find(u"journalListFailed"_s));
    }

    // Each piece closed while its request is on the way: the late answer finds nothing to touch.
    void closedMidLoad() {
        Signed s({"journal.finance.view"});
        // One gate holds all the replies of this test until the end, so every piece is closed
        // before any answer can reach it.
        FakeHold gate;
        s.server().on("GET", kEntry, FakeResponse::json(entry()).held(gate));
        s.server().on("GET", b + "/journal/objects/**", FakeResponse::json(list({entry()})).held(gate));
        s.server().on("GET", kDictionary, FakeResponse::json(dictionary()).held(gate));
        QWidget* host = s.host();

        TabroRoute* card = showJournalEntry(host, s.c(), read(entry()));
        // Waiting until the server has the request makes sure that the card is closed in mid-load
        // and not before it has asked anything.
        QVERIFY(s.server().waitForRequest("GET", kEntry));
        QPointer<QWidget> cardWidget = s.ui.find(u"journalCard"_s);
        card->dismiss();
        QVERIFY(gone(cardWidget));

        showObjectHistory(host, s.c(), u"stock_document"_qs, u"d1"_qs);
        QVERIFY(s.server().waitForRequest("GET", b + "/journal/objects/stock_document/d1"));
        QPointer<QWidget> listWidget = s.ui.find(u"journalList"_s);
        TabroOverlay::of(host)->top()->dismiss();
        QVERIFY(gone(listWidget));

        auto* block = new JournalHistorySection(s.c(), u"stock_document"_qs, u"d2"_qs, host);
        block->show();
        QVERIFY(s.server().waitForRequest("GET", b + "/journal/objects/stock_document/d2"));
        QPointer<QWidget> blockWidget(block);
        // Deleted directly, unlike the two dialogs, so the pointer is null at once and nothing
        // needs waiting for. This is the abrupt case, as when the object's card that holds the
        // block is destroyed.
        delete block;
        QVERIFY(blockWidget.isNull());

        // The held answers now arrive with the card, the list and the block already destroyed.
        // Waiting until the client has them all keeps the test running through the moment when a
        // stale pointer would be used.
        gate.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

// The generated moc file is included below because a class with Q_OBJECT is defined in this source
// file and not in a header; without it the class's meta-object would not be linked.
TABRO_TEST(JournalCardTest)
#include "journal_card_test.moc"
