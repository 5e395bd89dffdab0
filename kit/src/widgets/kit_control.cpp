#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include "i18n/strings_changes.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QCache>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

#include <memory>
#include <vector>

TabroControl::TabroControl(QWidget* parent) : QWidget(parent) {
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, [this] { restyle(); });
}

void TabroControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void tabroAnnounceLanguage() {
    // A window may close, and a widget made loose may go, while an earlier one re-texts itself.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : std::as_const(windows))
        if (window)
            tabroRetranslate(window);
}

void tabroRetranslate(QWidget* widget) {
    // A widget hands the event on to its children itself.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}

// One application-wide scale, the same one the workspace controls read per widget.
double TabroTextScale::factor() {
    return tabroTextScale(nullptr);
}
void TabroTextScale::setFactor(double factor) {
    qApp->setProperty("tabroTextScale", factor > 0 ? factor : 1.0);
}

QString tabroCss(const QColor& c) {
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alphaF(), 0, 'f', 3);
}

QColor tabroAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

void tabroStyleLabel(QLabel* label, double pixelSize, int weight, const QColor& color) {
    const QFont font = tabroFont(pixelSize, weight);
    if (label->font() != font || label->font().resolveMask() != font.resolveMask())
        label->setFont(font);
    tabroSetTextColor(label, color);
}

TabroTextLabel::Inputs TabroTextLabel::inputs() const {
    return {text(),   font(),      contentsMargins(), frameWidth(), margin(),
            indent(), alignment(), wordWrap(),        textFormat()};
}

void tabroSetLineHeight(QLabel* label, double share) {
    if (auto* text = qobject_cast<TabroTextLabel*>(label))
        text->setLineHeight(share);
}

void TabroTextLabel::setLineHeight(double share) {
    if (qFuzzyCompare(_lineHeight + 1, share + 1))
        return;
    _lineHeight = std::max(0.0, share);
    _measured.reset();
    updateGeometry();
    update();
}

namespace {

// A spaced text laid out in lines of one width: what a label measures many times in a layout
// pass and paints again on every frame. Kept for all labels, the way painted rows keep their
// static texts: a long notice would otherwise be shaped anew for each of these.
struct LaidText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    QSizeF size;
};

struct LaidKey {
    QString text;
    QString font;
    qint64 width; // in 1/64 pixel; below 0: unwrapped
    qint64 pitch;
    bool operator==(const LaidKey&) const = default;
};

size_t qHash(const LaidKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.width, key.pitch);
}

// Bounded by characters laid: about two hundred screens of notices; the language shown only.
QCache<LaidKey, LaidText>& laidTexts() {
    static QCache<LaidKey, LaidText> cache(200'000);
    static int seen = 0;
    if (tabroStringsChangedSince(seen))
        cache.clear();
    return cache;
}

const LaidText& laidText(const QString& text, const QFont& font, double width, double pitch) {
    if (width >= 0) {
        // Lines that fit are laid out the same at any width they fit in: a layout pass asks
        // for many widths, few of which wrap anything.
        const LaidText& whole = laidText(text, font, -1, pitch);
        if (whole.size.width() <= width)
            return whole;
    }
    LaidKey key{text, font.key(), width < 0 ? -1 : qint64(std::llround(width * 64)), qint64(std::llround(pitch * 64))};
    if (const LaidText* kept = laidTexts().object(key))
        return *kept;
    auto* laid = new LaidText;
    QTextOption option;
    option.setWrapMode(width >= 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    double y = 0;
    double widest = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        int lines = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width >= 0 ? width : 1e6);
            // The spacing shared above and below each line, as type with a line height sets it.
            line.setPosition(QPointF(0, y + (pitch - line.height()) / 2));
            widest = std::max(widest, line.naturalTextWidth());
            y += pitch;
            ++lines;
        }
        layout->endLayout();
        if (lines == 0)
            y += pitch;
        laid->paragraphs.push_back(std::move(layout));
    }
    laid->size = {widest, y};
    const LaidText& kept = *laid;
    // Larger than the whole cache: QCache drops it at once, so it is kept here for this call.
    static std::unique_ptr<LaidText> oversized;
    const qsizetype cost = std::max<qsizetype>(1, text.size());
    if (cost > laidTexts().maxCost()) {
        oversized.reset(laid);
        return kept;
    }
    laidTexts().insert(std::move(key), laid, cost);
    return kept;
}

