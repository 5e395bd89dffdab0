// Opening a register entry: the till shift (for those who may see till reports), the other
// account's register for the same period, a supplier's operations, else the details; the
// register loads again after what it opened closed.
#include "register_fixture.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/till/till_sessions_screen.h"

using namespace reg;

namespace {

// Finds the row by its entry key and clicks the middle of its rectangle, so the test goes through
// the list's own mouse handling. An unknown key gives a negative row; the check stops there and
// prints the key, before a rectangle is asked for.
void tap(RegisterPage& page, const QString& key) {
    RegisterList* table = page.screen->table();
    const int row = table->rowOf(key);
    QVERIFY2(row >= 0, qPrintable(key));
    QTest::mouseClick(table, Qt::LeftButton, {}, table->rowRect(row).center());
}

// Searches every widget of the application, since what a tap opens need not be a child of the
// page. Returns null when nothing matches, which lets callers poll it. Pass in besides a widget of
// the same type that is already on screen, or it may be the one returned.
template <typename T> T* visibleOf(const QWidget* besides = nullptr) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(w); found && found != besides && found->isVisible())
            return found;
    return nullptr;
}

// Looked up afresh on each call, so the same helper serves to wait for the details to appear and
// to wait for them to go.
QWidget* details() {
    return visibleNamed(u"registerDetails"_s);
}

} // namespace

