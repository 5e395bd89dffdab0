#include "ui/menu/menu_screen.h"

#include "ui/stock/semi_recipe_window.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/control_texts.h"
#include "i18n/finance.h"
#include "i18n/menu.h"
#include "i18n/menu_words.h"
#include "i18n/strings.h"
#include "state/finance_api.h"
#include "state/import_api.h"
#include "state/menu_api.h"
#include "state/models.h"
#include "state/production_api.h"
#include "state/recipe_api.h"
#include "state/stock_api.h"
#include "store/settings_store.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/common/view_bar.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/addon_card.h"
#include "ui/menu/bulk_button.h"
#include "ui/menu/category_card.h"
#include "ui/menu/checks_card.h"
#include "ui/menu/dish_card.h"
#include "ui/menu/group_card.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_rows.h"
#include "ui/reports/report_export.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/overlay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

// One row of the list as _slivers describes it.
struct MenuListEntryDraft {
    MenuList::Entry entry;
};

namespace {

// The selected row of a record being created, named so the list can find it again.
std::function<QWidget*()> newRecordRow(QString label, QString name) {
    return [label = std::move(label), name = std::move(name)] {
        auto* row = new TabroMasterSection({.title = label, .selected = true});
        row->setObjectName(name);
        return static_cast<QWidget*>(row);
    };
}

const QString kFolded = QStringLiteral("business.menu.folded");
// The list reuses dish rows that scrolled away for the dishes coming into view.
constexpr int kDishShape = 1;
const QString kLoad = QStringLiteral("menu");
const QString kScope = QStringLiteral("menuScope");

bool isActive(const QJsonObject& record) {
    return record.value(u"active").toBool(false) && record.value(u"active").isBool();
}
// A group counts as inactive only when its "active" is exactly false.
bool groupInactive(const QJsonObject& group) {
    return group.value(u"active").isBool() && !group.value(u"active").toBool();
}
QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.isNull() || value.isUndefined() ? QStringLiteral("null") : QString();
}
QString idOf(const QJsonObject& record) {
    return textOf(record.value(u"id"));
}
QStringList idsOf(const QList<QJsonObject>& records) {
    QStringList ids;
    for (const QJsonObject& record : records)
        ids.append(idOf(record));
    return ids;
}
// The change an answer can undo, when it names one.
std::optional<QString> changeOf(const QJsonObject& answer) {
    const QJsonValue changeId = answer.value(u"changeId");
    return changeId.isString() && !changeId.toString().isEmpty() ? std::optional(changeId.toString())
                                                                 : std::nullopt;
}

const MenuTexts& menuTexts(const QWidget* w) {
    return Strings::of(w).menu();
}

QFrame* line(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFixedHeight(1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, TabroTheme::of(frame).neutrals.divider);
    frame->setPalette(palette);
    return frame;
}

QLabel* mutedLabel(QWidget* parent, const QString& text, double size = 13) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, QFont::Normal, TabroTheme::of(parent).neutrals.muted);
    return label;
}

TabroButton* compactButton(QWidget* parent, const QString& label, const QString& key,
                           std::function<void()> action, TabroButtonKind kind = TabroButtonKind::secondary,
                           TabroIcon glyph = {}) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = glyph,
                            .kind = kind,
                            .compact = true,
                            .key = key},
                           parent);
}

// A plain box that taps: the list's rows and headers.
class TapRow : public QWidget {
public:
    explicit TapRow(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void()> onTap;
    QColor fill = Qt::transparent;
    QColor bottom = Qt::transparent;
    int radius = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap) {
            const auto tap = onTap;
            tap();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (fill.alpha() > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(QRectF(rect()), radius, radius);
        }
        if (bottom.alpha() > 0)
            painter.fillRect(QRect(0, height() - 1, width(), 1), bottom);
    }
};

// A widget whose height follows its layout's height for the width (rows in the list).
class FlowBox : public QWidget {
public:
    explicit FlowBox(QWidget* parent = nullptr) : QWidget(parent) {}
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        return layout() ? layout()->totalHeightForWidth(width) : QWidget::heightForWidth(width);
    }
};

// The question before a price overwrites the own prices below the level: none for cancel, false
// to keep them, true to make the price the same everywhere.
QCoro::Task<std::optional<bool>> askEverywhere(QWidget* context, QString title, QString text, QString cancel,
                                               QString keep, QString everywhere) {
    TabroRoute* route = showTabroDialog(
        context,
        [=](TabroRoute* route) {
            auto* body = tabroMakeLabel(nullptr, text);
            body->setObjectName(QStringLiteral("priceQuestion.text"));
            body->setFixedWidth(420);
            tabroStyleLabel(body, 14, 400, TabroTheme::of().neutrals.text);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = cancel,
                                            .action = [route] { route->pop(QVariant()); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("priceCancel")}));
            row->addWidget(new TabroButton({.label = keep,
                                            .action = [route] { route->pop(QVariant(false)); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("priceKeepOwn")}));
            row->addWidget(new TabroButton({.label = everywhere,
                                            .action = [route] { route->pop(QVariant(true)); },
                                            .compact = true,
                                            .key = QStringLiteral("priceEverywhere")}));
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = body, .footer = footer});
            frame->setObjectName(QStringLiteral("priceQuestion"));
            return frame;
        },
        560);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    if (!answer || !answer->isValid())
        co_return std::nullopt;
    co_return answer->toBool();
}

} // namespace

// ---- Free helpers ----------------------------------------------------------------------------