// Its widest word: how narrow a wrapped text can go. Kept with the laid texts.
double widestWord(const QString& text, const QFont& font) {
    LaidKey key{text, font.key(), -2, 0};
    if (const LaidText* kept = laidTexts().object(key))
        return kept->size.width();
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (std::max<qsizetype>(1, text.size()) <= laidTexts().maxCost())
        laidTexts().insert(std::move(key), new LaidText{{}, QSizeF(widest, 0)}, std::max<qsizetype>(1, text.size()));
    return widest;
}

// The width a wrapped text takes of its own accord, as QLabel chooses it (up to 80 average
// characters or the maximum width, narrower for a text of few lines) but from the laid lines:
// QLabel lays a long text out again for each of its three hints. extra: margins and padding.
int wrappedWidth(const QLabel& label, double lineHeight, int extra) {
    const QFont f = label.font();
    const double pitch = std::max(QFontMetricsF(f).height(), f.pixelSize() * lineHeight);
    const double w = std::min(QFontMetrics(f).averageCharWidth() * 80, label.maximumWidth()) - extra;
    QSizeF laid = laidText(label.text(), f, std::max(0.0, w), pitch).size;
    if (laid.height() < 4 * pitch - 0.5 && laid.width() > w / 2)
        laid = laidText(label.text(), f, std::max(0.0, w / 2), pitch).size;
    if (laid.height() < 2 * pitch - 0.5 && laid.width() > w / 4)
        laid = laidText(label.text(), f, std::max(0.0, w / 4), pitch).size;
    return int(std::ceil(laid.width()));
}

// What QLabel measures for a plain text: the same for every label of the same inputs, and a
// screen made anew asks each of its labels again (a wrapped one lays its text out five times
// for its hints). Kept for all labels, as the laid texts are.
template <typename T> QHash<QString, T>& keptMeasures() {
    static QHash<QString, T> kept;
    if (kept.size() > 4000)
        kept.clear();
    return kept;
}

// What the measures are kept under; empty for a label QLabel measures by its document (a
// selectable or rich text) and for a picture.
QString plainKey(const QLabel& label) {
    const Qt::TextInteractionFlags selecting = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if (label.textFormat() != Qt::PlainText || label.text().isEmpty() || (label.textInteractionFlags() & selecting))
        return {};
    const QMargins m = label.contentsMargins();
    return QStringList{label.text(),
                       label.font().key(),
                       QString::number(m.left()),
                       QString::number(m.top()),
                       QString::number(m.right()),
                       QString::number(m.bottom()),
                       QString::number(label.frameWidth()),
                       QString::number(label.margin()),
                       QString::number(label.indent()),
                       QString::number(int(label.alignment())),
                       QString::number(int(label.wordWrap())),
                       QString::number(label.maximumWidth())}
        .join(u'\x1f');
}

struct PlainHints {
    QSize hint;
    QSize least;
};

// QLabel's own hints, kept.
PlainHints plainHints(const QLabel& label) {
    label.ensurePolished();
    const QString key = plainKey(label);
    if (key.isEmpty())
        return {label.QLabel::sizeHint(), label.QLabel::minimumSizeHint()};
    auto& kept = keptMeasures<PlainHints>();
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    const QSize least = label.QLabel::minimumSizeHint();
    const PlainHints hints{label.QLabel::sizeHint(), least};
    kept.insert(key, hints);
    return hints;
}

// A frame, an indent or a least size set changes what QLabel adds: such a label asks QLabel.
bool ownHints(const QLabel& label) {
    return label.frameWidth() == 0 && label.indent() <= 0 && label.minimumSize().isNull();
}

} // namespace

QSizeF TabroTextLabel::_lay(double width, QPainter* painter, const QRectF& box) const {
    const QFont f = font();
    const double pitch = std::max(QFontMetricsF(f).height(), f.pixelSize() * _lineHeight);
    const bool wrap = wordWrap() && width >= 0;
    const LaidText& laid = laidText(text(), f, wrap ? width : -1, pitch);
    if (painter) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        for (const std::unique_ptr<QTextLayout>& layout : laid.paragraphs)
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double free = box.width() - line.naturalTextWidth();
                const double x = align & Qt::AlignRight ? free : align & Qt::AlignHCenter ? free / 2 : 0;
                line.draw(painter, box.topLeft() + QPointF(x, 0));
            }
    }
    return laid.size;
}

