// Screenshots of the finance shared controls and of a form with field messages, light and
// dark, for looking over by eye (build/<preset>/screenshots/finance_*.png).
#include "api/api_exception.h"
#include "async/shared_task.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/form_dialog.h"
#include "ui/common/more_menu.h"
#include "ui/common/period_bar.h"
#include "ui/common/pick_field.h"
#include "ui/common/plain_table.h"
#include "ui/common/stat_tile.h"
#include "ui/finance/finance_common.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
QLabel* cell(const QString& text) {
    return new QLabel(text);
}

// Builds two rows of seven cells, six labels and a button, to match the seven headings in table().
// New widgets are made on each call because controlsPage() shows this data twice, and a widget can
// sit under one parent only. The first row leaves its comment empty, so the shots hold a blank
// cell beside a filled one.
QList<QList<QWidget*>> rows() {
    QList<QList<QWidget*>> out;
    const QList<QStringList> data{
        {"12.03.2026", "Аренда зала", "−150 000 ₸", "Ким Д.", "", "Касса"},
        {"13.03.2026", "Электричество", "−42 300 ₸", "Сейтова А.", "по счёту", "Банк"}};
    for (const QStringList& r : data) {
        QList<QWidget*> row;
        for (const QString& text : r)
            row.append(cell(text));
        // Fills the seventh column, whose heading is an empty string; without it a row would be
        // one cell short of the headings.
        row.append(new QPushButton(QStringLiteral("Открыть")));
        out.append(row);
    }
    return out;
}

PlainTableParams table() {
    // The PhoneCard numbers are column positions counted from zero: title 1 is "Статья", subtitle
    // 0 is "Дата", amount 2 is "Сумма" and footer 3 is "Кто провёл". Moving a heading means moving
    // the cell in rows() and changing these numbers too.
    return {.headings = {"Дата", "Статья", "Сумма", "Кто провёл", "Комментарий", "Счёт", ""},
            .rows = rows(),
            .phone = PhoneCard{.title = 1, .subtitle = 0, .amount = 2, .footer = 3}};
}

// Returns a page with no parent, so the caller has to own it. Call it after the theme is set,
// since one tile reads a theme colour while the page is being built. The callbacks are empty
// because the shots never click anything.
QWidget* controlsPage() {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 8, 16, 16);
    column->addWidget(sectionTitle(QStringLiteral("Расходы за день")));
    // The period runs over a month's end: 28 February to 3 March 2026 covers four calendar days,
    // as that year has no 29 February.
    column->addWidget(new PeriodBar({.from = QDateTime(QDate(2026, 2, 28), QTime(0, 0)),
                                     .to = QDateTime(QDate(2026, 3, 3), QTime(23, 59)),
                                     .onPeriod = [](const QDateTime&, const QDateTime&) {},
                                     .onRefresh = [] {},
                                     .onNetwork = [](bool) {},
                                     .extra = {new MoreMenu({.label = QStringLiteral("Ещё"),
                                                             .items = {{"x", "Выгрузить"}},
                                                             .onSelected = [](const QVariant&) {}})}}));
    column->addWidget(new ScopeBar({.network = true, .onNetwork = [](bool) {}, .onRefresh = [] {}}));
    auto* tiles = new QHBoxLayout;
    tiles->addWidget(new StatTile({.name = QStringLiteral("Выручка"),
                                   .value = QStringLiteral("12 345 678 ₸"),
                                   .hint = QStringLiteral("За выбранный период")}));
    // Unlike the first tile, this one has a tap handler, an accent and a note. The accent is
    // copied from the current theme here, so a later theme change would not reach it.
    tiles->addWidget(new StatTile({.name = QStringLiteral("Расхождение"),
                                   .value = QStringLiteral("−4 500 ₸"),
                                   .hint = QStringLiteral("Касса против системы"),
                                   .onTap = [] {},
                                   .accent = TabroTheme::of().problem.foreground,
                                   .note = QStringLiteral("3 смены")}));
    // Puts a ten-digit sum into a tile held to 150 pixels, to show how a long value fares in
    // little room.
    tiles->addWidget(new StatTile({.name = QStringLiteral("Узкая"),
                                   .value = QStringLiteral("1 234 567 890 ₸"),
                                   .hint = QStringLiteral("Подсказка"),
                                   .width = 150}));
    tiles->addStretch(1);
    column->addLayout(tiles);
    column->addWidget(new PickField({.label = QStringLiteral("Счёт"),
                                     .selected = QStringLiteral("a1"),
                                     .onChanged = [](const QString&) {},
                                     .choices = {{QStringLiteral("a1"), QStringLiteral("Касса Абая")}}}));
    column->addWidget(plainTable(table()));
    // Headings with no rows, to show how the table looks when empty.
    column->addWidget(plainTable({.headings = {"Дата", "Сумма", "Статус"}}));
    auto* narrow = new QHBoxLayout;
    auto* cards = plainTable(table());
    // Holds the second copy of the table to 420 pixels on a page 1000 wide, a phone-like width for
    // which the card mapping in table() is given. The stretch after it takes up the rest of the
    // row.
    cards->setFixedWidth(420);
    narrow->addWidget(cards);
    narrow->addStretch(1);
    column->addLayout(narrow);
    column->addStretch(1);
    return page;
}

