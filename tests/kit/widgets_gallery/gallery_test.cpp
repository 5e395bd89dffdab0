// Screenshots of the workspace, table, chart and screen-part controls in both themes with a
// network brand colour, for looking over by eye (build/<preset>/screenshots/nav_*.png).
#include "kit_test_theme.h"
#include "test_main.h"

#include "theme/colors.h"
#include "theme/tabro_theme_data.h"
#include "widgets/charts.h"
#include "widgets/master_detail.h"
#include "widgets/nav_editor.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Fills pages of kit controls with fixed sample data and saves a picture of each one per theme
// row. Every builder returns a page with no parent; shoot() sizes it, shows it, has the Gallery
// save it and then deletes it. screenshots() makes the Gallery from the row's dark flag and this
// brand colour before it builds a page, and ends by reading one saved picture back to check its
// background. The callbacks handed to the controls do nothing, since no page is ever clicked here.
const QColor kBrand(QStringLiteral("#E11D48"));


class Page : public QWidget {
public:
    // Fills the page with its palette's window colour, the area that screenshots() samples near
    // the corner of the saved table picture.
    Page() { setAutoFillBackground(true); }
};

// Left column: bars, headers, switches, pills, tiles, notes and a bottom bar, one under another.
// Right column: the menu editor. The editor is fixed at 300 wide, so on the 1000 wide shot the
// left column gets 1000 - 32 for margins - 16 for spacing - 300 = 652.
QWidget* navPage() {
    auto* page = new Page;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    auto* bar = new TabroWorkspaceBar({new QLabel(QStringLiteral("Ovelka")),
                                       {new TabroSelectButton({QStringLiteral("Все филиалы"), [] {}, {}, QStringLiteral("Место"), QStringLiteral("Место")}),
                                        new TabroSelectButton({QStringLiteral("Сегодня"), [] {}, {}, {}, {}})},
                                       new TabroUserButton(QStringLiteral("Айгерим Садыкова"), QStringLiteral("Управляющая"), [] {}),
                                       620});
    left->addWidget(bar);
    // Made before the header because the header takes both the tabs and the result of
    // tabs->needed().
    auto* tabs = new TabroPageTabs({{QStringLiteral("Остатки"), QStringLiteral("Движение"), QStringLiteral("Инвентаризации")}, 1, [](int) {}, QStringLiteral("tabs")});
    left->addWidget(new TabroPageHeader({QStringLiteral("Склад"), tabs, tabs->needed(), nullptr}));
    left->addWidget(new TabroScreenHeader({QStringLiteral("Склад"), QStringLiteral("Остатки по складам"), new TabroRoundButton(TabroRoundButton::Glyph::close, QStringLiteral("Закрыть"), [] {}, true), {}}));
    TabroSegmented::Params seg;
    seg.segments = {{1, QStringLiteral("День"), QStringLiteral("d")}, {2, QStringLiteral("Неделя"), QStringLiteral("w")}, {3, QStringLiteral("Месяц"), QStringLiteral("m")}};
    seg.selected = 2;
    seg.onChanged = [](const QVariant&) {};
    seg.height = 40;
    left->addWidget(new TabroSegmented(seg));
    // seg is used again, so the segments, the selected value 2 and the height of 40 carry over.
    // The second control differs by expand, strongTrack and having no onChanged. A field set above
    // for the first one shows up in this one too, unless it is reset here.
    seg.expand = true;
    seg.strongTrack = true;
    seg.onChanged = nullptr;
    left->addWidget(new TabroSegmented(seg));
    auto* pills = new QHBoxLayout;
    pills->addWidget(new TabroPill(QStringLiteral("Открыта"), TabroStatus::success));
    pills->addWidget(new TabroPill(QStringLiteral("Ждёт"), TabroStatus::attention));
    pills->addWidget(new TabroPill(QStringLiteral("Без тона")));
    pills->addWidget(new TabroAvatar(QStringLiteral("Иван Петров"), 36, true));
    // Takes the spare width, so the pills and the avatar stay together at the left instead of
    // spreading over the row.
    pills->addStretch(1);
    left->addLayout(pills);
    left->addWidget(new TabroChoiceTile(QStringLiteral("Светлая"), true, [] {}));
    left->addWidget(new TabroChoiceTile(QStringLiteral("Тёмная"), false, [] {}));
    left->addWidget(new TabroCallout({TabroStatus::info, QStringLiteral("Подсказка"), new QLabel(QStringLiteral("12 заказов ждут")),
                                      {TabroCallout::textLine(QStringLiteral("Откройте доставку, чтобы назначить курьеров."))}}));
    left->addWidget(new TabroNote(QStringLiteral("Изменения вступят в силу завтра.")));
    left->addWidget(new TabroNavGroup({new TabroNavRow(QStringLiteral("Язык"), [] {}), new TabroNavRow(QStringLiteral("Выйти"), [] {}, true)}));
    // Labels of uneven length with the numbers 0, 3 and 12, so that one shot shows the bar under
    // mixed content. Only the second entry, the longest label, also has a shorter second string.
    std::vector<TabroNavDestination> dest{
        {QStringLiteral("Сегодня"), {}, {}, 0, QStringLiteral("nav-today"), {}},
        {QStringLiteral("Производство кухни"), QStringLiteral("Кухня"), {}, 3, QStringLiteral("nav-stock"), {}},
        {QStringLiteral("Сотрудники"), {}, {}, 0, QStringLiteral("nav-staff"), {}},
        {QStringLiteral("Интеграции"), {}, {}, 12, QStringLiteral("nav-int"), {}},
        {QStringLiteral("Ещё"), {}, {}, 0, QStringLiteral("nav-more"), {}}};
    auto* nav = new TabroBottomNav({dest, 1, [](int) {}});
    nav->setFixedWidth(360);
    left->addWidget(nav);
    // Takes the spare height, so the controls stay packed at the top however tall the page is.
    left->addStretch(1);
    grid->addLayout(left, 0, 0);

    TabroNavLayout layout;
    layout.groups = {{QStringLiteral("network"), QStringLiteral("Сеть"), {{QStringLiteral("today"), QStringLiteral("Сегодня"), {}}, {QStringLiteral("orders"), QStringLiteral("Заказы"), {}}, {QStringLiteral("menu"), QStringLiteral("Меню"), {}}}},
                     {QStringLiteral("money"), QStringLiteral("Деньги"), {{QStringLiteral("money"), QStringLiteral("Финансы"), {}}, {QStringLiteral("reports"), QStringLiteral("Отчёты"), {}}}},
                     {QStringLiteral("people"), QStringLiteral("Люди"), {{QStringLiteral("staff"), QStringLiteral("Сотрудники"), {}}}}};
    // These three lists refer to the groups above by key, so a key renamed there must be renamed
    // here as well. The pinned keys come from two different groups, the hidden one is an entry of
    // the first group, and the folded one is the key of a whole group. Note that "money" is the
    // key of both a group and an entry inside it.
    layout.pinned = {QStringLiteral("orders"), QStringLiteral("reports")};
    layout.hidden = {QStringLiteral("menu")};
    layout.folded = {QStringLiteral("people")};
    auto* editor = new TabroNavEditor({layout, [](const TabroNavLayout&) {}, 5, false, {8, 8, 8, 8}});
    editor->setFixedWidth(300);
    grid->addWidget(editor, 0, 1);
    return page;
}