QSize TabroTextLabel::sizeHint() const {
    if (!_spaced())
        return plainHints(*this).hint;
    const QMargins m = contentsMargins();
    const int pad = 2 * margin();
    // Wrapped, it asks for the width QLabel would and the height its lines take there.
    const int w = !wordWrap()      ? int(std::ceil(_lay(-1).width()))
                  : ownHints(*this) ? wrappedWidth(*this, _lineHeight, m.left() + m.right() + pad)
                                   : QLabel::sizeHint().width() - m.left() - m.right() - pad;
    const QSizeF laid = _lay(wordWrap() ? w : -1);
    return QSize(w, int(std::ceil(laid.height()))) + QSize(m.left() + m.right() + pad, m.top() + m.bottom() + pad);
}

QSize TabroTextLabel::minimumSizeHint() const {
    if (!_spaced())
        return plainHints(*this).least;
    const QSize hint = sizeHint();
    if (!wordWrap())
        return hint;
    // As QLabel: no narrower than its widest word.
    const QMargins m = contentsMargins();
    const int least = ownHints(*this) ? int(std::ceil(widestWord(text(), font()))) + m.left() + m.right() + 2 * margin()
                                  : QLabel::minimumSizeHint().width();
    return QSize(std::min(hint.width(), least), hint.height());
}

void TabroTextLabel::paintEvent(QPaintEvent* event) {
    if (!_spaced())
        return QLabel::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRectF box = QRectF(contentsRect()).adjusted(margin(), margin(), -margin(), -margin());
    const double height = _lay(box.width()).height();
    QRectF lines = box;
    if (alignment() & Qt::AlignVCenter)
        lines.moveTop(box.top() + (box.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        lines.moveTop(box.bottom() - height);
    _lay(wordWrap() ? box.width() : -1, &p, lines);
}

int TabroTextLabel::heightForWidth(int width) const {
    Inputs now = inputs();
    if (_measured != now) {
        _measured = std::move(now);
        _heights.fill({kUnmeasured, 0});
    }
    for (const auto& [measuredWidth, height] : _heights)
        if (measuredWidth == width)
            return height;
    int height = 0;
    if (_spaced()) {
        const QMargins m = contentsMargins();
        const int inner = width - m.left() - m.right() - 2 * margin();
        height = int(std::ceil(_lay(wordWrap() ? std::max(0, inner) : -1).height())) + m.top() + m.bottom() +
                 2 * margin();
    } else if (const QString key = plainKey(*this); key.isEmpty()) {
        height = QLabel::heightForWidth(width);
    } else {
        auto& kept = keptMeasures<int>();
        const QString at = key + u'\x1f' + QString::number(width);
        if (const auto found = kept.constFind(at); found != kept.cend()) {
            height = *found;
        } else {
            height = QLabel::heightForWidth(width);
            kept.insert(at, height);
        }
    }
    _heights[_next] = {width, height};
    _next = (_next + 1) % _heights.size();
    return height;
}

void TabroTextLabel::changeEvent(QEvent* event) {
    // A new style can change what the text measures without changing any input above.
    if (event->type() == QEvent::StyleChange)
        _measured.reset();
    QLabel::changeEvent(event);
}

QLabel* tabroMakeLabel(QWidget* parent, const QString& text, bool wrap) {
    auto* label = new TabroTextLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

QLabel* tabroPlainLabel(const QString& text, double pixelSize, int weight, const QColor& color, const QString& key) {
    QLabel* label = tabroMakeLabel(nullptr, text);
    tabroStyleLabel(label, pixelSize, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

QLabel* TabroLabelStyles::make(QWidget* parent, double pixelSize, int weight, Tone tone,
                               const QString& name) {
    QLabel* label = tabroMakeLabel(parent, {});
    if (!name.isEmpty())
        label->setObjectName(name);
    _styles.push_back({label, pixelSize, weight, tone});
    apply(_styles.back(), TabroTheme::of(parent));
    return label;
}

void TabroLabelStyles::restyle(const TabroTheme& theme) const {
    for (const Style& style : _styles)
        apply(style, theme);
}

void TabroLabelStyles::apply(const Style& style, const TabroTheme& theme) const {
    const QColor colour = style.tone == Tone::text    ? theme.neutrals.text
                          : style.tone == Tone::muted ? theme.neutrals.muted
                                                      : theme.status(TabroStatus::problem).foreground;
    tabroStyleLabel(style.label, style.pixelSize, style.weight, colour);
}

void tabroDropLater(QWidget* widget) {
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void tabroEmptyLayout(QLayout* layout) {
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            tabroDropLater(widget);
        else if (QLayout* inner = item->layout())
            tabroEmptyLayout(inner); // deleted with its item
        delete item;
    }
}

#include "moc_kit_control.cpp"
