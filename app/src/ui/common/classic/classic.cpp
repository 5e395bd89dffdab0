#include "ui/common/classic/classic.h"

#include "i18n/strings.h"
#include "ui/common/announcers.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A row's label takes what the row leaves it and ends in an ellipsis when its text is longer,
// so the badge and the fold arrow after it stay in view in every language.
class RowLabel : public QLabel {
public:
    RowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        // It paints its own ellipsis: the layout checks of the gallery take it as meant.
        setProperty("tabroElides", true);
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect box = contentsRect();
        painter.drawText(box, int(Qt::AlignLeft | Qt::AlignVCenter),
                         fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
    }
};

// One pressable row of the tree: a section, or a group's fold header.
class TreeRow : public TabroPressable {
public:
    std::function<void(const QPoint&)> onMenu;

    explicit TreeRow(QWidget* parent) : TabroPressable(parent, 8) { setMinimumHeight(30); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (onMenu)
            onMenu(event->globalPos());
    }
};

QLabel* iconLabel(QWidget* parent, const QIcon& icon, int size) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

// ---- Side tree ------------------------------------------------------------------------------

ClassicTree::ClassicTree(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("classicTree"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 1, 8);
    layout->setSpacing(0);
    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(_scroll, 1);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(8, 0, 8, 0);
    _column->setSpacing(2);
    _scroll->setWidget(body);
    _scroll->viewport()->setAutoFillBackground(false);
    rebuild();
}

void ClassicTree::setParams(Params params) {
    _params = std::move(params);
    rebuild();
}

void ClassicTree::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), theme().neutrals.border);
}

void ClassicTree::rebuild() {
    while (QLayoutItem* item = _column->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const TabroTheme& t = theme();
    const QColor selectedText = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
    const QColor selectedBack = t.isDark() ? t.palette.darkSoft : t.palette.soft;
    QWidget* body = _scroll->widget();
    std::optional<QString> previous;
    bool first = true;
    for (const ClassicTreeRow& row : _params.rows) {
        if (row.group && (first || row.group != previous)) {
            const QString group = *row.group;
            const bool folded = _params.folded.contains(group);
            auto* header = new TreeRow(body);
            header->setObjectName(QStringLiteral("tabroSideNav.fold.") + row.heading.value_or(QString()));
            header->setAccessibleName(row.heading.value_or(QString()));
            header->setAccessibleDescription(folded ? QString() : QStringLiteral("expanded"));
            auto* line = new QHBoxLayout(header);
            line->setContentsMargins(6, 8, 6, 2);
            auto* text = new RowLabel(row.heading.value_or(QString()), header);
            tabroStyleLabel(text, 12, 700, t.neutrals.muted);
            auto* chevron = new QLabel(header);
            chevron->setObjectName(QStringLiteral("foldChevron"));
            chevron->setPixmap((folded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"expand_more"))
                                   .toIcon(t.neutrals.muted)
                                   .pixmap(16, 16));
            line->addWidget(text, 1);
            line->addWidget(chevron);
            const auto onFold = _params.onFold;
            header->setOnTap([onFold, group, folded] {
                if (onFold)
                    onFold(group, !folded);
            });
            _column->addWidget(header);
        }
        first = false;
        previous = row.group;
        const bool selected = row.id == _params.selected;
        if (row.group && _params.folded.contains(*row.group) && !selected)
            continue;
        auto* item = new TreeRow(body);
        item->setObjectName(QStringLiteral("nav-") + row.id);
        item->setAccessibleName(row.label);
        item->setProperty("selected", selected);
        item->setRadius(8);
        if (selected) {
            item->setAutoFillBackground(true);
            QPalette palette = item->palette();
            palette.setColor(QPalette::Window, selectedBack);
            item->setPalette(palette);
        }
        auto* line = new QHBoxLayout(item);
        line->setContentsMargins(row.group ? 22 : 4, 5, 6, 5);
        line->setSpacing(10);
        line->addWidget(iconLabel(item, row.icon, 18));
        auto* text = new RowLabel(row.label, item);
        tabroStyleLabel(text, 14, selected ? 700 : 500, selected ? selectedText : t.neutrals.text);
        line->addWidget(text, 1);
        if (row.badge && *row.badge > 0) {
            auto* badge =
                new StatusBadge(TabroStatus::problem, QString::number(*row.badge), std::nullopt, item);
            badge->setObjectName(QStringLiteral("navBadge"));
            line->addWidget(badge);
        }
        const auto onOpen = _params.onOpen;
        const QString id = row.id;
        item->setOnTap([onOpen, id] {
            if (onOpen)
                onOpen(id);
        });
        const auto onMenu = _params.onMenu;
        item->onMenu = [onMenu, id](const QPoint& global) {
            if (onMenu)
                onMenu(id, global);
        };
        _column->addWidget(item);
    }
    _column->addStretch(1);
    if (_footer != _params.footer) {
        if (_footer)
            _footer->deleteLater();
        _footer = _params.footer;
        if (_footer)
            static_cast<QVBoxLayout*>(layout())->addWidget(_footer);
    }
}

// ---- Tabs -----------------------------------------------------------------------------------

ClassicTabs::ClassicTabs(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("classicTabs"));
    setFixedHeight(36);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 0);
    layout->setSpacing(2);
    _row = nullptr;
    rebuild();
}