// Qt Test runs each slot once per row of its _data partner. Every run builds its own RegisterPage,
// so load counts start anew for each row.
class RegisterOpenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatATapOpens_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QString>("opens"); // "details", "till", "supplier"
        QTest::addColumn<bool>("reloads");
        const QJsonObject till{{"entityType", "TILL_SESSION"}, {"entityId", "ts9"}, {"name", "Смена 9"}};
        QTest::newRow("a till shift, for a user who may see it") << kBoth << till << u"till"_qs << true;
        // Same source as the row above; only the rights differ, so a change of outcome can come
        // from nothing else.
        QTest::newRow("a till shift, for one who may not") << QStringList{kAdjust} << till << u"details"_qs << false;
        QTest::newRow("no source") << kBoth << QJsonObject() << u"details"_qs << false;
        // A type without an id is not enough to open anything, so the details appear as for an
        // entry with no source.
        QTest::newRow("a source without its id")
            << kBoth << QJsonObject{{"entityType", "ORDER"}} << u"details"_qs << false;
        // The one row that shows the details and still expects a reload: what opens and whether
        // the register reloads are separate questions.
        QTest::newRow("a money operation") << kBoth
                                           << QJsonObject{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", "tx1"}}
                                           << u"details"_qs << true;
        QTest::newRow("a supplier") << kBoth
                                    << QJsonObject{{"entityType", "SUPPLIER"}, {"entityId", "sup1"}, {"name", "Алма Фуд"}}
                                    << u"supplier"_qs << true;
    }
    void whatATapOpens() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, source);
        QFETCH(QString, opens);
        QFETCH(bool, reloads);
        QJsonObject e = entry(u"e1"_s);
        // The key is left out altogether for the empty object, so "no source" means a missing
        // field and not an empty one.
        if (!source.isEmpty())
            e.insert("source", source);
        RegisterPage page(rights, 1280, [&](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            s.on("GET", b + "/till-sessions/ts9", FakeResponse::json(QJsonObject{{"id", "ts9"}}));
            s.on("GET", b + "/till-sessions/ts9/**", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        });
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        tap(page, u"line-e1"_s);
        QWidget* opened = nullptr;
        // The inner parentheses hold an assignment: the lookup repeats until it gives a widget,
        // and the pointer is kept for closing it below.
        if (opens == u"details")
            QTRY_VERIFY((opened = details()));
        else if (opens == u"till")
            QTRY_VERIFY((opened = visibleOf<TillSessionPage>()));
        else
            QTRY_VERIFY((opened = visibleNamed(u"supplierOperations-sup1"_s)));
        // Still the first load only: opening must not reload the register, closing may.
        QCOMPARE(page.loads().size(), 1);
        if (opens == u"details")
            pressControl(visibleNamed(u"detailsBack"_s));
        else
            closeWindowOf(opened);
        if (reloads) {
            QTRY_COMPARE(page.loads().size(), 2);
            QVERIFY(page.loaded());
        } else {
            // Proving that no second load comes needs an order: wait until the details are gone,
            // check that no request is pending, then count. Waiting on the details is enough, as
            // every row without a reload opens them.
            QTRY_VERIFY(!details());
            QVERIFY(allAnswered(*page.c().api().client()));
            QCOMPARE(page.loads().size(), 1);
        }
    }

    void anotherAccountOpensForTheSamePeriod_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        // The entry names its source "Касса на выезде" in both rows. For s1 the title must still
        // be the account's own name, "Сейф Достык"; for x9 the name in the entry is all there is
        // to show.
        QTest::newRow("an account of the network") << u"s1"_qs << u"Сейф Достык"_qs;
        QTest::newRow("an account the user cannot see") << u"x9"_qs << u"Касса на выезде"_qs;
    }
    void anotherAccountOpensForTheSamePeriod() {
        QFETCH(QString, id);
        QFETCH(QString, title);
        const QJsonObject e = entry(
            u"e1"_s, {{"source", QJsonObject{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", id}, {"name", "Касса на выезде"}}}});
        RegisterPage page(kBoth, 1280, [&](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            s.on("GET", registerPath(id), FakeResponse::json(answer({})));
        }, account("b1", "BANK", "1.00"), QDate(2026, 2, 3), QDate(2026, 2, 20));
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        tap(page, u"line-e1"_s);
        AccountRegisterScreen* other = nullptr;
        // The page's own screen has the same type and is visible too, so it has to be excluded.
        QTRY_VERIFY((other = visibleOf<AccountRegisterScreen>(page.screen)));
        QCOMPARE(other->_id(), id);
        QCOMPARE(other->_name(), title);
        QCOMPARE(other->period().from, QDate(2026, 2, 3));
        QCOMPARE(other->period().to, QDate(2026, 2, 20));
        // The window can be visible before its request reaches the server, so wait for one before
        // reading the first.
        QTRY_VERIFY(!page.f->server.requests("GET", registerPath(id)).isEmpty());
        const FakeRequest asked = page.f->server.requests("GET", registerPath(id)).first();
        QCOMPARE(asked.query.queryItemValue("from"), u"2026-02-03"_s);
        QCOMPARE(asked.query.queryItemValue("to"), u"2026-02-20"_s);
        closeWindowOf(other);
        QTRY_COMPARE(page.loads().size(), 2);
        QVERIFY(page.loaded());
    }

    void detailsOfAnEntry_data() {
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QStringList>("lines");
        // Each string is label|value, in display order. Fields the entry lacks, such as a comment
        // or second party, give no line at all. The amount has a no-break space before the
        // currency sign.
        QTest::newRow("a bare entry") << QJsonObject{}
                                      << QStringList{u"Тип|Расход"_s, u"Сумма|-100\u00a0₸"_s,
                                                     u"Учётная дата|10.03.2026"_s, u"Дата проведения|10.03.2026"_s,
                                                     u"Кто провёл|Айгерим"_s};
        // The number joins the type line: "Расход, № П-1". The change has no "before" value, hence
        // the empty quotes «». A reversed entry adds a last line that repeats the label "Тип". The
        // counter account is not a source, so the tap still opens the details.
        QTest::newRow("with everything")
            << QJsonObject{{"number", "П-1"},
                           {"comment", "<b>жирно</b>"},
                           {"status", "REVERSED"},
                           {"counterAccount", QJsonObject{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "s1"}, {"name", "Сейф"}}},
                           {"changed", QJsonObject{{"byName", "Ерлан"}, {"at", "2026-03-11T04:00:00Z"}, {"after", "Аренда"}}}}
            << QStringList{u"Тип|Расход, № П-1"_s,
                           u"Сумма|-100\u00a0₸"_s,
                           u"Учётная дата|10.03.2026"_s,
                           u"Дата проведения|10.03.2026"_s,
                           u"Вторая сторона|Сейф"_s,
                           u"Комментарий|<b>жирно</b>"_s,
                           u"Кто провёл|Айгерим"_s,
                           u"Сменить статью|Статья изменена 11.03.2026, Ерлан: была «», стала «Аренда»"_s,
                           u"Тип|Сторнирована"_s};
    }
    void detailsOfAnEntry() {
        QFETCH(QJsonObject, more);
        QFETCH(QStringList, lines);
        const QJsonObject e = entry(u"e1"_s, more);
        RegisterPage page(kBoth, 1280, [&](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({e}))); });
        QVERIFY(page.loaded());
        tap(page, u"line-e1"_s);
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = details()));
        QStringList read;
        // Lines are named detail-0, detail-1 and so on; the first missing number ends the loop. A
        // gap in the numbering would cut the list short and fail the comparison.
        for (int i = 0;; ++i) {
            auto* line = shown->findChild<QWidget*>(u"detail-"_s + QString::number(i));
            if (!line)
                break;
            const QList<QLabel*> labels = line->findChildren<QLabel*>();
            QCOMPARE(labels.size(), 2);
            // A QLabel left on automatic format would render the comment's <b> as bold while
            // text() still returned the raw string, so the format is checked separately.
            QCOMPARE(labels[1]->textFormat(), Qt::PlainText);
            read << labels[0]->text() + u'|' + labels[1]->text();
        }
        // Comparing whole lists also catches extra, missing or reordered lines.
        QCOMPARE(read, lines);
        pressControl(visibleNamed(u"detailsBack"_s));
        QTRY_VERIFY(!details());
    }
};

TABRO_TEST(RegisterOpenTest)

#include "register_open_test.moc"
