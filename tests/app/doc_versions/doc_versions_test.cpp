// The card's history panel: versions of a corrected document, revisions and what they changed,
// the banners of an older or deleted version, the history entries and the stock movements.
#include "../doc_card/doc_card_fixture.h"
#include "test_main.h"
#include "theme/tabro_pressable.h"

namespace {

QJsonObject doc(const QString& id, const QJsonObject& extra = {}) {
    return with(QJsonObject{{"id", id},
                            {"type", "WRITE_OFF"},
                            {"status", "POSTED"},
                            {"sourceType", "INVENTORY_SESSION"},
                            {"occurredAt", "2024-03-14T09:30:00Z"},
                            {"lines", QJsonArray{}}},
                extra);
}

QStringList texts(const QWidget* w) {
    QStringList shown;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            shown << spaced(l->text());
    return shown;
}

QJsonObject snapshot(const QJsonArray& lines, const QJsonValue& total = QJsonValue::Undefined,
                     const QString& at = u"2024-03-14T09:30:00Z"_s) {
    QJsonObject s{{"occurredAt", at}, {"lines", lines}};
    if (!total.isUndefined())
        s.insert("totalAmount", total);
    return s;
}

bool tappable(QWidget* entry) {
    auto* pressable = qobject_cast<TabroPressable*>(entry);
    return pressable && pressable->hasTap();
}

void tap(QWidget* entry) {
    QTRY_VERIFY(entry->isVisible());
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(8, 8));
}

const QJsonObject kMilk{{"name", "Молоко"}, {"qty", "2"}, {"unit", "л"}};
const QJsonObject kBread{{"name", "Хлеб"}, {"qty", "1"}};

} // namespace

class DocVersionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void chainOpenedOnTheMiddleNumbersAndMarksEachVersion() {
        Card card;
        card.serve(doc("b", {{"correctionOfDocumentId", "a"},
                             {"correctedByDocumentId", "c"},
                             {"reversedByDocumentId", "rb"},
                             {"postedAt", "2024-03-02T10:00:00Z"},
                             {"totalAmount", "250"}}));
        card.serve(doc("a", {{"correctedByDocumentId", "b"}, {"reversedByDocumentId", "ra"}}));
        card.serve(doc("c", {{"correctionOfDocumentId", "b"}}));
        card.serve(
            doc("ra", {{"type", "REVERSAL"}, {"postedAt", "2024-03-01T10:00:00Z"}, {"comment", "Ошибка"}}));
        card.serve(doc("rb", {{"type", "REVERSAL"}, {"postedAt", "2024-03-03T11:00:00Z"}}));
        card.openLoaded(u"b"_s, {}, 1280);
        auto* versions = card.find(u"versions"_s);
        QVERIFY(versions);
        QVERIFY(texts(versions).contains(u"Версии документа"_s));

        auto* first = card.find(u"version-a"_s);
        auto* second = card.find(u"version-b"_s);
        auto* third = card.find(u"version-c"_s);
        QVERIFY(first && second && third);
        QVERIFY(texts(first).contains(u"Версия 1"_s));
        QVERIFY(texts(first).contains(u"Открыть"_s));
        QVERIFY(texts(first).contains(u"исправлена 01.03.2024 15:00. Причина: Ошибка"_s));
        QVERIFY(texts(second).contains(u"Версия 2 · проведена 02.03.2024 15:00 · 250 ₸"_s));
        QVERIFY(texts(second).contains(u"Этот документ"_s));
        QVERIFY(texts(second).contains(u"исправлена 03.03.2024 16:00"_s));
        QVERIFY(texts(third).contains(u"Версия 3"_s));
        QVERIFY(texts(third).contains(u"Действует"_s));
        const auto weightOf = [](QWidget* entry) {
            return entry->findChildren<QLabel*>().first()->font().weight();
        };
        QVERIFY(weightOf(second) > weightOf(first));

