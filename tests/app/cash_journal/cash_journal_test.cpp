// The cash journal page against the fake server: the query of every filter and of the number
// search, overlapping loads, the rows grouped by the branch's own day, the row badges, the
// spreadsheet read back, the safe deposit, the automatic first pick, a mark reaching the row at
// once, and the page closed while its load runs.
#include "cash_journal_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/master_detail.h"

#include <QPushButton>

using namespace cj;

namespace {
QString item(const QUrlQuery& query, const QString& key) {
    return query.hasQueryItem(key) ? query.queryItemValue(key, QUrl::FullyDecoded) : u"<none>"_qs;
}
} // namespace

class CashJournalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The defaults, each filter in turn (through the controls), "Не проверена" as NONE, a number
    // found without dates, a number typed but not submitted taking effect at the next reload,
    // and a text that is no whole number searching by the dates.
    void queries() {
        Journal j({"till.accept"}, {operation("o1")});
        QVERIFY(j.loaded());
        QUrlQuery q = j.lastQuery();
        QCOMPARE(item(q, "from"), u"2026-12-14"_qs);
        QCOMPARE(item(q, "to"), u"2026-12-20"_qs);
        for (const char* key : {"restaurantId", "direction", "checkStatus", "withoutPhoto", "number", "tillSessionId"})
            QCOMPARE(item(q, key), u"<none>"_qs);

        pick(j.s.ui.need<TabroSelect>("cjBranch")->combo(), 2);
        QTRY_COMPARE(j.reads().size(), 2);
        QCOMPARE(item(j.lastQuery(), "restaurantId"), u"r2"_qs);
        pick(j.s.ui.need<TabroSelect>("cjDirection")->combo(), 1);
        QTRY_COMPARE(j.reads().size(), 3);
        QCOMPARE(item(j.lastQuery(), "direction"), u"IN"_qs);
        pick(j.s.ui.need<TabroSelect>("cjCheck")->combo(), 1);
        QTRY_COMPARE(j.reads().size(), 4);
        QCOMPARE(j.s.ui.need<TabroSelect>("cjCheck")->shownText(), u"Не проверена"_qs);
        QCOMPARE(item(j.lastQuery(), "checkStatus"), u"NONE"_qs);
        // The kit's filter chip: pressed, it is on and read as selected.
        QVERIFY(!j.s.ui.need<TabroFilterChip>("cjWithoutPhoto")->params().selected);
        j.s.ui.press("cjWithoutPhoto");
        QTRY_COMPARE(j.reads().size(), 5);
        q = j.lastQuery();
        QCOMPARE(item(q, "withoutPhoto"), u"true"_qs);
        QVERIFY(j.s.ui.need<TabroFilterChip>("cjWithoutPhoto")->params().selected);
        QCOMPARE(j.s.ui.need("cjWithoutPhoto")->property("selected"), QVariant(true));
        QCOMPARE(item(q, "restaurantId"), u"r2"_qs);
        QCOMPARE(item(q, "from"), u"2026-12-14"_qs);

        j.submitNumber(u" 42 "_qs);
        QTRY_COMPARE(j.reads().size(), 6);
        q = j.lastQuery();
        QCOMPARE(item(q, "number"), u"42"_qs);
        QCOMPARE(item(q, "from"), u"<none>"_qs);
        QCOMPARE(item(q, "to"), u"<none>"_qs);

        // Typed, not submitted: nothing is sent until the next reload, which takes it.
        QVERIFY(j.loaded());
        j.s.ui.need<QLineEdit>("cjNumber")->setText(u"77"_qs);
        QVERIFY(allAnswered(*j.s.c().api().client()));
        QCOMPARE(j.reads().size(), 6);
        awaitTask(j.page->load());
        QCOMPARE(item(j.lastQuery(), "number"), u"77"_qs);

        for (const QString& notANumber : {u"12a"_qs, u"4.5"_qs, u"-3"_qs, u"99999999999999999999"_qs, u"1 2"_qs}) {
            const qsizetype before = j.reads().size();
            j.submitNumber(notANumber);
            QTRY_COMPARE(j.reads().size(), before + 1);
            q = j.lastQuery();
            QVERIFY2(!q.hasQueryItem("number"), qPrintable(notANumber));
            QCOMPARE(item(q, "from"), u"2026-12-14"_qs);
        }
    }

    // The newest load wins: an older answer that comes last changes nothing.
    void newestLoadWins() {
        Journal j({"till.accept"}, {operation("first")});
        QVERIFY(j.loaded());
        FakeHold late;
        j.s.server().queue("GET", kOps, FakeResponse::json(list({operation("late")})).held(late));
        j.page->setDirection(u"IN"_qs);
        QVERIFY(j.s.server().waitForRequest("GET", kOps, 2));
        j.s.server().queue("GET", kOps, FakeResponse::json(list({operation("newest")})));
        j.page->setDirection(u"OUT"_qs);
        QTRY_VERIFY(j.page->items() && j.page->items()->size() == 1 &&
                    j.page->items()->first().id == u"newest");
        late.release();
        QVERIFY(allAnswered(*j.s.c().api().client()));
        QCOMPARE(j.page->items()->first().id, u"newest"_qs);
        QVERIFY(j.row("cj-newest") && !j.row("cj-late"));
    }

    // Days are the branch's own: 20:30 UTC in a +5 branch is the next day; the groups keep the
    // answer's order (never sorted) and an unreadable time goes under an empty caption. The
    // subtitle has the time, the branch (until a branch is chosen), the short name and "сторно".
    void dayGroups() {
        const QJsonArray items{
            operation("a", {{"occurredAt", "2026-12-18T20:30:00Z"}, {"restaurantId", "r3"}, {"restaurantName", "Мангилик Ел"}}),
            operation("b", {{"occurredAt", "2026-12-18T10:00:00Z"}, {"number", 7}, {"status", "REVERSED"}}),
            operation("c", {{"occurredAt", "вчера"}}),
            operation("d", {{"occurredAt", "2026-12-18T21:00:00Z"}, {"restaurantId", "r3"}, {"direction", "IN"}})};
        Journal j({"till.accept"}, items);
        QVERIFY(j.loaded());
        QStringList shown;
        for (const CashJournalRow& row : j.page->rows()->rows())
            shown << (row.heading ? u"# "_qs + row.title : row.id);
        QCOMPARE(shown, (QStringList{"# 19 декабря", "a", "d", "# 18 декабря", "b", "# ", "c"}));
        QCOMPARE(j.row("cj-a")->subtitle, u"01:30 · Мангилик Ел · Тулегенова Ж."_qs);
        QCOMPARE(j.row("cj-a")->amount, u"\u221212\u00a0500\u00a0₸"_qs);
        QCOMPARE(j.row("cj-d")->amount, u"+12\u00a0500\u00a0₸"_qs);
        QCOMPARE(j.row("cj-b")->title, u"№ 7 · Хозрасходы"_qs);
        QCOMPARE(j.row("cj-b")->subtitle, u"15:00 · Абая · Тулегенова Ж. · сторно"_qs);
        QVERIFY(j.row("cj-b")->reversed);
        QCOMPARE(j.row("cj-c")->subtitle, u"Абая · Тулегенова Ж."_qs);
        j.page->setBranch(u"r1"_qs);
        QTRY_VERIFY(j.page->items().has_value());
        QCOMPARE(j.row("cj-b")->subtitle, u"15:00 · Тулегенова Ж. · сторно"_qs);
    }

    // The first rule that applies gives the badge.
    void badges_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("tone");
        const QJsonObject change{{"beforeName", "А"}, {"afterName", "Б"}};
        const QJsonArray photo{QJsonObject{{"id", "p1"}}};
        QTest::newRow("nothing") << QJsonObject{} << "" << -1;
        QTest::newRow("photo required, none") << QJsonObject{{"photoRequired", true}} << "нет фото" << int(TabroStatus::attention);
        QTest::newRow("photo required, one") << QJsonObject{{"photoRequired", true}, {"photos", photo}} << "" << -1;
        QTest::newRow("changed category") << QJsonObject{{"categoryChange", change}} << "Статья изменена"
                                          << int(TabroStatus::neutral);
        QTest::newRow("photo before change")
            << QJsonObject{{"photoRequired", true}, {"categoryChange", change}} << "нет фото" << int(TabroStatus::attention);
        QTest::newRow("mark before all")
            << QJsonObject{{"photoRequired", true}, {"categoryChange", change},
                           {"checks", QJsonArray{check("k2", "QUESTION"), check("k1", "CHECKED")}}}
            << "Есть вопрос" << int(TabroStatus::attention);
        QTest::newRow("checked") << QJsonObject{{"checks", QJsonArray{check("k1", "CHECKED")}}} << "Проверено"
                                 << int(TabroStatus::success);
        QTest::newRow("rejected") << QJsonObject{{"checks", QJsonArray{check("k1", "REJECTED")}}} << "Отклонено"
                                  << int(TabroStatus::problem);
        QTest::newRow("unknown mark") << QJsonObject{{"checks", QJsonArray{check("k1", "LATER")}}} << "LATER"
                                      << int(TabroStatus::neutral);
    }
    void badges() {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, badge);
        QFETCH(int, tone);
        Signed s({"till.accept"});
        const QList<CashJournalRow> rows = cashJournalRows(s.c(), {CashOperation::fromJson(operation("o", extra))}, false, std::nullopt);
        QCOMPARE(rows.size(), 2);
        const CashJournalRow& made = cashJournalMade(rows[1]);
        QCOMPARE(made.badge.value_or(QString()), badge);
        if (tone >= 0)
            QCOMPARE(int(made.badgeTone), tone);
    }

    // The spreadsheet of what is loaded, read back: OUT amounts negative numbers, the shift, the
    // photos and the mark in words; disabled while loading and on an empty list.
    void excel() {
        const QJsonArray items{
            operation("a", {{"number", 31}, {"tillSession", QJsonObject{{"number", 412}}}, {"comment", "=SUM(A1)"},
                            {"photoRequired", true}}),
            operation("b", {{"direction", "IN"}, {"amount", "50000.5"}, {"photos", QJsonArray{QJsonObject{{"id", "p"}}}},
                            {"checks", QJsonArray{check("k", "CHECKED")}}})};
        FakeHold hold;
        Signed s({"till.accept"});
        s.server().queue("GET", kOps, FakeResponse::json(list(items)).held(hold));
        s.server().on("GET", kOps, FakeResponse::json(list({})));
        auto* page = s.show(new CashJournalScreen(s.c()), {1280, 800});
        QVERIFY(s.server().waitForRequest("GET", kOps));
        QVERIFY(!s.ui.enabled("cjExcel"));
        hold.release();
        QTRY_VERIFY(page->items().has_value());
        QVERIFY(s.ui.enabled("cjExcel"));
        SavedFiles files(s.c());
        const QString path = files.next(u"journal.xlsx"_qs);
        s.ui.press("cjExcel");
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(files.suggested(), u"Внесения и изъятия 15.03.2024.xlsx"_qs);
        const Sheet sheet = readSheet(SavedFiles::read(path));
        QCOMPARE(sheet.rows.size(), 3);
        QStringList head;
        for (const Cell& cell : sheet.rows[0])
            head << cell.text;
        QCOMPARE(head, (QStringList{"№", "Дата и время", "Филиал", "Смена", "Кто провёл", "Тип", "Вид", "Сумма",
                                    "Комментарий", "Фото", "Проверка"}));
        const auto a = cellsOf(sheet.rows[1]);
        QCOMPARE(a.value("A"), (ReadCell{u"31"_qs, true}));
        QCOMPARE(a.value("B").text, u"19.12.2026, 11:15"_qs);
        QCOMPARE(a.value("D").text, u"Смена № 412"_qs);
        QCOMPARE(a.value("G").text, u"Изъятие"_qs);
        QCOMPARE(a.value("H"), (ReadCell{u"-12500.00"_qs, true}));
        QCOMPARE(a.value("I"), (ReadCell{u"=SUM(A1)"_qs, false}));
        QCOMPARE(a.value("J").text, u"нет фото"_qs);
        QCOMPARE(a.value("K").text, u"Не проверена"_qs);
        const auto bRow = cellsOf(sheet.rows[2]);
        QVERIFY(!bRow.contains("A") || bRow.value("A").text.isEmpty());
        QCOMPARE(bRow.value("H"), (ReadCell{u"50000.5"_qs, true}));
        QCOMPARE(bRow.value("J").text, u"1"_qs);
        QCOMPARE(bRow.value("K").text, u"Проверено"_qs);

        page->setDirection(u"IN"_qs);
        QTRY_VERIFY(page->items() && page->items()->isEmpty());
        QVERIFY(!s.ui.enabled("cjExcel"));
        QCOMPARE(s.ui.text("cjListLine"), u"Внесений и изъятий нет"_qs);
    }

    // The safe deposit: only with the right; a deposit made shows the info and loads nothing.
    void safeDeposit() {
        {
            Journal j({"till.accept"}, {operation("o1")});
            QVERIFY(j.loaded());
            QVERIFY(!j.s.ui.shows("cjSafeDeposit"));
        }
        Journal j({"till.accept", "finance.transaction.create"}, {operation("o1")});
        QVERIFY(j.loaded());
        j.s.server().on("GET", b + "/financial-accounts",
                        FakeResponse::json(list({QJsonObject{{"id", "bank"}, {"name", "BANK"}, {"type", "BANK"},
                                                             {"status", "ACTIVE"}, {"balance", "100.00"}}})));
        j.s.server().on("GET", b + "/management-categories", FakeResponse::json(list({})));
        j.s.server().on("POST", b + "/restaurants/*/safe-deposits", FakeResponse::json(QJsonObject{{"status", "POSTED"}}));
        j.page->setBranch(u"r2"_qs);
        QVERIFY(j.loaded());
        const qsizetype reads = j.reads().size();
        j.s.ui.press("cjSafeDeposit");
        QTRY_VERIFY(anywhere("safeDepositSave"));
        auto* amount = qobject_cast<QLineEdit*>(anywhere("safeDepositAmount"));
        QVERIFY(amount);
        amount->setText(u"100"_qs);
        Q_EMIT amount->textEdited(u"100"_qs);
        auto* reason = qobject_cast<QLineEdit*>(anywhere("safeDepositReason"));
        QVERIFY(reason);
        reason->setText(u"размен"_qs);
        Q_EMIT reason->textEdited(u"размен"_qs);
        auto* source = qobject_cast<TabroSelect*>(anywhere("safeDepositAccount"));
        QVERIFY(source);
        pick(source->combo(), source->combo()->findText(u"BANK"_qs));
        QTRY_VERIFY(enabledAnywhere("safeDepositSave"));
        pressControl(anywhere("safeDepositSave"));
        QTRY_VERIFY(j.s.message() && j.s.message()->text == u"Внесено в сейф филиала");
        QCOMPARE(j.s.server().requests("POST", b + "/restaurants/r2/safe-deposits").size(), 1);
        QVERIFY(allAnswered(*j.s.c().api().client()));
        QCOMPARE(j.reads().size(), reads);
    }

    // Wide, the first operation opens after a load; closed, it stays closed after a refresh; a
    // filter change opens the first one again. Narrow, nothing opens by itself.
    void firstPick() {
        Journal j({"till.accept"}, {operation("o1"), operation("o2")});
        QTRY_COMPARE(j.page->selected(), std::optional<QString>(u"o1"_qs));
        QVERIFY(j.page->card());
        QCOMPARE(j.page->card()->objectName(), u"cj-card-o1"_qs);
        j.tap("cj-o2");
        QTRY_COMPARE(j.page->card()->objectName(), u"cj-card-o2"_qs);
        QVERIFY(j.row("cj-o2")->selected && !j.row("cj-o1")->selected);
        j.page->clearSelection();
        QVERIFY(!j.row("cj-o1")->selected && !j.row("cj-o2")->selected);
        awaitTask(j.page->load());
        QVERIFY(queuedWorkDone());
        QVERIFY(!j.page->selected());
        j.page->setWithoutPhoto(true);
        QTRY_COMPARE(j.page->selected(), std::optional<QString>(u"o1"_qs));

        Journal narrow({"till.accept"}, {operation("o1")}, 700);
        QVERIFY(narrow.loaded());
        QVERIFY(queuedWorkDone());
        QVERIFY(!narrow.page->selected());

        // A page wide enough whose frame, within the page's padding, is not: opened by itself the
        // card would hide the list and its filters.
        Journal edge({"till.accept"}, {operation("o1")}, 1020);
        QVERIFY(edge.loaded());
        QVERIFY(TabroMasterDetail::sideBySide(edge.page, edge.page->width()));
        QVERIFY(!edge.page->findChild<TabroMasterDetail*>()->isSideBySide());
        QVERIFY(queuedWorkDone());
        QVERIFY(!edge.page->selected());
    }

    // A change of language (which reads the list again) and of theme keep the journal: the
    // filters, the number typed and its focus, the list and the open card stay; the notes take
    // the new theme's muted colour.
    void aSwitchKeepsTheJournal() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Journal j({"till.accept"}, {operation("o1"), operation("o2")});
        QTRY_VERIFY(j.page->card());
        const QStringList keys{u"cjNumber"_qs, u"cjBranch"_qs, u"cjDirection"_qs, u"cjNote"_qs, u"cj-card-o1"_qs};
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(j.s.ui.need<QWidget>(key));
        const QPointer<QWidget> rows = j.page->rows();
        auto* field = j.s.ui.need<QLineEdit>("cjNumber");
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, u"12"_qs);
        QTRY_VERIFY(field->hasFocus());

        setAppStrings(stringsFor(u"kk"_qs));
        awaitTask(j.s.c().language().choose(u"kk"_qs));
        tabroAnnounceLanguage();
        QTRY_COMPARE(j.reads().size(), 2);
        QTRY_VERIFY(allAnswered(*j.s.c().api().client()));
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        std::vector<bool> same;
        for (size_t i = 0; i < kept.size(); ++i)
            same.push_back(kept[i] && j.s.ui.find(keys[int(i)]) == kept[i].data());
        const bool rowsKept = rows && j.page->rows() == rows.data();
        const bool focusKept = kept[0] && kept[0]->hasFocus();
        const QString typed = kept[0] ? qobject_cast<QLineEdit*>(kept[0].data())->text() : QString();
        const QColor note = j.s.ui.need<QLabel>("cjNote")->palette().color(QPalette::WindowText);
        setAppStrings(stringsFor(u"ru"_qs));
        awaitTask(j.s.c().language().choose(u"ru"_qs));
        tabroAnnounceLanguage();

        for (size_t i = 0; i < kept.size(); ++i)
            QVERIFY2(same[i], qPrintable(keys[int(i)]));
        QVERIFY(rowsKept);
        QVERIFY(focusKept);
        QCOMPARE(typed, u"12"_qs);
        QCOMPARE(note, TabroTheme::of().neutrals.muted);
    }

    // A mark made in the card shows as the row's chip at once, without a reload; an operation
    // made "нет фото" by its type shows the mark's chip once marked.
    void markReachesTheRow() {
        Journal j({"till.accept"}, {operation("o1", {{"photoRequired", true}})});
        QTRY_VERIFY(j.page->card());
        QCOMPARE(j.row("cj-o1")->badge, std::optional<QString>(u"нет фото"_qs));
        j.s.server().on("POST", checksPath("o1"),
                        FakeResponse::json(operation("o1", {{"photoRequired", true},
                                                            {"checks", QJsonArray{check("k1", "CHECKED")}}})));
        j.s.ui.press("cjMarkChecked");
        QTRY_COMPARE(j.row("cj-o1")->badge, std::optional<QString>(u"Проверено"_qs));
        QCOMPARE(j.reads().size(), 1);
        QVERIFY(j.s.ui.find("cjMark-k1"));
        QCOMPARE(j.s.message()->text, u"Отметка сохранена"_qs);
    }

    // The period button reads the default week; the picker opens on the range held within its
    // bounds, and a picked range loads with its days.
    void period() {
        Journal j({"till.accept"}, {});
        QVERIFY(j.loaded());
        QCOMPARE(j.s.ui.need<TabroButton>("cjPeriod")->params().label, u"С 14 по 20 декабря"_qs);
        j.page->setPeriod(QDate(2025, 12, 1), QDate(2026, 1, 5));
        QVERIFY(j.loaded());
        auto picking = j.page->pickPeriod();
        QTRY_VERIFY(j.s.window->findChild<TabroDateRangePicker*>());
        auto* picker = j.s.window->findChild<TabroDateRangePicker*>();
        QCOMPARE(picker->range(), (std::optional<QPair<QDate, QDate>>({QDate(2026, 1, 1), QDate(2026, 1, 5)})));
        picker->pick(QDate(2026, 3, 2));
        picker->pick(QDate(2026, 3, 4));
        j.s.ui.press("dateRangeDone");
        awaitTask(std::move(picking));
        QVERIFY(j.loaded());
        QCOMPARE(item(j.lastQuery(), "from"), u"2026-03-02"_qs);
        QCOMPARE(item(j.lastQuery(), "to"), u"2026-03-04"_qs);
    }

    // The page closed while its load runs: the late answer is dropped.
    void closedMidLoad() {
        Signed s({"till.accept"});
        FakeHold hold;
        s.server().on("GET", kOps, FakeResponse::json(list({operation("o1")})).held(hold));
        QPointer<CashJournalScreen> page = s.show(new CashJournalScreen(s.c()));
        QVERIFY(s.server().waitForRequest("GET", kOps));
        delete page.data();
        hold.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

TABRO_TEST(CashJournalTest)
#include "cash_journal_test.moc"