void ClassicTabs::setParams(Params params) {
    _params = std::move(params);
    rebuild();
}

void ClassicTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme().neutrals.border);
}

namespace {
QStringList faceKeys(const ClassicTabs::Params& params) {
    QStringList keys;
    for (const ClassicTab& tab : params.tabs)
        keys << tab.id + (params.windowCounts.value(tab.id) > 0 ? QStringLiteral("+") : QString()) +
                    (params.tabs.size() > 1 ? QStringLiteral("x") : QString());
    return keys;
}
} // namespace

void ClassicTabs::paintFace(QWidget* face, const ClassicTab& tab) const {
    const TabroTheme& t = theme();
    const bool selected = tab.id == _params.selected;
    face->setAccessibleName(tab.label);
    face->setProperty("selected", selected);
    face->setAutoFillBackground(selected);
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, selected ? t.neutrals.background : QColor(Qt::transparent));
    face->setPalette(palette);
    if (auto* text = face->findChild<QLabel*>(QStringLiteral("classicTabLabel"))) {
        text->setText(tab.label);
        tabroStyleLabel(text, 13, selected ? 700 : 500, t.neutrals.text);
    }
    if (auto* badge = face->findChild<StatusBadge*>(QStringLiteral("classicTabWindows")))
        badge->label()->setText(QString::number(_params.windowCounts.value(tab.id)));
    if (auto* close = face->findChild<QToolButton*>(QStringLiteral("classicTabClose")))
        close->setToolTip(Strings::of(this).closeTab());
}

bool ClassicTabs::refresh() {
    if (faceKeys(_params) != _faceKeys)
        return false;
    for (const ClassicTab& tab : _params.tabs) {
        QWidget* face = findChild<QWidget*>(QStringLiteral("classicTab-") + tab.id, Qt::FindDirectChildrenOnly);
        if (!face)
            return false;
        paintFace(face, tab);
    }
    return true;
}

void ClassicTabs::rebuild() {
    if (refresh())
        return;
    _faceKeys = faceKeys(_params);
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Not found again by its name while it waits to go.
            w->setObjectName(QString());
            w->deleteLater();
        }
        delete item;
    }
    const bool closable = _params.tabs.size() > 1;
    for (const ClassicTab& tab : _params.tabs) {
        auto* face = new TabroPressable(this, 6);
        face->setObjectName(QStringLiteral("classicTab-") + tab.id);
        auto* line = new QHBoxLayout(face);
        line->setContentsMargins(12, 0, closable ? 4 : 6, 0);
        line->setSpacing(6);
        auto* text = new QLabel(face);
        text->setObjectName(QStringLiteral("classicTabLabel"));
        text->setTextFormat(Qt::PlainText);
        line->addWidget(text);
        const int count = _params.windowCounts.value(tab.id);
        if (count > 0) {
            auto* badge = new StatusBadge(TabroStatus::info, QString::number(count), std::nullopt, face);
            badge->setObjectName(QStringLiteral("classicTabWindows"));
            line->addWidget(badge);
        }
        if (closable) {
            auto* close = new QToolButton(face);
            close->setObjectName(QStringLiteral("classicTabClose"));
            close->setText(QStringLiteral("×"));
            close->setAutoRaise(true);
            close->setFixedSize(24, 24);
            const QString id = tab.id;
            connect(close, &QToolButton::clicked, face, [this, id] {
                if (_params.onClose)
                    _params.onClose(id);
            });
            line->addWidget(close);
        }
        // The callbacks are read when pressed, so faces kept across a refresh call the newest.
        const QString id = tab.id;
        face->setOnTap([this, id] {
            if (_params.onOpen)
                _params.onOpen(id);
        });
        paintFace(face, tab);
        layout->addWidget(face);
    }
    layout->addStretch(1);
}

// ---- Bar ------------------------------------------------------------------------------------

ClassicBar::ClassicBar(std::vector<QWidget*> controls, QWidget* parent)
    : TabroControl(parent), _controls(std::move(controls)) {
    setObjectName(QStringLiteral("classicBar"));
    for (QWidget* control : _controls)
        control->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

int ClassicBar::place(int width, bool move) const {
    // Rows of controls 6 apart, each row centred across its own height.
    int y = 7;
    int x = 0;
    int rowHeight = 0;
    std::vector<QWidget*> row;
    const auto flush = [&] {
        int left = 0;
        for (QWidget* control : row) {
            const QSize size = control->sizeHint();
            if (move)
                control->setGeometry(left, y + (rowHeight - size.height()) / 2, size.width(), size.height());
            left += size.width() + 6;
        }
        if (!row.empty())
            y += rowHeight + 6;
        row.clear();
        rowHeight = 0;
        x = 0;
    };
    for (QWidget* control : _controls) {
        const QSize size = control->sizeHint();
        if (!row.empty() && x + size.width() > width)
            flush();
        row.push_back(control);
        x += size.width() + 6;
        rowHeight = std::max(rowHeight, size.height());
    }
    flush();
    return y + 1;
}

int ClassicBar::heightForWidth(int width) const {
    return place(width, false);
}

QSize ClassicBar::sizeHint() const {
    int width = 0;
    for (QWidget* control : _controls)
        width += control->sizeHint().width() + 6;
    return {width, place(std::max(width, 1), false)};
}

void ClassicBar::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    place(width(), true);
}

void ClassicBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), theme().neutrals.border);
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme().neutrals.border);
}