// The same columns and rows go into two tables, the second inside TabroDense, so the pair shows
// what density changes. The minimum heights fit the 660 high shot: 16 + 330 + 16 + 230 + 16 = 608.
QWidget* tablePage() {
    auto* page = new Page;
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);
    std::vector<TabroTableColumn> cols{{QStringLiteral("Блюдо"), 2, {}, false, std::nullopt},
                                       {QStringLiteral("Продано"), 1, QStringLiteral("Сегодня"), true, std::nullopt},
                                       {QStringLiteral("Выручка"), 1, QStringLiteral("Сегодня"), true, std::nullopt},
                                       {QStringLiteral("Доля"), 1, {}, true, 70}};
    std::vector<TabroTableRow> rows;
    // Figures fall from row to row so that the rows can be told apart. For i = 1 the row reads 2
    // in its name, 40 - 3 = 37, 98 - 7 = 91 and 12 - 1 = 11 %. That row is the selected one, while
    // i = 3 is highlighted, so the two marks never meet on one row.
    for (int i = 0; i < 8; ++i) {
        TabroTableRow r;
        r.cells = {QStringLiteral("Плов по-домашнему %1").arg(i + 1), QString::number(40 - i * 3),
                   QStringLiteral("%1 200 ₸").arg(98 - i * 7), QStringLiteral("%1 %").arg(12 - i)};
        r.onTap = [] {};
        r.selected = i == 1;
        r.highlighted = i == 3;
        rows.push_back(r);
    }
    auto* table = new TabroTable({cols, rows, 10});
    table->setMinimumHeight(330);
    col->addWidget(table);
    auto* dense = new TabroDense(true);
    auto* denseTable = new TabroTable({cols, rows, 10});
    denseTable->setMinimumHeight(230);
    // The table was made without a parent, and this hands it to the wrapper; only the wrapper goes
    // into the column.
    dense->setChild(denseTable);
    col->addWidget(dense);
    return page;
}

