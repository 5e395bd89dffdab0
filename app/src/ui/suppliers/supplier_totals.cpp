/*
 * Builds one card per total, a caption over its sum, and sets the cards in a layout that wraps
 * them. The returned holder has no parent, so the caller has to place it; `owner` only lends the
 * texts that the captions are bound in.
 */
#include "ui/suppliers/supplier_totals.h"

#include "theme/tabro_theme.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/charts.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget* supplierTotalCards(QWidget* owner, const std::vector<SupplierTotal>& totals, bool wide,
                            const TabroTheme& theme) {
    BoundTexts& texts = boundTexts(owner);
    auto* holder = new QWidget;
    auto* wrap = new WrapLayout(holder, 10);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const SupplierTotal& total : totals) {
        auto* card = new QWidget;
        // The key is the base of the object names: "debt" gives "debt", "debtCaption" and
        // "debtSum".
        card->setObjectName(total.key);
        auto* lines = new QVBoxLayout(card);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addWidget(texts.text(tabroPlainLabel(QString(), 13, 400, theme.neutrals.muted, total.key + u"Caption"_s),
                                    total.caption));
        // Only a negative total takes the problem colour.
        const QColor color =
            supplier_common::isNegative(total.value) ? theme.problem.foreground : theme.neutrals.text;
        lines->addWidget(
            tabroPlainLabel(supplier_common::sumText(total.value), 20, 600, color, total.key + u"Sum"_s));
        auto* panel = new TabroPanel({.child = card, .padding = QMargins(16, 12, 16, 12)});
        if (wide)
            panel->setFixedWidth(240);
        wrap->addWidget(panel);
    }
    return holder;
}
