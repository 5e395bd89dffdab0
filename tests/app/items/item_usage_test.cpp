// Where an item is used and its replacement, against the stand-in server's sample usage of the
// flour: the version lines by width, the rights, the candidates, the moment sent, and the
// exactly-once confirmation.
#include "app_language.h"
#include "items_helpers.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "xlsx_reader.h"

#include "async/spawn.h"
#include "i18n/stock/stock_texts.h"
#include "ui/stock/item_usage_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Gives an empty list when no widget has the name, so a check for a text then fails instead of
// crashing. Only labels are read, at any depth; the words on buttons are not among them.
QStringList textsIn(const QString& name) {
    QStringList texts;
    if (QWidget* w = anywhere(name)) {
        for (const QLabel* label : w->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}

// A window of a given width with the usage screen as its only content. The window owns the screen,
// and the QPointer turns null if the screen is deleted earlier. The tests make the fixture before
// this object, so the controller outlives the screen that uses it.
struct Usage {
    QWidget window;
    QPointer<ItemUsageScreen> screen;
    Usage(BusinessController& c, int width) {
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the screen gets the full width of the window, so the width passed in is
        // the one the layout is chosen by.
        layout->setContentsMargins(0, 0, 0, 0);
        screen =
            new ItemUsageScreen(c, QStringLiteral("itm-flour"), QStringLiteral("Мука пшеничная"), &window);
        layout->addWidget(screen);
        window.show();
    }
};

// From the usage page on to the moment of the replacement, the rice chosen.
void chooseRice() {
    // Each page is waited for before it is pressed. A failed QTRY_VERIFY leaves only this
    // function, not the test that called it, so the callers wait for the next page themselves.
    QTRY_VERIFY(anywhere("replaceEverywhere"));
    press("replaceEverywhere");
    QTRY_VERIFY(anywhere("replacement-i-rice"));
    press("replacement-i-rice");
}

// The full set for a replacement. A test that wants the button hidden builds its own shorter list.
QStringList replaceRights() {
    return {"recipe.view", "recipe.edit", "recipe.approve", "stock.view"};
}

} // namespace

class ItemUsageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesByWidth() {
        MenuFixture m(replaceRights());
        {
            // This window lives in its own block because anywhere() is given a name and no window:
            // with the wide and the narrow screen both open, the same name would fit two widgets.
            Usage u(m.c(), 1000);
            QTRY_VERIFY(u.screen->usage());
            QTRY_COMPARE(anywhere<QLabel>("usageCount")->text(), QStringLiteral("Техкарт: 2"));
            // The texts are joined first because this looks for a part of a label. Without the
            // join, contains() on a string list matches whole labels only.
            QVERIFY(textsIn("usageElsewhere").join('|').contains(QStringLiteral("модификаторов: 1")));
            // Spaces of any kind aside: the kilogram form follows in parentheses from 1000 g.
            const auto squeezed = [](const QString& name) {
                QStringList texts = textsIn(name);
                for (QString& text : texts)
                    text.removeIf([](QChar ch) { return ch.isSpace(); });
                return texts;
            };
            // 1500 g is at least 1000 g, so 1500 / 1000 = 1.5 follows as kilograms, with a decimal
            // comma in Russian.
            QVERIFY(squeezed("version-rv-bread-1").contains(QStringLiteral("1500г(1,5кг)")));
            // As the whole label must match, this also proves that no kilogram form follows 999 g.
            QVERIFY(squeezed("version-rv-bread-2").contains(QStringLiteral("999г")));
            // The wide layout shows a chip in the version's line; the narrow one below is checked
            // for its status in words, as part of one label.
            QVERIFY(anywhere("version-rv-bread-1")->findChild<TabroChip*>());
            QVERIFY(textsIn("version-rv-bread-1").contains(QStringLiteral("Вся сеть · с 11.01.2026")));
            QVERIFY(textsIn("version-rv-bread-2").contains(QStringLiteral("Филиал · Абая")));
            QVERIFY(textsIn("version-rv-dough-1").contains(QStringLiteral("нет")));
            QVERIFY(anywhere("replaceEverywhere"));
            QVERIFY(anywhere("openRecipe-rcp-bread"));
        }
        // 899 and 1000 lie on either side of the width at which the layout changes. In the narrow
        // one the number, status and start of the version are joined into a single text.
        Usage u(m.c(), 899);
        QTRY_VERIFY(anywhere("version-rv-bread-1"));
        QVERIFY(textsIn("version-rv-bread-1").contains(QStringLiteral("Версия 1 · Действует · сейчас")));
    }

    void noRecipesAndRights() {
        // The rights to view and to approve recipes are left out here.
        MenuFixture m(QStringList{"recipe.edit", "stock.view"});
        // The answer is set before the screen is made, so that the screen's first request already
        // meets it.
        m.server().on("GET", MenuFixture::path("/inventory-items/itm-flour/usage"),
                      FakeResponse::json(QJsonObject{
                          {"baseUnit", "g"}, {"modifiers", 0}, {"packaging", 2}, {"recipes", QJsonArray{}}}));
        Usage u(m.c(), 1000);
        // The checks below that something is not there would also pass on a page still loading, so
        // the usage has to arrive first.
        QTRY_VERIFY(u.screen->usage());
        QCOMPARE(anywhere<QLabel>("usageCount")->text(), QStringLiteral("Техкарт: 0"));
        QVERIFY(anywhere("usageNone"));
        QVERIFY(!anywhere("usageExcel"));
        QVERIFY(!anywhere("replaceEverywhere"));
        QVERIFY(textsIn("usageElsewhere").join('|').contains(QStringLiteral("правил упаковки: 2")));
    }

    // The current version is opened wherever it stands in the list; with none current the first
    // one is. An empty expected text stands for no version to open.
    void versionToOpen_data() {
        QTest::addColumn<QJsonArray>("versions");
        QTest::addColumn<QString>("opened");
        QTest::newRow("none current")
            << QJsonArray{QJsonObject{{"versionId", "a"}}, QJsonObject{{"versionId", "b"}}} << "a";
        QTest::newRow("the second current")
            << QJsonArray{QJsonObject{{"versionId", "a"}}, QJsonObject{{"versionId", "b"}, {"current", true}}}
            << "b";
        QTest::newRow("no versions") << QJsonArray{} << "";
    }
    void versionToOpen() {
        QFETCH(QJsonArray, versions);
        QFETCH(QString, opened);
        // The recipe is read from JSON with nothing but its versions, since the choice depends on
        // them alone.
        const std::optional<QString> got =
            ItemUsageRecipe::fromJson(QJsonObject{{"versions", versions}}).versionToOpen();
        QCOMPARE(got.value_or(QString()), opened);
    }

    // The whole flow with "now": same-unit active candidates only, no moment, only doable ids,
    // one request for two quick presses, the message and the reload.
    void replacesNow() {
        MenuFixture m(replaceRights());
        Usage u(m.c(), 1000);
        QTRY_VERIFY(anywhere("replaceEverywhere"));
        press("replaceEverywhere");
        QTRY_VERIFY(anywhere("replacement-i-rice"));
        // The rice is already shown at this point, so the list has loaded and a missing candidate
        // was really left out. The flour itself is not offered as its own replacement.
        QVERIFY(!anywhere("replacement-itm-flour"));
        QVERIFY(!anywhere("replacement-itm-milk"));      // ml
        QVERIFY(!anywhere("replacement-itm-margarine")); // out of use
        press("replacement-i-rice");
        QTRY_VERIFY(anywhere("replaceNow"));
        press("replaceNow");
        QTRY_VERIFY(anywhere("replacePreview"));
        const QList<FakeRequest> previews =
            m.server().requests("POST", m.path("/inventory-items/itm-flour/replace-preview"));
        QCOMPARE(previews.size(), 1);
        // The whole body is compared, so an "effectiveFrom" sent along would fail: "now" is told
        // to the server by sending no moment.
        QCOMPARE(previews[0].json().toObject(), (QJsonObject{{"replacementItemId", "i-rice"}}));
        // Two versions can be changed, one of the bread and one of the dough. The blocked second
        // version of the bread is listed apart and not counted.
        QTRY_COMPARE(anywhere<QLabel>("newVersions")->text(), QStringLiteral("Новые версии: 2"));
        QVERIFY(anywhere("blocked-rv-bread-2"));
        QVERIFY(anywhere<QLabel>("replaceMoment")
                    ->text()
                    .startsWith(QStringLiteral("С момента подтверждения. ")));
        auto* confirm = anywhere<TabroButton>("confirmReplace");
        auto* reason = anywhere<QLineEdit>("replaceReason");
        // Four characters with the spaces but two without them: the spaces at the ends do not
        // count, and two are too few. Three letters are enough.
        reason->setText(QStringLiteral(" ab "));
        QVERIFY(!confirm->face()->isEnabled());
        reason->setText(QStringLiteral("abc"));
        QVERIFY(confirm->face()->isEnabled());
        // The second press comes with no wait between, while the first request may still be under
        // way. It must not send another, or the replacement would be asked for twice.
        press("confirmReplace");
        press("confirmReplace");
        QTRY_VERIFY(!anywhere("replacePreview"));
        const QList<FakeRequest> sent =
            m.server().requests("POST", m.path("/inventory-items/itm-flour/replace"));
        QCOMPARE(sent.size(), 1);
        // The ids are those of the changes that can be done, in the order of the preview;
        // rv-bread-2 is blocked and must not be sent. The reason goes along, and again no moment.
        QCOMPARE(sent[0].json().toObject(),
                 (QJsonObject{{"replacementItemId", "i-rice"},
                              {"reason", "abc"},
                              {"versionIds", QJsonArray{"rv-bread-1", "rv-dough-2"}}}));
        QVERIFY(!sent[0].header("Idempotency-Key").isEmpty());
        // The first request came from opening the page and the second from the finished
        // replacement; without it the page would go on showing the versions from before.
        QTRY_COMPARE(m.server().requests("GET", m.path("/inventory-items/itm-flour/usage")).size(), 2);
    }

    // A day sends the branch's midnight in UTC; a lost answer confirmed again keeps the key; an
    // already recorded one keeps the page with its notice.
    void replacesFromADay() {
        MenuFixture m(replaceRights());
        // Shared because the server keeps the handler while the test changes the number later: 1
        // drops the connection, 2 answers that the key was used, and anything else would pass the
        // real answer on.
        auto dropping = std::make_shared<int>(1);
        m.server().on("POST", m.path("/inventory-items/itm-flour/replace"),
                      [stand = m.stand, dropping](const FakeRequest& r) {
                          FakeResponse answer = stand->answer(r);
                          if (*dropping == 1)
                              return FakeResponse::dropped();
                          if (*dropping == 2)
                              return FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "used");
                          return answer;
                      });
        Usage u(m.c(), 1000);
        chooseRice();
        QTRY_VERIFY(anywhere("replaceDay"));
        press("replaceDay");
        QTRY_VERIFY(anywhere<QCalendarWidget>("replaceDate"));
        auto* calendar = anywhere<QCalendarWidget>("replaceDate");
        // The earliest day offered is tomorrow and the latest is a year from today, hence one day
        // back before the year is added. With 2 March 2025 as the earliest, the latest is 1 March
        // 2026.
        const QDate tomorrow = calendar->minimumDate();
        QCOMPARE(calendar->maximumDate(), tomorrow.addDays(-1).addYears(1));
        // No day is picked first, so the one confirmed is the calendar's initial choice, which the
        // check of the date below expects to be the earliest.
        press("replaceDateOk");
        QTRY_VERIFY(anywhere("replacePreview"));
        // Kept as the text that was sent, so that the confirmation can be compared with it exactly
        // at the end.
        const QString from = m.server()
                                 .requests("POST", m.path("/inventory-items/itm-flour/replace-preview"))[0]
                                 .json()["effectiveFrom"]
                                 .toString();
        const QDateTime moment = QDateTime::fromString(from, Qt::ISODateWithMs);
        // The time has to be marked as UTC in the text itself. With the branch five hours ahead,
        // its midnight on 2 March is sent as 19:00 on 1 March, so the date in UTC is the day
        // before.
        QCOMPARE(moment.timeSpec(), Qt::UTC);
        QCOMPARE(moment.toTimeZone(QTimeZone("Asia/Almaty")).time(), QTime(0, 0));
        QCOMPARE(moment.toTimeZone(QTimeZone("Asia/Almaty")).date(), tomorrow);

        anywhere<QLineEdit>("replaceReason")->setText(QStringLiteral("Поставщик сменил сыр"));
        press("confirmReplace");
        // At least one, not exactly one: a dropped request may be sent more than once, and this
        // test is about the key, not the number of tries.
        QTRY_VERIFY(!u.screen.isNull() &&
                    m.server().requests("POST", m.path("/inventory-items/itm-flour/replace")).size() >= 1);
        // The button comes back when the failed attempt is over. Only then is the handler
        // switched, so the first attempt ends in a dropped connection and the refusal meets the
        // second press.
        QTRY_VERIFY(anywhere<TabroButton>("confirmReplace")->face()->isEnabled());
        *dropping = 2;
        press("confirmReplace");
        // The refusal means that the operation is already recorded, so a notice is shown and the
        // preview stays open, unlike after a success, where it closes.
        QTRY_VERIFY(anywhere("operationRecorded"));
        QVERIFY(anywhere("replacePreview"));
        const QList<FakeRequest> sent =
            m.server().requests("POST", m.path("/inventory-items/itm-flour/replace"));
        QVERIFY(sent.size() >= 2);
        // The same key on both is what lets a server see the second confirmation as a repeat of
        // the first and not as a new replacement.
        QCOMPARE(sent.last().header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
        // The moment must be the previewed one to the letter, not worked out anew for the second
        // attempt.
        QCOMPARE(sent.last().json()["effectiveFrom"], QJsonValue(from));
    }

    // A change of language words the usage in place, in both layouts, as a page made in the new
    // language reads; the preview keeps its typed reason and words its counts and moment anew.
    void aLanguageSwitchWordsTheUsageInPlace_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1000;
        QTest::newRow("narrow") << 899;
    }
    void aLanguageSwitchWordsTheUsageInPlace() {
        QFETCH(int, width);
        MenuFixture m(replaceRights());
        Usage u(m.c(), width);
        QTRY_VERIFY(anywhere("version-rv-bread-1"));
        // These pointers turn null if their widgets are deleted. Finding the same live widgets
        // after the switch proves that the page was reworded and not built again.
        const QPointer<QWidget> body = anywhere("itemUsage");
        const QPointer<QWidget> line = anywhere("version-rv-bread-1");
        const QStringList russian = shownTexts(u.screen);
        {
            // The switch lasts as long as this object: at the end of the block the language goes
            // back, which the last comparison of the test relies on.
            const auto back = switchAppLanguage(QStringLiteral("kk"));
            // A body dropped later would still be found until then.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(body && body == anywhere("itemUsage") && line && line == anywhere("version-rv-bread-1"));
            // Without this check a switch that changed nothing would go unnoticed here.
            QVERIFY(shownTexts(u.screen) != russian);
            Usage fresh(m.c(), width);
            // Searched inside the new screen, because the first one is still open and has a line
            // of the same name, which anywhere() could return at once.
            QTRY_VERIFY(fresh.screen->findChild<QWidget*>(QStringLiteral("version-rv-bread-1")));
            QCOMPARE(shownTexts(u.screen), shownTexts(fresh.screen));
        }
        QCOMPARE(shownTexts(u.screen), russian);
    }

    void aLanguageSwitchKeepsThePreview() {
        MenuFixture m(replaceRights());
        Usage u(m.c(), 1000);
        chooseRice();
        QTRY_VERIFY(anywhere("replaceNow"));
        press("replaceNow");
        QTRY_VERIFY(anywhere("replacePreview"));
        // Watches the field itself: a new field filled with the old text would look the same but
        // lose the cursor and the focus.
        const QPointer<QLineEdit> reason = anywhere<QLineEdit>("replaceReason");
        reason->setText(QStringLiteral("abc"));
        const auto back = switchAppLanguage(QStringLiteral("kk"));
        // The expected words come from the Kazakh texts themselves, so a change of wording there
        // does not break this test.
        const StockTexts& kk = stringsFor(QStringLiteral("kk")).stock();
        QVERIFY(reason && reason == anywhere<QLineEdit>("replaceReason"));
        QCOMPARE(reason->text(), QStringLiteral("abc"));
        QCOMPARE(reason->placeholderText(), kk.replaceReasonHint());
        // The count has to be put into the new language's sentence again, so the page must still
        // know the number 2 and not only the finished text.
        QCOMPARE(anywhere<QLabel>("newVersions")->text(), kk.newVersions(2));
        QCOMPARE(anywhere<QLabel>("replaceMoment")->text(),
                 kk.fromConfirmation() + QStringLiteral(". ") + kk.qtyStays());
        QCOMPARE(anywhere<TabroButton>("confirmReplace")->params().label, kk.replaceIn(2));
        // The reason of three letters still counts after the switch, so the confirmation is not
        // locked again.
        QVERIFY(anywhere<TabroButton>("confirmReplace")->face()->isEnabled());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m(replaceRights());
        Usage u(m.c(), 1000);
        QTRY_VERIFY(anywhere("version-rv-bread-1"));
        // Taken only after a version line has appeared, so that the picture shows the loaded usage
        // and not a page still waiting for its answer.
        QVERIFY(g.shoot(&u.window, QStringLiteral("item_usage")));
        press("replaceEverywhere");
        QTRY_VERIFY(anywhere("replacement-i-rice"));
        press("replacement-i-rice");
        QTRY_VERIFY(anywhere("replaceNow"));
        press("replaceNow");
        QTRY_VERIFY(anywhere("replacePreview"));
        QVERIFY(g.shoot(&u.window, QStringLiteral("replace_preview")));
        // Sent once both pictures are taken, as the preview must still be open for the second.
        QTest::keyClick(anywhere("replacePreview"), Qt::Key_Escape);
    }
};

TABRO_TEST(ItemUsageTest)
#include "item_usage_test.moc"