// Standard rows painted in one list: chip, amount, the selected mark, a tint.
class StandardRows : public TabroPaintedList {
public:
    std::vector<TabroStandardRow> rows;
    // The base class is built before rows is filled, so rowsChanged() has to come in the body,
    // once the rows are in place. Nothing else in this class calls it, so rows changed later are
    // not announced by themselves.
    explicit StandardRows(std::vector<TabroStandardRow> r) : rows(std::move(r)) { rowsChanged(); }

protected:
    // The row overrides below index rows without a bounds check and rely on being asked only for 0
    // up to this count.
    int rowCount() const override { return int(rows.size()); }
    // The height is asked of the row for the given width, so it may differ from row to row and
    // with the list's width.
    int measureRow(int row, int width) const override { return rows[size_t(row)].height(width); }
    // The theme is fetched at each paint and not kept, and the row draws itself inside the box it
    // is given.
    void paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) override {
        rows[size_t(row)].paint(p, box, theme(), state);
    }
    QString spokenRow(int row) const override { return rows[size_t(row)].spoken(); }
    // Says yes for every row and part, while pressRow() does nothing, so a press has no effect on
    // the data shown.
    bool pressable(int, int) const override { return true; }
    void pressRow(int, int) override {}
};

// Cells with an icon, a badge and pressable parts, and rows with parts and the standard row.
QWidget* partsPage() {
    // Top: a table whose cells carry marks, badges and parts. Below it, side by side at equal
    // stretch, the painted StandardRows and a TabroRowList.
    auto* page = new Page;
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);
    std::vector<TabroTableColumn> cols{{.caption = QStringLiteral("Блюдо"), .share = 2},
                                       {.caption = QStringLiteral("Группа"), .share = 1},
                                       {.caption = QStringLiteral("Доля"), .share = 1.4},
                                       {.caption = QStringLiteral("Действия"), .share = 1.6}};
    std::vector<TabroTableRow> rows;
    const TabroStatus tones[] = {TabroStatus::success, TabroStatus::attention, TabroStatus::problem};
    const char* groups[] = {"A", "B", "C"};
    for (int i = 0; i < 6; ++i) {
        TabroTableRow r{.cells = {QStringLiteral("Плов по-домашнему %1").arg(i + 1), QString::fromUtf8(groups[i % 3]),
                                  QString(), QStringLiteral("Гости")},
                        .onTap = [] {},
                        .selected = i == 1};
        // One style for each of the four columns. The lines below index styles[0] to styles[3]
        // directly, so a column added to cols needs this size raised before its style is set.
        r.styles.resize(4);
        r.styles[0].mark = TabroIcon::named(i % 2 ? u"restaurant" : u"check_circle");
        // Even rows get a tone and odd rows none. The explicit std::optional is needed because
        // std::nullopt and a bare TabroStatus have no common type for the conditional.
        r.styles[0].markTone = i % 2 ? std::nullopt : std::optional(TabroStatus::success);
        // Uses the same i % 3 as the group name, so a group keeps its tone: A success, B
        // attention, C problem.
        r.styles[1].badge = tones[i % 3];
        // The name cell of a line that opens ends in the chevron mark (a badge of the icon alone).
        r.styles[0].parts = {{.key = QStringLiteral("opens-%1").arg(i), .kind = TabroPartKind::badge,
                              .icon = TabroIcon::named(u"chevron_right"), .tone = TabroStatus::neutral}};
        // The cell's own text was left empty above, and this bar carries the figure instead. Text
        // and share come from the same expression and must stay in step: i = 0 gives "60 %" and
        // 0.6, i = 5 gives "15 %" and 0.15. More than seven rows would take the share below zero.
        r.styles[2].parts = {{.key = QStringLiteral("share-%1").arg(i), .kind = TabroPartKind::bar,
                              .text = QStringLiteral("%1 %").arg(60 - i * 9), .share = (60 - i * 9) / 100.0,
                              .onPress = [] {}}};
        // Three parts in one cell: a text, an icon button and a text button. For i = 4 the icon
        // button gets an empty std::function, so that one row shows it without a handler.
        r.styles[3].parts = {{.key = QStringLiteral("open-%1").arg(i), .text = QStringLiteral("Открыть"), .onPress = [] {}},
                             {.key = QStringLiteral("repeat-%1").arg(i), .kind = TabroPartKind::button,
                              .icon = TabroIcon::named(u"replay"), .tooltip = QStringLiteral("Повторить"),
                              .tone = TabroStatus::neutral, .onPress = i == 4 ? std::function<void()>{} : [] {}},
                             {.key = QStringLiteral("drill-%1").arg(i), .kind = TabroPartKind::button,
                              .text = QStringLiteral("Раскрыть"), .tone = TabroStatus::info, .onPress = [] {}}};
        rows.push_back(std::move(r));
    }
    auto* table = new TabroTable({cols, rows, 10});
    table->setMinimumHeight(330);
    col->addWidget(table);
    auto* lists = new QHBoxLayout;
    // Three variants: a chip with a tone, a selected row whose chip has no tone, and a row with an
    // amount and a tint matching its chip.
    auto* standard = new StandardRows({{.title = QStringLiteral("Наличные"), .subtitle = QStringLiteral("Касса, сдача"),
                                        .chip = QStringLiteral("Активен"), .chipTone = TabroStatus::success},
                                       {.title = QStringLiteral("Kaspi QR"), .subtitle = QStringLiteral("Безнал"),
                                        .chip = QStringLiteral("Отключён"), .selected = true},
                                       {.title = QStringLiteral("Заказ №1024"), .subtitle = QStringLiteral("Доставка"),
                                        .chip = QStringLiteral("Опаздывает"), .chipTone = TabroStatus::problem,
                                        .amount = QStringLiteral("12 400 ₸"), .tint = TabroStatus::problem}});
    lists->addWidget(standard, 1);
    std::vector<TabroRowValues> values;
    // Bars rise by 20 from row to row: 30, 50 and 70 %, with shares 0.3, 0.5 and 0.7.
    for (int i = 0; i < 3; ++i)
        values.push_back({.key = QStringLiteral("r%1").arg(i), .title = QStringLiteral("Смена %1").arg(i + 1),
                          .value = QStringLiteral("%1 000 ₸").arg(12 + i), .onTap = [] {},
                          .parts = {{.key = QStringLiteral("bar-%1").arg(i), .kind = TabroPartKind::bar,
                                     .text = QStringLiteral("%1 %").arg(30 + i * 20), .share = (30 + i * 20) / 100.0,
                                     .tone = TabroStatus::success, .onPress = [] {}}}});
    lists->addWidget(new TabroRowList(std::move(values)), 1);
    col->addLayout(lists);
    return page;
}

