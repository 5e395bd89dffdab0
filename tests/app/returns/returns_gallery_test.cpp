// Screenshots of the returns list, a draft and a posted return (wide and narrow) and both steps
// of the new-return editor.
#include "kit_test_theme.h"
#include "returns_fixture.h"
#include "test_main.h"

// Builds each scene from its own Returns fixture, so canned answers and windows don't leak from
// one picture into the next, while one Gallery per theme row takes all the shots. The steps in a
// scene depend on their order: answers are registered, the window is opened, a widget or a loaded
// list is awaited, and only then is the window resized and shot. Shooting earlier could capture a
// page still loading.
class ReturnsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The rows must carry a bool column named dark, which pages() fetches.
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            Returns r;
            // Three states in one picture: a draft, a posted return, and a posted return already
            // corrected by sr4. The numbers are overridden so that the two posted rows differ.
            const QJsonArray list{draftReturn(u"sr1"_s), with(postedReturn(u"sr2"_s), {{"number", "SR-2026-000013"}}),
                                  with(postedReturn(u"sr3"_s), {{"number", "SR-2026-000011"},
                                                                 {"correctedByReturnId", "sr4"}})};
            r.server().on("GET", kBase + "/supplier-returns", FakeResponse::json(QJsonObject{{"items", list}}));
            r.openTab(1200);
            QTRY_VERIFY(r.tab->returns());
            r.window->resize(1200, 700);
            QVERIFY(gallery.shoot(r.window.get(), u"returns_list"_s));
        }
        // The first member of each pair goes into the picture's name, giving
        // return_card_draft_wide and so on.
        for (const auto& [name, shown] : {std::pair{u"draft"_s, draftReturn()}, std::pair{u"posted"_s, postedReturn()}}) {
            Returns r;
            r.openLoaded(shown, std::nullopt, 1200);
            r.window->resize(1200, 760);
            QCoreApplication::processEvents();
            QVERIFY(gallery.shoot(r.window.get(), u"return_card_"_s + name + u"_wide"_s));
            r.window->resize(420, 1000);
            // The narrow layout has no returnTable, so its disappearance shows that the switch at
            // 420 pixels has happened. Without this wait the shot could still hold the wide
            // layout.
            QTRY_VERIFY(!r.find(u"returnTable"_s));
            QCoreApplication::processEvents();
            QVERIFY(gallery.shoot(r.window.get(), u"return_card_"_s + name + u"_narrow"_s));
        }
        {
            Returns r;
            // The receipts differ on purpose: the first has a supplier and a line with 500 of its
            // 2000 g already returned, the second names no supplier, and two of the three lines
            // carry no returnedQty.
            const QJsonArray receipts{
                QJsonObject{{"id", "gr1"},
                            {"supplierName", "ТОО «Алма Фуд»"},
                            {"occurredAt", "2026-12-22T04:15:00Z"},
                            {"lines", QJsonArray{QJsonObject{{"id", "a"}, {"lineNo", 1}, {"itemName", "Мука пшеничная"},
                                                             {"baseUnit", "g"}, {"baseQty", "2000"}, {"returnedQty", "500"}},
                                                 QJsonObject{{"id", "b"}, {"lineNo", 2}, {"itemName", "Яйцо куриное"},
                                                             {"baseUnit", "pcs"}, {"baseQty", "90"}}}}},
                QJsonObject{{"id", "gr2"},
                            {"occurredAt", "2026-12-25T03:40:00Z"},
                            {"lines", QJsonArray{QJsonObject{{"id", "c"}, {"lineNo", 1}, {"itemName", "Молоко 3,2%"},
                                                             {"baseUnit", "ml"}, {"baseQty", "6000"}}}}}};
            r.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(QJsonObject{{"items", receipts}}));
            r.openEditor(1100);
            QTRY_VERIFY(r.find(u"pickReceipt-gr1"_s));
            r.window->resize(1100, 700);
            QVERIFY(gallery.shoot(r.window.get(), u"return_editor_receipt"_s));
            // Picking a receipt leads to the second step, whose quantity fields exist only after
            // that, hence the wait before typing.
            QTest::mouseClick(r.find(u"pickReceipt-gr1"_s), Qt::LeftButton);
            QTRY_VERIFY(r.find(u"returnQty-1"_s));
            typeInto(r.find<QLineEdit>(u"returnQty-1"_s), u"1,6"_s);
            r.window->resize(1100, 900);
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(r.window.get(), u"return_editor_lines"_s));
        }
    }
};

TABRO_TEST(ReturnsGalleryTest)
#include "returns_gallery_test.moc"