QWidget* emptyNote(const QString& text, const QString& key, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* label = new QLabel(text, inner);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    tabroStyleLabel(label, 14, QFont::Normal, TabroTheme::of(parent).neutrals.muted);
    layout->addWidget(label);
    layout->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

// A master row of the list that picks its record when tapped.
static QWidget* pickRow(QPointer<MenuScreen> self, const QString& key, QString title, QString subtitle,
                        QWidget* trailing, bool selected, MenuPick pick) {
    auto* row = new TabroMasterRow({.title = std::move(title),
                                    .subtitle = std::move(subtitle),
                                    .trailing = trailing,
                                    .selected = selected,
                                    .onTap = [self, pick] {
                                        if (self)
                                            spawn(self->_select(pick), QStringLiteral("menu pick"));
                                    }});
    row->setObjectName(key);
    return row;
}

QString menuKindName(MenuKind kind) {
    switch (kind) {
    case MenuKind::category:
        return QStringLiteral("category");
    case MenuKind::dish:
        return QStringLiteral("dish");
    case MenuKind::semi:
        return QStringLiteral("semi");
    case MenuKind::group:
        return QStringLiteral("group");
    case MenuKind::addon:
        return QStringLiteral("addon");
    case MenuKind::checks:
        return QStringLiteral("checks");
    }
    return {};
}

QString MenuScreen::filterKey(_Filter filter) {
    switch (filter) {
    case _Filter::all:
        return QStringLiteral("all");
    case _Filter::noPhoto:
        return QStringLiteral("noPhoto");
    case _Filter::noRecipe:
        return QStringLiteral("noRecipe");
    case _Filter::stop:
        return QStringLiteral("stop");
    case _Filter::noAddons:
        return QStringLiteral("noAddons");
    case _Filter::hidden:
        return QStringLiteral("hidden");
    case _Filter::notOnWeb:
        return QStringLiteral("notOnWeb");
    case _Filter::untranslated:
        return QStringLiteral("untranslated");
    case _Filter::chef:
        return QStringLiteral("chef");
    }
    return {};
}

// ---- The list rules --------------------------------------------------------------------------

bool MenuScreen::_matches(const View& view, const QString& text) {
    return view.search.isEmpty() || text.toLower().contains(view.search);
}

std::optional<QJsonObject> MenuScreen::_summaryOf(const std::optional<QJsonObject>& summary,
                                                  const QString& id) {
    if (!summary)
        return std::nullopt;
    for (const QJsonValue& item : summary->value(u"items").toArray()) {
        const QJsonObject entry = item.toObject();
        if (textOf(entry.value(u"id")) == id)
            return entry;
    }
    return std::nullopt;
}

int MenuScreen::_scopeBranches(const std::optional<QJsonObject>& summary) {
    return summary ? int(summary->value(u"restaurantIds").toArray().size()) : 0;
}

bool MenuScreen::_dishShown(const View& view, const MenuData& data, const QJsonObject& dish) {
    if (!view.search.isEmpty()) {
        bool found = _matches(view, textOf(dish.value(u"name")));
        if (!found)
            for (const QJsonObject& size : MenuData::variantsOf(dish))
                if (_matches(view, textOf(size.value(u"name")))) {
                    found = true;
                    break;
                }
        if (!found)
            return false;
    }
    if (view.category && textOf(dish.value(u"categoryId")) != *view.category)
        return false;
    const bool active = isActive(dish);
    switch (view.filter) {
    case _Filter::all:
        return active;
    case _Filter::noPhoto: {
        const QJsonValue image = dish.value(u"imageUrl");
        return active && (image.isNull() || image.isUndefined() || image.toString().isEmpty());
    }
    case _Filter::noRecipe:
        return active && data.lacksRecipe(dish);
    case _Filter::stop: {
        const DishMark mark = dishMark(data, dish);
        return mark == DishMark::stop || mark == DishMark::autoStop;
    }
    case _Filter::noAddons:
        return active && view.withAddons && !view.withAddons->contains(idOf(dish));
    case _Filter::hidden:
        return !active;
    case _Filter::notOnWeb:
        return active && view.summary &&
               _offIn(view.summaryItems.value(idOf(dish)), QStringLiteral("WEB")) >= 1;
    case _Filter::untranslated:
        return active && MenuData::untranslated(dish);
    case _Filter::chef:
        return data.dishFlagged(dish);
    }
    return false;
}

bool MenuScreen::_addonShown(const View& view, const MenuData& data, const QJsonObject& addon) {
    if (!_matches(view, textOf(addon.value(u"name"))))
        return false;
    const bool active = isActive(addon);
    switch (view.filter) {
    case _Filter::all:
        return active;
    case _Filter::stop:
        return active && data.modifierStopped(idOf(addon));
    case _Filter::hidden:
        return !active;
    default:
        return false;
    }
}

int MenuScreen::_count(const View& view, const MenuData& data, _Filter filter) {
    View counted = view;
    counted.filter = filter;
    counted.search.clear();
    int count = 0;
    for (const QJsonObject& dish : data.products())
        if (_dishShown(counted, data, dish))
            ++count;
    for (const QJsonObject& addon : data.modifiers())
        if (_addonShown(counted, data, addon))
            ++count;
    if (filter == _Filter::chef)
        count += int(data.orphanFlags().size());
    return count;
}

QList<QJsonObject> MenuScreen::_byFilter(const View& view, const MenuData& data) {
    QList<QJsonObject> dishes;
    for (const QJsonObject& dish : data.products())
        if (_dishShown(view, data, dish))
            dishes.append(dish);
    return dishes;
}

QList<QJsonObject> MenuScreen::_onScreen(const View& view, const MenuData& data) {
    QList<QJsonObject> dishes = _byFilter(view, data);
    if (view.narrowing())
        return dishes;
    dishes.removeIf(
        [&](const QJsonObject& dish) { return view.folded.contains(textOf(dish.value(u"categoryId"))); });
    return dishes;
}

QPair<QStringList, QList<QStringList>> MenuScreen::_table(const View& view, const MenuData& data,
                                                          const QString& none) {
    const QStringList header{QStringLiteral("Категория"), QStringLiteral("Блюдо"), QStringLiteral("Размер"),
                             QStringLiteral("Цена")};
    QHash<QString, QList<QJsonObject>> byCategory;
    for (const QJsonObject& dish : data.products())
        if (_dishShown(view, data, dish))
            byCategory[textOf(dish.value(u"categoryId"))].append(dish);
    QList<QStringList> rows;
    for (const QJsonObject& category : data.categories())
        for (const QJsonObject& dish : byCategory.value(idOf(category)))
            for (const QJsonObject& size : MenuData::variantsOf(dish)) {
                const QJsonValue label = size.value(u"sizeLabel");
                const QJsonValue price = size.value(u"price");
                rows.append({textOf(category.value(u"name")), textOf(dish.value(u"name")),
                             label.isNull() || label.isUndefined() ? QString() : textOf(label),
                             price.isNull() || price.isUndefined() ? none : tengeWhole(textOf(price))});
            }
    return {header, rows};
}

QString MenuScreen::_printPage(const QString& title, const QStringList& header,
                               const QList<QStringList>& rows) {
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title.toHtmlEscaped() +
        QStringLiteral("</title><style>body{font:12px sans-serif}table{border-collapse:collapse}"
                       "td,th{border:1px solid #999;padding:4px 8px;text-align:left}</style></head>"
                       "<body><h1>") +
        title.toHtmlEscaped() + QStringLiteral("</h1><table><tr>");
    for (const QString& cell : header)
        html += QStringLiteral("<th>") + cell.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

// ---- The screen ------------------------------------------------------------------------------

MenuScreen::MenuScreen(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(QStringLiteral("menuScreen"));
    new ViewUse(this, c, {QStringLiteral("NETWORK"), QStringLiteral("CITY"), QStringLiteral("RESTAURANT")},
                false);
    new ReloadOnLanguage(this, c.language(), [this] { spawn(_load(), QStringLiteral("menu")); });

    _root = new QVBoxLayout(this);
    _root->setSpacing(8);
    _titleTrailing = new QWidget(this);
    _titleTrailing->setObjectName(QStringLiteral("menuTitleTrailing"));
    auto* trailingLayout = new QHBoxLayout(_titleTrailing);
    trailingLayout->setContentsMargins(0, 0, 0, 0);
    _title = new PageTitle(_titleTrailing, this);
    _root->addWidget(_title);
    _toolbarRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(_toolbarRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    _root->addWidget(_toolbarRow);

    // Toolbar.
    _toolbar = new QWidget(this);
    _toolbar->setObjectName(QStringLiteral("menuToolbar"));
    auto* tools = new QHBoxLayout(_toolbar);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(8);
    auto* left = new QWidget(_toolbar);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(8);
    const MenuTexts& m = menuTexts(this);
    if (has("recipe.edit")) {
        leftLayout->addWidget(compactButton(
            left, m.dishWord(), QStringLiteral("newProduct"), [this] { _newDish(); }, TabroButtonKind::main,
            TabroIcon::named(u"add")));
        leftLayout->addWidget(compactButton(
            left, m.category(), QStringLiteral("newCategory"),
            [this] { spawn(_select(MenuPick{.kind = MenuKind::category}), QStringLiteral("new category")); },
            TabroButtonKind::secondary, TabroIcon::named(u"add")));
        leftLayout->addWidget(compactButton(
            left, m.addonGroupAction(), QStringLiteral("newGroup"),
            [this] { spawn(_select(MenuPick{.kind = MenuKind::group}), QStringLiteral("new group")); },
            TabroButtonKind::secondary, TabroIcon::named(u"add")));
    }
    if (has("recipe.edit") || has("recipe.approve")) {
        _selectTool = compactButton(left, m.select(), QStringLiteral("menuSelect"), [this] { _toggleSelecting(); });
        leftLayout->addWidget(_selectTool);
    }
    tools->addWidget(left, 1);
    tools->addWidget(compactButton(
        _toolbar, Strings::of(this).docs().excel(), QStringLiteral("menuExcel"),
        [this] { spawn(_excel(), QStringLiteral("menu excel")); }, TabroButtonKind::secondary,
        TabroIcon::named(u"download")));
    auto* print = compactButton(_toolbar, QString(), QStringLiteral("menuPrint"),
                                [this] { spawn(_print(), QStringLiteral("menu print")); });
    print->setToolTip(Strings::of(this).docs().print());
    print->setParams({.label = QStringLiteral("⎙"),
                      .action = [this] { spawn(_print(), QStringLiteral("menu print")); },
                      .kind = TabroButtonKind::secondary,
                      .compact = true,
                      .key = QStringLiteral("menuPrint")});
    tools->addWidget(print);

    // List column.
    _column = new QWidget;
    _columnLayout = new QVBoxLayout(_column);
    _columnLayout->setContentsMargins(0, 0, 0, 0);
    _columnLayout->setSpacing(0);
    _top = new FlowBox;
    _top->setObjectName(QStringLiteral("menuTop"));
    auto* topLayout = new QVBoxLayout(_top);
    topLayout->setContentsMargins(0, 0, 0, 10);
    topLayout->setSpacing(10);
    _searchRow = new QWidget(_top);
    auto* searchLayout = new QHBoxLayout(_searchRow);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(8);
    _searchField = new SearchField([this](const QString& text) { setSearch(text); }, _searchRow);
    _searchField->field()->setPlaceholderText(m.findInMenu());
    searchLayout->addWidget(_searchField, 1);
    _categorySelect = new TabroSelect({}, _searchRow);
    _categorySelect->setObjectName(QStringLiteral("menuCategory"));
    _categorySelect->setMaximumWidth(220);
    searchLayout->addWidget(_categorySelect);
    topLayout->addWidget(_searchRow);
    _newButtons = new QWidget(_top);
    auto* newLayout = new WrapLayout(_newButtons, 8);
    newLayout->addWidget(compactButton(
        _newButtons, m.dishWord(), QStringLiteral("newProduct"), [this] { _newDish(); },
        TabroButtonKind::secondary, TabroIcon::named(u"add")));
    newLayout->addWidget(compactButton(
        _newButtons, m.category(), QStringLiteral("newCategory"),
        [this] { spawn(_select(MenuPick{.kind = MenuKind::category}), QStringLiteral("new category")); },
        TabroButtonKind::secondary, TabroIcon::named(u"add")));
    topLayout->addWidget(_newButtons);
    _filters = new FlowBox(_top);
    _filters->setObjectName(QStringLiteral("menuFilters"));
    new WrapLayout(_filters, 8);
    topLayout->addWidget(_filters);
    _bulkBox = new FlowBox(_top);
    auto* bulkLayout = new QVBoxLayout(_bulkBox);
    bulkLayout->setContentsMargins(0, 0, 0, 0);
    bulkLayout->setSpacing(8);
    topLayout->addWidget(_bulkBox);
    _columnLayout->addWidget(_top);
    _divider = line(_column);
    _columnLayout->addWidget(_divider);
    auto* loadingNote = mutedLabel(_column, m.loadingMenu(), 14);
    loadingNote->setAlignment(Qt::AlignCenter);
    _loading = new PageLoading(this, nullptr, _column);
    _columnLayout->addWidget(_loading, 1);
    _columnLayout->addWidget(loadingNote);
    loadingNote->setObjectName(QStringLiteral("menuLoadingNote"));
    _list = new MenuList(_column);
    _list->setObjectName(QStringLiteral("menuList"));
    _list->onPull = [this] { spawn(_load(), QStringLiteral("menu pull")); };
    _columnLayout->addWidget(_list, 1);
    _bottomBulk = new QWidget(_column);
    new QVBoxLayout(_bottomBulk);
    _bottomBulk->layout()->setContentsMargins(0, 8, 0, 0);
    _columnLayout->addWidget(_bottomBulk);

    _placeholder = new QWidget;
    _placeholder->setObjectName(QStringLiteral("menuPlaceholder"));
    auto* placeLayout = new QVBoxLayout(_placeholder);
    placeLayout->addStretch(1);
    auto* pickTitle = new QLabel(m.pickDishTitle(), _placeholder);
    pickTitle->setAlignment(Qt::AlignCenter);
    tabroStyleLabel(pickTitle, 17, QFont::DemiBold, theme().neutrals.text);
    placeLayout->addWidget(pickTitle);
    auto* pickText = mutedLabel(_placeholder, m.pickDishText(), 14);
    pickText->setAlignment(Qt::AlignCenter);
    pickText->setWordWrap(true);
    placeLayout->addWidget(pickText);
    placeLayout->addStretch(1);

    _body = new TabroMasterDetail(
        {.master = _column,
         .detail = nullptr,
         .onClose = [this] { spawn(_select(std::nullopt), QStringLiteral("menu back")); },
         .backLabel = Strings::of(this).common().back(),
         .placeholder = _placeholder,
         .masterWidth = 320,
         .breakpoint = 1000},
        this);
    _root->addWidget(_body, 1);

    // Start: the leave check, the folded set, the first load, and the place's scope.
    std::function<QCoro::Task<bool>()> check = [self = QPointer<MenuScreen>(this)]() -> QCoro::Task<bool> {
        if (!self)
            return []() -> QCoro::Task<bool> { co_return true; }();
        return self->_mayLeave();
    };
    _leaveCheck = std::make_shared<const std::function<QCoro::Task<bool>()>>(std::move(check));
    LeaveGuard::set(_leaveCheck);
    readFolded();
    connect(&c, &BusinessController::viewChanged, this,
            [this] { spawn(_loadScope(), QStringLiteral("menu scope")); });
    spawn(_load(), QStringLiteral("menu"));
    refresh();
}

MenuScreen::~MenuScreen() {
    LeaveGuard::clear(_leaveCheck);
    // The kept top controls go with the column, not with the list.
    if (_topInList) {
        _top->hide();
        _top->setParent(nullptr);
        delete _top;
    }
}

bool MenuScreen::has(const char* right) const {
    return controller().permissions().contains(QLatin1String(right));
}

bool MenuScreen::headerWide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    return scope && scope->data().wide && !scope->data().inTab;
}

int MenuScreen::columnWidth() const {
    const int width = _pageWidth > 0 ? _pageWidth : this->width();
    if (TabroMasterDetail::sideBySide(this, width))
        return std::clamp(width - 500, 320, 720);
    return width;
}

bool MenuScreen::narrowList() const {
    return columnWidth() < 600;
}

MenuScreen::View MenuScreen::view() const {
    return View{.search = _search,
                .filter = _filter,
                .category = _category,
                .summary = _summary,
                .summaryItems = _summaryItems,
                .withAddons = _withAddons,
                .folded = _folded};
}

void MenuScreen::setSearch(const QString& text) {
    const QString search = text.trimmed().toLower();
    if (search == _search)
        return;
    _search = search;
    refreshList();
}

void MenuScreen::setFilter(_Filter filter) {
    _filter = filter;
    _picked.clear();
    refresh();
}

void MenuScreen::setCategory(std::optional<QString> category) {
    _category = std::move(category);
    _picked.clear();
    refresh();
}

void MenuScreen::refreshQuietly() {
    spawn(_load(true), QStringLiteral("menu quiet"));
}

void MenuScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // Made once the page is first on screen: being shown the first time is no return to it.
    if (!_whenShown)
        _whenShown = new RefreshWhenShown(this, [this] { refreshQuietly(); });
    autoPick();
}

void MenuScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    const int before = _pageWidth;
    _pageWidth = width();
    if (before == _pageWidth)
        return;
    const bool wasNarrow =
        before > 0 &&
        (TabroMasterDetail::sideBySide(this, before) ? std::clamp(before - 500, 320, 720) : before) < 600;
    _body->setMasterWidth(TabroMasterDetail::sideBySide(this, _pageWidth) ? columnWidth() : 320);
    placeToolbar();
    if (before == 0 || wasNarrow != narrowList())
        refresh();
    autoPick();
}

void MenuScreen::retranslate() {
    refresh();
}

void MenuScreen::apply() {}

void MenuScreen::refresh() {
    setContentsMargins(pagePadding(this));
    placeToolbar();
    refreshTop();
    refreshList();
    refreshCard();
}

void MenuScreen::placeToolbar() {
    const bool wide = headerWide() && _data;
    const bool inTitle = wide && (_pageWidth > 0 ? _pageWidth : width()) >= 900;
    QWidget* holder = inTitle ? _titleTrailing : _toolbarRow;
    if (_toolbar->parentWidget() != holder) {
        _toolbar->setParent(holder);
        holder->layout()->addWidget(_toolbar);
    }
    _toolbar->setVisible(wide);
    _toolbarRow->setVisible(wide && !inTitle);
    _titleTrailing->setVisible(inTitle);
    if (_selectTool) {
        const MenuTexts& m = menuTexts(this);
        _selectTool->setParams({.label = _selecting ? m.selectDone() : m.select(),
                                .action = _selectTool->params().action,
                                .glyph = _selecting ? TabroIcon::named(u"check") : TabroIcon(),
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = QStringLiteral("menuSelect")});
    }
}

void MenuScreen::refreshTop() {
    const MenuTexts& m = menuTexts(this);
    const bool loaded = _data.has_value();
    // Category choice.
    const bool choice = loaded && _data->categories().size() >= 2;
    _categorySelect->setVisible(choice);
    if (choice) {
        std::vector<std::pair<QVariant, QString>> options;
        QHash<QString, int> active;
        int all = 0;
        for (const QJsonObject& dish : _data->products())
            if (isActive(dish)) {
                ++all;
                ++active[textOf(dish.value(u"categoryId"))];
            }
        options.emplace_back(QVariant(QString()), m.allCategories(all));
        for (const QJsonObject& category : _data->categories())
            options.emplace_back(QVariant(idOf(category)), textOf(category.value(u"name")) + u' ' +
                                                               QString::number(active.value(idOf(category))));
        _categorySelect->setParams({.value = QVariant(_category.value_or(QString())),
                                    .options = std::move(options),
                                    .onChanged =
                                        [this](const QVariant& value) {
                                            const QString id = value.toString();
                                            if (id == _category.value_or(QString()))
                                                return;
                                            QTimer::singleShot(0, this, [this, id] {
                                                setCategory(id.isEmpty() ? std::nullopt : std::optional(id));
                                            });
                                        },
                                    .label = m.category()});
    }
    const bool editor = has("recipe.edit");
    _newButtons->setVisible(editor && !headerWide());
    for (auto* button : _newButtons->findChildren<TabroButton*>()) {
        TabroButtonParams params = button->params();
        if (!loaded)
            params.action = {};
        else if (params.key == QLatin1String("newProduct"))
            params.action = [this] { _newDish(); };
        else
            params.action = [this] {
                spawn(_select(MenuPick{.kind = MenuKind::category}), QStringLiteral("new category"));
            };
        button->setParams(params);
    }
    refreshFilters();
    refreshBulk();

    // Where the top controls stand: above a divider, or as the list's first row.
    const bool narrow = narrowList();
    const bool inList = loaded && narrow;
    if (inList != _topInList) {
        _topInList = inList;
        if (!inList) {
            _top->setParent(_column);
            _columnLayout->insertWidget(0, _top);
            _top->show();
        } else
            _columnLayout->removeWidget(_top);
    }
    _divider->setVisible(loaded && !narrow);
    _loading->setVisible(!loaded);
    if (auto* note = _column->findChild<QLabel*>(QStringLiteral("menuLoadingNote")))
        note->setVisible(!loaded);
    _list->setVisible(loaded);
    // In a narrow column the band stands at the bottom.
    const bool bottomBand = loaded && narrow && (has("recipe.edit") || has("recipe.approve")) &&
                            (_selecting || !_picked.isEmpty());
    _bottomBulk->setVisible(bottomBand);
}