QWidget* chartsPage() {
    auto* page = new Page;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(16);
    std::vector<TabroBarGroup> groups;
    const double values[] = {120, 180, 90, 230, 160, 60, 200};
    const char* days[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    // values and days are read by the same index, so both need seven entries. The second figure is
    // 0.8 of the first, for example 230 and 184, which keeps it lower in each group.
    for (int i = 0; i < 7; ++i)
        groups.push_back({QString::fromUtf8(days[i]), values[i], values[i] * 0.8, [] {}, QStringLiteral("bar-%1").arg(i), {}});
    auto* chartBox = new QWidget;
    auto* chartCol = new QVBoxLayout(chartBox);
    chartCol->setContentsMargins(0, 0, 0, 0);
    chartCol->addWidget(new TabroBarChart({groups, [](double v) { return QString::number(v, 'f', 0); }, QStringLiteral("Выручка"), 220}));
    chartCol->addWidget(new TabroLegend(QStringLiteral("Эта неделя"), QStringLiteral("Прошлая неделя")));
    // The text "64 %" and the share 0.64 are given separately, so change them together.
    chartCol->addWidget(new TabroShareBar({QStringLiteral("Кухня"), QStringLiteral("основной цех"), QStringLiteral("64 %"), 0.64, [] {}}));
    chartCol->addWidget(new TabroPanelNote(QStringLiteral("Данные за последние 7 дней")));
    // Spans all three grid columns, so the three cards in the next row line up under it.
    grid->addWidget(new TabroPanel({QStringLiteral("Выручка по дням"), new TabroPill(QStringLiteral("7 дней")), chartBox, {16, 16, 16, 16}}), 0, 0, 1, 3);
    // The three cards go from full to bare: this one has a note, a tone and a handler, the next
    // has a problem tone in two places and no handler, the last has just a caption and a value.
    grid->addWidget(new TabroMetricCard({QStringLiteral("Выручка"), QStringLiteral("1 240 000 ₸"), QStringLiteral("+12 % к прошлой"), TabroStatus::success, std::nullopt, [] {}, {}, QStringLiteral("open1"), {}, nullptr}), 1, 0);
    grid->addWidget(new TabroMetricCard({QStringLiteral("Списания"), QStringLiteral("84 500 ₸"), QStringLiteral("выше порога"), TabroStatus::problem, TabroStatus::problem, nullptr, {}, {}, {}, nullptr}), 1, 1);
    grid->addWidget(new TabroMetricCard({QStringLiteral("Средний чек"), QStringLiteral("4 350 ₸"), {}, std::nullopt, std::nullopt, nullptr, {}, {}, {}, nullptr}), 1, 2);
    return page;
}

QWidget* sectionsPage() {
    std::vector<TabroNavDestination> d;
    // Pairs of name and group. The last entry goes back to the first group after two others, so
    // the entries of a group are not all next to each other.
    const char* names[][2] = {{"Сегодня", "Сеть"}, {"Проблемы", "Сеть"}, {"Заказы", "Сеть"}, {"Доставка", "Сеть"},
                              {"Финансы", "Учёт"}, {"Зарплата", "Учёт"}, {"Отчёты", "Учёт"},
                              {"Сотрудники", "Люди"}, {"Меню", "Сеть"}};
    for (auto& n : names)
        d.push_back({QString::fromUtf8(n[0]), {}, {}, 0, {}, QString::fromUtf8(n[1])});
    auto* page = new Page;
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TabroSectionsSheet({d, 2, QStringLiteral("Все разделы"), QStringLiteral("Порядок и закрепление меняются в настройках меню."), QStringLiteral("Настроить меню"), [](std::optional<int>) {}}));
    return page;
}

