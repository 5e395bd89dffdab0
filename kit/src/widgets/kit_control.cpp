#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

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

int TabroTextLabel::heightForWidth(int width) const {
    Inputs now = inputs();
    if (_measured != now) {
        _measured = std::move(now);
        _heights.fill({kUnmeasured, 0});
    }
    for (const auto& [measuredWidth, height] : _heights)
        if (measuredWidth == width)
            return height;
    const int height = QLabel::heightForWidth(width);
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
