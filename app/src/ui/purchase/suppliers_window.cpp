/*
 * Describes the floating window that holds the suppliers list, and opens it. The spec carries a
 * page factory, which puts a SuppliersTab under an optional title bar, and its title twice: as a
 * text read through the controller and as a function that reads it from a widget. Opening makes a
 * fresh spec, hands it to openWindow and returns that task.
 */
#include "ui/purchase/suppliers_window.h"

#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/controller_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/window_area.h"
#include "ui/purchase/suppliers_tab.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The window's page; without a window area around it, a bar with the title and a close button.
class SuppliersWindowPage : public QWidget {
public:
    SuppliersWindowPage(BusinessController& controller, bool framed, QWidget* parent) : QWidget(parent) {
        setObjectName(u"suppliersWindow"_s);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Inside a window area _bar stays null, which changeEvent has to allow for.
        if (!framed) {
            auto* close = new TabroRoundButton(
                TabroRoundButton::Glyph::close, TabroStrings::of(this).close(),
                [this] {
                    // The route is looked up at the click, not when the page is built; without one
                    // the click does nothing.
                    if (TabroRoute* route = TabroRoute::of(this))
                        route->dismiss();
                },
                false, this);
            close->setObjectName(u"closeWindow"_s);
            _bar = new TitledBar(Strings::of(this).menu().tabSuppliers(), {close}, nullptr, u"suppliersWindowTitle"_s,
                                 this);
            column->addWidget(_bar);
        }
        column->addWidget(new SuppliersTab(controller, this), 1);
    }

protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // The bar holds the title as a plain text, so it is read again in the new language.
        if (event->type() == QEvent::LanguageChange && _bar)
            _bar->title()->setText(Strings::of(this).menu().tabSuppliers());
    }

private:
    TitledBar* _bar = nullptr;
};

} // namespace

WindowSpec suppliersWindow(BusinessController& controller) {
    // The page factory outlives this call, so it copies a pointer; the controller must outlive the
    // spec.
    BusinessController* c = &controller;
    return WindowSpec{.kind = u"SUPPLIERS"_s,
                      .title = stringsOf(controller).menu().tabSuppliers(),
                      .liveTitle = [](const QWidget* context) -> std::optional<QString> {
                          return Strings::of(context).menu().tabSuppliers();
                      },
                      .heightShare = 0.85,
                      .page = [c](QWidget* window) -> QWidget* {
                          return new SuppliersWindowPage(*c, WindowArea::of(window) != nullptr, window);
                      }};
}

QCoro::Task<std::optional<QVariant>> openSuppliers(QWidget* context, BusinessController& controller) {
    return openWindow(context, suppliersWindow(controller));
}
