#include "ui/loyalty/loyalty_list_frame.h"

#include "ui/common/bound_texts.h"
#include "ui/common/page_loading.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

ListFrame buildListFrame(QWidget* tab, ListFrameParams params) {
    tab->setObjectName(params.key + QStringLiteral("Tab"));
    auto* root = new QVBoxLayout(tab);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(params.key + QStringLiteral("List"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    BoundTexts& texts = boundTexts(tab);
    ListFrame frame;
    frame.newButton = new TabroButton({.action = params.onNew,
                                       .glyph = TabroIcon::named(u"add"),
                                       .kind = TabroButtonKind::main,
                                       .key = params.newKey},
                                      body);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(texts.text(frame.newButton, std::move(params.newText)));
    column->addLayout(row);
    frame.loading = new PageLoading(tab, nullptr, body);
    frame.loading->setObjectName(params.key + QStringLiteral("Loading"));
    column->addWidget(frame.loading);
    frame.none = texts.text(tabroMakeLabel(body, QString()), std::move(params.noneText));
    frame.none->setObjectName(params.noneKey);
    frame.none->hide();
    column->addWidget(frame.none);
    params.rows->setParent(body);
    params.rows->hide();
    column->addWidget(params.rows);
    column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // The desktop's pull to refresh.
    auto* refresh = new QShortcut(QKeySequence::Refresh, tab);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(refresh, &QShortcut::activated, tab, params.onRefresh);
    return frame;
}

namespace {
struct Pick {
    TabroSelect* field;
    std::vector<std::pair<QVariant, QString>> options;
    QString label;
    std::function<void(const QVariant&)> picked;
    void operator()(const QVariant& value) const {
        picked(value);
        field->setParams({.value = value, .options = options, .onChanged = *this, .label = label});
    }
};
} // namespace

TabroSelect* pickField(const QString& key, const QString& label, const QVariant& value,
                       std::vector<std::pair<QVariant, QString>> options, std::function<void(const QVariant&)> picked) {
    auto* field = new TabroSelect({.value = value, .options = options, .label = label});
    field->setObjectName(key);
    field->setParams({.value = value,
                      .options = options,
                      .onChanged = Pick{.field = field, .options = options, .label = label, .picked = std::move(picked)},
                      .label = label});
    return field;
}

void ListFrame::loaded() {
    if (loading) {
        tabroDropLater(loading);
        loading = nullptr;
    }
}

namespace {
constexpr int kPadX = 16;
constexpr int kPadY = 10;
constexpr int kIconSide = 24;
constexpr int kGap = 12;

const QFont& rowTitleFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 600));
    return *font;
}
const QFont& rowLineFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
} // namespace

int twoLineRowHeight(int partSide) {
    const int text = QFontMetrics(rowTitleFont()).height() + 2 + QFontMetrics(rowLineFont()).height();
    return std::max(text, partSide) + 2 * kPadY;
}

int twoLineTextRight(const QRect& box, std::optional<int> partsLeft) {
    return partsLeft ? *partsLeft - kGap : box.right() + 1 - kPadX;
}

void paintTwoLineRow(QPainter& p, const QRect& box, bool first, const TabroIcon& glyph, const QColor& iconColor,
                     const QString& title, const QString& line, int right, const TabroTheme& t) {
    if (!first)
        tabroPaintRule(p, box.left(), box.right(), box.top(), t.neutrals.divider);
    const int titleHeight = QFontMetrics(rowTitleFont()).height();
    const int lineHeight = QFontMetrics(rowLineFont()).height();
    const int top = box.center().y() - (titleHeight + 2 + lineHeight) / 2;
    const QRect icon(box.left() + kPadX, box.center().y() - kIconSide / 2, kIconSide, kIconSide);
    glyph.paint(p, icon, iconColor);
    const int left = icon.right() + 1 + kGap;
    const int width = std::max(1, right - left);
    const auto text = [&](const QFont& font, const QColor& color, int y, int h, const QString& shown) {
        p.setFont(font);
        p.setPen(color);
        const QString fitted = tabroFitsOneLine(font, width, shown)
                                   ? shown
                                   : QFontMetricsF(font).elidedText(shown, Qt::ElideRight, width);
        p.drawText(QRect(left, y, width, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted);
    };
    text(rowTitleFont(), t.neutrals.text, top, titleHeight, title);
    text(rowLineFont(), t.neutrals.muted, top + titleHeight + 2, lineHeight, line);
}