void MenuScreen::refreshFilters() {
    QLayout* layout = _filters->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    _filters->setVisible(_data.has_value());
    if (!_data)
        return;
    const MenuTexts& m = menuTexts(this);
    const View v = view();
    QList<_Filter> offered{_Filter::noPhoto};
    if (RecipeApi::canSeeRecipes(controller()))
        offered.append(_Filter::noRecipe);
    offered.append(_Filter::stop);
    if (_withAddons)
        offered.append(_Filter::noAddons);
    offered.append(_Filter::hidden);
    if (_summary)
        offered.append(_Filter::notOnWeb);
    offered.append(_Filter::untranslated);
    if (ProductionApi::canSeeLabels(controller()))
        offered.append(_Filter::chef);
    for (_Filter filter : std::as_const(offered)) {
        const int count = _count(v, *_data, filter);
        const bool selected = filter == _filter;
        if (!selected && count <= 0)
            continue;
        layout->addWidget(compactButton(
            _filters, m.filterName(filterKey(filter)) + u' ' + QString::number(count),
            QStringLiteral("filter-") + filterKey(filter),
            [this, filter, selected] {
                QTimer::singleShot(0, this,
                                   [this, filter, selected] { setFilter(selected ? _Filter::all : filter); });
            },
            selected ? TabroButtonKind::main : TabroButtonKind::secondary));
    }
    _filters->setVisible(layout->count() > 0);
}

void MenuScreen::refreshBulk() {
    const auto clear = [](QWidget* box) {
        QLayout* layout = box->layout();
        while (QLayoutItem* item = layout->takeAt(0)) {
            QWidget* old = item->widget();
            dropLater(old);
            delete item;
        }
    };
    clear(_bulkBox);
    clear(_bottomBulk);
    const bool rights = has("recipe.edit") || has("recipe.approve");
    _bulkBox->setVisible(_data && rights);
    if (!_data || !rights)
        return;
    const MenuTexts& m = menuTexts(this);
    const bool narrow = narrowList();
    const auto band = [&](QWidget* parent) -> QWidget* {
        auto* box = new TapRow(parent);
        box->setObjectName(QStringLiteral("bulkBand"));
        const TabroTheme& th = theme();
        box->fill = th.isDark() ? th.neutrals.background : th.neutrals.inverse;
        box->radius = 10;
        const QColor text = th.isDark() ? th.neutrals.text : th.neutrals.onInverse;
        const QColor link = th.isDark() ? th.palette.darkAccent : th.palette.soft;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(8);
        auto* first = new QWidget(box);
        auto* firstLayout = new WrapLayout(first, 6, true);
        auto* chosen = new QLabel(m.selectedCount(int(_picked.size())), first);
        chosen->setObjectName(QStringLiteral("menuChosen"));
        tabroStyleLabel(chosen, 13, QFont::Bold, text);
        firstLayout->addWidget(chosen);
        const View v = view();
        const QList<QJsonObject> byFilter = _byFilter(v, *_data);
        const QList<QJsonObject> onScreen = _onScreen(v, *_data);
        const auto linkButton = [&](const QString& label, const QString& key, QList<QJsonObject> dishes) {
            auto* dot = new QLabel(QStringLiteral("·"), first);
            tabroStyleLabel(dot, 13, QFont::Normal, text);
            firstLayout->addWidget(dot);
            auto* row = new TapRow(first);
            row->setObjectName(key);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            auto* label_ = new QLabel(label, row);
            tabroStyleLabel(label_, 13, QFont::DemiBold, link);
            rowLayout->addWidget(label_);
            row->setCursor(Qt::PointingHandCursor);
            row->onTap = [this, dishes] {
                QTimer::singleShot(0, this, [this, dishes] { _pickAll(dishes); });
            };
            firstLayout->addWidget(row);
        };
        linkButton(m.pickAllByFilter(int(byFilter.size())), QStringLiteral("pickByFilter"), byFilter);
        linkButton(m.pickOnScreen(int(onScreen.size())), QStringLiteral("pickOnScreen"), onScreen);
        layout->addWidget(first);
        layout->addWidget(_bulkActions(box, text));
        return box;
    };
    const bool shown = _selecting || !_picked.isEmpty();
    if (!headerWide() && (has("recipe.edit") || has("recipe.approve"))) {
        auto* button = compactButton(
            _bulkBox, _selecting ? m.selectDone() : m.select(), QStringLiteral("menuSelect"),
            [this] { QTimer::singleShot(0, this, [this] { _toggleSelecting(); }); },
            TabroButtonKind::secondary, _selecting ? TabroIcon::named(u"check") : TabroIcon());
        auto* holder = new QWidget(_bulkBox);
        auto* holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(button);
        holderLayout->addStretch(1);
        _bulkBox->layout()->addWidget(holder);
    }
    if (shown && !narrow)
        _bulkBox->layout()->addWidget(band(_bulkBox));
    if (shown && narrow)
        _bottomBulk->layout()->addWidget(band(_bottomBulk));
    if (_approveReport)
        _bulkBox->layout()->addWidget(approveReportNotice(this, *_approveReport));
    _bulkBox->setVisible(_bulkBox->layout()->count() > 0);
}

// ---- The list --------------------------------------------------------------------------------

bool MenuScreen::_boxes(bool wide) const {
    if (_selecting)
        return true;
    return wide && (has("recipe.edit") || has("recipe.approve"));
}

bool MenuScreen::_looksLikeAddons(const QJsonObject& category, const QList<QJsonObject>& dishes) const {
    return looksLikeAddons(category, dishes, _notAddons);
}

bool MenuScreen::looksLikeAddons(const QJsonObject& category, const QList<QJsonObject>& dishes,
                                 const QSet<QString>& notAddons) {
    if (notAddons.contains(idOf(category)))
        return false;
    const QRegularExpression& words = addonWords();
    if (words.match(textOf(category.value(u"name"))).hasMatch())
        return true;
    if (dishes.size() < 2)
        return false;
    int matches = 0;
    for (const QJsonObject& dish : dishes)
        if (words.match(textOf(dish.value(u"name"))).hasMatch())
            ++matches;
    return 2 * matches >= dishes.size();
}

void MenuScreen::refreshList() {
    if (!_data) {
        _list->setEntries({});
        return;
    }
    const bool wide = !narrowList();
    std::vector<MenuListEntryDraft> drafts = _slivers(*_data, wide);
    std::vector<MenuList::Entry> entries;
    entries.reserve(drafts.size() + 2);
    if (_topInList)
        entries.push_back({.kept = _top, .height = 120});
    const bool empty = drafts.empty();
    for (MenuListEntryDraft& draft : drafts)
        entries.push_back(std::move(draft.entry));
    if (empty) {
        const MenuTexts& m = menuTexts(this);
        QString text = m.menuEmpty();
        if (_data->categories().isEmpty())
            text = has("recipe.edit") ? m.menuEmptyStart() : m.menuEmpty();
        else if (view().narrowing())
            text = m.nothingFound();
        entries.push_back({.make =
                               [this, text] {
                                   auto* note = mutedLabel(nullptr, text, 14);
                                   note->setObjectName(QStringLiteral("menuEmptyNote"));
                                   note->setContentsMargins(16, 16, 16, 16);
                                   note->setWordWrap(true);
                                   return static_cast<QWidget*>(note);
                               },
                           .height = 56});
    } else
        entries.push_back({.make = [] { return new QWidget; }, .height = 16});
    _list->setEntries(std::move(entries));
}

