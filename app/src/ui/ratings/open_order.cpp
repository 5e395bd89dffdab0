/*
 * Opens a full page with an order's receipt under a title bar and returns the task of
 * openFullPage. The title is read at once through the caller's widget, while the page is put
 * together in the builder: bar on top, receipt in a scroll area below.
 */
#include "ui/ratings/open_order.h"

#include "i18n/common/strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/order_receipt.h"
#include "widgets/kit_control.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QCoro::Task<std::optional<QVariant>> openOrder(QWidget* context, BusinessController& controller, QString orderId, qint64 orderNumber) {
    // The builder may run after this function has returned, so it holds a pointer and copies, not
    // the references.
    BusinessController* c = &controller;
    const QString title = Strings::of(context).settings().orderNo(QString::number(orderNumber));
    return openFullPage(context, u"ratingOrder"_s, [c, orderId, title](QWidget* holder) -> QWidget* {
        auto* page = new QWidget(holder);
        page->setObjectName(u"ratingOrder"_s);
        // A plain child widget paints no background, and the page beneath would show through.
        page->setAutoFillBackground(true);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, TabroTheme::of().neutrals.background);
        page->setPalette(palette);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new TitledBar(title, {}, nullptr, u"ratingOrderTitle"_s));
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget;
        auto* inner = new QVBoxLayout(body);
        inner->setContentsMargins(pagePadding(page));
        inner->addWidget(new OrderReceipt(*c, orderId));
        // Keeps a short receipt at the top.
        inner->addStretch(1);
        scroll->setWidget(body);
        column->addWidget(scroll, 1);
        return page;
    });
}
