// Screenshots of an account register, wide as a table and narrow as cards, light and dark
// (build/<preset>/screenshots/register_*.png).
#include "kit_test_theme.h"
#include "register_fixture.h"
#include "test_main.h"

using namespace reg;

namespace {
using Obj = QJsonObject;

// Builds nine lines whose balances run on from one another, so a changed amount has to be carried
// through every later balanceAfter: 1000000.00 + 86400.00 gives 1086400.00, less 4350.00 gives
// 1082050.00, and so on down to -5710.00, which is also closing. Members a line does not set, such
// as status, come from entry(). The lines differ in kind and in what stands on their other side,
// so one picture holds a changed category, a reversed expense with its reversal and a balance
// below zero.
QJsonObject sample() {
    const Obj till{{"entityType", "TILL_SESSION"}, {"entityId", "ts1"}, {"name", "Смена 115"}};
    const Obj safe{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "s1"}, {"name", "Сейф Достык"}};
    // The figures of the header are literals that nothing here computes. They must agree with each
    // other: 468640.00 in less 1474350.00 out is the change of -1005710.00, and opening plus
    // change is closing.
    return Obj{{"from", "2026-03-01"},   {"to", "2026-03-15"},      {"opening", "1000000.00"},
               {"totalIn", "468640.00"}, {"totalOut", "1474350.00"}, {"change", "-1005710.00"},
               {"closing", "-5710.00"},  {"count", 9},
               {"lines",
                QJsonArray{
                    entry(u"e1"_s, {{"kind", "SHIFT"}, {"shiftKind", "CASH_SALE"}, {"amount", "86400.00"},
                                    {"balanceAfter", "1086400.00"}, {"occurredAt", "2026-03-02"},
                                    {"postedAt", "2026-03-03T04:00:00Z"}, {"source", till}, {"comment", "Выручка смены"}}),
                    entry(u"e2"_s, {{"kind", "SHIFT"}, {"shiftKind", "CASH_OUT"}, {"cashOperationType", "Хозрасходы"},
                                    {"amount", "-4350.00"}, {"balanceAfter", "1082050.00"}, {"occurredAt", "2026-03-03"},
                                    {"postedAt", "2026-03-03T09:00:00Z"},
                                    {"category", Obj{{"entityId", "c9"}, {"name", "Хозтовары"}}}, {"source", till}}),
                    entry(u"e3"_s, {{"kind", "SETTLEMENT"}, {"amount", "312840.00"}, {"balanceAfter", "1394890.00"},
                                    {"occurredAt", "2026-03-05"}, {"postedAt", "2026-03-05T06:00:00Z"},
                                    {"counterAccount", Obj{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "acq"},
                                                           {"name", "Эквайринг в пути"}}}}),
                    entry(u"e4"_s, {{"kind", "TRANSFER"}, {"number", "П-17"}, {"amount", "-200000.00"},
                                    {"balanceAfter", "1194890.00"}, {"occurredAt", "2026-03-06"},
                                    {"postedAt", "2026-03-06T06:00:00Z"}, {"counterAccount", safe},
                                    {"comment", "Инкассация в сейф"}}),
                    entry(u"e5"_s, {{"kind", "EXPENSE"}, {"number", 1542}, {"amount", "-1450.00"},
                                    {"balanceAfter", "1193440.00"}, {"occurredAt", "2026-03-07"},
                                    {"postedAt", "2026-03-09T06:00:00Z"},
                                    {"category", Obj{{"entityId", "c1"}, {"name", "Комиссии банка"}}},
                                    {"changed", Obj{{"byName", "Бухгалтер Н."}, {"at", "2026-03-10T04:00:00Z"},
                                                    {"before", "Прочие расходы"}, {"after", "Комиссии банка"}}}}),
                    entry(u"e6"_s, {{"kind", "SUPPLIER"}, {"amount", "-184500.00"}, {"balanceAfter", "1008940.00"},
                                    {"occurredAt", "2026-03-09"}, {"postedAt", "2026-03-09T07:00:00Z"},
                                    {"counterparty", Obj{{"entityType", "SUPPLIER"}, {"entityId", "sup1"},
                                                         {"name", "ТОО «Алма Фуд»"}}},
                                    {"comment", "Оплата накладных за неделю"}}),
                    entry(u"e7"_s, {{"kind", "EXPENSE"}, {"status", "REVERSED"}, {"amount", "-35000.00"},
                                    {"balanceAfter", "973940.00"}, {"occurredAt", "2026-03-10"},
                                    {"postedAt", "2026-03-10T07:00:00Z"},
                                    {"category", Obj{{"entityId", "c2"}, {"name", "Аренда"}}},
                                    {"comment", "Аренда склада (ошибочно)"}}),
                    entry(u"e8"_s, {{"kind", "REVERSAL"}, {"amount", "35000.00"}, {"balanceAfter", "1008940.00"},
                                    {"occurredAt", "2026-03-11"}, {"postedAt", "2026-03-11T07:00:00Z"},
                                    {"category", Obj{{"entityId", "c2"}, {"name", "Аренда"}}}}),
                    entry(u"e9"_s, {{"kind", "EXPENSE"}, {"amount", "-1014650.00"}, {"balanceAfter", "-5710.00"},
                                    {"occurredAt", "2026-03-14"}, {"postedAt", "2026-03-14T07:00:00Z"},
                                    {"category", Obj{{"entityId", "c2"}, {"name", "Аренда"}}},
                                    {"comment", "Аренда зала, март"}})}}};
}

// RegisterPage calls this after its own empty answer for the same path, so the sample is what the
// screen loads. registerPath() without an argument means account b1, the one RegisterPage opens by
// default.
void routes(FakeServer& s) {
    s.on("GET", registerPath(), FakeResponse::json(sample()));
}
} // namespace

class RegisterGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Gallery::rows() has to provide the dark column that pages() fetches.
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        {
            // Each page lives in its own block, so the wide one with its window and fake server is
            // gone before the narrow one is built.
            RegisterPage page(kBoth, 1280, routes);
            QVERIFY(page.loaded());
            // Accounts, categories and suppliers come by requests of their own, so the register's
            // answer alone does not mean that the screen has settled.
            QVERIFY(page.sidesLoaded());
            // The fixture is given a width only; the height of the picture is set here.
            page.window->resize(1280, 860);
            QVERIFY(gallery.shoot(page.window.get(), u"register_wide"_s));
        }
        {
            RegisterPage page(kBoth, 600, routes);
            QVERIFY(page.loaded());
            page.window->resize(600, 1100);
            // The change from table to cards follows the resize through the event loop, so the
            // picture waits until the cards are shown.
            QTRY_VERIFY(page.shows(u"registerCards"_s));
            QVERIFY(gallery.shoot(page.window.get(), u"register_narrow"_s));
        }
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it, as
// below.
TABRO_TEST(RegisterGalleryTest)

#include "register_gallery_test.moc"