std::vector<MenuListEntryDraft> MenuScreen::_slivers(const MenuData& data, bool wide) {
    std::vector<MenuListEntryDraft> out;
    const MenuTexts& m = menuTexts(this);
    const View v = view();
    const bool narrowing = v.narrowing();
    const bool editor = has("recipe.edit");
    const QPointer<MenuScreen> self(this);
    const auto add = [&out](std::function<QWidget*()> make, int height, bool pinned = false, int group = -1) {
        out.push_back(
            {MenuList::Entry{.make = std::move(make), .height = height, .pinned = pinned, .group = group}});
    };
    const auto title = [](const QString& text, std::optional<int> count, const QString& key,
                          QWidget* trailing, QWidget* parent) {
        auto* box = new QWidget(parent);
        box->setObjectName(key);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, count ? 20 : 12, 0, 6);
        auto* label = new QLabel(text, box);
        label->setTextFormat(Qt::PlainText);
        tabroStyleLabel(label, count ? 20 : 15, QFont::Bold, TabroTheme::of(box).neutrals.text);
        layout->addWidget(label);
        if (count) {
            auto* n = new QLabel(QString::number(*count), box);
            tabroStyleLabel(n, count ? 20 : 15, QFont::Normal, TabroTheme::of(box).neutrals.muted);
            n->setObjectName(key + QStringLiteral("Count"));
            layout->addWidget(n);
        }
        layout->addStretch(1);
        if (trailing) {
            trailing->setParent(box);
            layout->addWidget(trailing);
        }
        return box;
    };
    const auto plus = [self](const QString& key, const QString& tip, MenuPick pick) {
        auto* button = new TabroButton({.label = QString(),
                                        .action =
                                            [self, pick] {
                                                if (self)
                                                    spawn(self->_select(pick), QStringLiteral("menu new"));
                                            },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = key});
        button->setToolTip(tip);
        return static_cast<QWidget*>(button);
    };

    // 1. Semi-finished items a search finds.
    if (!v.search.isEmpty() && RecipeApi::canSeeRecipes(controller())) {
        QList<QJsonObject> semis;
        for (const QJsonObject& item : data.semis())
            if (textOf(item.value(u"name")).toLower().contains(v.search))
                semis.append(item);
        for (const QJsonObject& item : std::as_const(semis)) {
            const QString id = idOf(item);
            const QString text = m.semiFound(plainText(textOf(item.value(u"name"))));
            add(
                [self, id, text] {
                    auto* box = new TapRow;
                    box->setObjectName(QStringLiteral("semiLink-") + id);
                    box->fill = TabroTheme::of(box).info.background;
                    box->radius = 8;
                    auto* layout = new QHBoxLayout(box);
                    layout->setContentsMargins(12, 8, 12, 8);
                    auto* label = new QLabel(QStringLiteral("⌛ ") + text + QStringLiteral(" ↗"), box);
                    label->setTextFormat(Qt::PlainText);
                    label->setWordWrap(true);
                    tabroStyleLabel(label, 14, QFont::DemiBold, TabroTheme::of(box).info.foreground);
                    layout->addWidget(label);
                    box->onTap = [self, id] {
                        if (!self)
                            return;
                        BusinessController& c = self->controller();
                        c.focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), id);
                        if (c.openPlace)
                            c.openPlace(QStringLiteral("stock/semis"), false);
                    };
                    return static_cast<QWidget*>(box);
                },
                48);
        }
        if (!semis.isEmpty()) {
            const QString note = m.semiNote();
            add([note] { return static_cast<QWidget*>(mutedLabel(nullptr, note, 12)); }, 24);
        }
    }

    // 2. The dishes area.
    QHash<QString, QList<QJsonObject>> byCategory;
    for (const QJsonObject& dish : data.products())
        if (_dishShown(v, data, dish))
            byCategory[textOf(dish.value(u"categoryId"))].append(dish);
    struct Listed {
        QJsonObject category;
        QList<QJsonObject> dishes;
        bool newHere;
    };
    QList<Listed> listed;
    for (const QJsonObject& category : data.categories()) {
        const QString id = idOf(category);
        const QList<QJsonObject> dishes = byCategory.value(id);
        const bool newHere = _pick && _pick->kind == MenuKind::dish && !_pick->id && _pick->parentId == id;
        bool listIt;
        if (!narrowing)
            listIt = isActive(category);
        else
            listIt = !dishes.isEmpty() || newHere ||
                     (v.filter == _Filter::hidden && !isActive(category) &&
                      (v.search.isEmpty() || textOf(category.value(u"name")).toLower().contains(v.search)));
        if (listIt)
            listed.append({category, dishes, newHere});
    }
    const bool newCategory = _pick && _pick->kind == MenuKind::category && !_pick->id;
    if (!listed.isEmpty() || newCategory) {
        int total = 0;
        bool allFolded = !listed.isEmpty();
        QStringList listedIds;
        QStringList dishIds;
        for (const Listed& l : std::as_const(listed)) {
            total += int(l.dishes.size());
            listedIds.append(idOf(l.category));
            if (!_folded.contains(idOf(l.category)))
                allFolded = false;
            for (const QJsonObject& dish : l.dishes)
                dishIds.append(idOf(dish));
        }
        const QString foldLabel = allFolded ? m.expandAll() : m.collapseAll();
        const bool anyListed = !listed.isEmpty();
        add(
            [=] {
                QWidget* fold = nullptr;
                if (anyListed) {
                    auto* button = new TabroButton(
                        {.label = wide ? foldLabel : QString(),
                         .action =
                             [self, listedIds, allFolded] {
                                 if (self)
                                     QTimer::singleShot(0, self, [self, listedIds, allFolded] {
                                         if (self)
                                             self->_fold(listedIds, !allFolded);
                                     });
                             },
                         .glyph = allFolded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = QStringLiteral("foldAll")});
                    button->setToolTip(foldLabel);
                    fold = button;
                }
                return title(m.dishesTitle(), total, QStringLiteral("dishArea"), fold, nullptr);
            },
            60);
        if (wide)
            add([self, dishIds] { return self ? self->_columns(dishIds) : new QWidget; }, 32);
        if (newCategory) {
            const QString label = m.newCategory();
            add(newRecordRow(label, QStringLiteral("category-new")), 44);
        }
        int group = 0;
        for (const Listed& l : std::as_const(listed)) {
            const QString id = idOf(l.category);
            const bool folded = !narrowing && _folded.contains(id);
            const bool looks = isActive(l.category) && _looksLikeAddons(l.category, l.dishes);
            const QJsonObject category = l.category;
            const int shown = int(l.dishes.size());
            add(
                [self, data, category, shown, looks, wide] {
                    return self ? self->_categoryHeader(data, category, shown, looks, wide) : new QWidget;
                },
                wide ? 48 : 64, true, group);
            if (!folded) {
                if (editor && looks) {
                    const QList<QJsonObject> dishes = l.dishes;
                    const int branches = _scopeBranches(_summary);
                    const std::optional<QJsonObject> entry = entryOf(id);
                    const bool offBoth = branches >= 1 && _offIn(entry, QStringLiteral("WEB")) >= branches &&
                                         _offIn(entry, QStringLiteral("APP")) >= branches;
                    if (!offBoth)
                        add([self, category,
                             dishes] { return self ? self->_addonsHint(category, dishes) : new QWidget; },
                            96, false, group);
                }
                if (l.newHere) {
                    const QString t1 = m.newDish(), t2 = m.notSavedYet();
                    add(
                        [t1, t2] {
                            auto* row = new TabroMasterRow({.title = t1, .subtitle = t2, .selected = true});
                            row->setObjectName(QStringLiteral("product-new"));
                            return static_cast<QWidget*>(row);
                        },
                        56, false, group);
                }
                if (l.dishes.isEmpty() && !l.newHere && !narrowing) {
                    const QString note = m.noDishes();
                    add(
                        [note] {
                            auto* label = mutedLabel(nullptr, note, 13);
                            label->setObjectName(QStringLiteral("noDishes"));
                            label->setContentsMargins(12, 6, 12, 6);
                            return static_cast<QWidget*>(label);
                        },
                        30, false, group);
                }
                for (const QJsonObject& dish : l.dishes)
                    out.push_back({MenuList::Entry{
                        .make = [self, data, dish,
                                 wide] { return self ? self->_dishRow(data, dish, wide) : new QWidget; },
                        .fill =
                            [self, data, dish, wide](QWidget* row) {
                                if (self)
                                    static_cast<MenuDishRow*>(row)->setParams(
                                        self->_dishParams(data, dish, wide));
                            },
                        .shape = kDishShape,
                        .height = wide ? 64 : 96,
                        .group = group}});
            }
            ++group;
        }
    }

    // 3. Chef checks.
    if (v.filter == _Filter::chef) {
        const auto orphans = data.orphanFlags();
        if (!orphans.isEmpty())
            add(
                [title, m = &m] {
                    return title(m->checksWithoutCard(), std::nullopt, QStringLiteral("checksArea"), nullptr,
                                 nullptr);
                },
                44);
        for (const auto& [name, flags] : orphans) {
            if (!v.search.isEmpty() && !name.toLower().contains(v.search))
                continue;
            const QJsonObject first = flags.value(0);
            const QJsonValue versionNo = first.value(u"versionNo");
            const QString subtitle =
                versionNo.isNull() || versionNo.isUndefined()
                    ? m.cardNotLoaded()
                    : m.versionNote(textOf(versionNo), m.recipeStatus(textOf(first.value(u"versionStatus"))));
            const bool selected = _pick && _pick->kind == MenuKind::checks && _pick->id == name;
            const QString check = m.toCheck();
            const QString targetName = name;
            add(
                [self, targetName, subtitle, selected, check] {
                    auto* chip = new TabroChip(check, TabroStatus::attention);
                    return pickRow(self, QStringLiteral("check-") + targetName, targetName, subtitle, chip,
                                   selected, MenuPick{.kind = MenuKind::checks, .id = targetName});
                },
                56);
        }
        const bool selected = _pick && _pick->kind == MenuKind::checks && !_pick->id;
        const QString t1 = m.checked(), t2 = m.checkedHistoryNote();
        add(
            [self, t1, t2, selected] {
                auto* box = new QWidget;
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(0, 12, 0, 0);
                auto* row =
                    new TabroMasterRow({.title = t1, .subtitle = t2, .selected = selected, .onTap = [self] {
                                            if (self)
                                                spawn(self->_select(MenuPick{.kind = MenuKind::checks}),
                                                      QStringLiteral("menu checks"));
                                        }});
                row->setObjectName(QStringLiteral("checksDone"));
                layout->addWidget(row);
                return box;
            },
            68);
    }

    // 4. Add-ons.
    std::vector<MenuListEntryDraft> addonRows;
    int groupsListed = 0;
    const auto addAddon = [&addonRows](std::function<QWidget*()> make, int height) {
        addonRows.push_back({MenuList::Entry{.make = std::move(make), .height = height}});
    };
    if (_pick && _pick->kind == MenuKind::group && !_pick->id) {
        const QString label = m.newAddonGroup();
        addAddon(newRecordRow(label, QStringLiteral("group-new")), 44);
    }
    for (const QJsonObject& group : data.groups()) {
        const QString gid = idOf(group);
        QList<QJsonObject> addons;
        for (const QJsonObject& addon : data.modifiersOf(gid))
            if (_addonShown(v, data, addon))
                addons.append(addon);
        const bool newHere = _pick && _pick->kind == MenuKind::addon && !_pick->id && _pick->parentId == gid;
        const bool inactive = groupInactive(group);
        if (!narrowing && inactive)
            continue;
        if (narrowing && addons.isEmpty() && !newHere && !(v.filter == _Filter::hidden && inactive))
            continue;
        ++groupsListed;
        const bool selected = _pick && _pick->kind == MenuKind::group && _pick->id == gid;
        const QString name = textOf(group.value(u"name"));
        const QString note = inactive ? m.hiddenShort() : QString();
        const bool canAdd = editor && !inactive;
        const QString addTip = m.newAddonTitle();
        addAddon(
            [self, gid, name, note, selected, canAdd, addTip, plus] {
                QWidget* trailing = canAdd ? plus(QStringLiteral("listAddonNew-") + gid, addTip,
                                                  MenuPick{.kind = MenuKind::addon, .parentId = gid})
                                           : nullptr;
                auto* row = new TabroMasterSection(
                    {.title = name,
                     .note = note,
                     .trailing = trailing,
                     .onTap =
                         [self, gid] {
                             if (self)
                                 spawn(self->_select(MenuPick{.kind = MenuKind::group, .id = gid}),
                                       QStringLiteral("menu group"));
                         },
                     .selected = selected});
                row->setObjectName(QStringLiteral("group-") + gid);
                return static_cast<QWidget*>(row);
            },
            48);
        if (newHere) {
            const QString t1 = m.newAddonTitle(), t2 = m.notSavedYet();
            addAddon(
                [t1, t2] {
                    auto* row = new TabroMasterRow({.title = t1, .subtitle = t2, .selected = true});
                    row->setObjectName(QStringLiteral("addon-new"));
                    return static_cast<QWidget*>(row);
                },
                56);
        }
        for (const QJsonObject& addon : std::as_const(addons)) {
            const QString aid = idOf(addon);
            const QJsonValue delta = addon.value(u"priceDelta");
            const int sizes = int(addon.value(u"variants").toArray().size());
            const QString subtitle =
                u'+' + (delta.isNull() || delta.isUndefined() ? QString() : tenge(textOf(delta))) +
                QStringLiteral(" · ") + (sizes > 0 ? m.offeredShort(sizes) : m.notOfferedShort());
            QString chip;
            TabroStatus tone;
            if (!isActive(addon)) {
                chip = m.statusHidden();
                tone = TabroStatus::neutral;
            } else if (data.modifierStopped(aid)) {
                chip = m.markStop();
                tone = TabroStatus::problem;
            } else {
                chip = m.onSale();
                tone = TabroStatus::success;
            }
            const bool picked = _pick && _pick->kind == MenuKind::addon && _pick->id == aid;
            const QString name = textOf(addon.value(u"name"));
            addAddon(
                [self, aid, name, subtitle, chip, tone, picked] {
                    return pickRow(self, QStringLiteral("addon-") + aid, name, subtitle,
                                   new TabroChip(chip, tone), picked,
                                   MenuPick{.kind = MenuKind::addon, .id = aid});
                },
                56);
        }
    }
    if (!addonRows.empty() || (!narrowing && editor)) {
        const bool none = addonRows.empty();
        const QString head = m.tabAddons(), empty = m.noGroups(), tip = m.newAddonGroup();
        add(
            [=] {
                QWidget* trailing =
                    editor ? plus(QStringLiteral("listGroupNew"), tip, MenuPick{.kind = MenuKind::group})
                           : nullptr;
                QWidget* t = title(head, groupsListed, QStringLiteral("addonArea"), trailing, nullptr);
                if (!none)
                    return t;
                auto* box = new QWidget;
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(0, 0, 0, 0);
                t->setParent(box);
                layout->addWidget(t);
                layout->addWidget(mutedLabel(box, empty, 13));
                return box;
            },
            none ? 84 : 60);
        for (MenuListEntryDraft& row : addonRows)
            out.push_back(std::move(row));
    }
    return out;
}

QWidget* MenuScreen::_columns(const QStringList& ids) {
    const MenuTexts& m = menuTexts(this);
    auto* row = new TapRow;
    row->setObjectName(QStringLiteral("menuColumns"));
    row->bottom = theme().neutrals.divider;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(10);
    if (_boxes(true)) {
        auto* all = new QCheckBox(row);
        all->setObjectName(QStringLiteral("pickAll"));
        all->setTristate(true);
        int picked = 0;
        for (const QString& id : ids)
            if (_picked.contains(QStringLiteral("p:") + id))
                ++picked;
        const bool every = !ids.isEmpty() && picked == ids.size();
        all->setCheckState(picked == 0 ? Qt::Unchecked : every ? Qt::Checked : Qt::PartiallyChecked);
        connect(all, &QCheckBox::clicked, this, [this, ids, every] {
            QTimer::singleShot(0, this, [this, ids, every] {
                for (const QString& id : ids) {
                    if (every)
                        _picked.remove(QStringLiteral("p:") + id);
                    else
                        _picked.insert(QStringLiteral("p:") + id);
                }
                refresh();
            });
        });
        layout->addWidget(all);
    }
    layout->addWidget(mutedLabel(row, m.colDish(), 12), 1);
    if (_prices) {
        auto* price = mutedLabel(row, m.colPrice(), 12);
        price->setFixedWidth(130);
        price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(price);
    }
    if (_summary) {
        auto* where = mutedLabel(row, m.colWhereSold(), 12);
        where->setFixedWidth(132);
        layout->addWidget(where);
        auto* stop = mutedLabel(row, m.colStop(), 12);
        stop->setFixedWidth(96);
        stop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(stop);
    }
    return row;
}

