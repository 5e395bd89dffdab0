// Screenshots of the page frame in both themes, for looking over by eye
// (build/<preset>/screenshots/frame_*.png): card parts, the pickers, the load-failure panel and
// the messages.
#include "../state/controller_fixture.h"
#include "api/api_exception.h"
#include "async/spawn.h"
#include "await_task.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/contents.h"
#include "ui/common/form_helpers.h"
#include "ui/common/inline_edit.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/place_picker.h"
#include "ui/common/view_bar.h"
#include "ui/control/control_common.h"
#include "widgets/date_range_picker.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Goes to the Gallery in each of the four tests, so their shots share one brand colour.
const QColor kBrand(QStringLiteral("#2563EB"));

// The size is set before the window is shown, so each test chooses the width its parts are first
// laid out at. A layout with a larger minimum can still make the window grow.
class Window : public QWidget {
public:
    Window(int width, int height) {
        setAutoFillBackground(true);
        resize(width, height);
    }
};

// Builds the whole page with plain new and hands back a widget without a parent. The caller owns
// it until it goes into a layout installed on a widget; in cardParts that makes the window its
// parent, and the window then deletes the tree.
QWidget* cardPage() {
    auto* header = new CardHeader(QStringLiteral("Борщ украинский"), QStringLiteral("Блюдо · Супы"),
                                  {new TabroButton({.label = QStringLiteral("Копировать"),
                                                    .action = [] {},
                                                    .kind = TabroButtonKind::secondary,
                                                    .compact = true})});
    auto* price = new NumField(
        {.text = QStringLiteral("1 250"), .unit = QStringLiteral("₸"), .width = 160, .amount = true});
    // No text is given here, so the field covers the hint and the error flag together. The save
    // bar's message further down speaks of this same field.
    auto* weight = new NumField(
        {.unit = QStringLiteral("г"), .width = 160, .hint = QStringLiteral("350"), .error = true});
    auto* name = new QLineEdit(QStringLiteral("Борщ украинский"));
    auto* grid = new FieldGrid(
        {new LabeledField(QStringLiteral("Название"), name), new LabeledField(QStringLiteral("Цена"), price),
         new LabeledField(QStringLiteral("Выход"), weight),
         new Captioned(QStringLiteral("Себестоимость"), new QLabel(QStringLiteral("412 ₸")))},
        220);
    // The value to edit and the text to display are given apart: 990 without the currency sign,
    // 990 ₸ with it. The save lambda is a coroutine and captures nothing, so its frame holds no
    // reference to a closure that may be gone when it resumes. It finishes at once with an empty
    // optional.
    auto* inline_ = new InlineEdit(
        {.value = QStringLiteral("990"),
         .onSave = [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
         .display = QStringLiteral("990 ₸")});
    // The list takes plain QWidget pointers, so the remove button can stand among the sections
    // without a CardSection around it.
    std::vector<QWidget*> sections{
        new CardSection({.title = QStringLiteral("Основное"),
                         .body = grid,
                         .note = QStringLiteral("Цена действует во всех филиалах.")}),
        new CardSection(
            {.title = QStringLiteral("Цена в зале"),
             .trailing = new HintIcon(QStringLiteral("price"), QStringLiteral("Цена"), QStringLiteral("Цена для гостей в зале")),
             .body = inline_}),
        new CardSection({.title = QStringLiteral("Добавки"),
                         .body = new CardPlaceholder(TabroIcon::named(u"info"), QStringLiteral("Добавок пока нет"),
                                                     QStringLiteral("Добавьте соусы или топпинги"))}),
        new RemoveButton(QStringLiteral("remove"), QStringLiteral("Вывести из работы"), [] {})};
    // The error is set from the start, because no button is pressed in this test; for the same
    // reason the two callbacks can stay empty.
    auto* bar = new SaveBar({.saveLabel = QStringLiteral("Сохранить"),
                             .onSave = [] {},
                             .onCancel = [] {},
                             .error = QStringLiteral("Выход должен быть больше нуля")});
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 0);
    // The header gets a wrapper of its own because margins belong to a layout: the 24 pixels at
    // the sides then apply to the header alone, while the card body below runs the full width of
    // the column.
    auto* head = new QWidget;
    (new QVBoxLayout(head))->addWidget(header);
    // The layout created on the line above installs itself on the wrapper, so this call has to
    // come after it; before that, layout() would be null.
    head->layout()->setContentsMargins(24, 0, 24, 0);
    column->addWidget(head);
    // The sections are moved out, so the vector must not be read after this line. The stretch of 1
    // gives the body the height the header leaves over.
    column->addWidget(new CardBody({.sections = std::move(sections), .bottomBar = bar}), 1);
    return page;
}
} // namespace

