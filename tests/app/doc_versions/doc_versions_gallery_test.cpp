// Screenshots of the history panel with versions, revisions and movements, a transfer with its
// receipt dialog, and the kept document screen, light and dark
// (build/<preset>/screenshots/doc_versions_*.png).
#include "../doc_card/doc_card_fixture.h"
#include "closed_port.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/stock/kept_document_screen.h"

#include <QLineEdit>

namespace {

QJsonObject writeOff(const QString& id, const QJsonObject& extra) {
    return with(QJsonObject{{"id", id},
                            {"type", "WRITE_OFF"},
                            {"status", "POSTED"},
                            {"docNo", 22},
                            {"warehouseId", "w1"},
                            {"reasonCode", "SPOILAGE"},
                            {"occurredAt", "2024-03-14T04:00:00Z"},
                            {"createdAt", "2024-03-14T04:00:00Z"},
                            {"createdByName", "Данияр Ахметов"},
                            {"postedAt", "2024-03-14T04:10:00Z"},
                            {"postedByName", "Айгерим Сарсенова"},
                            {"totalAmount", "570"},
                            {"lines", QJsonArray{QJsonObject{{"lineNo", 1},
                                                             {"itemId", "i1"},
                                                             {"itemName", "Молоко 3,2 %"},
                                                             {"baseQty", "1000"},
                                                             {"baseUnit", "ml"},
                                                             {"amount", "570"}}}}},
                extra);
}

} // namespace

class DocVersionsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void history_data() { Gallery::rows(); }
    void history() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Card card;
        card.serve(writeOff("b", {{"correctionOfDocumentId", "a"},
                                  {"correctedByDocumentId", "c"},
                                  {"reversedByDocumentId", "rb"},
                                  {"revisionNo", 2},
                                  {"movements", QJsonArray{QJsonObject{{"id", "m1"},
                                                                       {"type", "WRITE_OFF"},
                                                                       {"itemId", "i1"},
                                                                       {"quantity", "-1000"},
                                                                       {"amount", "-570"}}}}}));
        card.serve(writeOff("a", {{"correctedByDocumentId", "b"}, {"reversedByDocumentId", "ra"}}));
        card.serve(writeOff("c", {{"correctionOfDocumentId", "b"}}));
        card.serve(
            QJsonObject{{"id", "ra"}, {"postedAt", "2024-03-13T10:00:00Z"}, {"comment", "Ошибка в весе"}});
        card.serve(QJsonObject{{"id", "rb"}, {"postedAt", "2024-03-15T10:00:00Z"}});
        const QJsonObject before{
            {"occurredAt", "2024-03-14T04:00:00Z"},
            {"totalAmount", "480"},
            {"lines", QJsonArray{QJsonObject{{"name", "Молоко"}, {"qty", "0.8"}, {"unit", "л"}}}}};
        const QJsonObject after{
            {"occurredAt", "2024-03-14T04:00:00Z"},
            {"totalAmount", "570"},
            {"lines", QJsonArray{QJsonObject{{"name", "Молоко"}, {"qty", "1"}, {"unit", "л"}}}}};
        card.server().on("GET", kBase + "/stock-documents/b/revisions",
                         FakeResponse::json(QJsonObject{
                             {"items", QJsonArray{QJsonObject{{"revisionNo", 1},
                                                              {"action", "SAVE"},
                                                              {"versionId", "old"},
                                                              {"createdAt", "2024-03-14T04:00:00Z"}},
                                                  QJsonObject{{"revisionNo", 2},
                                                              {"action", "SAVE"},
                                                              {"versionId", "b"},
                                                              {"createdAt", "2024-03-14T06:00:00Z"},
                                                              {"actorName", "Айгерим Сарсенова"},
                                                              {"reason", "Перевесили"},
                                                              {"before", before},
                                                              {"after", after}}}}}));
        card.openLoaded(u"b"_s, {}, 1280);
        QVERIFY(gallery.shoot(card.window.get(), u"doc_versions_history_wide"_s));
        card.width(420);
        QTRY_VERIFY(card.has(u"docMovement-m1"_s) && !card.has(u"movementsTable"_s));
        QVERIFY(gallery.shoot(card.window.get(), u"doc_versions_history_narrow"_s));
    }

    void transfer_data() { Gallery::rows(); }
    void transfer() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Card card;
        card.serve(QJsonObject{{"id", "t1"},
                               {"type", "TRANSFER"},
                               {"status", "DISPATCHED"},
                               {"docNo", 5},
                               {"occurredAt", "2024-03-14T03:00:00Z"},
                               {"warehouseId", "w1"},
                               {"destinationWarehouseId", "w2"},
                               {"createdByName", "Данияр Ахметов"},
                               {"lines", QJsonArray{QJsonObject{{"id", "L1"},
                                                                {"lineNo", 1},
                                                                {"itemName", "Мука пшеничная"},
                                                                {"baseQty", "2500"},
                                                                {"baseUnit", "g"},
                                                                {"inTransitQty", "2500"}},
                                                    QJsonObject{{"id", "L2"},
                                                                {"lineNo", 2},
                                                                {"itemName", "Молоко 3,2 %"},
                                                                {"baseQty", "4000"},
                                                                {"baseUnit", "ml"},
                                                                {"inTransitQty", "4000"}}}}});
        card.openLoaded(u"t1"_s, {}, 1280);
        QVERIFY(gallery.shoot(card.window.get(), u"doc_versions_transfer"_s));
        card.pressButton(u"receiveTransfer"_s);
        QTRY_VERIFY(shownWidget(u"receivedQty-1"_s));
        auto* qty = static_cast<QLineEdit*>(shownWidget(u"receivedQty-1"_s));
        qty->selectAll();
        QTest::keyClicks(qty, u"2,3"_s);
        auto* second = static_cast<QLineEdit*>(shownWidget(u"receivedQty-2"_s));
        second->selectAll();
        QTest::keyClicks(second, u"4,5"_s);
        QTRY_VERIFY(shownWidget(u"moreThanSent-2"_s));
        QVERIFY(gallery.shoot(card.window.get(), u"doc_versions_receipt_dialog"_s));
        press(shownWidget(u"formCancel"_s));
        QTRY_VERIFY(!shownWidget(u"receivedQty-1"_s));
    }

    void kept_data() { Gallery::rows(); }
    void kept() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = stockFixture(kCardRights);
        BusinessController& c = *f->controller;
        c.api().setBaseUrl(closedPortUrl());
        QString pressId;
        try {
            awaitTask(StockApi(c).createStockDocument(
                u"op1"_s,
                QJsonObject{{"type", "WRITE_OFF"},
                            {"warehouseId", "w1"},
                            {"reasonCode", "SPOILAGE"},
                            {"occurredAt", "2024-03-14T09:30:00Z"},
                            {"comment", "Прокисло в холодильнике"},
                            {"lines", QJsonArray{QJsonObject{{"itemId", "i1"}, {"qty", "2000"}}}}},
                QJsonObject{{"reason", "Порча"},
                            {"lines", QJsonArray{QJsonObject{
                                          {"name", "Молоко 3,2 %"}, {"qty", "2000"}, {"unit", "ml"}}}}}));
        } catch (const PressKept& kept) {
            pressId = kept.press.id;
        }
        QTRY_VERIFY(c.api().client()->inFlight() == 0);
        auto window = std::make_unique<QWidget>();
        window->resize(1100, 700);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* screen = new KeptDocumentScreen(c, pressId, {}, window.get());
        layout->addWidget(screen);
        window->show();
        QTRY_VERIFY(screen->findChild<QWidget*>(u"postKept"_s) &&
                    screen->findChild<QWidget*>(u"postKept"_s)->isVisible());
        QVERIFY(gallery.shoot(window.get(), u"doc_versions_kept"_s));
        window.reset();
        QTRY_VERIFY(c.api().client()->inFlight() == 0);
    }
};

TABRO_TEST(DocVersionsGalleryTest)
#include "doc_versions_gallery_test.moc"