QWidget* MenuScreen::_categoryHeader(const MenuData&, const QJsonObject& category, int shown,
                                     bool looksAddons, bool wide) {
    const MenuTexts& m = menuTexts(this);
    const QString id = idOf(category);
    const bool narrowing = view().narrowing();
    const bool folded = !narrowing && _folded.contains(id);
    auto* row = new TapRow;
    row->setObjectName(QStringLiteral("category-") + id);
    const bool selected = _pick && _pick->kind == MenuKind::category && _pick->id == id;
    row->fill = selected ? theme().palette.soft : theme().neutral.background;
    row->radius = 8;
    row->onTap = [this, id] {
        spawn(_select(MenuPick{.kind = MenuKind::category, .id = id}), QStringLiteral("menu category"));
    };
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(6, 6, 8, 6);
    outer->setSpacing(4);
    auto* line1 = new QHBoxLayout;
    line1->setSpacing(8);
    outer->addLayout(line1);
    const QString tip = folded ? m.expandAll() : m.collapseAll();
    auto* fold = new TabroButton(
        {.label = QString(),
         .action = [this, id,
                    folded] { QTimer::singleShot(0, this, [this, id, folded] { _fold({id}, !folded); }); },
         .glyph = folded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
         .kind = TabroButtonKind::secondary,
         .compact = true,
         .key = QStringLiteral("fold-") + id},
        row);
    fold->setToolTip(tip);
    line1->addWidget(fold);
    QString rest = QStringLiteral(" · ") + QString::number(shown);
    if (!isActive(category))
        rest += QStringLiteral(" · ") + m.hiddenShort();
    auto* name = new QLabel(row);
    name->setObjectName(QStringLiteral("categoryTitle-") + id);
    name->setTextFormat(Qt::RichText);
    name->setText(QStringLiteral("<b>") + textOf(category.value(u"name")).toHtmlEscaped() +
                  QStringLiteral("</b><span style=\"color:") + theme().neutrals.muted.name() +
                  QStringLiteral("\">") + rest.toHtmlEscaped() + QStringLiteral("</span>"));
    name->setAccessibleName(textOf(category.value(u"name")) + rest);
    name->setMinimumWidth(40);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line1->addWidget(name, 1);
    if (looksAddons) {
        auto* chip = new TabroChip(m.addonsLike(), TabroStatus::attention, row);
        chip->setObjectName(QStringLiteral("addonsLike-") + id);
        if (wide)
            line1->addWidget(chip);
        else
            outer->addWidget(chip, 0, Qt::AlignLeft);
    }
    if (has("recipe.edit") && isActive(category)) {
        auto* add = new TabroButton({.label = QString(),
                                     .action =
                                         [this, id] {
                                             spawn(_select(MenuPick{.kind = MenuKind::dish, .parentId = id}),
                                                   QStringLiteral("menu new dish"));
                                         },
                                     .glyph = TabroIcon::named(u"add"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = QStringLiteral("listDishNew-") + id},
                                    row);
        add->setToolTip(m.newDish());
        line1->addWidget(add);
    }
    if (wide && _summary) {
        const QString name_ = textOf(category.value(u"name"));
        std::function<void(const QString&, bool)> toggle;
        if (has("recipe.edit"))
            toggle = [this, name_, id](const QString& code, bool on) {
                spawn(_channel(name_, code, on, std::nullopt, id), QStringLiteral("menu channel"));
            };
        line1->addWidget(new MenuChannelIcons(
            {.id = id, .summary = entryOf(id), .branches = _scopeBranches(_summary), .onToggle = toggle},
            row));
    }
    return row;
}

QWidget* MenuScreen::_addonsHint(const QJsonObject& category, const QList<QJsonObject>& dishes) {
    const MenuTexts& m = menuTexts(this);
    const QString id = idOf(category);
    const QString name = textOf(category.value(u"name"));
    auto* box = new TapRow;
    box->setObjectName(QStringLiteral("addonsHint-") + id);
    box->fill = theme().info.background;
    box->radius = 8;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    QString text = m.addonsHintTitle();
    if (!dishes.isEmpty())
        text += u' ' + m.addonsHintText(textOf(dishes.first().value(u"name")), int(dishes.size()) - 1, name);
    auto* label = new QLabel(QStringLiteral("💡 ") + text, box);
    label->setObjectName(QStringLiteral("addonsHintText-") + id);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    tabroStyleLabel(label, 13, QFont::Normal, theme().info.foreground);
    layout->addWidget(label);
    auto* buttons = new QWidget(box);
    auto* buttonsLayout = new WrapLayout(buttons, 8);
    buttonsLayout->addWidget(
        compactButton(buttons, m.addonsHintOff(), QStringLiteral("addonsHintOff-") + id,
                      [this, id, name] { spawn(_addonsOff(id, name), QStringLiteral("hint off")); }));
    buttonsLayout->addWidget(compactButton(
        buttons, m.addonsHintDishes(), QStringLiteral("addonsHintDishes-") + id,
        [this, id, name] { spawn(_addonsAreDishes(id, name), QStringLiteral("hint dishes")); }));
    layout->addWidget(buttons);
    auto* flow = new FlowBox;
    auto* flowLayout = new QVBoxLayout(flow);
    flowLayout->setContentsMargins(0, 4, 0, 4);
    flowLayout->addWidget(box);
    flow->setObjectName(QStringLiteral("addonsHintRow-") + id);
    return flow;
}

MenuPick MenuScreen::dishPick(const QJsonObject& dish) const {
    MenuPick pick{.kind = MenuKind::dish, .id = idOf(dish)};
    if (_filter == _Filter::chef && _data)
        for (const QJsonObject& size : MenuData::variantsOf(dish)) {
            const QList<QJsonObject> flags = _data->flagsOf(idOf(size));
            if (!flags.isEmpty()) {
                pick.productVariantId = idOf(size);
                const QJsonValue version = flags.first().value(u"recipeVersionId");
                if (!version.isNull() && !version.isUndefined())
                    pick.recipeVersionId = textOf(version);
                break;
            }
        }
    return pick;
}

QWidget* MenuScreen::_dishRow(const MenuData& data, const QJsonObject& dish, bool wide) {
    return new MenuDishRow(_dishParams(data, dish, wide));
}

MenuDishRow::Params MenuScreen::_dishParams(const MenuData& data, const QJsonObject& dish, bool wide) {
    const MenuTexts& m = menuTexts(this);
    const QString id = idOf(dish);
    const QString key = QStringLiteral("p:") + id;
    const DishMark mark = dishMark(data, dish);
    const QPointer<MenuScreen> self(this);
    MenuDishRow::Params row{.id = id, .name = textOf(dish.value(u"name")), .wide = wide};
    row.current = _pick && _pick->kind == MenuKind::dish && _pick->id == id;
    const bool selecting = _selecting;
    row.onTap = [this, self, id, key, selecting, dish] {
        if (!self)
            return;
        if (selecting) {
            QTimer::singleShot(0, this, [this, key] { _toggle(key); });
            return;
        }
        spawn(_select(dishPick(dish)), QStringLiteral("menu dish"));
    };
    if (_boxes(wide)) {
        row.box = _picked.contains(key);
        row.onBox = [self, key] {
            QTimer::singleShot(0, self, [self, key] {
                if (self)
                    self->_toggle(key);
            });
        };
    }
    const QString thumb = textOf(dish.value(u"imageThumbUrl"));
    const QString image = textOf(dish.value(u"imageUrl"));
    const bool hasImage = dish.value(u"imageUrl").isString() && !image.isEmpty();
    row.photo = dish.value(u"imageThumbUrl").isString() && !thumb.isEmpty()
                    ? std::optional(thumb)
                    : (hasImage ? std::optional(image) : std::nullopt);
    row.noPhoto = !hasImage;

    const QList<QJsonObject> sizes = MenuData::variantsOf(dish);
    QList<QJsonObject> shownSizes;
    for (const QJsonObject& size : sizes)
        if (!isActive(dish) || isActive(size))
            shownSizes.append(size);
    QStringList labels;
    for (const QJsonObject& size : sizes) {
        const QJsonValue label = size.value(u"sizeLabel");
        labels.append(label.isString() ? label.toString() : textOf(size.value(u"name")));
    }
    row.sizes = labels.join(QStringLiteral(" · "));
    if (mark == DishMark::noRecipe)
        if (const std::optional<QString> note = recipeGapNote(data, dish, m))
            row.sizes += QStringLiteral(" · ") + *note;
    if (_filter == _Filter::chef || (mark != DishMark::onSale && mark != DishMark::stop)) {
        const bool chef = _filter == _Filter::chef;
        row.chip = chef ? m.toCheck() : dishMarkText(mark, m, data, dish);
        row.chipTone = !chef && (mark == DishMark::hidden || mark == DishMark::untranslated)
                           ? TabroStatus::neutral
                           : TabroStatus::attention;
    }

    const QString scope = controller().place().scope;
    if (_prices && !shownSizes.isEmpty()) {
        QList<QPair<QJsonObject, std::optional<QJsonObject>>> rows;
        for (const QJsonObject& size : std::as_const(shownSizes)) {
            const auto found = _priceItems.constFind(idOf(size));
            rows.append({size, found == _priceItems.cend() ? std::nullopt : std::optional(*found)});
        }
        MenuPriceCell::Save save;
        if (MenuApi::canManagePrices(controller())) {
            save = [self](QJsonObject size, std::optional<QJsonObject> price,
                          qint64 whole) -> QCoro::Task<std::optional<QString>> {
                if (!self)
                    return []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }();
                return self->_savePrice(std::move(size), std::move(price), whole);
            };
        }
        row.price = MenuPriceCell::Params{
            .productId = id,
            .rows = rows,
            .level = scope,
            .branchName = [self](const QString& b) { return self ? self->_branchName(b) : b; },
            .cityName =
                [self](const QString& cid) {
                    return self ? self->controller().cityNames().value(cid, cid) : cid;
                },
            .onSave = save};
        row.priceKey = QStringLiteral("priceCell-") + id + u'-' + scope;
    }
    if (_summary) {
        row.availability = true;
        row.summary = entryOf(id);
        row.branches = _scopeBranches(_summary);
        row.off = _offIn(row.summary, std::nullopt);
        const QString dishName = row.name;
        if (has("recipe.edit"))
            row.onChannel = [self, dishName, id](const QString& code, bool on) {
                if (self)
                    spawn(self->_channel(dishName, code, on, id, std::nullopt),
                          QStringLiteral("menu channel"));
            };
        if (MenuApi::canManageStopList(controller()))
            row.onStop = [self, dish, off = row.off] {
                if (self)
                    spawn(self->_stop(dish, off), QStringLiteral("menu stop"));
            };
    }
    return row;
}

void MenuScreen::_toggle(const QString& key) {
    if (_picked.contains(key))
        _picked.remove(key);
    else
        _picked.insert(key);
    refresh();
}

void MenuScreen::_pickAll(const QList<QJsonObject>& dishes) {
    for (const QJsonObject& dish : dishes)
        _picked.insert(QStringLiteral("p:") + idOf(dish));
    refresh();
}

void MenuScreen::_fold(const QStringList& ids, bool fold) {
    for (const QString& id : ids) {
        if (fold)
            _folded.insert(id);
        else
            _folded.remove(id);
    }
    refresh();
    saveFolded();
}

void MenuScreen::saveFolded() {
    QStringList ids(_folded.begin(), _folded.end());
    ids.sort();
    if (auto store = controller().store())
        spawn(store->write(kFolded, ids.join(u',')), QStringLiteral("menu folded"));
}

void MenuScreen::readFolded() {
    auto store = controller().store();
    if (!store)
        return;
    spawn(
        [](QPointer<MenuScreen> self, std::shared_ptr<SettingsStore> store) -> QCoro::Task<void> {
            auto readCall = store->read(kFolded);
            const std::optional<QString> value = co_await std::move(readCall);
            if (!self || !value || value->isEmpty())
                co_return;
            const QStringList ids = value->split(u',', Qt::SkipEmptyParts);
            self->_folded = QSet<QString>(ids.begin(), ids.end());
            self->refresh();
        }(QPointer<MenuScreen>(this), store),
        QStringLiteral("menu folded"));
}

// ---- Loading ---------------------------------------------------------------------------------

QCoro::Task<void> MenuScreen::_load(bool quiet) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    TabroCallTicket ticket = calls().begin(kLoad);
    struct First {
        QList<QJsonObject> categories, products, stations;
    };
    auto firstCall = loadGuarded(
        this,
        [&c]() -> QCoro::Task<First> {
            return [](BusinessController& c) -> QCoro::Task<First> {
                First first;
                auto categoriesCall = MenuApi(c).menuCategoryList();
                first.categories = co_await std::move(categoriesCall);
                auto productsCall = MenuApi(c).catalog();
                first.products = co_await std::move(productsCall);
                auto stationsCall = MenuApi(c).productionStations();
                first.stations = co_await std::move(stationsCall);
                co_return first;
            }(c);
        },
        quiet);
    std::optional<First> first = co_await std::move(firstCall);
    if (!self || !first || !ticket.newest()) {
        ticket.finish();
        co_return;
    }
    const auto quietList = [](QCoro::Task<QList<QJsonObject>> task) -> QCoro::Task<QList<QJsonObject>> {
        try {
            co_return co_await std::move(task);
        } catch (...) {
            co_return QList<QJsonObject>{};
        }
    };
    MenuData::Fields fields;
    fields.categories = first->categories;
    fields.products = first->products;
    fields.stations = first->stations;
    auto groupsCall = quietList(MenuApi(c).menuModifierGroups());
    fields.groups = co_await std::move(groupsCall);
    auto modifiersCall = quietList(MenuApi(c).menuModifiers());
    fields.modifiers = co_await std::move(modifiersCall);
    std::optional<QSet<QString>> withAddons;
    try {
        auto linksCall = MenuApi(c).productModifierGroups();
        const QList<QJsonObject> links = co_await std::move(linksCall);
        QSet<QString> set;
        for (const QJsonObject& link : links)
            set.insert(textOf(link.value(u"productId")));
        withAddons = set;
    } catch (...) {
    }
    auto itemsCall = quietList(StockApi(c).inventoryItems());
    fields.items = co_await std::move(itemsCall);
    if (RecipeApi::canSeeRecipes(c)) {
        try {
            auto recipesCall = RecipeApi(c).recipes();
            fields.recipes = co_await std::move(recipesCall);
        } catch (...) {
            fields.recipes = std::nullopt;
        }
    }
    if (ProductionApi::canSeeLabels(c)) {
        auto flagsCall = quietList(ImportApi(c).reviewFlags());
        fields.flags = co_await std::move(flagsCall);
    }
    auto hintsCall = quietList(MenuApi(c).menuHintAnswers());
    const QList<QJsonObject> hints = co_await std::move(hintsCall);
    QSet<QString> notAddons;
    for (const QJsonObject& hint : hints)
        if (hint.value(u"kind").toString() == QLatin1String("NOT_ADDONS"))
            notAddons.insert(textOf(hint.value(u"targetId")));
    if (c.currentBranch()) {
        try {
            auto menuCall = MenuApi(c).branchMenu(QStringLiteral("POS"));
            const QJsonObject menu = co_await std::move(menuCall);
            fields.availability = MenuData::availabilityOf(menu);
        } catch (...) {
            fields.availability.clear();
        }
        auto stopsCall = quietList(MenuApi(c).branchAvailability());
        fields.variantStops = co_await std::move(stopsCall);
        auto modifierStopsCall = quietList(MenuApi(c).branchModifierAvailability());
        fields.modifierStops = co_await std::move(modifierStopsCall);
    }
    if (!self) {
        ticket.finish();
        co_return;
    }
    auto scopeCall = _loadScope();
    co_await std::move(scopeCall);
    const bool newest = ticket.newest();
    ticket.finish();
    if (!self || !newest)
        co_return;
    _publish(MenuData(std::move(fields)), std::move(withAddons), std::move(notAddons));
    _openFocused();
}

void MenuScreen::_publish(MenuData data, std::optional<QSet<QString>> withAddons, QSet<QString> notAddons) {
    _withAddons = std::move(withAddons);
    _notAddons = std::move(notAddons);
    _data = std::move(data);
    refresh();
    autoPick();
}