QWidget* masterDetailPage(bool wide) {
    auto* list = new QWidget;
    auto* col = new QVBoxLayout(list);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(4);
    col->addWidget(new TabroMasterSection({QStringLiteral("Залы"), QStringLiteral("3"), nullptr, [] {}, false}));
    col->addWidget(new TabroMasterRow({QStringLiteral("Касса 1"), QStringLiteral("Открыта с 09:00"), nullptr, true, [] {}}));
    col->addWidget(new TabroMasterRow({QStringLiteral("Касса 2"), {}, new TabroPill(QStringLiteral("Закрыта")), false, [] {}}));
    col->addStretch(1);
    auto* detail = new QLabel(QStringLiteral("Касса 1: смена открыта"));
    detail->setMargin(16);
    // QLabel centres its text vertically by default; this keeps the text at the top when the label
    // is taller than its line.
    detail->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* md = new TabroMasterDetail({list, detail, [] {}, QStringLiteral("Назад"), new QLabel(QStringLiteral("Выберите кассу")),
                                      QStringLiteral("Финансы · Кассы"), 320, 1000, 16, {16, 16, 16, 16}});
    auto* page = new Page;
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(md);
    // The two widths lie on either side of the 1000 passed to TabroMasterDetail. shoot() sets its
    // own size afterwards, so a width changed here must be changed in screenshots() too.
    page->resize(wide ? 1100 : 700, 420);
    return page;
}

