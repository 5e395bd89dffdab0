// Screenshots of the guest card, wide (two columns) and narrow, light and dark, and of the new
// task dialog (build/<preset>/screenshots/guest_card_*.png).
#include "guest_card_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The rights the pictures are taken with. The card has to show the notes that card() waits for and
// the newCrmTask button it presses, so a shorter list would stop the test before the later shots.
const QStringList kManager{"crm.view", "crm.manage", "crm.task.manage", "customer.note.manage"};

// An answer that also fills the blocks an ordinary guest leaves out. requestedId differs from the
// id g1, as when a guest is opened through a merged card, and the archive and merged lists have
// content. The archive lists 1 order but counts 120, so the line with the archive total belongs in
// the picture too.
QJsonObject galleryGuest() {
    return fullGuest(
        u"g1"_s,
        {{"requestedId", "g-old"},
         {"favoriteProducts", QJsonArray{QJsonObject{{"name", "Маргарита 30 см"}, {"count", 6}},
                                         QJsonObject{{"name", "Филадельфия"}, {"count", 3}}}},
         {"discounts", QJsonArray{QJsonObject{{"reason", "Скидка на день рождения"}, {"orders", 1}}}},
         {"archive",
          QJsonObject{{"summaries", QJsonArray{QJsonObject{{"source", "FOODPICASSO"},
                                                           {"ordersCount", 120},
                                                           {"ordersTotal", "2315400.00"},
                                                           {"firstOrderAt", "2019-02-01T10:00:00Z"},
                                                           {"lastOrderAt", "2023-12-20T19:00:00Z"}}}},
                      {"orders", QJsonArray{QJsonObject{{"orderedAt", "2023-12-20T19:00:00Z"},
                                                        {"externalNo", "FP-88120"},
                                                        {"items", "Маргарита, Цезарь"},
                                                        {"total", "9800.00"}}}},
                      {"ordersInArchive", 120}}},
         {"merged", QJsonArray{QJsonObject{{"phone", "+77015550199"},
                                           {"name", QJsonValue()},
                                           {"mergedAt", "2025-11-20T08:00:00Z"},
                                           {"reason", "Один номер телефона"}}}}});
}

// Two notes of different kinds, so both looks are in the picture. card() waits for the widget
// guestNote-n2, so the id n2 has to stay in step with that wait.
QJsonObject galleryNotes() {
    return notesAnswer(QJsonArray{QJsonObject{{"id", "n1"},
                                              {"kind", "NOTE"},
                                              {"text", "Просит звонить, а не писать"},
                                              {"authorName", "Айгерим Сарсенова"},
                                              {"createdAt", "2025-10-02T11:00:00Z"}},
                                  QJsonObject{{"id", "n2"},
                                              {"kind", "COMPLAINT"},
                                              {"text", "Пицца приехала холодной"},
                                              {"authorName", "Оператор"},
                                              {"createdAt", "2025-11-18T19:40:00Z"}}},
                       1, 1, 2);
}
} // namespace

class GuestCardGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows must supply the dark column that card() fetches.
    void card_data() { Gallery::rows(); }
    void card() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Each width builds its own server, window and screen, so the task dialog opened in the
        // wide pass cannot show up in the narrow picture.
        for (const int width : {1100, 420}) {
            FixedBranchZone zone;
            CardClock clock;
            auto f = crmFixture(kManager);
            f->server.on("GET", kCrmBase + u"/crm/customers/g1"_s, FakeResponse::json(galleryGuest()));
            f->server.on("GET", kCrmBase + u"/customers/g1/notes"_s, FakeResponse::json(galleryNotes()));
            QWidget window;
            window.resize(width, 1500);
            auto* layout = new QVBoxLayout(&window);
            auto* screen = new Customer360Screen(*f->controller, u"g1"_s, &window);
            layout->addWidget(screen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The notes come by a request of their own, so waiting for the card's answer alone
            // could give a picture without them.
            QTRY_VERIFY(screen->view()->answer());
            QTRY_VERIFY(screen->findChild<QWidget*>(u"guestNote-n2"_s));
            QVERIFY(gallery.shoot(&window, width > 700 ? u"guest_card_wide"_s : u"guest_card_narrow"_s));
            // The dialog is taken once per theme, at the wide size. The list of assignees is
            // registered before the press because opening the dialog asks for it.
            if (width > 700) {
                f->server.on(
                    "GET", kCrmBase + u"/crm/assignees"_s,
                    FakeResponse::json(QJsonObject{
                        {"items", QJsonArray{QJsonObject{{"userId", "u2"}, {"name", "Данияр Абенов"}}}}}));
                ScreenHarness h(&window);
                h.press(u"newCrmTask"_s);
                QTRY_VERIFY(h.find(u"taskAssignee"_s));
                QVERIFY(gallery.shoot(&window, u"guest_card_task"_s));
            }
            // The screen was given the controller held by f, so it must go before f does. Deleting
            // it early is fine for Qt: a child leaves its parent's list when destroyed, so the
            // window does not delete it again.
            delete screen;
        }
    }
};

TABRO_TEST(GuestCardGalleryTest)
#include "guest_card_gallery_test.moc"
