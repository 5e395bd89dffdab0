#include "ui/stock/nomenclature_page.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/goods.h"
#include "i18n/items.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/stock_api.h"
#include "state/xlsx.h"
#include "theme/tabro_style.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/report_export.h"
#include "ui/stock/document_values.h"
#include "ui/stock/items_tab.h"
#include "ui/stock/name_dialog.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/table.h"

#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace {

using docvalues::decimalOf;

QString idOf(const QJsonObject& record) { return record.value(u"id").toString(); }

std::optional<QString> folderOf(const QJsonObject& item) {
    const QJsonValue id = item.value(u"folderId");
    if (!id.isString() || id.toString().isEmpty())
        return std::nullopt;
    return id.toString();
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color, bool wrap = true) {
    QLabel* l = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

QFrame* divider(QWidget* parent, bool vertical) {
    auto* line = new QFrame(parent);
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

QPushButton* chip(QWidget* parent, const QString& text, const QString& key, bool checked, std::function<void()> onToggle) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(key);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setProperty("kind", QStringLiteral("secondary"));
    QObject::connect(button, &QPushButton::clicked, parent, [onToggle] { onToggle(); });
    return button;
}

// A drag image: the name on a raised rounded surface.
QPixmap dragChip(const QWidget* context, const QString& text) {
    const TabroTheme& t = TabroTheme::of(context);
    QFont font = QApplication::font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 28 + 26, metrics.height() + 20);
    const qreal ratio = context ? context->devicePixelRatioF() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(t.neutrals.border);
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(t.palette.color);
    p.drawRoundedRect(QRectF(14, size.height() / 2.0 - 6, 12, 12), 3, 3);
    p.setPen(t.neutrals.text);
    p.setFont(font);
    p.drawText(QRect(14 + 18 + 8, 0, size.width() - 40, size.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    return pixmap;
}

} // namespace

// ---- Drag payload ----------------------------------------------------------------------------

const QString NomenclatureDrag::mimeType = QStringLiteral("application/x-ovelka-nomenclature");

QByteArray NomenclatureDrag::encode() const {
    const auto orNull = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    return QJsonDocument(QJsonObject{{QStringLiteral("folderId"), orNull(folderId)},
                                     {QStringLiteral("itemId"), orNull(itemId)},
                                     {QStringLiteral("name"), name}})
        .toJson(QJsonDocument::Compact);
}

std::optional<NomenclatureDrag> NomenclatureDrag::decode(const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto text = [&o](const char16_t* key) -> std::optional<QString> {
        const QJsonValue v = o.value(QStringView(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    NomenclatureDrag drag{.folderId = text(u"folderId"), .itemId = text(u"itemId"), .name = o.value(u"name").toString()};
    if (bool(drag.folderId) == bool(drag.itemId))
        return std::nullopt;
    return drag;
}

// ---- Rules -----------------------------------------------------------------------------------

std::optional<QString> nomenclaturePrice(const QJsonObject& item) {
    const bool semi = item.value(u"type").toString() == QStringLiteral("SEMI_FINISHED");
    const std::optional<QString> first = decimalOf(item.value(semi ? u"recipeUnitCost" : u"accountingUnitCost"));
    if (first)
        return first;
    return decimalOf(item.value(semi ? u"accountingUnitCost" : u"lastPurchasePrice"));
}

bool nomenclatureNegative(const QJsonObject& item) {
    // A plain scan rather than a pattern: the counters test every item on each keystroke.
    const QString text = jsonDecimalText(item.value(u"onHand")).trimmed();
    if (!text.startsWith(u'-'))
        return false;
    bool point = false;
    bool digits = false;
    bool nonZero = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'.' && !point) {
            point = true;
        } else if (ch >= u'0' && ch <= u'9') {
            digits = true;
            nonZero = nonZero || ch != u'0';
        } else {
            return false; // unreadable counts as zero
        }
    }
    return digits && nonZero;
}

bool nomenclatureMatches(const QJsonObject& item, const QString& search) {
    if (search.isEmpty())
        return true;
    for (const char16_t* key : {u"name", u"article", u"barcode", u"code"}) {
        const QJsonValue v = item.value(QStringView(key));
        if (v.isString() && v.toString().toLower().contains(search))
            return true;
    }
    return false;
}

bool nomenclatureFiltered(const QJsonObject& item, const NomenclatureView& view) {
    if (view.kind && item.value(u"type").toString() != *view.kind)
        return false;
    if (view.noPrice && (!view.costRight || nomenclaturePrice(item)))
        return false;
    if (view.negative && !nomenclatureNegative(item))
        return false;
    return true;
}

QList<QJsonObject> nomenclatureShown(const QList<QJsonObject>& items, const FolderTree& tree,
                                     const NomenclatureView& view, bool filters) {
    std::optional<QSet<QString>> branch;
    if (view.selected && (view.search.isEmpty() || view.searchHere))
        branch = tree.branch(*view.selected);
    QList<QJsonObject> shown;
    for (const QJsonObject& item : items) {
        if (branch) {
            const std::optional<QString> folder = folderOf(item);
            if (!folder || !branch->contains(*folder))
                continue;
        }
        if (!nomenclatureMatches(item, view.search))
            continue;
        if (filters && !nomenclatureFiltered(item, view))
            continue;
        shown.append(item);
    }
    return shown;
}

std::vector<TabroTableColumn> nomenclatureColumns(const Strings& s, bool costRight) {
    const GoodsTexts& g = s.goods();
    std::vector<TabroTableColumn> columns{{.caption = g.colName(), .share = 3},
                                          {.caption = g.colKind(), .share = 1.1},
                                          {.caption = g.colBalance(), .share = 1.1, .numeric = true}};
    if (costRight)
        columns.push_back({.caption = g.colUnitCost(), .share = 1.4, .numeric = true});
    return columns;
}

std::vector<TabroTableRow> nomenclatureRows(const Strings& s, const QList<QJsonObject>& shown, const FolderTree& tree,
                                            bool pathLine, bool costRight) {
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    const TabroTheme& theme = TabroTheme::of();
    std::vector<TabroTableRow> rows;
    rows.reserve(size_t(shown.size()));
    // Many items share a folder: each path is joined once per refresh.
    QHash<QString, QString> paths;
    const auto pathOf = [&](const QJsonObject& item) {
        const std::optional<QString> folder = folderOf(item);
        if (!folder)
            return QString();
        auto found = paths.constFind(*folder);
        if (found == paths.constEnd())
            found = paths.insert(*folder, tree.path(folder).join(QStringLiteral(" › ")));
        return *found;
    };
    for (const QJsonObject& item : shown) {
        const QString type = item.value(u"type").toString();
        const QString unit = item.value(u"baseUnit").toString();
        const bool semi = type == QStringLiteral("SEMI_FINISHED");
        TabroTableRow row;
        row.key = QStringLiteral("register-") + idOf(item);
        TabroTableCellStyle name{.weight = 600};
        if (pathLine)
            name.detail = pathOf(item);
        const QString kind = semi ? g.semiShort() : s.items().kind(type);
        TabroTableCellStyle kindStyle;
        if (!kind.isEmpty())
            kindStyle.badge = semi ? TabroStatus::info : TabroStatus::neutral;
        const QtyParts qty = qtyParts(t, decimalOf(item.value(u"onHand")), unit);
        TabroTableCellStyle qtyStyle{.weight = 600, .detail = qty.second.value_or(QString())};
        if (nomenclatureNegative(item))
            qtyStyle.color = theme.problem.foreground;
        row.cells = QStringList{item.value(u"name").toString(), kind, qty.main};
        row.styles = {name, kindStyle, qtyStyle};
        if (costRight) {
            const std::optional<QString> price = nomenclaturePrice(item);
            if (price) {
                row.cells << unitCostText(t, price, unit);
                row.styles.push_back({});
            } else {
                TabroTableCellStyle none{.weight = 700, .color = theme.attention.foreground};
                if (!semi && !decimalOf(item.value(u"lastPurchasePrice")))
                    none.detail = g.noReceipts();
                row.cells << g.noPrice();
                row.styles.push_back(none);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- Folder rows -----------------------------------------------------------------------------

// One row of the folder tree: tap, toggle, the menu at the pointer, and for folders a drag
// source and a drop target with a highlight while an acceptable drag hovers.
class NomenclatureFolderRow : public QFrame {
public:
    NomenclatureFolderRow(NomenclaturePage* page, std::optional<QJsonObject> folder, QWidget* parent)
        : QFrame(parent), _page(page), _folder(std::move(folder)) {
        setAcceptDrops(bool(_folder));
        setMinimumHeight(44);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> onTap;
    std::function<void(QPoint)> onMenu;
    bool selected = false;
    bool draggable = false;
    bool highlighted() const { return _highlight; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.palette.soft);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        }
        if (_highlight) {
            p.setPen(QPen(t.palette.color, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton && onMenu) {
            onMenu(event->globalPosition().toPoint());
            return;
        }
        if (event->button() == Qt::LeftButton)
            _pressAt = event->position().toPoint();
        QFrame::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!draggable || !(event->buttons() & Qt::LeftButton) || !_pressAt ||
            (event->position().toPoint() - *_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        _pressAt.reset();
        if (!_page)
            return;
        const QPointer<NomenclatureFolderRow> row(this);
        // The row stays in place, faded, while it is dragged.
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0.45);
        setGraphicsEffect(fade);
        _page->_runDrag({.folderId = idOf(*_folder), .name = _page->_tree->label(*_folder)});
        if (row)
            setGraphicsEffect(nullptr);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool tap = event->button() == Qt::LeftButton && _pressAt && rect().contains(event->position().toPoint());
        _pressAt.reset();
        if (tap && onTap)
            onTap();
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (accepts(event->mimeData())) {
            event->acceptProposedAction();
            _highlight = true;
            update();
        } else {
            event->ignore();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (accepts(event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override {
        _highlight = false;
        update();
    }
    void dropEvent(QDropEvent* event) override {
        _highlight = false;
        update();
        const std::optional<NomenclatureDrag> drag = payload(event->mimeData());
        if (!drag || !_page || !_page->acceptsDrop(*drag, idOf(*_folder))) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        // After the drag's own loop has ended.
        const QPointer<NomenclaturePage> page(_page);
        const QString target = idOf(*_folder);
        const NomenclatureDrag dropped = *drag;
        QTimer::singleShot(0, page, [page, dropped, target] {
            if (page)
                page->drop(dropped, target);
        });
    }

private:
    static std::optional<NomenclatureDrag> payload(const QMimeData* mime) {
        if (!mime || !mime->hasFormat(NomenclatureDrag::mimeType))
            return std::nullopt;
        return NomenclatureDrag::decode(mime->data(NomenclatureDrag::mimeType));
    }
    bool accepts(const QMimeData* mime) const {
        const std::optional<NomenclatureDrag> drag = payload(mime);
        return drag && _folder && _page && _page->acceptsDrop(*drag, idOf(*_folder));
    }

    QPointer<NomenclaturePage> _page;
    std::optional<QJsonObject> _folder;
    std::optional<QPoint> _pressAt;
    bool _highlight = false;
};

// ---- The page --------------------------------------------------------------------------------

NomenclaturePage::NomenclaturePage(BusinessController& controller, QJsonObject warehouse, QWidget* chooser,
                                   QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _chooser(chooser) {
    setObjectName(QStringLiteral("nomenclaturePage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    _loading = new PageLoading(this, loadingNote(Strings::of(this).stock().loadingItems()), this);
    root->addWidget(_loading, 1);
    _body = new QWidget(this);
    _bodyLayout = new QVBoxLayout(_body);
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    _bodyLayout->setSpacing(0);
    _body->hide();
    root->addWidget(_body, 1);

    _search = new QLineEdit(this);
    _search->setObjectName(QStringLiteral("nomenclatureSearch"));
    _search->setClearButtonEnabled(false);
    _search->hide();
    connect(_search, &QLineEdit::textChanged, this, &NomenclaturePage::_searchChanged);
    _table = new TabroTable({.spacing = 10}, this);
    _table->setObjectName(QStringLiteral("registerTable"));
    _table->hide();
    // Presses and moves on the table's lines start item drags.
    _table->viewport()->setMouseTracking(true);
    struct DragFilter : QObject {
        NomenclaturePage* page;
        explicit DragFilter(NomenclaturePage* p) : QObject(p), page(p) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) {
                auto* e = static_cast<QMouseEvent*>(event);
                page->_pressRow = e->button() == Qt::LeftButton ? page->_table->rowAt(e->position().toPoint()) : -1;
                page->_pressAt = e->position().toPoint();
            } else if (event->type() == QEvent::MouseMove) {
                auto* e = static_cast<QMouseEvent*>(event);
                if (page->_pressRow >= 0 && (e->buttons() & Qt::LeftButton) &&
                    (e->position().toPoint() - page->_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
                    const int row = std::exchange(page->_pressRow, -1);
                    page->_startItemDrag(row);
                    return true;
                }
            } else if (event->type() == QEvent::MouseButtonRelease) {
                page->_pressRow = -1;
            }
            return false;
        }
    };
    _table->viewport()->installEventFilter(new DragFilter(this));

    retranslate();
    spawn(load(), QStringLiteral("nomenclature load"));
    if (controller.hasFocus(QStringLiteral("inventory_item"))) {
        // After the first frame, so the tab opens over a page that stands.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                spawn(openCards(), QStringLiteral("nomenclature cards"));
        });
    }
}

NomenclaturePage::~NomenclaturePage() {
    // A drag still running would go on reading its data after the page and the drag are gone.
    if (_dragging)
        QDrag::cancel();
}

bool NomenclaturePage::_has(const char* right) const { return FinanceApi(controller()).has(QString::fromLatin1(right)); }

bool NomenclaturePage::wide() const {
    return width() >= 860 * tabroTextScale(this);
}

NomenclatureView NomenclaturePage::view() const {
    NomenclatureView v = _view;
    v.costRight = _has("stock.cost.view");
    return v;
}

QList<QJsonObject> NomenclaturePage::shown(bool filters) const {
    if (!_items || !_tree)
        return {};
    return nomenclatureShown(*_items, *_tree, view(), filters);
}

void NomenclaturePage::retranslate() {
    const GoodsTexts& g = Strings::of(this).goods();
    _search->setPlaceholderText(wide() ? g.searchAll() : g.searchShort());
    _search->setAccessibleName(_search->placeholderText());
    _rebuild();
}

void NomenclaturePage::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (int(wide()) != _builtWide) {
        retranslate();
    }
}

QCoro::Task<void> NomenclaturePage::load() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The pair counts as one action: a failure of either leaves the page as it was.
        auto pairCall = guard(this, [c]() -> QCoro::Task<QPair<QList<QJsonObject>, QList<QJsonObject>>> {
            auto itemsCall = StockApi(*c).itemsRegister(true);
            QList<QJsonObject> items = co_await std::move(itemsCall);
            auto foldersCall = StockApi(*c).inventoryFolders();
            QList<QJsonObject> folders = co_await std::move(foldersCall);
            co_return QPair<QList<QJsonObject>, QList<QJsonObject>>(std::move(items), std::move(folders));
        });
        const auto pair = co_await ticket.step(pairCall);
        if (!pair)
            co_return;
        _items = pair->first;
        _tree = FolderTree(pair->second);
        if (_view.selected && !_tree->byId().contains(*_view.selected))
            _view.selected.reset();
        if (_expanded.isEmpty())
            for (const QJsonObject& top : _tree->children(std::nullopt))
                _expanded.insert(idOf(top));
        if (_loading) {
            _loading->hide();
            _loading->deleteLater();
            _loading = nullptr;
            _body->show();
        }
        _rebuild();
    });
}

void NomenclaturePage::_searchChanged(const QString& text) {
    _view.search = text.trimmed().toLower();
    _rebuild();
}

void NomenclaturePage::_select(std::optional<QString> id, bool inside) {
    _view.selected = std::move(id);
    if (_view.selected && _tree && _tree->hasChildren(*_view.selected))
        _expanded.insert(*_view.selected);
    _inside = inside || _inside;
    _rebuild();
}

void NomenclaturePage::_toggle(const QString& id) {
    if (_expanded.contains(id))
        _expanded.remove(id);
    else
        _expanded.insert(id);
    _rebuild();
}

void NomenclaturePage::_back() {
    const std::optional<QJsonObject> shownFolder = _tree ? _tree->folder(_view.selected) : std::nullopt;
    const std::optional<QString> parent = shownFolder ? folderParent(*shownFolder) : std::nullopt;
    if (parent) {
        _view.selected = parent;
    } else {
        _view.selected.reset();
        _inside = false;
    }
    _rebuild();
}

void NomenclaturePage::_rebuild() {
    if (!_items || !_tree) {
        _builtWide = int(wide());
        return;
    }
    _tree->kk = Strings::of(this).langCode() == QStringLiteral("kk");
    const bool isWide = wide();
    _builtWide = int(isWide);
    const bool searchFocused = _search->hasFocus();
    // The search field and the table live across rebuilds; everything around them is made anew.
    _search->setParent(this);
    _search->hide();
    _table->setParent(this);
    _table->hide();
    // The section's warehouse chooser is the section's: it must not go with the old toolbar.
    if (_chooser) {
        _chooser->hide();
        _chooser->setParent(this);
    }
    while (QLayoutItem* item = _bodyLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (isWide) {
        _bodyLayout->addWidget(_toolbar());
        _bodyLayout->addWidget(divider(_body, false));
        auto* row = new QWidget(_body);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        QWidget* tree = _treePanel();
        tree->setFixedWidth(300);
        line->addWidget(tree);
        line->addWidget(divider(row, true));
        line->addWidget(_listPanel(true), 1);
        _bodyLayout->addWidget(row, 1);
    } else if (!_inside && _view.search.isEmpty()) {
        _bodyLayout->addWidget(_phoneStart(), 1);
    } else {
        _bodyLayout->addWidget(_phoneList(), 1);
    }
    _search->show();
    if (searchFocused)
        _search->setFocus();
}

QWidget* NomenclaturePage::_cardsButton(QWidget* parent) {
    const GoodsTexts& g = Strings::of(this).goods();
    const bool edit = _has("recipe.edit");
    return new TabroButton({.label = edit ? g.addItem() : g.cards(),
                            .action = [this] { spawn(openCards(), QStringLiteral("nomenclature cards")); },
                            .glyph = edit ? TabroIcon(TabroIcon::named(u"add")) : TabroIcon(TabroIcon::named(u"chevron_right")),
                            .kind = edit ? TabroButtonKind::main : TabroButtonKind::secondary,
                            .compact = true,
                            .key = QStringLiteral("registerCards")},
                           parent);
}

QWidget* NomenclaturePage::_toolbar() {
    const GoodsTexts& g = Strings::of(this).goods();
    const TabroTheme& t = TabroTheme::of(this);
    auto* bar = new QWidget(_body);
    bar->setObjectName(QStringLiteral("nomenclatureToolbar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(12);
    row->addWidget(label(bar, g.secItems(), 20, QFont::Bold, t.neutrals.text, false));
    row->addWidget(_cardsButton(bar));
    row->addStretch(1);
    if (_chooser) {
        row->addWidget(_chooser);
        _chooser->show();
    }
    row->addWidget(new TabroButton({.label = g.excel(),
                                    .action = [this] { spawn(excel(), QStringLiteral("nomenclature excel")); },
                                    .glyph = TabroIcon::named(u"download"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = QStringLiteral("registerExcel")},
                                   bar));
    return bar;
}

QWidget* NomenclaturePage::_problems(qint64 noPrice, qint64 noRecipe, QWidget* parent) const {
    const GoodsTexts& g = Strings::of(this).goods();
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (noPrice > 0)
        row->addWidget(new TabroChip(g.noPriceCount(int(noPrice)), TabroStatus::attention, box));
    if (noRecipe > 0)
        row->addWidget(new TabroChip(g.noRecipeCount(int(noRecipe)), TabroStatus::problem, box));
    row->addStretch(1);
    return box;
}

QWidget* NomenclaturePage::_treePanel() {
    const GoodsTexts& g = Strings::of(this).goods();
    const TabroTheme& t = TabroTheme::of(this);
    const bool manage = _has("inventory_folder.manage");
    const bool edit = _has("recipe.edit");
    auto* scroll = new QScrollArea(_body);
    scroll->setObjectName(QStringLiteral("folderTree"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);

    const auto makeRow = [&](const QString& key, const QString& text, qint64 count, int depth, bool selected,
                             std::optional<bool> expanded, qint64 noPrice, qint64 noRecipe,
                             std::optional<QJsonObject> folder, std::function<void()> onTap) {
        auto* row = new NomenclatureFolderRow(this, folder, inner);
        row->setObjectName(key);
        row->selected = selected;
        row->onTap = std::move(onTap);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(depth * 18 + 4, 4, 8, 4);
        line->setSpacing(6);
        auto* slot = new QWidget(row);
        slot->setFixedWidth(28);
        if (expanded && folder) {
            auto* toggle = new QToolButton(slot);
            toggle->setIcon((*expanded ? TabroIcon::named(u"expand_more") : TabroIcon::named(u"chevron_right")).toIcon());
            toggle->setObjectName(key + QStringLiteral("-toggle"));
            toggle->setAutoRaise(true);
            toggle->setFixedSize(28, 28);
            const QString id = idOf(*folder);
            connect(toggle, &QToolButton::clicked, this, [this, id] { _toggle(id); });
        }
        line->addWidget(slot);
        auto* icon = new QLabel(row);
        const TabroIcon mark = folder ? (selected || (_view.selected && _tree->branch(idOf(*folder)).contains(*_view.selected)) ? TabroIcon::named(u"folder_open") : TabroIcon::named(u"folder")) : TabroIcon::named(u"inventory_2");
        icon->setPixmap(mark.toIcon(selected ? t.palette.color : t.neutrals.icon).pixmap(20, 20));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(label(row, text, 14, selected || depth == 0 ? QFont::Bold : QFont::Medium,
                               selected ? t.palette.onSoft : t.neutrals.text));
        if (noPrice > 0 || noRecipe > 0)
            texts->addWidget(_problems(noPrice, noRecipe, row));
        line->addLayout(texts, 1);
        QLabel* number = label(row, QString::number(count), 13, QFont::DemiBold, t.neutrals.muted, false);
        number->setObjectName(key + QStringLiteral("-count"));
        line->addWidget(number);
        column->addWidget(row);
        return row;
    };

    makeRow(QStringLiteral("folderAll"), g.allNomenclature(), _items->size(), 0, !_view.selected, std::nullopt, 0, 0,
            std::nullopt, [this] { _view.selected.reset(); _rebuild(); });
    const std::function<void(const std::optional<QString>&, int)> walk = [&](const std::optional<QString>& parent, int depth) {
        for (const QJsonObject& folder : _tree->children(parent)) {
            const QString id = idOf(folder);
            const bool hasSubs = _tree->hasChildren(id);
            const bool open = _expanded.contains(id);
            NomenclatureFolderRow* row = makeRow(
                QStringLiteral("folder-") + id, _tree->label(folder), folder.value(u"itemCount").toInteger(), depth,
                _view.selected == id, hasSubs ? std::optional<bool>(open) : std::nullopt,
                folder.value(u"noPriceCount").toInteger(), folder.value(u"noRecipeCount").toInteger(), folder,
                [this, id] { _select(id, false); });
            row->draggable = manage;
            if (manage)
                row->onMenu = [this, folder](QPoint at) { folderMenu(folder, at); };
            if (hasSubs && open)
                walk(id, depth + 1);
        }
    };
    walk(std::nullopt, 0);
    if (manage) {
        column->addSpacing(8);
        auto* add = new QPushButton(QStringLiteral("+ ") + g.newFolder(), inner);
        add->setObjectName(QStringLiteral("folderNew"));
        add->setProperty("kind", QStringLiteral("text"));
        connect(add, &QPushButton::clicked, this, [this] { spawn(newFolder(std::nullopt), QStringLiteral("new folder")); });
        column->addWidget(add, 0, Qt::AlignLeft);
    }
    if (manage || edit) {
        QLabel* hint = label(inner, g.treeHint(), 12, QFont::Normal, t.neutrals.muted);
        hint->setObjectName(QStringLiteral("treeHint"));
        column->addWidget(hint);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* NomenclaturePage::_listPanel(bool wideForm) {
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    const TabroTheme& t = TabroTheme::of(this);
    const NomenclatureView v = view();
    const QList<QJsonObject> all = shown(false);
    QList<QJsonObject> list;
    for (const QJsonObject& item : all)
        if (nomenclatureFiltered(item, v))
            list.append(item);
    const bool searching = !v.search.isEmpty();
    const std::optional<QJsonObject> folder = _tree->folder(v.selected);
    int noPrice = 0;
    int negative = 0;
    QStringList kinds;
    for (const QJsonObject& item : all) {
        if (v.costRight && !nomenclaturePrice(item))
            ++noPrice;
        if (nomenclatureNegative(item))
            ++negative;
        const QString kind = item.value(u"type").toString();
        if (!kinds.contains(kind))
            kinds << kind;
    }
    std::sort(kinds.begin(), kinds.end());

    auto* panel = new QWidget(_body);
    panel->setObjectName(QStringLiteral("itemsRegister"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(wideForm ? 24 : 16, 12, wideForm ? 24 : 16, 24);
    column->setSpacing(10);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(10);
    _search->setParent(panel);
    _search->setMaximumWidth(wideForm ? 460 : QWIDGETSIZE_MAX);
    _search->setMinimumWidth(wideForm ? 320 : 0);
    _search->setPlaceholderText(wideForm ? g.searchAll() : g.searchShort());
    searchRow->addWidget(_search, wideForm ? 0 : 1);
    if (searching) {
        auto* clear = new QPushButton(TabroIcon::named(u"close").toIcon(), QString(), panel);
        clear->setObjectName(QStringLiteral("nomenclatureSearchClear"));
        clear->setProperty("kind", QStringLiteral("text"));
        connect(clear, &QPushButton::clicked, this, [this] { _search->clear(); });
        searchRow->addWidget(clear);
    }
    if (!wideForm)
        searchRow->addWidget(_cardsButton(panel));
    if (searching && folder) {
        searchRow->addWidget(chip(panel, g.inAll(), QStringLiteral("searchAll"), !v.searchHere,
                                  [this] { _view.searchHere = false; _rebuild(); }));
        searchRow->addWidget(chip(panel, g.inFolder(), QStringLiteral("searchHere"), v.searchHere,
                                  [this] { _view.searchHere = true; _rebuild(); }));
    }
    searchRow->addStretch(1);
    column->addLayout(searchRow);

    auto* scope = new QHBoxLayout;
    scope->setSpacing(10);
    if (searching) {
        const QString hint = v.searchHere && folder ? g.foundFolderHint() : g.foundAllHint();
        QLabel* found = label(panel, QString(), 18, QFont::Bold, t.neutrals.text);
        found->setTextFormat(Qt::RichText);
        found->setText(g.found(int(list.size())).toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;<span style=\"font-size:13px; font-weight:400; color:%1\">%2</span>")
                                                                    .arg(t.neutrals.muted.name(), hint.toHtmlEscaped()));
        found->setAccessibleName(g.found(int(list.size())) + QStringLiteral("  ") + hint);
        found->setObjectName(QStringLiteral("foundLine"));
        scope->addWidget(found);
    } else {
        const QStringList path = folder ? _tree->path(v.selected) : QStringList{g.allNomenclature()};
        for (qsizetype i = 0; i < path.size(); ++i) {
            const bool last = i == path.size() - 1;
            QLabel* part = label(panel, last ? path[i] : path[i] + QStringLiteral("  ›"), last ? 18 : 13,
                                 last ? QFont::Bold : QFont::Normal, last ? t.neutrals.text : t.neutrals.muted, false);
            part->setObjectName(QStringLiteral("scopePath-") + QString::number(i));
            scope->addWidget(part);
        }
        QLabel* count = label(panel, g.positions(int(all.size())), 13, QFont::Normal, t.neutrals.muted, false);
        count->setObjectName(QStringLiteral("folderCount"));
        scope->addWidget(count);
        if (folder)
            scope->addWidget(_problems(folder->value(u"noPriceCount").toInteger(), folder->value(u"noRecipeCount").toInteger(), panel));
    }
    scope->addStretch(1);
    column->addLayout(scope);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(8);
    if (v.costRight)
        filters->addWidget(chip(panel, g.filterNoPrice() + QStringLiteral("  ") + QString::number(noPrice),
                                QStringLiteral("filterNoPrice"), v.noPrice,
                                [this] { _view.noPrice = !_view.noPrice; _rebuild(); }));
    filters->addWidget(chip(panel, g.filterNegative() + QStringLiteral("  ") + QString::number(negative),
                            QStringLiteral("filterNegative"), v.negative,
                            [this] { _view.negative = !_view.negative; _rebuild(); }));
    if (kinds.size() >= 2) {
        std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), g.allKinds()}};
        for (const QString& kind : kinds)
            options.emplace_back(QVariant(kind), s.items().kind(kind));
        auto* select = new TabroSelect({.value = QVariant(v.kind.value_or(QString())),
                                        .options = options,
                                        .onChanged =
                                            [this](const QVariant& value) {
                                                const QString kind = value.toString();
                                                _view.kind = kind.isEmpty() ? std::nullopt : std::optional<QString>(kind);
                                                QMetaObject::invokeMethod(this, [this] { _rebuild(); }, Qt::QueuedConnection);
                                            },
                                        .label = g.colKind()},
                                       panel);
        select->setObjectName(QStringLiteral("filterKind"));
        select->setMaximumWidth(220);
        filters->addWidget(select);
    }
    filters->addStretch(1);
    column->addLayout(filters);

    if (list.isEmpty()) {
        auto* empty = new QFrame(panel);
        empty->setObjectName(QStringLiteral("registerEmptyPanel"));
        empty->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(empty);
        const QString text = _items->isEmpty() ? g.noItems() : searching ? s.stock().nothingFound() : g.emptyFolder();
        QLabel* note = label(empty, text, 14, QFont::Normal, t.neutrals.muted);
        note->setObjectName(QStringLiteral("registerEmpty"));
        note->setAlignment(Qt::AlignCenter);
        box->addWidget(note);
        column->addWidget(empty);
        column->addStretch(1);
        _tableItems.clear();
        return panel;
    }
    if (wideForm) {
        const bool pathLine = searching || !folder || _tree->hasChildren(*v.selected);
        std::vector<TabroTableRow> rows = nomenclatureRows(s, list, *_tree, pathLine, v.costRight);
        const bool edit = _has("recipe.edit");
        for (size_t i = 0; i < rows.size(); ++i) {
            const QJsonObject item = list[qsizetype(i)];
            const QString id = idOf(item);
            rows[i].onTap = [this, id] { spawn(openCards(id), QStringLiteral("nomenclature cards")); };
            if (edit)
                rows[i].onMenu = [this, item](QPoint at) { itemMenu(item, at); };
        }
        _tableItems = list;
        _table->setParent(panel);
        _table->setParams({.columns = nomenclatureColumns(s, v.costRight), .rows = std::move(rows), .spacing = 10});
        _table->show();
        column->addWidget(_table, 1);
        return panel;
    }
    _tableItems.clear();
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("registerList"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* card = new QWidget;
    auto* rowsBox = new QVBoxLayout(card);
    rowsBox->setContentsMargins(0, 0, 0, 0);
    rowsBox->setSpacing(0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject& item = list[i];
        const QString id = idOf(item);
        const QString unit = item.value(u"baseUnit").toString();
        QStringList lines;
        lines << _tree->path(folderOf(item)).join(QStringLiteral(" › "));
        QStringList second;
        const QString kind = s.items().kind(item.value(u"type").toString());
        if (!kind.isEmpty())
            second << kind;
        second << g.onHandLine(qtyText(s.stock(), decimalOf(item.value(u"onHand")), unit), QString());
        lines << second.join(QStringLiteral(" · "));
        if (v.costRight) {
            const std::optional<QString> price = nomenclaturePrice(item);
            lines << (price ? unitCostText(s.stock(), price, unit) : g.noPrice());
        }
        lines.removeAll(QString());
        auto* row = new TabroListRow({.title = item.value(u"name").toString(),
                                      .subtitle = lines.join(u'\n'),
                                      .onTap = [this, id] { spawn(openCards(id), QStringLiteral("nomenclature cards")); },
                                      .last = i == list.size() - 1},
                                     card);
        row->setObjectName(QStringLiteral("register-") + id);
        rowsBox->addWidget(row);
    }
    rowsBox->addStretch(1);
    scroll->setWidget(card);
    column->addWidget(scroll, 1);
    return panel;
}

QWidget* NomenclaturePage::_tile(const QString& key, const QString& text, qint64 count, qint64 noPrice, qint64 noRecipe,
                                 std::function<void()> onTap, bool strong) {
    const GoodsTexts& g = Strings::of(this).goods();
    const TabroTheme& t = TabroTheme::of(this);
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* icon = new QLabel(inner);
    icon->setPixmap((strong ? TabroIcon::named(u"inventory_2") : TabroIcon::named(u"folder"))
                        .toIcon(strong ? t.neutrals.surface : t.palette.onSoft)
                        .pixmap(24, 24));
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    tabroSetBox(icon, {.fill = strong ? t.palette.color : t.palette.soft, .radius = 12});
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(label(inner, text, 17, QFont::Bold, t.neutrals.text));
    auto* facts = new QHBoxLayout;
    facts->setSpacing(8);
    QLabel* number = label(inner, g.positions(int(count)), 13, QFont::Normal, t.neutrals.muted, false);
    number->setObjectName(key + QStringLiteral("-count"));
    facts->addWidget(number);
    if (noPrice > 0 || noRecipe > 0)
        facts->addWidget(_problems(noPrice, noRecipe, inner));
    facts->addStretch(1);
    texts->addLayout(facts);
    row->addLayout(texts, 1);
    row->addWidget(label(inner, QStringLiteral("›"), 20, QFont::Normal, t.neutrals.muted, false));
    auto* card = new TabroCard({.child = inner, .padding = QMargins(14, 14, 14, 14), .onTap = std::move(onTap)});
    card->setObjectName(key);
    tabroSetBox(card, {.border = strong ? t.palette.color : t.neutrals.border, .borderWidth = 1, .radius = 16});
    return card;
}

QWidget* NomenclaturePage::_phoneStart() {
    const GoodsTexts& g = Strings::of(this).goods();
    auto* scroll = new QScrollArea(_body);
    scroll->setObjectName(QStringLiteral("folderTiles"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(10);
    _search->setParent(inner);
    _search->setMaximumWidth(QWIDGETSIZE_MAX);
    _search->setMinimumWidth(0);
    _search->setPlaceholderText(g.searchShort());
    column->addWidget(_search);
    column->addSpacing(2);
    column->addWidget(_cardsButton(inner), 0, Qt::AlignLeft);
    if (_chooser) {
        column->addWidget(_chooser, 0, Qt::AlignLeft);
        _chooser->show();
    }
    column->addSpacing(2);
    column->addWidget(_tile(QStringLiteral("folderAll"), g.allNomenclature(), _items->size(), 0, 0,
                            [this] { _view.selected.reset(); _inside = true; _rebuild(); }, true));
    for (const QJsonObject& folder : _tree->children(std::nullopt)) {
        const QString id = idOf(folder);
        column->addWidget(_tile(QStringLiteral("folder-") + id, _tree->label(folder), folder.value(u"itemCount").toInteger(),
                                folder.value(u"noPriceCount").toInteger(), folder.value(u"noRecipeCount").toInteger(),
                                [this, id] { _select(id, true); }, false));
    }
    if (_has("inventory_folder.manage")) {
        auto* add = new QPushButton(QStringLiteral("+ ") + g.newFolder(), inner);
        add->setObjectName(QStringLiteral("folderNew"));
        add->setProperty("kind", QStringLiteral("text"));
        connect(add, &QPushButton::clicked, this, [this] { spawn(newFolder(std::nullopt), QStringLiteral("new folder")); });
        column->addWidget(add, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* NomenclaturePage::_phoneList() {
    const GoodsTexts& g = Strings::of(this).goods();
    const TabroTheme& t = TabroTheme::of(this);
    auto* page = new QWidget(_body);
    page->setObjectName(QStringLiteral("folderList"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::optional<QJsonObject> folder = _tree->folder(_view.selected);
    if (_view.search.isEmpty()) {
        auto* header = new QWidget(page);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(8, 8, 8, 0);
        auto* back = new QPushButton(TabroIcon::named(u"arrow_back").toIcon(), QString(), header);
        back->setObjectName(QStringLiteral("folderBack"));
        back->setToolTip(Strings::of(this).common().back());
        back->setProperty("kind", QStringLiteral("text"));
        back->setFixedSize(40, 40);
        connect(back, &QPushButton::clicked, this, [this] { _back(); });
        row->addWidget(back);
        QLabel* title = label(header, folder ? _tree->label(*folder) : g.allNomenclature(), 17, QFont::Bold, t.neutrals.text, false);
        title->setObjectName(QStringLiteral("folderTitle"));
        title->setMinimumWidth(0);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(title, 1);
        if (folder && _has("inventory_folder.manage")) {
            auto* more = new QPushButton(TabroIcon::named(u"more_vert").toIcon(), QString(), header);
            more->setObjectName(QStringLiteral("folderActions"));
            more->setToolTip(g.folderActions());
            more->setProperty("kind", QStringLiteral("text"));
            more->setFixedSize(40, 40);
            const QJsonObject shownFolder = *folder;
            connect(more, &QPushButton::clicked, this, [this, shownFolder] {
                folderMenu(shownFolder, mapToGlobal(QPoint(width(), 48)));
            });
            row->addWidget(more);
        }
        column->addWidget(header);
        if (folder) {
            const QList<QJsonObject> subs = _tree->children(_view.selected);
            if (!subs.isEmpty()) {
                auto* tiles = new QWidget(page);
                auto* box = new QVBoxLayout(tiles);
                box->setContentsMargins(16, 8, 16, 0);
                box->setSpacing(10);
                for (const QJsonObject& sub : subs) {
                    const QString id = idOf(sub);
                    box->addWidget(_tile(QStringLiteral("folder-") + id, _tree->label(sub), sub.value(u"itemCount").toInteger(),
                                         sub.value(u"noPriceCount").toInteger(), sub.value(u"noRecipeCount").toInteger(),
                                         [this, id] { _select(id, true); }, false));
                }
                column->addWidget(tiles);
            }
        }
    }
    column->addWidget(_listPanel(false), 1);
    return page;
}

// ---- Drag and drop ---------------------------------------------------------------------------

void NomenclaturePage::_startItemDrag(int row) {
    if (!_has("recipe.edit") || row < 0 || row >= _tableItems.size())
        return;
    const QJsonObject item = _tableItems[row];
    _runDrag({.itemId = idOf(item), .name = item.value(u"name").toString()});
}

// The drag belongs to the page, not to its source row: a reload that rebuilds the tree takes
// the row away while the drag goes on, and the drag's loop reads the data until it ends.
void NomenclaturePage::_runDrag(const NomenclatureDrag& payload) {
    auto* mime = new QMimeData;
    mime->setData(NomenclatureDrag::mimeType, payload.encode());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragChip(this, payload.name));
    const QPointer<NomenclaturePage> page(this);
    _dragging = true;
    drag->exec(Qt::MoveAction);
    if (page)
        _dragging = false;
}

bool NomenclaturePage::acceptsDrop(const NomenclatureDrag& drag, const QString& folderId) const {
    if (!_tree)
        return false;
    if (drag.itemId)
        return _has("recipe.edit");
    if (drag.folderId)
        return _has("inventory_folder.manage") && !_tree->branch(*drag.folderId).contains(folderId);
    return false;
}

void NomenclaturePage::drop(const NomenclatureDrag& drag, const QString& folderId) {
    if (!acceptsDrop(drag, folderId))
        return;
    if (drag.itemId) {
        spawn(moveItems({*drag.itemId}, folderId), QStringLiteral("drop item"));
        return;
    }
    if (const std::optional<QJsonObject> folder = _tree->folder(drag.folderId))
        spawn(moveFolder(*folder, folderId), QStringLiteral("drop folder"));
}

// ---- Menus and dialogs -----------------------------------------------------------------------

void NomenclaturePage::folderMenu(const QJsonObject& folder, const QPoint& globalPosition) {
    const GoodsTexts& g = Strings::of(this).goods();
    // The menu is the window's: its actions may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    const auto entry = [&](const QString& text, const QString& key, std::function<QCoro::Task<void>()> run) {
        return TabroMenuItem{.label = text, .action = [page, run] { if (page) spawn(run(), QStringLiteral("folder menu")); }, .key = key};
    };
    const QString id = idOf(folder);
    showTabroMenu(this,
                  {entry(g.rename(), QStringLiteral("folderRename"), [page, folder] { return page->renameFolder(folder); }),
                   entry(g.newSubfolder(), QStringLiteral("folderNewSub"), [page, id] { return page->newFolder(id); }),
                   entry(g.moveToFolder(), QStringLiteral("folderMove"), [page, folder] { return page->_moveFolderTo(folder); }),
                   entry(g.deleteFolder(), QStringLiteral("folderDelete"), [page, folder] { return page->deleteFolder(folder); })},
                  globalPosition);
}

QCoro::Task<void> NomenclaturePage::_moveFolderTo(QJsonObject folder) {
    return calls().runAwaited(QStringLiteral("moveFolderTo"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _pickFolder(ticket, Strings::of(this).goods().moveToFolder(), idOf(folder));
        const auto target = co_await ticket.step(pickCall);
        if (!target)
            co_return;
        auto moveCall = moveFolder(folder, *target);
        co_await ticket.step(moveCall);
    });
}

void NomenclaturePage::itemMenu(const QJsonObject& item, const QPoint& globalPosition) {
    if (!_has("recipe.edit"))
        return;
    // The menu is the window's: its action may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    const QString id = idOf(item);
    showTabroMenu(this,
                  {TabroMenuItem{.label = Strings::of(this).goods().moveToFolder(),
                                 .action =
                                     [page, id] {
                                         if (page)
                                             page->_moveItemTo(id);
                                     },
                                 .key = QStringLiteral("itemMove")}},
                  globalPosition);
}

void NomenclaturePage::_moveItemTo(QString id) {
    calls().run(QStringLiteral("moveItemTo"), [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _pickFolder(ticket, Strings::of(this).goods().moveToFolder(), std::nullopt);
        const auto target = co_await ticket.step(pickCall);
        if (!target || !*target)
            co_return;
        auto moveCall = moveItems({id}, **target);
        co_await ticket.step(moveCall);
    });
}

QCoro::Task<std::optional<std::optional<QString>>> NomenclaturePage::_pickFolder(TabroCallTicket& ticket, QString title,
                                                                                 std::optional<QString> movingId) {
    const FolderTree tree = *_tree;
    TabroRoute* route = showTabroDialog(
        this,
        [tree, title, movingId](TabroRoute* r) {
            const GoodsTexts& g = appStrings().goods();
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            const auto option = [&](const QString& text, const QString& key, int indent, bool bold, const QString& value) {
                auto* button = new QPushButton(text, content);
                button->setObjectName(key);
                button->setProperty("kind", QStringLiteral("text"));
                // The kit button's weight is 600 already: a bold option reads the same.
                Q_UNUSED(bold);
                tabroSetButtonLook(button, {.padding = QMargins(indent + 8, 0, 20, 0), .align = Qt::AlignLeft});
                QObject::connect(button, &QPushButton::clicked, r, [r, value] { r->pop(value); });
                column->addWidget(button);
            };
            if (movingId)
                option(g.toRoot(), QStringLiteral("pickFolder-root"), 0, true, QString());
            for (const QJsonObject& folder : tree.targetsFor(movingId)) {
                const int depth = int(folder.value(u"path").toArray().size()) - 1;
                option(tree.label(folder), QStringLiteral("pickFolder-") + idOf(folder), std::max(0, depth) * 16, false,
                       idOf(folder));
            }
            column->addStretch(1);
            auto* frame = new TabroDialogFrame({.title = title, .content = content, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(QStringLiteral("pickFolderDialog"));
            return frame;
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    const QString id = answer->toString();
    co_return std::optional<std::optional<QString>>(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

void NomenclaturePage::_undoable(QString message, std::function<QCoro::Task<void>()> undo) {
    // The message area is the frame's: its action may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    MessageArea* area = MessageArea::of(this);
    area->hideMessage();
    area->showMessage(PageMessage{
        .text = message,
        .key = QStringLiteral("folderDone"),
        .duration = std::chrono::milliseconds(10000),
        .actionLabel = Strings::of(this).goods().undo(),
        .actionKey = QStringLiteral("folderUndo"),
        .onAction = [page, undo] {
            if (page)
                page->_undo(undo);
        }});
}

void NomenclaturePage::_undo(std::function<QCoro::Task<void>()> undo) {
    calls().run(QStringLiteral("undo"), [this, undo](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto undoCall = guard(this, undo);
        const bool undone = co_await ticket.step(undoCall);
        if (!undone)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Folder operations -----------------------------------------------------------------------

QCoro::Task<void> NomenclaturePage::newFolder(std::optional<QString> parentId) {
    return calls().runAwaited(QStringLiteral("newFolder"), [this, parentId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const GoodsTexts& g = s.goods();
        auto nameCall = askName(this, NameAsk{.title = parentId ? g.newSubfolder() : g.newFolder(),
                                              .label = g.folderName(),
                                              .maxLength = 120,
                                              .confirm = g.create(),
                                              .cancel = g.cancel(),
                                              .fieldKey = QStringLiteral("folderName"),
                                              .confirmKey = QStringLiteral("folderNameSave")});
        const std::optional<QString> name = co_await ticket.step(nameCall);
        if (!name)
            co_return;
        BusinessController* c = &controller();
        const QString folderName = *name;
        auto createCall = guard(this, [c, folderName, parentId] { return StockApi(*c).createFolder(folderName, parentId); });
        const std::optional<QJsonObject> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        if (parentId)
            _expanded.insert(*parentId);
        _view.selected = idOf(*created);
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

QCoro::Task<void> NomenclaturePage::renameFolder(QJsonObject folder) {
    return calls().runAwaited(QStringLiteral("renameFolder"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const GoodsTexts& g = Strings::of(this).goods();
        const QString current = folder.value(u"name").toString();
        auto nameCall = askName(this, NameAsk{.title = g.rename(),
                                              .label = g.folderName(),
                                              .initial = current,
                                              .maxLength = 120,
                                              .confirm = current.isEmpty() ? g.create() : g.save(),
                                              .cancel = g.cancel(),
                                              .fieldKey = QStringLiteral("folderName"),
                                              .confirmKey = QStringLiteral("folderNameSave")});
        const std::optional<QString> name = co_await ticket.step(nameCall);
        if (!name || *name == current)
            co_return;
        BusinessController* c = &controller();
        const QJsonObject change{{QStringLiteral("name"), *name}};
        auto updateCall = guard(this, [c, folder, change] { return StockApi(*c).updateFolder(folder, change); });
        const std::optional<QJsonObject> updated = co_await ticket.step(updateCall);
        if (!updated)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

QCoro::Task<void> NomenclaturePage::moveFolder(QJsonObject folder, std::optional<QString> target) {
    const std::optional<QString> previous = folderParent(folder);
    if (previous == target)
        return doneTask();
    return calls().runAwaited(QStringLiteral("moveFolder"), [this, folder, target, previous](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QJsonValue targetValue = target ? QJsonValue(*target) : QJsonValue(QJsonValue::Null);
        auto updateCall = guard(this, [c, folder, targetValue] {
            return StockApi(*c).updateFolder(folder, QJsonObject{{QStringLiteral("parentId"), targetValue}});
        });
        const std::optional<QJsonObject> moved = co_await ticket.step(updateCall);
        if (!moved)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        if (!_tree)
            co_return;
        const GoodsTexts& g = Strings::of(this).goods();
        const QString where = target ? _tree->name(target) : g.root();
        // The undo sends the version the move gave the folder.
        const QJsonObject answered = *moved;
        const QJsonValue back = previous ? QJsonValue(*previous) : QJsonValue(QJsonValue::Null);
        _undoable(g.folderMovedTo(_tree->label(folder), where), [c, answered, back] {
            return [](BusinessController* c, QJsonObject answered, QJsonValue back) -> QCoro::Task<void> {
                auto undoCall = StockApi(*c).updateFolder(answered, QJsonObject{{QStringLiteral("parentId"), back}});
                co_await std::move(undoCall);
            }(c, answered, back);
        });
    });
}

QCoro::Task<std::optional<std::optional<QString>>> NomenclaturePage::_askDelete(TabroCallTicket& ticket, QJsonObject folder) {
    const FolderTree tree = *_tree;
    const QString id = idOf(folder);
    const int subfolders = int(tree.branch(id).size()) - 1;
    const int itemCount = int(folder.value(u"itemCount").toInteger());
    bool holdsItems = false;
    for (const QJsonObject& item : *_items)
        if (folderOf(item) == id)
            holdsItems = true;
    const bool empty = subfolders == 0 && itemCount == 0 && !holdsItems;
    const QList<QJsonObject> targets = tree.targetsFor(id);
    std::optional<QString> moveTo = folderParent(folder);
    if (!moveTo && !targets.isEmpty())
        moveTo = idOf(targets.first());
    const QString title = Strings::of(this).goods().deleteTitle(tree.label(folder));
    TabroRoute* route = showTabroDialog(
        this,
        [=](TabroRoute* r) {
            const GoodsTexts& g = appStrings().goods();
            const TabroTheme& t = TabroTheme::of();
            auto chosen = std::make_shared<std::optional<QString>>(moveTo);
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            const auto fact = [&](const QString& glyph, const QString& text) {
                auto* row = new QHBoxLayout;
                row->setSpacing(10);
                QLabel* icon = label(content, glyph, 16, QFont::Normal, t.neutrals.muted, false);
                icon->setFixedWidth(18);
                row->addWidget(icon, 0, Qt::AlignTop);
                row->addWidget(label(content, text, 13, QFont::Normal, t.neutrals.muted), 1);
                column->addLayout(row);
            };
            auto* confirm = new TabroButton({.label = empty ? g.del() : g.moveAndDelete(),
                                             .kind = TabroButtonKind::danger,
                                             .compact = true,
                                             .key = QStringLiteral("folderDeleteConfirm")});
            const auto follow = [confirm, chosen, empty, r] {
                TabroButtonParams p = confirm->params();
                p.action = empty || *chosen ? std::function<void()>([r, chosen] { r->pop(QVariant(chosen->value_or(QString()))); })
                                            : std::function<void()>();
                confirm->setParams(p);
            };
            if (empty) {
                QLabel* line = label(content, g.folderEmpty(), 14, QFont::Normal, t.neutrals.muted);
                line->setObjectName(QStringLiteral("folderDeleteHolds"));
                column->addWidget(line);
            } else {
                QLabel* line = label(content, g.folderHolds(itemCount, subfolders), 14, QFont::Normal, t.neutrals.muted);
                line->setObjectName(QStringLiteral("folderDeleteHolds"));
                column->addWidget(line);
                column->addSpacing(6);
                column->addWidget(label(content, g.moveContentsTo(), 13, QFont::Medium, t.neutrals.text));
                std::vector<std::pair<QVariant, QString>> options;
                for (const QJsonObject& target : targets) {
                    QStringList path;
                    for (const QJsonValue& part : target.value(u"path").toArray())
                        path << part.toString();
                    options.emplace_back(QVariant(idOf(target)), path.join(QStringLiteral(" › ")));
                }
                auto* select = new TabroSelect({.value = moveTo ? std::optional<QVariant>(QVariant(*moveTo)) : std::nullopt,
                                                .options = options,
                                                .onChanged =
                                                    [chosen, follow](const QVariant& v) {
                                                        *chosen = v.toString();
                                                        follow();
                                                    },
                                                .label = g.moveContentsTo()},
                                               content);
                select->setObjectName(QStringLiteral("folderDeleteMoveTo"));
                column->addWidget(select);
                fact(QStringLiteral("⟲"), g.deleteKeeps());
            }
            fact(QStringLiteral("↶"), g.deleteUndo());
            follow();
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            auto* cancel = new QPushButton(g.cancel(), footer);
            cancel->setObjectName(QStringLiteral("folderDeleteCancel"));
            cancel->setProperty("kind", QStringLiteral("text"));
            QObject::connect(cancel, &QPushButton::clicked, r, [r] { r->dismiss(); });
            row->addWidget(cancel);
            confirm->setParent(footer);
            row->addWidget(confirm);
            auto* frame = new TabroDialogFrame({.title = title, .content = content, .footer = footer, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(QStringLiteral("folderDeleteDialog"));
            return frame;
        },
        520);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    const QString target = answer->toString();
    co_return std::optional<std::optional<QString>>(empty || target.isEmpty() ? std::nullopt : std::optional<QString>(target));
}

QCoro::Task<void> NomenclaturePage::deleteFolder(QJsonObject folder) {
    if (!_tree || !_items)
        return doneTask();
    return calls().runAwaited(QStringLiteral("deleteFolder"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = _askDelete(ticket, folder);
        const std::optional<std::optional<QString>> asked = co_await ticket.step(askCall);
        if (!asked)
            co_return;
        const QString id = idOf(folder);
        const QSet<QString> branch = _tree->branch(id);
        const QString shownName = _tree->label(folder);
        BusinessController* c = &controller();
        const std::optional<QString> moveTo = *asked;
        auto deleteCall = guard(this, [c, id, moveTo] { return StockApi(*c).deleteFolder(id, moveTo); });
        const std::optional<QJsonObject> answer = co_await ticket.step(deleteCall);
        if (!answer)
            co_return;
        if (_view.selected && branch.contains(*_view.selected)) {
            const QJsonValue movedTo = answer->value(u"movedTo");
            _view.selected = movedTo.isString() ? std::optional<QString>(movedTo.toString()) : std::nullopt;
        }
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        const QJsonObject deleted = folder;
        const QJsonObject moved = *answer;
        _undoable(Strings::of(this).goods().folderDeleted(shownName), [c, deleted, moved] {
            // Made again as a new folder; its contents go back in, subfolders with their fresh versions.
            return [](BusinessController* c, QJsonObject deleted, QJsonObject moved) -> QCoro::Task<void> {
                const QJsonValue kk = deleted.value(u"nameKk");
                auto createCall = StockApi(*c).createFolder(deleted.value(u"name").toString(), folderParent(deleted),
                                                            kk.isString() ? std::optional<QString>(kk.toString()) : std::nullopt);
                const QJsonObject made = co_await std::move(createCall);
                const QString madeId = idOf(made);
                QStringList items;
                for (const QJsonValue& v : moved.value(u"movedItemIds").toArray())
                    items << v.toString();
                if (!items.isEmpty()) {
                    auto moveCall = StockApi(*c).moveItems(items, madeId);
                    co_await std::move(moveCall);
                }
                auto foldersCall = StockApi(*c).inventoryFolders();
                const FolderTree fresh(co_await std::move(foldersCall));
                for (const QJsonValue& v : moved.value(u"movedFolderIds").toArray()) {
                    const std::optional<QJsonObject> sub = fresh.folder(v.toString());
                    if (!sub)
                        continue;
                    auto parentCall = StockApi(*c).updateFolder(*sub, QJsonObject{{QStringLiteral("parentId"), madeId}});
                    co_await std::move(parentCall);
                }
            }(c, deleted, moved);
        });
    });
}

QCoro::Task<void> NomenclaturePage::moveItems(QStringList itemIds, QString folderId) {
    return calls().runAwaited(QStringLiteral("moveItems"), [this, itemIds, folderId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto moveCall = guard(this, [c, itemIds, folderId] { return StockApi(*c).moveItems(itemIds, folderId); });
        const std::optional<QList<QJsonObject>> entries = co_await ticket.step(moveCall);
        if (!entries)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        if (!_tree)
            co_return;
        // Grouped by the folder each item left, groups in order of first appearance.
        QList<QPair<QString, QStringList>> groups;
        for (const QJsonObject& entry : *entries) {
            const QJsonValue from = entry.value(u"fromFolderId");
            // An item the server names no source for stays where it went.
            if (!from.isString())
                continue;
            const QString fromId = from.toString();
            auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == fromId; });
            if (at == groups.end())
                groups.append({fromId, {entry.value(u"itemId").toString()}});
            else
                at->second << entry.value(u"itemId").toString();
        }
        const QString message = Strings::of(this).goods().movedTo(int(itemIds.size()), _tree->name(folderId));
        _undoable(message, [c, groups] {
            return [](BusinessController* c, QList<QPair<QString, QStringList>> groups) -> QCoro::Task<void> {
                for (const auto& [from, ids] : groups) {
                    auto backCall = StockApi(*c).moveItems(ids, from);
                    co_await std::move(backCall);
                }
            }(c, groups);
        });
    });
}

QCoro::Task<void> NomenclaturePage::openCards(std::optional<QString> itemId) {
    if (itemId)
        controller().focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), *itemId);
    return calls().runAwaited(QStringLiteral("cards"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QJsonObject warehouse = _warehouse;
        const std::optional<QString> folderId = _view.selected;
        auto pageCall = openFullPage(this, Strings::of(this).goods().secItems(), [c, warehouse, folderId](QWidget*) {
            return static_cast<QWidget*>(new ItemsTab(*c, ItemsTabParams{.warehouse = warehouse, .folderId = folderId}));
        });
        co_await ticket.step(pageCall);
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

QCoro::Task<void> NomenclaturePage::excel() {
    if (!_tree)
        return doneTask();
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    const bool cost = _has("stock.cost.view");
    QStringList header{g.colName(), g.colArticle(), g.colKind(), g.colFolder(), g.colUnit(), g.colBalance()};
    if (cost)
        header << g.colUnitCost();
    QList<QVariantList> rows;
    for (const QJsonObject& item : shown(true)) {
        const std::optional<QString> onHand = decimalOf(item.value(u"onHand"));
        QVariantList row{item.value(u"name").toString(), item.value(u"article").toString(),
                         s.items().kind(item.value(u"type").toString()),
                         _tree->path(folderOf(item)).join(QStringLiteral(" › ")),
                         s.stock().unit(item.value(u"baseUnit").toString()),
                         onHand ? QVariant::fromValue(XlsxNumber{*onHand}) : QVariant()};
        if (cost) {
            const std::optional<QString> price = nomenclaturePrice(item);
            row << (price ? QVariant::fromValue(XlsxNumber{*price}) : QVariant());
        }
        rows << row;
    }
    return exportExcel(this, controller(), g.itemsFile(), header, rows);
}