// Takes over the page and deletes it after the picture is saved, so callers must not use it again.
// The wait comes before the picture because a window that is not yet exposed may not have been
// laid out and painted. A failed QVERIFY returns from this function only: the test is marked as
// failed, but screenshots() goes on to the next page.
void shoot(const Gallery& gallery, QWidget* page, const QSize& size, const QString& name) {
    page->resize(size);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(gallery.shoot(page, name));
    delete page;
}
} // namespace

// Qt Test pairs the two slots by the _data suffix and runs screenshots() once for each row that
// Gallery::rows() adds. Those rows need a bool column named "dark", which QFETCH reads.
class GalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        // Made before the first page and kept until the slot ends, so it outlives every page it
        // shoots.
        const Gallery gallery(dark, kBrand);
        shoot(gallery, navPage(), {1000, 900}, QStringLiteral("nav_controls"));
        shoot(gallery, tablePage(), {900, 660}, QStringLiteral("nav_table"));
        shoot(gallery, chartsPage(), {900, 560}, QStringLiteral("nav_charts"));
        shoot(gallery, partsPage(), {1000, 640}, QStringLiteral("nav_table_parts"));
        shoot(gallery, sectionsPage(), {400, 640}, QStringLiteral("nav_sections"));
        shoot(gallery, masterDetailPage(true), {1100, 420}, QStringLiteral("nav_master_detail_wide"));
        shoot(gallery, masterDetailPage(false), {700, 420}, QStringLiteral("nav_master_detail_narrow"));
        // Reads the picture back from disk under the name used for the table page above; the two
        // names must match. A missing or unreadable file gives a null image, which has no pixels
        // to sample.
        const QImage img(gallery.path(QStringLiteral("nav_table")));
        QVERIFY(!img.isNull());
        // The page is drawn in the theme's own background.
        const bool darkPixel = relativeLuminance(QColor(img.pixel(4, 4))) < 0.2;
        // Pixel (4, 4) lies inside the table page's margin of 16, so no control covers it.
        // Luminance runs from 0 for black to 1 for white, and anything under 0.2 counts as dark,
        // so a picture drawn in the wrong theme fails here.
        QCOMPARE(darkPixel, dark);
    }
};

// The moc include must stay in this source, since the Q_OBJECT class is declared here and not in a
// header.
TABRO_TEST(GalleryTest)
#include "gallery_test.moc"