std::optional<QJsonObject> MenuScreen::entryOf(const QString& id) const {
    if (!_summary)
        return std::nullopt;
    const auto found = _summaryItems.constFind(id);
    return found == _summaryItems.cend() ? std::nullopt : std::optional(*found);
}

void MenuScreen::_publishScope(std::optional<QJsonObject> summary, std::optional<QJsonObject> prices) {
    _summary = std::move(summary);
    _prices = std::move(prices);
    // Rows look their entries up by id: the first entry of an id counts, as in the lists.
    _summaryItems.clear();
    if (_summary)
        for (const QJsonValue& item : _summary->value(u"items").toArray()) {
            const QJsonObject entry = item.toObject();
            const QString id = textOf(entry.value(u"id"));
            if (!_summaryItems.contains(id))
                _summaryItems.insert(id, entry);
        }
    _priceItems.clear();
    if (_prices)
        for (const QJsonValue& item : _prices->value(u"items").toArray()) {
            const QJsonObject entry = item.toObject();
            const QString id = textOf(entry.value(u"variantId"));
            if (!_priceItems.contains(id))
                _priceItems.insert(id, entry);
        }
    refresh();
}

QCoro::Task<void> MenuScreen::_loadScope() {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    TabroCallTicket ticket = calls().begin(kScope);
    std::optional<QJsonObject> summary;
    std::optional<QJsonObject> prices;
    try {
        auto summaryCall = MenuApi(c).menuAvailabilitySummary();
        summary = co_await std::move(summaryCall);
    } catch (...) {
    }
    if (!self)
        co_return;
    try {
        auto pricesCall = MenuApi(c).menuScopePrices();
        prices = co_await std::move(pricesCall);
    } catch (...) {
    }
    const bool newest = ticket.newest();
    ticket.finish();
    if (!self || !newest)
        co_return;
    _publishScope(std::move(summary), std::move(prices));
}

void MenuScreen::_openFocused() {
    BusinessController& c = controller();
    const std::optional<QString> version = c.takeFocus(QStringLiteral("recipe_version"));
    const std::optional<QString> product = c.takeFocus(QStringLiteral("product"));
    if (product && _data && _data->product(*product)) {
        spawn(_select(MenuPick{.kind = MenuKind::dish, .id = *product}), QStringLiteral("menu focus"));
        return;
    }
    if (version)
        spawn(openFocusedVersion(*version), QStringLiteral("menu focus"));
}

QCoro::Task<void> MenuScreen::openFocusedVersion(QString versionId) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    try {
        auto versionCall = RecipeApi(c).recipeVersion(versionId);
        const QJsonObject version = co_await std::move(versionCall);
        if (!self || !_data || !_data->recipes())
            co_return;
        const QString recipeId = textOf(version.value(u"recipeId"));
        std::optional<QJsonObject> recipe;
        for (const QJsonObject& r : *_data->recipes())
            if (idOf(r) == recipeId) {
                recipe = r;
                break;
            }
        if (!recipe)
            co_return;
        const QJsonValue variant = recipe->value(u"productVariantId");
        const QJsonValue output = recipe->value(u"outputItemId");
        if (!variant.isNull() && !variant.isUndefined()) {
            const QString sizeId = textOf(variant);
            for (const QJsonObject& dish : _data->products())
                for (const QJsonObject& size : MenuData::variantsOf(dish))
                    if (idOf(size) == sizeId) {
                        auto selectCall = _select(MenuPick{.kind = MenuKind::dish,
                                                           .id = idOf(dish),
                                                           .productVariantId = sizeId,
                                                           .recipeVersionId = versionId});
                        co_await std::move(selectCall);
                        co_return;
                    }
        } else if (!output.isNull() && !output.isUndefined()) {
            const QString itemId = textOf(output);
            QJsonObject item = _data->item(itemId).value_or(QJsonObject{
                {QStringLiteral("id"), itemId},
                {QStringLiteral("name"),
                 recipe->value(u"name").isString() ? recipe->value(u"name").toString() : QString()}});
            spawn(openSemiRecipe(this, c, item, versionId), QStringLiteral("semi recipe"));
        }
    } catch (...) {
        // A focus that cannot be followed leaves the screen as it is.
    }
}

void MenuScreen::autoPick() {
    if (!_data || _pick || _autoPicked)
        return;
    if (!TabroMasterDetail::sideBySide(this, _pageWidth > 0 ? _pageWidth : width()) || !isVisible())
        return;
    _autoPicked = true;
    for (const QJsonObject& dish : _data->products())
        if (isActive(dish)) {
            const QString id = idOf(dish);
            QTimer::singleShot(0, this, [this, id] {
                if (_pick)
                    return;
                _pick = MenuPick{.kind = MenuKind::dish, .id = id};
                _pinnedKey.reset();
                refresh();
            });
            return;
        }
}

// ---- The pick and the card -------------------------------------------------------------------

QCoro::Task<bool> MenuScreen::_mayLeave() {
    if (!_dirty)
        co_return true;
    const QPointer<MenuScreen> self(this);
    auto askCall = confirmDiscard(this);
    const bool discard = co_await std::move(askCall);
    if (!self)
        co_return discard;
    if (discard)
        _dirty = false;
    co_return discard;
}

void MenuScreen::_setDirty(bool dirty) {
    _dirty = dirty;
}

QCoro::Task<void> MenuScreen::_select(std::optional<MenuPick> pick) {
    if (pick && _pick && pick->same(*_pick))
        co_return;
    const QPointer<MenuScreen> self(this);
    auto leaveCall = _mayLeave();
    const bool yes = co_await std::move(leaveCall);
    if (!self || !yes)
        co_return;
    _pick = std::move(pick);
    _pinnedKey.reset();
    refresh();
}

void MenuScreen::_newDish() {
    if (!_data)
        return;
    if (_data->categories().isEmpty()) {
        showInfo(this, menuTexts(this).addCategoryFirst());
        return;
    }
    std::optional<QString> category;
    if (_pick && _pick->kind == MenuKind::category && _pick->id)
        category = _pick->id;
    else if (_pick && _pick->kind == MenuKind::dish) {
        if (_pick->id) {
            if (const auto dish = _data->product(*_pick->id))
                category = textOf(dish->value(u"categoryId"));
        } else
            category = _pick->parentId;
    }
    if (!category)
        category = idOf(_data->categories().first());
    spawn(_select(MenuPick{.kind = MenuKind::dish, .parentId = category}), QStringLiteral("menu new dish"));
}

QString MenuScreen::_cardKey(const MenuPick& pick) const {
    if (_pinnedKey)
        return *_pinnedKey;
    return QStringLiteral("card-") + menuKindName(pick.kind) + u'-' + pick.id.value_or(QStringLiteral("new"));
}

void MenuScreen::_adopt(MenuKind kind, const QString& id) {
    const QString key = _pick ? _cardKey(*_pick) : QString();
    spawn(
        [](QPointer<MenuScreen> self, MenuKind kind, QString id, QString key) -> QCoro::Task<void> {
            auto loadCall = self->_load();
            co_await std::move(loadCall);
            if (!self)
                co_return;
            self->_pinnedKey = key;
            self->_pick = MenuPick{.kind = kind, .id = id};
            self->refresh();
        }(QPointer<MenuScreen>(this), kind, id, key),
        QStringLiteral("menu adopt"));
}

void MenuScreen::_saved(MenuKind kind, const QString& id) {
    // The mark stays as the card last reported it: an immediate action saves with edits pending.
    spawn(
        [](QPointer<MenuScreen> self, MenuKind kind, QString id) -> QCoro::Task<void> {
            auto loadCall = self->_load();
            co_await std::move(loadCall);
            if (!self)
                co_return;
            self->_pinnedKey.reset();
            self->_pick = MenuPick{.kind = kind, .id = id};
            self->refresh();
        }(QPointer<MenuScreen>(this), kind, id),
        QStringLiteral("menu saved"));
}

void MenuScreen::_itemCreated(const QJsonObject& item) {
    if (!_data)
        return;
    _data = _data->withItem(item);
    refresh();
}

QWidget* MenuScreen::makeCard() {
    if (!_pick || !_data)
        return nullptr;
    const MenuPick pick = *_pick;
    const MenuTexts& m = menuTexts(this);
    const QPointer<MenuScreen> self(this);
    MenuCardCalls calls{
        .onDirty =
            [self](bool dirty) {
                if (self)
                    self->_setDirty(dirty);
            },
        .onSaved =
            [self, kind = pick.kind](const QString& id) {
                if (self)
                    self->_saved(kind, id);
            },
        .onCreated =
            [self, kind = pick.kind](const QString& id) {
                if (self)
                    self->_adopt(kind, id);
            },
        .onReload =
            [self](bool quiet) {
                if (self)
                    spawn(self->_load(quiet), QStringLiteral("menu reload"));
            },
        .onItemCreated =
            [self](const QJsonObject& item) {
                if (self)
                    self->_itemCreated(item);
            },
        .onSelect =
            [self](const MenuPick& p) {
                if (self)
                    spawn(self->_select(p), QStringLiteral("menu select"));
            },
    };
    const QString key = _cardKey(pick);
    switch (pick.kind) {
    case MenuKind::category: {
        const auto category = pick.id ? _data->category(*pick.id) : std::nullopt;
        if (pick.id && !category)
            return nullptr;
        return new CategoryCard(controller(), *_data, category, calls, key);
    }
    case MenuKind::dish: {
        const auto dish = pick.id ? _data->product(*pick.id) : std::nullopt;
        if (pick.id && !dish)
            return nullptr;
        DishWhereSold* whereSold = nullptr;
        if (dish && _summary) {
            std::function<void(const QString&, bool)> onChannel;
            if (has("recipe.edit"))
                onChannel = [self, name = textOf(dish->value(u"name")), id = *pick.id](const QString& code,
                                                                                       bool on) {
                    if (self)
                        spawn(self->_channel(name, code, on, id, std::nullopt),
                              QStringLiteral("menu channel"));
                };
            whereSold = new DishWhereSold(
                {.summary = entryOf(*pick.id),
                 .branches = _scopeBranches(_summary),
                 .where = _where(),
                 .branchName = [self](const QString& b) { return self ? self->_branchName(b) : b; },
                 .onChannel = onChannel});
            whereSold->setObjectName(QStringLiteral("whereSold-") + *pick.id + u'-' +
                                     controller().place().scope);
        }
        return new DishCard(controller(), *_data, dish, calls, key,
                            {.categoryId = pick.parentId,
                             .focusVariantId = pick.productVariantId,
                             .focusVersionId = pick.recipeVersionId,
                             .whereSold = whereSold});
    }
    case MenuKind::semi: {
        const auto item = pick.id ? _data->item(*pick.id) : std::nullopt;
        if (!item)
            return nullptr;
        auto* card = new SemiCard({.controller = &controller(),
                                   .data = *_data,
                                   .item = *item,
                                   .onChanged =
                                       [self] {
                                           if (self)
                                               spawn(self->_load(), QStringLiteral("menu reload"));
                                       },
                                   .onItemCreated =
                                       [self](const QJsonObject& i) {
                                           if (self)
                                               self->_itemCreated(i);
                                       },
                                   .recipeVersionId = pick.recipeVersionId});
        card->setObjectName(QStringLiteral("card-semi-") + *pick.id);
        return card;
    }
    case MenuKind::group: {
        const auto group = pick.id ? _data->group(*pick.id) : std::nullopt;
        if (pick.id && !group)
            return nullptr;
        return new GroupCard(controller(), *_data, group, calls, key);
    }
    case MenuKind::addon: {
        const auto addon = pick.id ? _data->modifier(*pick.id) : std::nullopt;
        if (pick.id && !addon)
            return nullptr;
        std::optional<QString> groupId = pick.parentId;
        if (!groupId)
            for (const QJsonObject& group : _data->groups())
                if (!groupInactive(group)) {
                    groupId = textOf(group.value(u"id"));
                    break;
                }
        return new AddonCard(controller(), *_data, addon, groupId, calls, key);
    }
    case MenuKind::checks: {
        const QString checksKey = QStringLiteral("card-checks-") + pick.id.value_or(QStringLiteral("done")) +
                                  u'-' + QString::number(_data->flags().size());
        std::optional<QList<QJsonObject>> flags;
        if (pick.id) {
            flags.emplace();
            for (const auto& [place, placeFlags] : _data->orphanFlags())
                if (place == *pick.id)
                    flags = placeFlags;
        }
        return new ChecksCard(controller(), pick.id.value_or(m.checked()), flags, calls, checksKey);
    }
    }
    return nullptr;
}

