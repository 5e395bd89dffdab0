/*
 * Builds the small widgets a problem card is put together from. Colours are not set once but
 * handed to followTheme as callbacks, so a box or an inked label takes them from the theme it is
 * given. The toneBox that takes a ThemeTone does the colouring; its status overload and softBox
 * only choose the two colours it uses.
 */
#include "ui/control/problem_card_kit.h"

#include "theme/tabro_style.h"
#include "ui/common/wrap_layout.h"
#include "widgets/kit_widget.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace problem_kit {

QLabel* label(const QString& text, double size, int weight, bool muted) {
    auto* l = new QLabel(text);
    // Plain text, so that markup characters in a problem's words show as typed instead of being
    // read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(tabroKitFont(size, weight));
    if (muted)
        inkText(l, mutedInk);
    return l;
}

QLabel* label(QWidget* owner, TextOf text, double size, int weight, bool muted) {
    QLabel* l = label(QString(), size, weight, muted);
    boundTexts(owner).text(l, std::move(text));
    return l;
}

// Null parts are skipped, so a section with nothing to show can be passed as it is; wrapRow has no
// such check.
QWidget* column(const QList<QWidget*>& parts, int spacing) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    for (QWidget* p : parts)
        if (p)
            l->addWidget(p);
    return w;
}

QWidget* wrapRow(const QList<QWidget*>& parts, int gap) {
    auto* w = new QWidget;
    auto* l = new WrapLayout(w, gap, true);
    for (QWidget* p : parts)
        l->addWidget(p);
    return w;
}

// A tinted box: tone background, a border of its colour at half strength, rounded corners.
QFrame* toneBox(ThemeTone tone, const QString& name) {
    auto* box = new QFrame;
    box->setObjectName(name);
    followTheme(box, [box, tone = std::move(tone)](const TabroTheme& theme) {
        const StatusColors colours = tone(theme);
        QColor border = colours.foreground;
        border.setAlphaF(0.5);
        tabroSetBox(box, {.fill = colours.background, .border = border, .borderWidth = 1, .radius = 10});
    });
    return box;
}

QFrame* toneBox(TabroStatus status, const QString& name) {
    return toneBox([status](const TabroTheme& theme) { return theme.status(status); }, name);
}

QFrame* softBox(const QString& name) {
    return toneBox(
        [](const TabroTheme& theme) {
            // toneBox draws its border from the foreground, so the neutral border colour goes
            // there.
            return StatusColors{.foreground = theme.neutrals.border, .background = theme.palette.soft};
        },
        name);
}

void inkText(QWidget* widget, ThemeInk ink) {
    followTheme(widget, [widget, ink = std::move(ink)](const TabroTheme& theme) { tabroSetTextColor(widget, ink(theme)); });
}

} // namespace problem_kit
