#pragma once
// What a user sees as a broken layout, found on real widgets: a shown widget smaller than its
// minimum size, a wrapped label lower than its text needs at its width (lines cut off), and
// two widgets of one layout drawn over each other. Each fault names the widget.

#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QWidget>

namespace layout_checks {

inline QString nameOf(const QWidget* w) {
    QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        name += QStringLiteral(" \"") + label->text().left(40) + QStringLiteral("\"");
    return name;
}

// The widgets directly in a layout of that parent (nested layouts included).
inline void laidOut(const QLayout* layout, QList<QWidget*>& out) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget(); w && w->isVisible())
            out << w;
        else if (const QLayout* inner = item->layout())
            laidOut(inner, out);
    }
}

inline QStringList faults(const QWidget* root) {
    QStringList out;
    QList<const QWidget*> all{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisibleTo(root) && !w->isWindow())
            all << w;
    for (const QWidget* w : all) {
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
            if (!label->text().isEmpty() && label->height() + 1 < label->heightForWidth(label->width()))
                out << nameOf(w) + QStringLiteral(": %1 high, its text needs %2 at width %3")
                                       .arg(label->height())
                                       .arg(label->heightForWidth(label->width()))
                                       .arg(label->width());
        } else if (least.isValid() && w->layout() == nullptr &&
                   (w->width() + 1 < least.width() || w->height() + 1 < least.height())) {
            out << nameOf(w) + QStringLiteral(": %1x%2, at least %3x%4")
                                   .arg(w->width())
                                   .arg(w->height())
                                   .arg(least.width())
                                   .arg(least.height());
        } else if (w->layout() && w->height() + 1 < least.height() && !w->layout()->hasHeightForWidth()) {
            out << nameOf(w) +
                       QStringLiteral(": %1 high, its layout needs %2").arg(w->height()).arg(least.height());
        }
        if (const QLayout* layout = w->layout()) {
            QList<QWidget*> parts;
            laidOut(layout, parts);
            for (qsizetype i = 0; i < parts.size(); ++i)
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    if (parts[i]->geometry().intersects(parts[j]->geometry()))
                        out << nameOf(parts[i]) + QStringLiteral(" overlaps ") + nameOf(parts[j]);
        }
    }
    return out;
}

} // namespace layout_checks
