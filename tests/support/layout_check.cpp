#include "layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

QString pathOf(const QWidget* widget, const QWidget* root) {
    QStringList parts;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parts.join(u'/');
}

bool isViewport(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

struct Shown {
    QRect rect;         // the widget in the root's coordinates
    QRect visible;      // what of it its holders let show
    bool scrolls = false; // inside scrolling content, which may be cut at its edges
};

Shown shownOf(const QWidget* widget, const QWidget* root) {
    Shown s;
    s.rect = QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
    s.visible = s.rect;
    // The root may lie inside a window: what holds it is no concern here.
    if (widget == root)
        return s;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        s.visible &= QRect(w->mapTo(root, QPoint(0, 0)), w->size());
        if (isViewport(w))
            s.scrolls = true;
        if (w == root)
            break;
    }
    return s;
}

bool shownInRoot(const QWidget* widget, const QWidget* root) {
    if (!widget->isVisible() || widget->window() != root->window())
        return false;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget())
        if (!w->isVisible())
            return false;
    return true;
}

QString plainText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// The least size the widget's content needs, by its size policy (as Qt's qSmartMinSize).
QSize leastSize(const QWidget* w) {
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width()
                                                                       : std::max(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height()
                                                                     : std::max(hint.height(), minHint.height()));
    // A size set by hand smaller than the content needs is a fault as well: unlike Qt, the
    // widget's own minimum does not count.
    return s;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool inLayout(const QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (const QLayout* inner = item->layout(); inner && !qobject_cast<const QStackedLayout*>(inner) &&
                                                     inLayout(inner, widget))
            return true;
    }
    return false;
}

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of the text drawn in an area of the picture: its most common colour is taken as
// the background, its most distant colour as the ink.
double inkContrast(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty())
        return 21;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double best = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        best = std::max(best, contrastRatio(QColor(background), QColor(it.key())));
    return best;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<LayoutFault> layoutFaults(QWidget* root) {
    QList<LayoutFault> faults;
    const QImage picture = root->grab().toImage();
    const double ratio = picture.devicePixelRatio();
    const QRect inside = root->rect();
    const auto add = [&](const QString& kind, const QWidget* w, const QString& detail) {
        faults.append({.kind = kind, .where = pathOf(w, root), .detail = detail});
    };
    const auto contrastOf = [&](const QWidget* w, const Shown& shown, int inset) {
        // Text partly scrolled out of view shows too little of itself to be measured.
        if (shown.visible != shown.rect)
            return;
        const QRect visible = shown.visible;
        const QRect area = visible.adjusted(inset, inset, -inset, -inset) & inside;
        if (area.width() < 4 || area.height() < 4)
            return;
        const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                           QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
        const double contrast = inkContrast(picture, pixels & picture.rect());
        if (contrast < 3.0)
            add(u"contrast"_qs, w, u"text contrast %1:1"_qs.arg(contrast, 0, 'f', 2));
    };

    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!shownInRoot(w, root))
            continue;
        const Shown shown = shownOf(w, root);
        if (shown.visible.isEmpty())
            continue;
        const bool clipped = !shown.scrolls && (shown.visible.width() + 1 < shown.rect.width() ||
                                                shown.visible.height() + 1 < shown.rect.height());

        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = plainText(label).trimmed();
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            const int width = label->contentsRect().width() - 2 * label->margin();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    add(u"cut"_qs, w, u"«%1»: %2 high, its lines need %3"_qs.arg(text).arg(label->height()).arg(needed));
            } else if (!text.contains(QChar(0x2026)) && !label->property("tabroElides").toBool()) {
                int needed = 0;
                for (const QString& line : text.split(u'\n'))
                    needed = std::max(needed, metrics.horizontalAdvance(line));
                if (needed > width + 1)
                    add(u"cut"_qs, w, u"«%1»: %2 wide, the text needs %3"_qs.arg(text).arg(width).arg(needed));
            }
            if (clipped)
                add(u"cut"_qs, w, u"«%1»: only %2x%3 of %4x%5 shows"_qs.arg(text)
                                      .arg(shown.visible.width()).arg(shown.visible.height())
                                      .arg(shown.rect.width()).arg(shown.rect.height()));
            if (label->isEnabled())
                contrastOf(w, shown, 0);
            continue;
        }

        if (isControl(w)) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            bool small = false;
            if (button) {
                // A button is too small when what it shows does not fit: its style's padding
                // may be given up, its text and icon may not.
                const QString text = button->text().trimmed();
                const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
                const QFontMetrics metrics(button->font());
                const int width = (text.isEmpty() ? 0 : metrics.horizontalAdvance(text)) +
                                  (icon.isValid() ? icon.width() + (text.isEmpty() ? 0 : 4) : 0);
                const int height = std::max(text.isEmpty() ? 0 : metrics.height(), icon.isValid() ? icon.height() : 0);
                small = w->width() + 1 < std::min(width, leastSize(w).width()) ||
                        w->height() + 1 < std::min(height, leastSize(w).height());
            } else {
                const QSize least = leastSize(w).expandedTo(w->minimumSize());
                small = w->width() + 1 < least.width() || w->height() + 1 < least.height();
            }
            if (small)
                add(u"small"_qs, w, u"%1x%2, its content needs %3x%4"_qs.arg(w->width()).arg(w->height())
                                        .arg(leastSize(w).width()).arg(leastSize(w).height()));
            else if (clipped)
                add(u"cut"_qs, w, u"only %1x%2 of %3x%4 shows"_qs.arg(shown.visible.width())
                                      .arg(shown.visible.height()).arg(shown.rect.width()).arg(shown.rect.height()));
            if (button && button->isEnabled() && !button->text().trimmed().isEmpty())
                contrastOf(w, shown, 4);
        }

        // Siblings one layout places side by side never lie over each other.
        const QLayout* layout = w->layout();
        if (!layout || qobject_cast<const QStackedLayout*>(layout))
            continue;
        // A holder lower than its layout needs squeezes what it holds (its lines laid over
        // each other); scrolling content may be as long as it likes.
        if (!shown.scrolls && !isViewport(w) && !layout->hasHeightForWidth() &&
            w->height() + 1 < layout->minimumSize().height())
            add(u"small"_qs, w, u"%1 high, its layout needs %2"_qs.arg(w->height()).arg(layout->minimumSize().height()));
        QList<QWidget*> placed;
        for (QObject* child : w->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            if (c && !c->isWindow() && c->isVisible() && !c->geometry().isEmpty() && inLayout(layout, c))
                placed.append(c);
        }
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                const QRect both = placed[i]->geometry() & placed[j]->geometry();
                if (both.width() > 1 && both.height() > 1)
                    add(u"overlap"_qs, placed[i], u"lies %1x%2 over %3"_qs.arg(both.width()).arg(both.height())
                                                      .arg(pathOf(placed[j], root)));
            }
    }
    return faults;
}

QString describeFaults(const QList<LayoutFault>& faults) {
    QStringList lines;
    for (const LayoutFault& f : faults)
        lines << f.kind + u": "_qs + f.where + u" — "_qs + f.detail;
    return lines.join(u'\n');
}