void MenuScreen::refreshCard() {
    QString key;
    if (_pick && _data) {
        if (_pick->kind == MenuKind::semi)
            key = QStringLiteral("card-semi-") + _pick->id.value_or(QString());
        else if (_pick->kind == MenuKind::checks)
            key = QStringLiteral("card-checks-") + _pick->id.value_or(QStringLiteral("done")) + u'-' +
                  QString::number(_data->flags().size());
        else
            key = _cardKey(*_pick);
        // A record that went away shows the placeholder.
        const auto exists = [&]() -> bool {
            if (!_pick->id)
                return _pick->kind != MenuKind::semi;
            switch (_pick->kind) {
            case MenuKind::category:
                return _data->category(*_pick->id).has_value();
            case MenuKind::dish:
                return _data->product(*_pick->id).has_value();
            case MenuKind::semi:
                return _data->item(*_pick->id).has_value();
            case MenuKind::group:
                return _data->group(*_pick->id).has_value();
            case MenuKind::addon:
                return _data->modifier(*_pick->id).has_value();
            case MenuKind::checks:
                return true;
            }
            return false;
        }();
        if (!exists)
            key.clear();
        // The where-sold panel follows the place and the summary.
        if (!key.isEmpty() && _pick->kind == MenuKind::dish && _summary)
            key +=
                QStringLiteral("|whereSold-") + controller().place().scope +
                QString::number(qHash(
                    QJsonDocument(entryOf(_pick->id.value_or(QString())).value_or(QJsonObject())).toJson()));
    }
    // A card that stays takes the reloaded snapshot: it edits the record's new version.
    const auto handInputs = [this] {
        if (auto* card = dynamic_cast<MenuCardInputs*>(_cardWidget.data()); card && _data)
            card->takeInputs(*_data);
    };
    if (key == _cardShownKey && (key.isEmpty() || _cardWidget)) {
        handInputs();
        return;
    }
    // Only the where-sold panel differs: a card with unsaved edits stays (a new one would drop
    // them unasked); it is made again once it is clean.
    const auto recordKey = [](const QString& k) { return k.section(QStringLiteral("|whereSold-"), 0, 0); };
    if (_dirty && _cardWidget && !key.isEmpty() && recordKey(key) == recordKey(_cardShownKey)) {
        handInputs();
        return;
    }
    // A pinned key keeps the card itself (its state and input).
    if (_pinnedKey && _cardWidget && _cardWidget->objectName() == *_pinnedKey) {
        _cardShownKey = key;
        handInputs();
        return;
    }
    QWidget* old = _cardWidget;
    _cardShownKey = key;
    _cardWidget = key.isEmpty() ? nullptr : makeCard();
    QString caption;
    if (_cardWidget && _pick) {
        const MenuTexts& m = menuTexts(this);
        const PageScope* scope = PageScope::maybeOf(this);
        caption = scope && !scope->data().title.isEmpty() ? scope->data().title : m.menuWord();
        QString extra;
        switch (_pick->kind) {
        case MenuKind::dish: {
            QString categoryId = _pick->parentId.value_or(QString());
            if (_pick->id)
                if (const auto dish = _data->product(*_pick->id))
                    categoryId = textOf(dish->value(u"categoryId"));
            if (const auto category = _data->category(categoryId))
                extra = textOf(category->value(u"name"));
            break;
        }
        case MenuKind::semi:
            extra = m.semisTitle();
            break;
        case MenuKind::group:
        case MenuKind::addon:
            extra = m.tabAddons();
            break;
        case MenuKind::checks:
            extra = m.tabChefChecks();
            break;
        case MenuKind::category:
            break;
        }
        if (!extra.isEmpty())
            caption += QStringLiteral(" · ") + extra;
    }
    _body->setDetail(_cardWidget, caption);
    if (old) {
        old->hide();
        old->deleteLater();
    }
}

// ---- Row actions -----------------------------------------------------------------------------

QString MenuScreen::_branchName(const QString& id) const {
    for (const Branch& branch : controller().branches())
        if (branch.id == id)
            return branch.name;
    return id;
}

QString MenuScreen::_where() const {
    const ViewPlace& place = controller().place();
    const MenuTexts& m = menuTexts(this);
    if (place.scope == QLatin1String("CITY"))
        return m.forCity(controller().cityNames().value(place.cityId.value_or(QString())));
    if (place.scope == QLatin1String("RESTAURANT"))
        return m.forBranch(_branchName(place.restaurantId.value_or(QString())));
    return m.forNetwork();
}

QCoro::Task<void> MenuScreen::_stop(QJsonObject dish, int off) {
    const QPointer<MenuScreen> self(this);
    const MenuTexts& m = menuTexts(this);
    const QString name = textOf(dish.value(u"name"));
    std::optional<QString> reason;
    if (off < 1) {
        auto reasonCall = askReason(
            this, ReasonAsk{.title = m.stopTitle(name), .note = m.stopScopeNote(_scopeBranches(_summary))});
        reason = co_await std::move(reasonCall);
        if (!self || !reason)
            co_return;
    } else {
        auto confirmCall = confirmAction(this, m.giveBack(), QStringLiteral("confirmUnstop"),
                                         m.unstopText(off), m.unstopTitle(name));
        const bool yes = co_await std::move(confirmCall);
        if (!self || !yes)
            co_return;
    }
    BusinessController& c = controller();
    const bool on = off > 0;
    const QString id = idOf(dish);
    auto changeCall = guard(this, [&c, on, id, reason] {
        return MenuApi(c).setMenuAvailability(QStringLiteral("STOP"), on,
                                              MenuAvailabilityOptions{.productIds = {id}, .reason = reason});
    });
    const std::optional<QJsonObject> change = co_await std::move(changeCall);
    if (!self || !change)
        co_return;
    auto loadCall = _load(true);
    co_await std::move(loadCall);
    if (!self)
        co_return;
    _done(m.stopped(name, on, _where()), changeOf(*change));
}

QCoro::Task<void> MenuScreen::_channel(QString name, QString code, bool on, std::optional<QString> productId,
                                       std::optional<QString> categoryId) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    MenuAvailabilityOptions options{.channels = QStringList{code}};
    if (productId)
        options.productIds = {*productId};
    if (categoryId)
        options.categoryIds = {*categoryId};
    auto changeCall = guard(this, [&c, on, options] {
        return MenuApi(c).setMenuAvailability(QStringLiteral("CHANNEL"), on, options);
    });
    const std::optional<QJsonObject> change = co_await std::move(changeCall);
    if (!self || !change)
        co_return;
    auto scopeCall = _loadScope();
    co_await std::move(scopeCall);
    if (!self)
        co_return;
    const MenuTexts& m = menuTexts(this);
    _done(QStringLiteral("«") + name + QStringLiteral("»: ") + m.channel(code).toLower() + u' ' +
              (on ? QStringLiteral("включён") : QStringLiteral("выключен")) + u' ' + _where(),
          changeOf(*change));
}

void MenuScreen::_done(const QString& message, std::optional<QString> changeId, bool many) {
    if (!isVisible() && !isVisibleTo(window()))
        return;
    MessageArea* area = MessageArea::of(this);
    area->hideMessage();
    const MenuTexts& m = menuTexts(this);
    PageMessage shown{.text = message,
                      .key = QStringLiteral("menuDone"),
                      .duration = many ? std::chrono::milliseconds(30s) : std::chrono::milliseconds(10s)};
    if (changeId) {
        shown.actionLabel = many ? m.undo30() : m.undo();
        shown.actionKey = QStringLiteral("menuUndo");
        const QPointer<MenuScreen> self(this);
        const QPointer<BusinessController> controller(&this->controller());
        const QString id = *changeId;
        // The message outlives the screen: an undo pressed after leaving is still sent.
        shown.onAction = [self, controller, id] {
            if (!controller)
                return;
            spawn(
                [](QPointer<MenuScreen> self, QPointer<BusinessController> c,
                   QString id) -> QCoro::Task<void> {
                    auto undoCall = guard(self, [c, id] { return MenuApi(*c).undoMenuChange(id); });
                    const auto undone = co_await std::move(undoCall);
                    if (!self || !undone)
                        co_return;
                    auto loadCall = self->_load(true);
                    co_await std::move(loadCall);
                    if (self)
                        showInfo(self, menuTexts(self).undone());
                }(self, controller, id),
                QStringLiteral("menu undo"));
        };
    }
    area->showMessage(std::move(shown));
}

QCoro::Task<std::optional<QString>> MenuScreen::_savePrice(QJsonObject size, std::optional<QJsonObject> price,
                                                           qint64 whole) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    const ViewPlace place = c.place();
    const QJsonArray ownIn = price ? price->value(u"ownIn").toArray() : QJsonArray();
    bool everywhere = false;
    if (!ownIn.isEmpty()) {
        const MenuTexts& m = menuTexts(this);
        const QString title = m.priceOfLevel(place.scope);
        auto askCall =
            askEverywhere(this, title, m.priceChangeText(title, int(ownIn.size())),
                          Strings::of(this).common().cancel(), m.priceKeepOwn(), m.priceEverywhere());
        const std::optional<bool> choice = co_await std::move(askCall);
        if (!self || !choice)
            co_return std::nullopt;
        everywhere = *choice;
    }
    const QString sizeId = idOf(size);
    struct Place {
        QString scope;
        std::optional<QString> cityId, restaurantId;
    };
    QList<Place> places{{place.scope, place.cityId, place.restaurantId}};
    if (everywhere) {
        QSet<QString> seen;
        for (const QJsonValue& value : ownIn) {
            const QJsonObject own = value.toObject();
            const bool city = own.value(u"scopeType").toString() == QLatin1String("CITY");
            const QString id = textOf(own.value(city ? u"cityId" : u"restaurantId"));
            const QString mark = (city ? QStringLiteral("c:") : QStringLiteral("r:")) + id;
            if (seen.contains(mark))
                continue;
            seen.insert(mark);
            places.append(city ? Place{QStringLiteral("CITY"), id, std::nullopt}
                               : Place{QStringLiteral("RESTAURANT"), std::nullopt, id});
        }
    }
    try {
        for (const Place& p : std::as_const(places)) {
            MenuPriceOptions options;
            if (p.scope == QLatin1String("CITY"))
                options.cityId = p.cityId;
            if (p.scope == QLatin1String("RESTAURANT"))
                options.restaurantId = p.restaurantId;
            auto addCall = MenuApi(c).addPrice(sizeId, whole, p.scope, options);
            co_await std::move(addCall);
            if (!self)
                co_return std::nullopt;
        }
    } catch (const ApiException& refusal) {
        // What the server holds now is shown beside the refusal.
        if (self)
            spawn(_loadScope(), QStringLiteral("menu prices"));
        co_return refusal.userMessage(Strings::of());
    }
    if (!self)
        co_return std::nullopt;
    auto scopeCall = _loadScope();
    co_await std::move(scopeCall);
    co_return std::nullopt;
}

QCoro::Task<void> MenuScreen::_addonsOff(QString categoryId, QString name) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    auto changeCall = guard(this, [&c, categoryId] {
        return MenuApi(c).setMenuAvailability(
            QStringLiteral("CHANNEL"), false,
            MenuAvailabilityOptions{.categoryIds = {categoryId},
                                    .channels = QStringList{QStringLiteral("WEB"), QStringLiteral("APP")}});
    });
    const std::optional<QJsonObject> change = co_await std::move(changeCall);
    if (!self || !change)
        co_return;
    auto scopeCall = _loadScope();
    co_await std::move(scopeCall);
    if (!self)
        co_return;
    _done(menuTexts(this).addonsHintOffDone(name, _where()), changeOf(*change));
}

QCoro::Task<void> MenuScreen::_addonsAreDishes(QString categoryId, QString name) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    auto answerCall = guard(this, [&c, categoryId] { return MenuApi(c).answerMenuHint(categoryId); });
    const bool answered = co_await std::move(answerCall);
    if (!self || !answered)
        co_return;
    QSet<QString> notAddons = _notAddons;
    notAddons.insert(categoryId);
    _notAddons = std::move(notAddons);
    refresh();
    showInfo(this, menuTexts(this).addonsHintAnswered(name));
}

QCoro::Task<void> MenuScreen::_print() {
    if (!_data)
        co_return;
    const QString title = Strings::of(this).sectionName(QStringLiteral("menu"));
    const auto [header, rows] = _table(view(), *_data, Strings::of(this).finance().none());
    auto printCall = printHtmlPage(this, controller(), title, _printPage(title, header, rows));
    co_await std::move(printCall);
}

QCoro::Task<void> MenuScreen::_excel() {
    if (!_data)
        co_return;
    const QString title = Strings::of(this).sectionName(QStringLiteral("menu"));
    const auto [header, rows] = _table(view(), *_data, Strings::of(this).finance().none());
    QList<QVariantList> cells;
    for (const QStringList& row : rows) {
        QVariantList line;
        for (const QString& cell : row)
            line.append(cell);
        cells.append(line);
    }
    auto excelCall = exportExcel(this, controller(), title, header, cells);
    co_await std::move(excelCall);
}

// ---- Selection and bulk actions --------------------------------------------------------------

namespace {

const QString kBulk = QStringLiteral("menuBulk");
const QStringList kBulkChannels{QStringLiteral("POS"), QStringLiteral("WEB"), QStringLiteral("APP"),
                                QStringLiteral("AGGREGATOR")};

// The versions still to approve of the recipes, asked one recipe after another.
QCoro::Task<QStringList> draftVersions(BusinessController& c, QStringList recipeIds) {
    QStringList ids;
    for (const QString& recipeId : recipeIds) {
        auto versionsCall = RecipeApi(c).recipeVersions(recipeId);
        const QList<QJsonObject> versions = co_await std::move(versionsCall);
        for (const QJsonObject& version : versions) {
            const QString status = version.value(u"status").toString();
            if (status == QLatin1String("DRAFT") || status == QLatin1String("ON_REVIEW"))
                ids.append(idOf(version));
        }
    }
    co_return ids;
}

QCoro::Task<void> reloadQuietly(QPointer<MenuScreen> self) {
    if (!self)
        co_return;
    auto loadCall = self->_load(true);
    co_await std::move(loadCall);
}

} // namespace

void MenuScreen::_toggleSelecting() {
    _selecting = !_selecting;
    _picked.clear();
    _approveReport.reset();
    refresh();
}

bool MenuScreen::bulkBusy() const {
    return calls().busy(kBulk);
}