        // The shown document's own entry is not pressable; another one opens through the host.
        QVERIFY(!tappable(second));
        QVERIFY(tappable(first));
        tap(first);
        QCOMPARE(card.opened, QStringList{"a"});
    }

    void revisionDifferences_data() {
        QTest::addColumn<QJsonObject>("revision");
        QTest::addColumn<bool>("costs");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("line order only")
            << QJsonObject{{"before", snapshot({kMilk, kBread})}, {"after", snapshot({kBread, kMilk})}}
            << true << QStringList{"Было: Молоко 2 л, Хлеб 1", "Стало: Хлеб 1, Молоко 2 л"};
        QTest::newRow("quantity written otherwise")
            << QJsonObject{{"before", snapshot({kBread})},
                           {"after", snapshot({QJsonObject{{"name", "Хлеб"}, {"qty", "1.0"}}})}}
            << true << QStringList{"Было: Хлеб 1", "Стало: Хлеб 1.0"};
        QTest::newRow("total from none, with the cost right")
            << QJsonObject{{"before", snapshot({kBread})}, {"after", snapshot({kBread}, "100")}} << true
            << QStringList{"Сумма: было не указано, стало 100 ₸"};
        QTest::newRow("total from none, without it")
            << QJsonObject{{"before", snapshot({kBread})}, {"after", snapshot({kBread}, "100")}} << false
            << QStringList{};
        QTest::newRow("date") << QJsonObject{{"before", snapshot({})},
                                             {"after",
                                              snapshot({}, QJsonValue::Undefined, "2024-03-15T09:30:00Z")}}
                              << true << QStringList{"Дата: было 14.03.2024 14:30, стало 15.03.2024 14:30"};
        QTest::newRow("no snapshot after")
            << QJsonObject{{"before", snapshot({kBread})}} << true << QStringList{};
    }
    void revisionDifferences() {
        QFETCH(QJsonObject, revision);
        QFETCH(bool, costs);
        QFETCH(QStringList, shown);
        const BranchClock clock(u"Asia/Almaty"_s);
        QCOMPARE(spaced(DocumentScreen::diff(appStrings(), clock, costs, StockRevision::fromJson(revision))),
                 shown);
    }

    void revisionsNewestFirstAndOnlyOtherVersionsOpen() {
        Card card;
        card.serve(doc("d1", {{"revisionNo", 2}}));
        const QJsonArray items{QJsonObject{{"revisionNo", 1},
                                           {"action", "SAVE"},
                                           {"versionId", "old"},
                                           {"createdAt", "2024-03-14T09:30:00Z"}},
                               QJsonObject{{"revisionNo", 2},
                                           {"action", "MERGE"},
                                           {"versionId", "d1"},
                                           {"createdAt", "2024-03-15T09:30:00Z"},
                                           {"actorName", "Айгерим"},
                                           {"reason", "Пересорт"},
                                           {"before", snapshot({kBread})},
                                           {"after", snapshot({kMilk})}}};
        card.server().on("GET", kBase + "/stock-documents/d1/revisions",
                         FakeResponse::json(QJsonObject{{"items", items}}));
        card.openLoaded(u"d1"_s, {}, 1280);
        auto* block = card.find(u"revisions"_s);
        QVERIFY(block);
        QStringList order;
        for (QWidget* w : block->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"revision-"))
                order << w->objectName();
        QCOMPARE(order, (QStringList{"revision-2-MERGE", "revision-1-SAVE"}));
        QWidget* own = card.find(u"revision-2-MERGE"_s);
        QCOMPARE(texts(own), (QStringList{"Версия 2 · MERGE", "15.03.2024 14:30 · Айгерим",
                                          "Причина: Пересорт", "Было: Хлеб 1", "Стало: Молоко 2 л"}));
        QVERIFY(!tappable(own));
        tap(card.find(u"revision-1-SAVE"_s));
        QCOMPARE(card.opened, QStringList{"old"});
    }

    void bannersOfOlderAndDeletedVersions() {
        {
            Card card;
            card.server().on("GET", kBase + "/stock-documents/d1/revisions",
                             FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            card.serve(doc("d1", {{"deleted", true}, {"latestRevisionId", "d1"}}));
            card.openLoaded(u"d1"_s);
            QVERIFY(card.has(u"deletedDocument"_s));
            QVERIFY(!card.has(u"oldVersion"_s));
            QVERIFY(!card.has(u"openLatest"_s));
        }
        {
            Card card;
            card.server().on("GET", kBase + "/stock-documents/d1/revisions",
                             FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            card.serve(doc("d1", {{"deleted", true}, {"latestRevisionId", "d9"}}));
            card.openLoaded(u"d1"_s);
            QVERIFY(card.has(u"oldVersion"_s));
            QVERIFY(!card.has(u"deletedDocument"_s));
            QVERIFY(texts(card.find(u"oldVersion"_s))
                        .contains(u"Это прежняя версия документа. Действует последняя."_s));
            press(card.find(u"openLatest"_s));
            QCOMPARE(card.opened, QStringList{"d9"});
        }
        {
            Card card;
            card.serve(doc("d1", {{"latestRevisionId", "d1"}}));
            card.openLoaded(u"d1"_s);
            QVERIFY(!card.has(u"oldVersion"_s) && !card.has(u"deletedDocument"_s));
        }
    }

    void historyEntriesInOrder() {
        Card card;
        card.serve(doc("d1", {{"createdAt", "2024-03-14T09:30:00Z"},
                              {"postedAt", "2024-03-14T10:00:00Z"},
                              {"postedByName", "Ерлан"},
                              {"cancelReason", "Дубль"},
                              {"reversedByDocumentId", "r1"}}));
        card.openLoaded(u"d1"_s, {}, 1200);
        const QStringList shown = texts(card.screen->frame());
        const QStringList expected{"14.03.2024 14:30",
                                   "Создан. не указано",
                                   "14.03.2024 15:00",
                                   "Проведён. Ерлан",
                                   "Черновик отменён. Причина: Дубль",
                                   "Отменено проведение"};
        qsizetype at = -1;
        for (const QString& text : expected) {
            const qsizetype next = shown.indexOf(text, at + 1);
            QVERIFY2(next > at, qPrintable(text + u" in "_s + shown.join(u" | "_s)));
            at = next;
        }
    }

    void movementsWideAndNarrow() {
        Card card;
        const QJsonObject d = doc(
            "d1", {{"lines", QJsonArray{QJsonObject{
                                 {"lineNo", 1}, {"itemId", "i1"}, {"itemName", "Мука"}, {"baseUnit", "g"}}}},
                   {"movements", QJsonArray{QJsonObject{{"id", "m1"},
                                                        {"type", "WRITE_OFF"},
                                                        {"itemId", "i1"},
                                                        {"quantity", "-1500"},
                                                        {"baseUnit", "pcs"},
                                                        {"amount", "-300.5"}},
                                            QJsonObject{{"id", "m2"},
                                                        {"type", "REVALUATION"},
                                                        {"recostOf", "m1"},
                                                        {"itemId", "i1"},
                                                        {"quantity", "0.000"},
                                                        {"amount", "12"}},
                                            QJsonObject{{"id", "m3"},
                                                        {"type", "RECEIPT"},
                                                        {"itemId", "gone"},
                                                        {"quantity", "2"},
                                                        {"baseUnit", "pcs"}}}}});
        card.serve(d);
        card.openLoaded(u"d1"_s, {}, 1200);
        auto* table = card.find<TabroTable>(u"movementsTable"_s);
        QVERIFY(table);
        QVERIFY(card.find(u"documentMovements"_s));
        const auto cells = [table](const QString& key) {
            for (const TabroTableRow& row : table->params().rows)
                if (row.key == key)
                    return spaced(row.cells);
            return QStringList{u"<none>"_s};
        };
        const QString minus = QString(QChar(0x2212));
        QCOMPARE(cells(u"docMovement-m1"_s).at(1), minus + u"1 500 г ("_s + minus + u"1,5 кг)"_s);
        QVERIFY(cells(u"docMovement-m1"_s).at(2).startsWith(minus));
        QCOMPARE(cells(u"docMovement-m2"_s).at(1), QString());
        QVERIFY(cells(u"docMovement-m3"_s).at(0).endsWith(u" · "_s));
        QCOMPARE(cells(u"docMovement-m3"_s).at(1), u"+2 шт"_s);

        card.width(800);
        QTRY_VERIFY(card.find(u"docMovement-m1"_s) && !card.find<TabroTable>(u"movementsTable"_s));
        const QStringList narrow = texts(card.find(u"docMovement-m1"_s));
        QCOMPARE(narrow.size(), 2);
        QVERIFY(narrow.at(1).startsWith(minus + u"1 500 г"_s));
        QVERIFY(narrow.at(1).contains(u" · сумма "_s + minus));
    }

    void noMovementsNoBlock() {
        Card card;
        card.serve(doc("d1"));
        card.openLoaded(u"d1"_s);
        QVERIFY(!card.has(u"documentMovements"_s));
        QVERIFY(!card.has(u"versions"_s));
        QVERIFY(!card.has(u"revisions"_s));
    }
};

TABRO_TEST(DocVersionsTest)
#include "doc_versions_test.moc"
