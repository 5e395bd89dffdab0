#pragma once
// The small pieces the problem card's parts are built of: its labels, columns, wrapping rows and
// tinted boxes.

#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"

#include <QList>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QWidget;

namespace problem_kit {

QLabel* label(const QString& text, double size = 14, int weight = 400, bool muted = false);
// A label worded by the owner's bound texts: now, on every change of language and whenever the
// owner words its parts again (a re-read of the same record, a tick of the clock).
QLabel* label(QWidget* owner, TextOf text, double size = 14, int weight = 400, bool muted = false);
// The element at the index, none past the end: a bound text reads the card's record as it is
// when it words, which a re-read of the same shape has replaced.
template <class T> const T* nth(const QList<T>& list, qsizetype i) {
    return i >= 0 && i < list.size() ? &list[i] : nullptr;
}
QWidget* column(const QList<QWidget*>& parts, int spacing = 8);
QWidget* wrapRow(const QList<QWidget*>& parts, int gap = 8);
// A tinted box: tone background, a border of its colour at half strength, rounded corners; in
// the colours of the theme in force, now and after every change of theme.
using ThemeTone = std::function<StatusColors(const TabroTheme&)>;
QFrame* toneBox(ThemeTone tone, const QString& name);
QFrame* toneBox(TabroStatus status, const QString& name);
QFrame* softBox(const QString& name);
// The widget's text in the ink, now and after every change of theme.
void inkText(QWidget* widget, ThemeInk ink);

} // namespace problem_kit