QList<QJsonObject> MenuScreen::_selectedDishes() const {
    QList<QJsonObject> dishes;
    if (!_data)
        return dishes;
    for (const QJsonObject& dish : _data->products())
        if (_picked.contains(QStringLiteral("p:") + idOf(dish)))
            dishes.append(dish);
    return dishes;
}

QWidget* MenuScreen::_bulkActions(QWidget* band, const QColor& ink) {
    const MenuTexts& m = menuTexts(this);
    auto* actions = new QWidget(band);
    actions->setObjectName(QStringLiteral("bulkActions"));
    auto* layout = new WrapLayout(actions, 8);
    const QPointer<MenuScreen> self(this);
    const bool busy = bulkBusy();
    const bool some = !busy && !_selectedDishes().isEmpty();
    const auto add = [&](const QString& label, const QString& key, std::optional<BulkIcon> icon,
                         std::function<void()> action, bool opensList = false) {
        auto* button = new MenuBulkButton({.label = label,
                                           .icon = icon,
                                           .opensList = opensList,
                                           .ink = ink,
                                           .action = std::move(action),
                                           .key = key},
                                          actions);
        layout->addWidget(button);
        return button;
    };
    // A list button: its entries are made when it opens, for the dishes selected then.
    const auto listButton = [&](const QString& label, const QString& key, BulkIcon icon,
                                std::function<std::vector<TabroMenuItem>(MenuScreen&)> items) {
        MenuBulkButton* button = add(label, key, icon, {}, true);
        if (some)
            button->setOnTap([self, button, items] {
                if (self)
                    self->_openBulkMenu(button, items(*self));
            });
    };
    // Started after the tap: the run rebuilds the band the pressed button sits in.
    const auto run = [self](std::function<QCoro::Task<void>(MenuScreen&)> action) {
        return [self, action] {
            QTimer::singleShot(0, self, [self, action] {
                if (self && !self->bulkBusy())
                    spawn(action(*self), QStringLiteral("menu bulk"));
            });
        };
    };
    const auto entry = [self](const QString& label, const QString& key,
                              std::function<QCoro::Task<void>(MenuScreen&)> action) {
        return TabroMenuItem{.id = key,
                             .label = label,
                             .action =
                                 [self, action] {
                                     if (self && !self->bulkBusy())
                                         spawn(action(*self), QStringLiteral("menu bulk"));
                                 },
                             .key = key};
    };

    if (has("recipe.edit")) {
        add(m.bulkHide(), QStringLiteral("bulkHide"), BulkIcon::eyeOff,
            some ? run([](MenuScreen& s) { return s._bulkActive(s._selectedDishes(), false); })
                 : std::function<void()>());
        add(m.bulkReturn(), QStringLiteral("bulkReturn"), BulkIcon::eye,
            some ? run([](MenuScreen& s) { return s._bulkActive(s._selectedDishes(), true); })
                 : std::function<void()>());
    }
    if (has("stoplist.manage"))
        listButton(m.colStop(), QStringLiteral("bulkStop"), BulkIcon::block, [entry](MenuScreen& s) {
            const MenuTexts& t = menuTexts(&s);
            return std::vector<TabroMenuItem>{
                entry(t.bulkStopOn(), QStringLiteral("bulkStopOn"),
                      [](MenuScreen& s) { return s._bulkStop(s._selectedDishes(), false); }),
                entry(t.bulkStopOff(), QStringLiteral("bulkStopOff"),
                      [](MenuScreen& s) { return s._bulkStop(s._selectedDishes(), true); })};
        });
    if (has("recipe.edit")) {
        listButton(m.bulkChannels(), QStringLiteral("bulkChannels"), BulkIcon::globe, [entry](MenuScreen& s) {
            const MenuTexts& t = menuTexts(&s);
            std::vector<TabroMenuItem> items;
            for (const QString& code : kBulkChannels)
                for (const bool on : {true, false})
                    items.push_back(entry(
                        t.channelSell(t.channel(code), on),
                        QStringLiteral("bulkChannel-") + code +
                            (on ? QStringLiteral("-true") : QStringLiteral("-false")),
                        [code, on](MenuScreen& s) { return s._bulkChannel(s._selectedDishes(), code, on); }));
            return items;
        });
        listButton(m.tabAddons(), QStringLiteral("bulkAddons"), BulkIcon::puzzle, [entry](MenuScreen& s) {
            const MenuTexts& t = menuTexts(&s);
            std::vector<TabroMenuItem> items;
            for (const QJsonObject& group : s._data->groups()) {
                if (groupInactive(group))
                    continue;
                const QString name = textOf(group.value(u"name"));
                for (const bool attach : {true, false})
                    items.push_back(
                        entry(attach ? t.attachGroupItem(name) : t.detachGroupItem(name),
                              (attach ? QStringLiteral("bulkAttach-") : QStringLiteral("bulkDetach-")) +
                                  idOf(group),
                              [group, attach](MenuScreen& s) {
                                  return s._bulkGroup(s._selectedDishes(), group, attach);
                              }));
            }
            return items;
        });
        listButton(m.category(), QStringLiteral("bulkCategory"), BulkIcon::folder, [entry](MenuScreen& s) {
            std::vector<TabroMenuItem> items;
            for (const QJsonObject& category : s._data->categories())
                items.push_back(
                    entry(textOf(category.value(u"name")), QStringLiteral("bulkMove-") + idOf(category),
                          [category](MenuScreen& s) { return s._bulkMove(s._selectedDishes(), category); }));
            return items;
        });
    }
    if (has("recipe.approve")) {
        const ControlTexts& ct = Strings::of(this).control();
        add(ct.approveSelected(), QStringLiteral("bulkApprove"), std::nullopt,
            !busy && !_picked.isEmpty() ? run([](MenuScreen& s) { return s._approve(*s._data, false); })
                                        : std::function<void()>());
        add(ct.approveAllDrafts(), QStringLiteral("bulkApproveAll"), std::nullopt,
            !busy ? run([](MenuScreen& s) { return s._approve(*s._data, true); }) : std::function<void()>());
    }
    return actions;
}

void MenuScreen::_openBulkMenu(QWidget* anchor, std::vector<TabroMenuItem> items) {
    // A second press on the button closes its list.
    if (_bulkMenu && !_bulkMenu->isClosed()) {
        _bulkMenu->dismiss();
        return;
    }
    _bulkMenu = showTabroMenu(
        this, items, TabroMenuAnchor{.globalRect = QRect(anchor->mapToGlobal(QPoint()), anchor->size())});
}

QCoro::Task<void> MenuScreen::_bulkRun(std::function<QCoro::Task<QJsonObject>()> run,
                                       std::function<QString()> message) {
    const QPointer<MenuScreen> self(this);
    TabroCallTicket busy = calls().begin(kBulk);
    refresh();
    auto runCall = guard(this, std::move(run));
    const std::optional<QJsonObject> answer = co_await std::move(runCall);
    if (!self)
        co_return;
    busy.finish();
    if (answer)
        _picked.clear();
    refresh();
    if (!answer)
        co_return;
    auto loadCall = _load(true);
    co_await std::move(loadCall);
    if (!self)
        co_return;
    _done(message(), changeOf(*answer), true);
}

QCoro::Task<void> MenuScreen::_bulkActive(QList<QJsonObject> dishes, bool show) {
    const QPointer<MenuScreen> self(this);
    const int count = int(dishes.size());
    if (!show) {
        const MenuTexts& m = menuTexts(this);
        auto confirmCall = confirmAction(this, m.removeFromMenu(), QStringLiteral("confirmBulkHide"),
                                         m.removeSelectedText(), m.removeSelected(count));
        const bool yes = co_await std::move(confirmCall);
        if (!self || !yes)
            co_return;
    }
    BusinessController& c = controller();
    const QStringList ids = idsOf(dishes);
    auto runCall = _bulkRun(
        [&c, ids, show] {
            return MenuApi(c).menuBulk(show ? QStringLiteral("SHOW") : QStringLiteral("HIDE"), ids);
        },
        [this, count, show] {
            return show ? menuTexts(this).shownMany(count) : menuTexts(this).hiddenMany(count);
        });
    co_await std::move(runCall);
}

QCoro::Task<void> MenuScreen::_bulkStop(QList<QJsonObject> dishes, bool lift) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    const int count = int(dishes.size());
    std::optional<QString> reason;
    if (!lift) {
        const ViewPlace& place = c.place();
        QStringList branches;
        for (const Branch& branch : c.branches()) {
            const bool covered = place.scope == QLatin1String("RESTAURANT")
                                     ? std::optional(branch.id) == place.restaurantId
                                 : place.scope == QLatin1String("CITY") ? branch.cityId == place.cityId
                                                                        : true;
            if (covered)
                branches.append(branch.name);
        }
        const MenuTexts& m = menuTexts(this);
        auto reasonCall =
            askReason(this, ReasonAsk{.title = m.stopManyTitle(count), .note = m.stopManyNote(branches)});
        reason = co_await std::move(reasonCall);
        if (!self || !reason)
            co_return;
    }
    const QStringList ids = idsOf(dishes);
    auto runCall = _bulkRun(
        [&c, ids, lift, reason] {
            return MenuApi(c).setMenuAvailability(
                QStringLiteral("STOP"), lift, MenuAvailabilityOptions{.productIds = ids, .reason = reason});
        },
        [this, count, lift] { return menuTexts(this).stoppedMany(count, lift, _where()); });
    co_await std::move(runCall);
}

QCoro::Task<void> MenuScreen::_bulkChannel(QList<QJsonObject> dishes, QString code, bool on) {
    BusinessController& c = controller();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    auto runCall = _bulkRun(
        [&c, ids, code, on] {
            return MenuApi(c).setMenuAvailability(
                QStringLiteral("CHANNEL"), on,
                MenuAvailabilityOptions{.productIds = ids, .channels = QStringList{code}});
        },
        [this, count, code, on] {
            const MenuTexts& m = menuTexts(this);
            return m.channelMany(count, m.channel(code), on, _where());
        });
    co_await std::move(runCall);
}

QCoro::Task<void> MenuScreen::_bulkGroup(QList<QJsonObject> dishes, QJsonObject group, bool attach) {
    BusinessController& c = controller();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    const QString groupId = idOf(group);
    const QString name = textOf(group.value(u"name"));
    auto runCall = _bulkRun(
        [&c, ids, groupId, attach] {
            return attach ? MenuApi(c).attachGroup(groupId, ids)
                          : MenuApi(c).menuBulk(QStringLiteral("DETACH_GROUP"), ids, std::nullopt, groupId);
        },
        [this, count, name, attach] {
            return attach ? menuTexts(this).attachedMany(count, name)
                          : menuTexts(this).detachedMany(count, name);
        });
    co_await std::move(runCall);
}

QCoro::Task<void> MenuScreen::_bulkMove(QList<QJsonObject> dishes, QJsonObject category) {
    BusinessController& c = controller();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    const QString categoryId = idOf(category);
    const QString name = textOf(category.value(u"name"));
    auto runCall = _bulkRun(
        [&c, ids, categoryId] { return MenuApi(c).menuBulk(QStringLiteral("MOVE"), ids, categoryId); },
        [this, count, name] { return menuTexts(this).movedMany(count, name); });
    co_await std::move(runCall);
}

QCoro::Task<void> MenuScreen::_approve(MenuData data, bool allDrafts) {
    const QPointer<MenuScreen> self(this);
    BusinessController& c = controller();
    TabroCallTicket busy = calls().begin(kBulk);
    refresh();
    std::optional<QStringList> versionIds;
    if (!allDrafts) {
        QSet<QString> sizes;
        for (const QJsonObject& dish : data.products())
            if (_picked.contains(QStringLiteral("p:") + idOf(dish)))
                for (const QJsonObject& size : MenuData::variantsOf(dish))
                    sizes.insert(idOf(size));
        QStringList recipeIds;
        for (const QJsonObject& recipe : data.recipes().value_or(QList<QJsonObject>()))
            if (sizes.contains(textOf(recipe.value(u"productVariantId"))))
                recipeIds.append(idOf(recipe));
        auto draftsCall = guard(this, [&c, recipeIds] { return draftVersions(c, recipeIds); });
        const std::optional<QStringList> drafts = co_await std::move(draftsCall);
        if (!self)
            co_return;
        if (!drafts || drafts->isEmpty()) {
            busy.finish();
            refresh();
            if (drafts)
                showInfo(this, menuTexts(this).noDraftsChosen());
            co_return;
        }
        versionIds = *drafts;
    }
    const ControlTexts& ct = Strings::of(this).control();
    auto reasonCall = askReason(this, ReasonAsk{.title = ct.approveTitle(),
                                                .note = ct.approveNote(),
                                                .optional = !c.stockReasonRequired()});
    const std::optional<QString> reason = co_await std::move(reasonCall);
    if (!self)
        co_return;
    if (!reason) {
        busy.finish();
        refresh();
        co_return;
    }
    // A new name for every approval: a repeat of this one is the same operation, the next is not.
    const QString name = QStringLiteral("approve-many:") + uuidV7();
    const RecipeApi::ApproveMany which{.versionIds = versionIds, .allDrafts = allDrafts};
    auto approveCall = guard(
        this,
        [&c, name, reason = *reason, which] {
            return RecipeApi(c).approveManyRecipeVersions(name, reason, which);
        },
        [self] { return reloadQuietly(self); });
    const std::optional<QJsonObject> answer = co_await std::move(approveCall);
    if (!self)
        co_return;
    busy.finish();
    if (answer) {
        _approveReport = *answer;
        _picked.clear();
    }
    refresh();
    if (!answer)
        co_return;
    auto loadCall = _load(false);
    co_await std::move(loadCall);
}
