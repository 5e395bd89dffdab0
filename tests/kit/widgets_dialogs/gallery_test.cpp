// Screenshots of the kit controls in light and dark with a brand colour, written to the build
// folder's screenshots/ (controls_*.png) for a reviewer to look at.
#include "test_main.h"
#include "widget_fixture.h"

#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/states.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
// Shared by the drawn logo and the Gallery theme, so the logo matches the brand colour of the
// controls around it.
const QColor kBrand(0x0F, 0x76, 0x6E);

// With enabled false the action stays empty, and that is the sole difference from an enabled
// button. Options such as compact, glyph or fullWidth have no parameter here; callers set them on
// the returned struct before building the button.
TabroButtonParams button(const QString& label, TabroButtonKind kind = TabroButtonKind::main, bool enabled = true) {
    TabroButtonParams p;
    p.label = label;
    p.kind = kind;
    if (enabled)
        p.action = [] {};
    return p;
}

// Returns the window it was given, so a page can be created and painted in one expression. The
// theme colour is copied into the palette at this moment; a later theme change would not reach a
// page already built.
QWidget* page(QWidget* window) {
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, TabroTheme::of().neutrals.background);
    window->setPalette(pal);
    return window;
}

// Makes a real PNG in memory, so the logo control gets encoded bytes to decode and the test needs
// no picture file on disk.
QByteArray logoBytes() {
    QImage image(160, 48, QImage::Format_ARGB32);
    // A QImage created by size starts with undefined pixels, so without this fill the area around
    // the mark could hold garbage instead of transparency.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrand);
    // The 40 px mark starts at y 4 in a 48 px image, leaving 4 px above and below. The text box
    // starts at x 50, 10 px after the mark, and its 110 px reach the right edge at 160.
    p.drawRoundedRect(QRectF(0, 4, 40, 40), 10, 10);
    p.setPen(kBrand);
    p.setFont(tabroFont(22, 700));
    p.drawText(QRect(50, 0, 110, 48), Qt::AlignVCenter, QStringLiteral("Дастар"));
    // The painter has to finish before the image is read for saving; it would otherwise still be
    // active on the image at that point.
    p.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns a window without a parent, which the caller must own. Inside it, ownership follows Qt's
// parent tree: widgets placed in the layouts end up as children of the window and are deleted with
// it.
QWidget* formsGallery() {
    auto* window = page(new QWidget);
    auto* grid = new QHBoxLayout(window);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(24);

    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    // These parameter structs are filled by position, so the order of the values must follow the
    // order of the fields. The value 1 selects the option whose key is 1, Алматы.
    auto* city = new TabroSelect({QVariant(1), {{1, QStringLiteral("Алматы")}, {2, QStringLiteral("Астана")}},
                                  [](const QVariant&) {}, QStringLiteral("Выберите город"), std::nullopt, QStringLiteral("Город")});
    // The opposite case to the city select: no value and no options, so there is just the
    // placeholder text to show.
    auto* stock = new TabroSelect({std::nullopt, {}, [](const QVariant&) {}, QStringLiteral("Склад не выбран"), std::nullopt, QString()});
    auto* name = new QLineEdit(QStringLiteral("Кофейня на Абая"));
    auto* section = new TabroFormSection(
        {QStringLiteral("Филиал"), QStringLiteral("Название и город видят гости в приложении."),
         {new TabroFieldGroup({QStringLiteral("Название"), std::nullopt, name}),
          new TabroFieldGroup({QStringLiteral("Город"), QStringLiteral("Определяет часовой пояс"), city}),
          new TabroFieldGroup({QStringLiteral("Склад списания"), std::nullopt, stock}),
          new TabroFieldGroup({QStringLiteral("Столов в зале"), std::nullopt,
                               new TabroQuantityStepper({12, [](int) {}, 0, 40, QStringLiteral("t-less"), QStringLiteral("t-more")})})},
         new TabroCount(3)});
    // This section is wrapped in a width of 720 while the switches section below is added bare, so
    // the picture has both arrangements.
    left->addWidget(new TabroFormWidth(section, 720));
    // The three rows cover on, off, and on with a null handler. The last one stands for a setting
    // the user may see but not change, as its note says.
    auto* switches = new TabroFormSection(
        {QStringLiteral("Чеки"), std::nullopt,
         {new TabroSwitchRow({QStringLiteral("Печатать чек"), QStringLiteral("Сразу после оплаты"), true, [](bool) {}}),
          new TabroSwitchRow({QStringLiteral("Звук нового заказа"), std::nullopt, false, [](bool) {}}),
          new TabroSwitchRow({QStringLiteral("Только для администратора"), QStringLiteral("Нет прав на изменение"), true, nullptr})},
         nullptr});
    left->addWidget(switches);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(new TabroSectionLabel(QStringLiteral("Способ доставки")));
    right->addWidget(new TabroOptionCard({QStringLiteral("Курьером"), QStringLiteral("30–50 минут"), QStringLiteral("800 ₸"), true, [] {}}));
    right->addWidget(new TabroOptionCard({QStringLiteral("Самовывоз"), QStringLiteral("Из филиала на Абая"), QStringLiteral("0 ₸"), false, [] {}}));
    // The null handler here sets this card apart from the two above, which both have one. It also
    // has no price.
    right->addWidget(new TabroOptionCard({QStringLiteral("Агрегатор"), QStringLiteral("Подключите в настройках"), std::nullopt, false, nullptr}));
    right->addSpacing(8);
    right->addWidget(new TabroSectionLabel(QStringLiteral("Кнопки")));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(new TabroButton(button(QStringLiteral("Сохранить"))));
    kinds->addWidget(new TabroButton(button(QStringLiteral("Отмена"), TabroButtonKind::secondary)));
    kinds->addWidget(new TabroButton(button(QStringLiteral("Удалить"), TabroButtonKind::danger)));
    kinds->addStretch();
    right->addLayout(kinds);
    auto* kinds2 = new QHBoxLayout;
    TabroButtonParams row = button(QStringLiteral("Обновить"), TabroButtonKind::row);
    // Set after the helper call, because button() fills in just the label, the kind and the
    // action.
    row.compact = true;
    row.glyph = TabroIcon::named(u"refresh");
    kinds2->addWidget(new TabroButton(row));
    TabroButtonParams inverse = button(QStringLiteral("Принять"), TabroButtonKind::inverse);
    inverse.compact = true;
    kinds2->addWidget(new TabroButton(inverse));
    kinds2->addWidget(new TabroButton(button(QStringLiteral("Нельзя"), TabroButtonKind::main, false)));
    kinds2->addStretch();
    right->addLayout(kinds2);
    TabroButtonParams post = button(QStringLiteral("Провести документ"));
    post.fullWidth = true;
    // This button has an action and a missing-data text at the same time, unlike the disabled
    // button above, which has no action. It can therefore be clicked, and gallery() does so before
    // taking the picture.
    post.missing = QStringLiteral("Укажите склад, чтобы провести документ");
    // gallery() looks the button up by this exact name. If the two strings drift apart, the lookup
    // gives null, the click is skipped without a failure, and the picture shows the button
    // unpressed.
    post.key = QStringLiteral("galleryPost");
    auto* postButton = new TabroButton(post);
    right->addWidget(postButton);
    right->addWidget(new TabroButtonRow({{new TabroButton(button(QStringLiteral("Назад"), TabroButtonKind::secondary)),
                                          new TabroButton(button(QStringLiteral("Далее")))},
                                         {1, 2},
                                         440}));
    right->addStretch();
    // Until now the widgets in left had no parent, since the layout itself had none; adding it to
    // the window's layout hands them to the window. Stretches 3 and 2 share the width: at 1180 px,
    // less 48 for margins and 24 for spacing, 1108 px remain, about 665 for left and 443 for right
    // if the minimum sizes allow it.
    grid->addLayout(left, 3);
    grid->addLayout(right, 2);
    return window;
}

// Like the forms page, this returns a parentless window for the caller to own. It gathers the
// controls that display state rather than take input: badges, notices, list rows, skeletons and
// the empty and error panels.
QWidget* cardsGallery() {
    auto* window = page(new QWidget);
    auto* columns = new QHBoxLayout(window);
    columns->setContentsMargins(24, 24, 24, 24);
    columns->setSpacing(24);

    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(new NetworkLogo(logoBytes(), QStringLiteral("Дастар"), 40));
    header->addSpacing(16);
    // These bytes are not an image, so this logo has to be drawn without a picture, next to the
    // one above that gets a valid PNG. Both are given a name and the same size for comparison.
    header->addWidget(new NetworkLogo(QByteArray("broken"), QStringLiteral("Сеть кофеен «Утро»"), 40));
    header->addStretch();
    left->addLayout(header);
    auto* badges = new QHBoxLayout;
    badges->addWidget(new StatusBadge(TabroStatus::attention, QStringLiteral("Ждёт")));
    badges->addWidget(new StatusBadge(TabroStatus::info, QStringLiteral("Черновик"), TabroIcon::named(u"info")));
    badges->addWidget(new StatusBadge(TabroStatus::problem, QStringLiteral("Расхождение")));
    badges->addWidget(new StatusBadge(TabroStatus::neutral, QStringLiteral("Закрыт")));
    badges->addWidget(new StatusBadge(TabroStatus::success, QStringLiteral("Проведён"), TabroIcon::named(u"check")));
    badges->addStretch();
    left->addLayout(badges);
    left->addWidget(new TabroNotice({TabroStatus::attention, QStringLiteral("Смена не закрыта"),
                                     QStringLiteral("Кассир Айгерим не закрыла смену 12 декабря. Примите кассу, чтобы увидеть выручку."),
                                     TabroIcon::named(u"info"), new TabroButton([] {
                                         // The lambda is called on the spot. It lets a compact
                                         // button be built inside the braces of the notice, where
                                         // there is no room for a separate statement that sets
                                         // compact.
                                         TabroButtonParams p = button(QStringLiteral("Принять"), TabroButtonKind::row);
                                         p.compact = true;
                                         return p;
                                     }()),
                                     QString()}));
    left->addWidget(new TabroNotice({TabroStatus::success, QStringLiteral("Документ проведён"), std::nullopt, TabroIcon::named(u"check"), nullptr, QString()}));
    auto* steps = new QWidget;
    auto* stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    // The caption and the progress bar below get their numbers separately. Change 2 and 5 in both
    // places, or the words and the bar will disagree.
    auto* stepsTitle = tabroMakeLabel(steps, TabroStrings::of().stepOf(2, 5));
    tabroStyleLabel(stepsTitle, 13, 500, TabroTheme::of().neutrals.muted);
    stepsLayout->addWidget(stepsTitle);
    stepsLayout->addWidget(new TabroStepProgress(2, 5));
    // A card with a null last field, in contrast to the list card further down, which is given a
    // handler.
    left->addWidget(new TabroCard({steps, QMargins(16, 16, 16, 16), nullptr}));
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // The final flag is true just for the row that ends the list: false for the first two rows
    // here and true for the third. screenBehind follows the same rule with i == 5.
    listLayout->addWidget(new TabroListRow({QStringLiteral("Приход № 1024"), QStringLiteral("Поставщик «Агро»"), std::nullopt,
                                            QStringLiteral("184 500 ₸"), new TabroChip(QStringLiteral("Проведён"), TabroStatus::success), [] {}, false}));
    listLayout->addWidget(new TabroListRow({QStringLiteral("Списание № 88"), QStringLiteral("Просрочено на 2 дня"), TabroStatus::problem,
                                            QStringLiteral("12 300 ₸"), nullptr, [] {}, false}));
    // The barest row: a title with no subtitle, tone, amount, chip or handler, so the picture also
    // shows the layout with these parts absent.
    listLayout->addWidget(new TabroListRow({QStringLiteral("Инвентаризация"), std::nullopt, std::nullopt, std::nullopt, nullptr, nullptr, true}));
    left->addWidget(new TabroCard({list, QMargins(4, 4, 4, 4), [] {}}));
    auto* skeletons = new QHBoxLayout;
    skeletons->addWidget(new TabroSkeleton(160, 14, 7));
    skeletons->addWidget(new TabroSkeleton(90, 14, 7));
    skeletons->addWidget(new TabroSkeleton(40, 40, 20));
    skeletons->addStretch();
    left->addLayout(skeletons);
    // The chips need a widget of their own, because the scroll fade takes a widget rather than a
    // layout. Its margins are zero so that the default layout margins don't add to the chip
    // height.
    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    // The vector is a temporary, but a range-for keeps it alive until the loop ends, so the
    // references to text and tone stay valid in the body.
    for (const auto& [text, tone] : std::vector<std::pair<QString, TabroStatus>>{
             {QStringLiteral("Все"), TabroStatus::neutral}, {QStringLiteral("Новые"), TabroStatus::info},
             {QStringLiteral("Готовятся"), TabroStatus::attention}, {QStringLiteral("В пути"), TabroStatus::info},
             {QStringLiteral("Доставлены"), TabroStatus::success}, {QStringLiteral("Отменены"), TabroStatus::problem},
             {QStringLiteral("Возвраты"), TabroStatus::neutral}, {QStringLiteral("Предзаказы"), TabroStatus::info}})
        chipRow->addWidget(new TabroChip(text, tone));
    left->addWidget(new TabroScrollFade(chips, 40));
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(new TabroRadioTile({QStringLiteral("Наличные"), QStringLiteral("Принимаются в кассе"),
                                         std::make_pair(QStringLiteral("Основной"), TabroStatus::success), true, [] {}}));
    right->addWidget(new TabroRadioTile({QStringLiteral("Kaspi QR"), std::nullopt, std::nullopt, false, [] {}}));
    auto* states = new QHBoxLayout;
    auto* empty = new TabroEmpty({TabroIcon::named(u"info"), QIcon(), QStringLiteral("Складов пока нет"),
                                  QStringLiteral("Добавьте первый склад, чтобы принимать товар."), QStringLiteral("Добавить склад"),
                                  [] {}, QStringLiteral("addStock")});
    auto* error = new TabroLoadError({QStringLiteral("Сервер не ответил. Проверьте интернет."), [] {}, QStringLiteral("loadRetry")});
    states->addWidget(new TabroCard({empty, QMargins(0, 0, 0, 0), nullptr}));
    states->addWidget(new TabroCard({error, QMargins(0, 0, 0, 0), nullptr}));
    // A layout has no minimum height to set, so the two panels go into a holder widget that
    // guarantees them 300 px.
    auto* holder = new QWidget;
    holder->setLayout(states);
    holder->setMinimumHeight(300);
    // Stretch 1 gives the holder the height left over in the column. That is why this column,
    // unlike the left one, has no addStretch at its end.
    right->addWidget(holder, 1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return window;
}

// The screen behind overlays: a top bar and a few rows.
QWidget* screenBehind(int width, int height) {
    // The bar and the rows are placed by fixed geometry worked out from width and height, with no
    // layout on the window. Resizing the window afterwards would not move them, so callers pass
    // the final size.
    auto* window = page(new QWidget);
    window->resize(width, height);
    auto* bar = new QWidget(window);
    bar->setProperty("tabroTopBar", true);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, TabroTheme::of().neutrals.surface);
    bar->setPalette(pal);
    bar->setGeometry(0, 0, width, 60);
    auto* title = tabroMakeLabel(bar, QStringLiteral("Склад · Документы"), false);
    tabroStyleLabel(title, 18, 600, TabroTheme::of().neutrals.text);
    title->setGeometry(24, 0, 400, 60);
    auto* rows = new QWidget(window);
    // The rows start 24 px below the 60 px bar, at y 84. Taking 108 off the height (84 above, 24
    // below) leaves a 24 px margin at the bottom: a 1280 by 720 window gets rows of 1232 by 612.
    rows->setGeometry(24, 84, width - 48, height - 108);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    // Builds numbers 1020 to 1025 with amounts that rise by 7 thousand. For i = 2 this gives №
    // 1022 and 134 000 ₸; the menus in gallery() carry that number as their title.
    for (int i = 0; i < 6; ++i)
        column->addWidget(new TabroListRow({QStringLiteral("Приход № %1").arg(1020 + i), QStringLiteral("Поставщик «Агро»"),
                                            std::nullopt, QStringLiteral("%1 000 ₸").arg(120 + i * 7), nullptr, [] {}, i == 5}));
    column->addStretch();
    return window;
}

// The choice controls: text and tonal buttons, filter chips in a row that wraps, check rows,
// the dense select, the divider, an option card with a toned subtitle and spaced notes.
QWidget* choicesGallery() {
    // This page names the fields it sets, so omitted ones keep their defaults. Designated
    // initialisers must follow the order in which the struct declares its fields, so a field added
    // to a call has to go in its proper place.
    auto* window = page(new QWidget);
    auto* columns = new QHBoxLayout(window);
    columns->setContentsMargins(24, 24, 24, 24);
    columns->setSpacing(24);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(new TabroSectionLabel(QStringLiteral("Кнопки")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new TabroButton({.label = QStringLiteral("Отмена"), .action = [] {}, .kind = TabroButtonKind::text}));
    buttons->addWidget(new TabroButton({.label = QStringLiteral("Изменить"), .action = [] {}, .glyph = TabroIcon::named(u"edit"),
                                        .kind = TabroButtonKind::text, .compact = true}));
    buttons->addStretch();
    left->addLayout(buttons);
    auto* inks = new QHBoxLayout;
    inks->addWidget(new TabroButton({.label = QStringLiteral("Заметка"), .action = [] {}, .glyph = TabroIcon::named(u"add"),
                                     .kind = TabroButtonKind::text, .compact = true, .ink = TabroButtonInk::action}));
    inks->addWidget(new TabroButton({.label = QStringLiteral("Сторно"), .action = [] {}, .glyph = TabroIcon::named(u"refresh"),
                                     .kind = TabroButtonKind::text, .compact = true, .ink = TabroButtonInk::glyph}));
    inks->addWidget(new TabroButton({.label = QStringLiteral("Снять роль"), .action = [] {}, .kind = TabroButtonKind::text,
                                     .compact = true, .ink = TabroButtonInk::problem}));
    // A button with a glyph and no label; the tooltip is the one place where its meaning is given
    // in words.
    inks->addWidget(new TabroButton({.action = [] {}, .glyph = TabroIcon::named(u"edit"), .kind = TabroButtonKind::text,
                                     .compact = true, .tooltip = QStringLiteral("Переименовать")}));
    inks->addStretch();
    left->addLayout(inks);
    auto* tonal = new QHBoxLayout;
    tonal->addWidget(new TabroButton({.label = QStringLiteral("Добавить"), .action = [] {}, .glyph = TabroIcon::named(u"add"),
                                      .kind = TabroButtonKind::tonal}));
    // No action is given, which makes this the tonal counterpart of the disabled button on the
    // forms page.
    tonal->addWidget(new TabroButton({.label = QStringLiteral("Нельзя"), .kind = TabroButtonKind::tonal, .compact = true}));
    tonal->addStretch();
    left->addLayout(tonal);
    left->addWidget(new TabroDivider);
    left->addWidget(new TabroSectionLabel(QStringLiteral("Где действует")));
    std::vector<TabroFilterChipParams> channels;
    for (const auto& [code, on] : std::vector<std::pair<QString, bool>>{{QStringLiteral("POS"), true},
                                                                      {QStringLiteral("WEB"), false},
                                                                      {QStringLiteral("APP"), true},
                                                                      {QStringLiteral("AGGREGATOR"), false}})
        channels.push_back({.label = code, .selected = on, .onChanged = [](bool) {}});
    // Selected but without onChanged, so the picture includes a chip that is on and has no
    // handler, beside chips that are on and off with one.
    channels.push_back({.label = QStringLiteral("Нет прав"), .selected = true});
    // The vector is moved into the row, so channels must not be read after this line.
    left->addWidget(new TabroChipRow(std::move(channels)));
    // None of these chips sets selected. Two are removable and the third has a glyph instead,
    // which puts both looks in one row.
    auto* filters = new TabroChipRow({{.label = QStringLiteral("Заказ № 12"), .onChanged = [](bool) {}, .removable = true},
                                      {.label = QStringLiteral("Айгерим Сарсенова"), .onChanged = [](bool) {}, .removable = true},
                                      {.label = QStringLiteral("Без фото"), .onChanged = [](bool) {}, .glyph = TabroIcon::named(u"image")}});
    // The reset button is handed over separately once the row exists; it is not one of the chips.
    filters->setTrailing({new TabroButton({.label = QStringLiteral("Сбросить фильтры"), .action = [] {},
                                           .kind = TabroButtonKind::text, .compact = true})});
    left->addWidget(filters);
    left->addWidget(new TabroDivider);
    left->addWidget(new TabroCheckRow({.title = QStringLiteral("Печатать чек"), .note = QStringLiteral("Сразу после оплаты"),
                                       .value = true, .onChanged = [](bool) {}}));
    left->addWidget(new TabroCheckRow({.title = QStringLiteral("Звук нового заказа"), .onChanged = [](bool) {}}));
    // The value is on and there is no handler, the same locked case as the last switch row on the
    // forms page.
    left->addWidget(new TabroCheckRow({.title = QStringLiteral("Только для администратора"), .value = true}));
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    auto* bar = new QHBoxLayout;
    // The two dense selects differ in their label: this one has it and the next does not, so the
    // picture shows whether they still line up.
    bar->addWidget(new TabroSelect({.value = QVariant(1),
                                    .options = {{1, QStringLiteral("Все цеха")}, {2, QStringLiteral("Кухня")}},
                                    .onChanged = [](const QVariant&) {},
                                    .label = QStringLiteral("Цех"),
                                    .dense = true}));
    bar->addWidget(new TabroSelect({.value = QVariant(1),
                                    .options = {{1, QStringLiteral("За неделю")}},
                                    .onChanged = [](const QVariant&) {},
                                    .dense = true}));
    bar->addStretch();
    right->addLayout(bar);
    // The two option cards pair a problem tone with an unselected card and a success tone with a
    // selected one.
    right->addWidget(new TabroOptionCard({.title = QStringLiteral("Курьером"),
                                          .subtitle = QStringLiteral("Зона не задана: доставка недоступна"),
                                          .selected = false,
                                          .onTap = [] {},
                                          .subtitleTone = TabroStatus::problem}));
    right->addWidget(new TabroOptionCard({.title = QStringLiteral("Самовывоз"),
                                          .subtitle = QStringLiteral("Готово через 15 минут"),
                                          .selected = true,
                                          .onTap = [] {},
                                          .subtitleTone = TabroStatus::success}));
    // At the 1000 px used in gallery() a column is about 464 px wide, (1000 - 48 - 24) / 2, so a
    // text of this length has to wrap. The section note below is long for the same use.
    right->addWidget(new TabroNotice({.tone = TabroStatus::info,
                                      .title = QStringLiteral("Остатки пересчитаются"),
                                      .text = QStringLiteral("После проведения склад увидит новые количества, а себестоимость "
                                                             "блюд пересчитается по последней цене прихода."),
                                      .icon = TabroIcon::named(u"info")}));
    right->addWidget(new TabroFormSection({.title = QStringLiteral("Филиалы"),
                                           .note = QStringLiteral("О каких филиалах присылать уведомления: о всех или только "
                                                                  "о выбранных ниже.")}));
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return window;
}

// Shows the window if it isn't visible yet, so callers may show it earlier themselves when they
// need to click or open an overlay first. The result of the exposure wait is dropped: a timeout
// doesn't fail the test by itself, a failed save does.
void shoot(const Gallery& gallery, QWidget* window, const QString& name) {
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QTest::qWait(30); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
    // QVERIFY returns from the function it stands in, which is shoot and not the test. A failed
    // save is recorded, and gallery() goes on to take the remaining pictures.
    QVERIFY(gallery.save(window, name));
}
} // namespace

// One slot takes all the pictures in sequence for one data row. The order matters from the dialog
// onwards, because several overlays share a window and each must be gone before the next is opened
// there.
class ControlsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows come from the shared fixture and must include a bool column called dark, which the
    // test fetches by that name.
    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        // Created before any page, because the pages copy theme colours into palettes and labels
        // while they are being built. As the first object here, it is also destroyed after all the
        // windows.
        const Gallery gallery(dark, kBrand);

        std::unique_ptr<QWidget> forms(formsGallery());
        forms->resize(1180, 860);
        // shoot() would show the window too, but the click below needs it on screen already.
        forms->show();
        (void)QTest::qWaitForWindowExposed(forms.get());
        // The press comes before the picture, so the shot shows how the button reacts while its
        // missing text is set. The click goes to the button's face, not to the outer widget.
        if (auto* post = forms->findChild<TabroButton*>(QStringLiteral("galleryPost")))
            clickAt(post->face());
        shoot(gallery, forms.get(), QStringLiteral("controls_forms"));

        std::unique_ptr<QWidget> cards(cardsGallery());
        cards->resize(1180, 820);
        shoot(gallery, cards.get(), QStringLiteral("controls_cards"));

        std::unique_ptr<QWidget> choices(choicesGallery());
        choices->resize(1000, 640);
        shoot(gallery, choices.get(), QStringLiteral("controls_choices"));

        // This one window serves as the background for the dialog, the menu and the side panel, so
        // the three pictures differ just in what lies on top.
        std::unique_ptr<QWidget> behind(screenBehind(1280, 720));
        behind->show();
        (void)QTest::qWaitForWindowExposed(behind.get());
        // The builder gets the route that will hold the content and returns the frame to show in
        // it. The route is what lets the content close itself.
        showTabroDialog(behind.get(), [](TabroRoute* route) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(16);
            column->addWidget(new TabroNotice({TabroStatus::info, QStringLiteral("Остатки пересчитаются"),
                                               QStringLiteral("После проведения склад увидит новые количества."), TabroIcon::named(u"info"), nullptr, QString()}));
            column->addWidget(new TabroFieldGroup({QStringLiteral("Склад"), std::nullopt,
                                                   new TabroSelect({QVariant(1), {{1, QStringLiteral("Основной склад")}}, [](const QVariant&) {},
                                                                    std::nullopt, std::nullopt, QString()})}));
            column->addWidget(new TabroSwitchRow({QStringLiteral("Распечатать накладную"), std::nullopt, true, [](bool) {}}));
            auto* footer = new TabroButtonRow({{new TabroButton(button(QStringLiteral("Отмена"), TabroButtonKind::secondary)),
                                                new TabroButton(button(QStringLiteral("Провести")))},
                                               {},
                                               440});
            // The close handler captures route by value. It runs after the builder has returned,
            // when a reference to the builder's parameter would dangle.
            return new TabroDialogFrame({QStringLiteral("Провести приход № 1024?"), QStringLiteral("Склад"),
                                         QStringLiteral("Поставщик «Агро», 184 500 ₸"), 24, body, footer, [route] { route->dismiss(); }});
        }, 560);
        shoot(gallery, behind.get(), QStringLiteral("controls_dialog"));
        // Takes the dialog down before the menu opens, so the next picture has no dialog in it and
        // the next top() is the menu.
        TabroOverlay::find(behind.get())->top()->dismiss();

        // Built once and passed to two menus, on the wide window and on the phone, so both
        // pictures show the same entries. Don't move the vector into the first call.
        std::vector<TabroMenuItem> items;
        // The defaults keep simple entries short, but they are positional: to give a note, the
        // print entry must also spell out danger as false and the reason as nullopt.
        auto add = [&](const QString& id, const QString& label, TabroIcon glyph, bool danger = false,
                       std::optional<QString> reason = std::nullopt, std::optional<QString> note = std::nullopt) {
            TabroMenuItem item;
            item.id = id;
            item.label = label;
            item.glyph = glyph;
            // Disabled entries get an action as well, so the reason text is the one thing that
            // tells them from the enabled ones.
            item.action = [] {};
            item.danger = danger;
            item.disabledReason = reason;
            item.note = note;
            items.push_back(item);
        };
        add(QStringLiteral("open"), QStringLiteral("Открыть"), TabroIcon::named(u"chevron_right"));
        add(QStringLiteral("print"), QStringLiteral("Печать"), TabroIcon::named(u"check"), false, std::nullopt, QStringLiteral("Накладная и акт"));
        add(QStringLiteral("operations"), QStringLiteral("Операции"), TabroIcon::named(u"info"));
        items.push_back(TabroMenuItem::separator());
        // Combines danger with a reason for being disabled, while the delete entry below is
        // dangerous and enabled, so the two can be compared.
        add(QStringLiteral("reverse"), QStringLiteral("Сторнировать"), TabroIcon::named(u"refresh"), true, QStringLiteral("Период закрыт"));
        add(QStringLiteral("delete"), QStringLiteral("Удалить"), TabroIcon::named(u"close"), true);
        // The menu position is in screen coordinates, so the point inside the window is converted
        // first. This works on the shown window's actual place on the screen.
        showTabroMenu(behind.get(), items, behind->mapToGlobal(QPoint(700, 180)), QStringLiteral("Приход № 1022"));
        shoot(gallery, behind.get(), QStringLiteral("controls_menu"));
        TabroOverlay::find(behind.get())->top()->dismiss();

        showTabroSheet(behind.get(), [](TabroRoute* route) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->addWidget(new TabroRadioTile({QStringLiteral("Наличные"), std::nullopt, std::nullopt, true, [] {}}));
            column->addWidget(new TabroRadioTile({QStringLiteral("Картой"), QStringLiteral("Терминал у кассы"), std::nullopt, false, [] {}}));
            column->addStretch();
            // The footer is null here, while the dialog above has one, so the frame is also
            // pictured without buttons. The close handler again copies the route pointer.
            return new TabroDialogFrame({QStringLiteral("Способ оплаты"), std::nullopt, std::nullopt, 22, body, nullptr,
                                         [route] { route->dismiss(); }});
        });
        shoot(gallery, behind.get(), QStringLiteral("controls_side_panel"));
        TabroOverlay::find(behind.get())->top()->dismiss();

        // A second background with its own size is built rather than shrinking the first, since
        // the parts of screenBehind don't follow a resize.
        std::unique_ptr<QWidget> phone(screenBehind(420, 760));
        phone->show();
        (void)QTest::qWaitForWindowExposed(phone.get());
        // The same call and the same items as on the wide window; what changes is the 420 px
        // width. The picture's name calls the result a sheet.
        showTabroMenu(phone.get(), items, phone->mapToGlobal(QPoint(200, 300)), QStringLiteral("Приход № 1022"));
        shoot(gallery, phone.get(), QStringLiteral("controls_menu_sheet"));
        // The menu has to go first, or it would still be open when the empty choice is pictured in
        // the same window.
        TabroOverlay::find(phone.get())->top()->dismiss();
        showTabroEmptyChoice(phone.get());
        // No dismiss follows, because nothing else is pictured in this window; it is destroyed
        // when the slot returns.
        shoot(gallery, phone.get(), QStringLiteral("controls_empty_choice"));
    }
};

// The moc include that follows is required because the Q_OBJECT class is defined in a .cpp file,
// so its generated code has to be compiled here, after the class.
TABRO_TEST(ControlsGalleryTest)
#include "gallery_test.moc"