// The checks ask whether a window was exposed, a widget came or went and a shot was taken; how the
// result looks is left to the eye.
class FrameGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slot with the _data suffix first and then the test once per row. The rows
    // must carry a bool column named dark, since QFETCH looks it up by that name.
    void cardParts_data() { Gallery::rows(); }
    void cardParts() {
        QFETCH(bool, dark);
        // Declared ahead of the window, so it is destroyed after the window and its widgets.
        const Gallery gallery(dark, kBrand);
        Window window(720, 860);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(cardPage());
        window.show();
        // On a timeout this fails and leaves the slot, so no picture is taken of a window that did
        // not come up.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_cards")));
    }

    void loadFailedAndMessages_data() { Gallery::rows(); }
    // One window serves three shots. The panels stay the same throughout, and only the message
    // changes between the pictures.
    void loadFailedAndMessages() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        Window window(720, 560);
        auto* column = new QVBoxLayout(&window);
        // This row has no widget behind it until addLayout below puts it into the window's column;
        // at that point the widgets already in it become children of the window.
        auto* row = new QHBoxLayout;
        row->addWidget(new PageLoading(&window), 1);
        row->addWidget(
            new LoadFailed(std::make_exception_ptr(ApiException(403, QStringLiteral("FORBIDDEN"))), [] {}),
            1);
        column->addLayout(row, 1);
        column->addWidget(
            new LoadFailed(std::make_exception_ptr(OfflineException(QStringLiteral("down"))), [] {}), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The messages follow one another without a wait or a dismissal, so each shot shows what
        // the message area holds after the latest call. Changing their order changes the pictures.
        showError(&window, std::make_exception_ptr(ApiException(409, QStringLiteral("CONFLICT"),
                                                                QStringLiteral("Запись уже изменили"))));
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_load_error")));
        MessageArea::of(&window)->showMessage(PageMessage{
            .text = QStringLiteral("Предыдущая операция уже записана: данные обновлены, проверьте их"),
            .key = QStringLiteral("operationRecorded"),
            .duration = std::nullopt,
            .actionLabel = QStringLiteral("Новая операция"),
            .actionKey = QStringLiteral("newOperation"),
            .onAction = [] {}});
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_message_recorded")));
        showInfo(&window, QStringLiteral("Цена сохранена"));
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_message_info")));
    }

    void pickers_data() { Gallery::rows(); }
    // The pickers are opened in turn over the same window, each by the same steps: start it, wait
    // for its widget, shoot, dismiss, wait until it is gone. Skipping the last wait could leave
    // the old picker in the next picture.
    void pickers() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        // The fixture is declared before the window, so the controller outlives the window and the
        // pickers that were given it.
        ControllerFixture f;
        awaitTask(f.signIn());
        Window window(1000, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The task is started without awaiting it, because the test itself has to go on to take
        // the shot and dismiss the picker.
        spawn(showPlacePicker(&window, *f.controller));
        QTRY_VERIFY(window.findChild<PlacePicker*>());
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_place_picker")));
        TabroOverlay::of(&window)->top()->dismiss();
        // findChild also returns hidden children, so this waits until the picker has left the
        // window's tree, not merely until it is out of sight.
        QTRY_VERIFY(!window.findChild<PlacePicker*>());

        spawn(showPeriodPicker(&window, *f.controller));
        // This picker is found by its object name, the other two by their class, so renaming the
        // object breaks the wait here.
        QTRY_VERIFY(window.findChild<QWidget*>("periodPicker"));
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_period_picker")));
        TabroOverlay::of(&window)->top()->dismiss();
        QTRY_VERIFY(!window.findChild<QWidget*>("periodPicker"));

        // Fixed dates keep the picture the same on whatever day it is taken. The initial range, 4
        // to 10 March 2024, lies inside the allowed span, which ends on 15 March.
        spawn(showTabroDateRangePicker(
            &window, TabroDateRangeParams{.title = QStringLiteral("Свой период"),
                                          .first = QDate(2022, 1, 1),
                                          .last = QDate(2024, 3, 15),
                                          .initial = qMakePair(QDate(2024, 3, 4), QDate(2024, 3, 10))}));
        QTRY_VERIFY(window.findChild<TabroDateRangePicker*>());
        // Turns the calendar to March 2024, the month that holds both the chosen range and the
        // last allowed day.
        window.findChild<TabroDateRangePicker*>()->calendar()->setCurrentPage(2024, 3);
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_date_range")));
        TabroOverlay::of(&window)->top()->dismiss();
        QTRY_VERIFY(!window.findChild<TabroDateRangePicker*>());
    }

    void contentsAndViewBar_data() { Gallery::rows(); }
    void contentsAndViewBar() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        ControllerFixture f;
        awaitTask(f.signIn());
        Window window(1280, 620);
        // No pointer is kept, as nothing below refers to the scope directly; it is attached to the
        // window before the buttons and the contents are made.
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = true});
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(16, 8, 16, 0);
        bar->addWidget(new PlaceButton(*f.controller, true), 1);
        bar->addWidget(new PeriodButton(*f.controller, true, true));
        column->addLayout(bar);
        // A factory of factories: page(text) builds no widget, it returns a closure that makes a
        // new one on each call. The inner lambda must copy the text, since the outer parameter is
        // a reference to a temporary that is gone by the time the closure runs.
        const auto page = [](const QString& text) {
            return [text] {
                auto* box = new QWidget;
                auto* inner = new QVBoxLayout(box);
                inner->addWidget(new CardHeader(text, QStringLiteral("12 документов")));
                inner->addStretch(1);
                return box;
            };
        };
        // Two groups of two entries each. Three entries carry a closure that builds their page,
        // while the last is a link with a path and has no page here.
        column->addWidget(
            new SectionContents({.groups = {{QStringLiteral("Документы"),
                                             {{"receipts", "Приходы", page(QStringLiteral("Приходы"))},
                                              {"moves", "Перемещения", page(QStringLiteral("Перемещения"))}}},
                                            {QStringLiteral("Остатки"),
                                             {{"balance", "Остатки", page(QStringLiteral("Остатки"))},
                                              linkTo("suppliers", "Поставщики", "purchase/suppliers")}}}}),
            1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(gallery.shoot(&window, QStringLiteral("frame_contents")));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included after it;
// without that its meta-object code would be missing at link time.
TABRO_TEST(FrameGalleryTest)
#include "frame_gallery_test.moc"