// Draws the widget with its children, so a dialog inside the window is in the picture too. A
// failed QVERIFY returns from this helper only: the test is marked failed, but the caller runs on.
void shoot(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage();
    QVERIFY(image.save(screenshotPath(name)));
}
} // namespace

// Both tests run once per row of controls_data(), light and then dark, and write one picture per
// run. Each sets the theme before it builds widgets.
class FinanceGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    // The dark row runs last, so without this call the dark theme would still be set when the
    // class ends.
    void cleanupTestCase() { kitTestTheme(); }

    void controls_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void controls() {
        QFETCH(bool, dark);
        kitTestTheme(dark ? TabroBrightness::dark : TabroBrightness::light);
        std::unique_ptr<QWidget> page(controlsPage());
        page->resize(1000, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        shoot(page.get(), dark ? u"finance_controls_dark.png"_qs : u"finance_controls_light.png"_qs);
    }

    // Borrows the same two rows, so a brightness added to controls_data() reaches both tests. The
    // file names are picked by the bool, so a further row would also need its own name.
    void formWithFieldMessages_data() { controls_data(); }
    void formWithFieldMessages() {
        QFETCH(bool, dark);
        kitTestTheme(dark ? TabroBrightness::dark : TabroBrightness::light);
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shared because the body callback, the dialog parameters and this function all hold the
        // same object.
        auto errors = std::make_shared<FormErrors>();
        const QJsonArray fields{
            QJsonObject{{"field", "amount"},
                        {"reasons", QJsonArray{QJsonObject{{"message", "Больше лимита типа"}}}}},
            QJsonObject{{"field", "comment"},
                        {"reasons", QJsonArray{QJsonObject{{"message", "Комментарий обязателен"}}}}}};
        // The refusal is put in before the dialog opens, so the message is there from the first
        // build and no form has to be sent. The body below has a FormFieldError for "amount" but
        // none for "comment".
        errors->refuse(std::make_exception_ptr(ApiException(400, "VALIDATION_FAILED", "Проверьте поля",
                                                            QJsonObject{{"fields", fields}})),
                       stringsFor(u"ru"_qs));
        // Declared after the window, so it is destroyed first if a check below returns early.
        TabroSharedTask<bool> open(formDialog(
            &window, FormDialogParams{.actionLabel = QStringLiteral("Провести"),
                                      .actionKey = QStringLiteral("post"),
                                      .title = QStringLiteral("Изъятие из кассы"),
                                      .body = [errors](QWidget*, const FormEdit&) -> QList<QWidget*> {
                                          auto* amount = new QLineEdit(QStringLiteral("250 000"));
                                          return {new QLabel(QStringLiteral("Сумма")), amount,
                                                  new FormFieldError(errors, QStringLiteral("amount"))};
                                      },
                                      .errors = errors}));
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("formDialog")));
        QTest::qWait(400); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        shoot(&window, dark ? u"finance_form_dark.png"_qs : u"finance_form_light.png"_qs);
        // Closes the dialog so that its task can finish; the next line waits for that before the
        // window goes out of scope.
        TabroRoute::of(window.findChild<QWidget*>(QStringLiteral("formDialog")))->dismiss();
        QTRY_VERIFY(open.isDone());
    }
};

TABRO_TEST(FinanceGalleryTest)
#include "finance_gallery_test.moc"
