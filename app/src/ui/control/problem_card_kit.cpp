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
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(tabroKitFont(size, weight));
    if (muted)
        tabroSetTextColor(l, TabroTheme::of().neutrals.muted);
    return l;
}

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
QFrame* toneBox(const StatusColors& tone, const QString& name) {
    auto* box = new QFrame;
    box->setObjectName(name);
    QColor border = tone.foreground;
    border.setAlphaF(0.5);
    tabroSetBox(box, {.fill = tone.background, .border = border, .borderWidth = 1, .radius = 10});
    return box;
}

QFrame* softBox(const QString& name) {
    const TabroTheme& theme = TabroTheme::of();
    return toneBox({.foreground = theme.neutrals.border, .background = theme.palette.soft}, name);
}

} // namespace problem_kit
