/*
 * Asks for a view name and, where allowed, a sharing switch, and hands both back through a
 * coroutine. _askViewName opens the dialog on a route and waits for that route's result. The
 * dialog's _save pops the route with a list, name first and sharing choice second, which the
 * coroutine unpacks in the same order. Until then the name lives in the text field and the choice
 * in _shared.
 */
#include "ui/reports/pivot_save_view.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/reports/pivot_setup_parts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pivot {

SaveViewDialog::SaveViewDialog(TabroRoute* route, bool canShare, std::optional<QString> name, QWidget* parent)
    : TabroControl(parent), _route(route) {
    setObjectName(u"saveViewDialog"_s);
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    content->setFixedWidth(380);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    _name = new QLineEdit(name.value_or(QString()));
    _name->setObjectName(u"viewName"_s);
    // Also cuts a longer prefilled name to 80 characters. No signal is connected yet, so the
    // counter gets its first text from the _count call at the end.
    _name->setMaxLength(kMaxName);
    _name->setMinimumHeight(40);
    connect(_name, &QLineEdit::textChanged, this, [this] { _count(); });
    connect(_name, &QLineEdit::returnPressed, this, [this] { _save(); });
    auto* field = new TabroFieldGroup({.child = _name});
    texts.bind(field, [field](const Strings& s) { field->setTexts(s.reports().viewName()); });
    column->addWidget(field);
    _counter = inkedLabel(nullptr, {}, 12, 400, LabelInk::muted, u"viewNameCount"_s);
    _counter->setAlignment(Qt::AlignRight);
    column->addWidget(_counter);
    if (canShare) {
        _switch = new TabroSwitchRow({});
        _switch->setObjectName(u"viewShared"_s);
        // Passes the current _shared back in, so setting the texts again keeps the choice. The
        // switch exists only with canShare; without it _shared stays false.
        texts.bind(_switch, [this](const Strings&) { _setShared(_shared); });
        column->addWidget(_switch);
    }

    auto* save = texts.text(new TabroButton({.action = [this] { _save(); }, .compact = true, .key = u"saveViewOk"_s}),
                            &TabroStrings::save);
    _fillDialog(this, route, name ? TextOf(&ReportsTexts::saveViewAs) : TextOf(&ReportsTexts::saveView), content,
                u"saveViewBack"_s, {save});
    _count();
    _name->setFocus();
}

void SaveViewDialog::_save() {
    // A name of spaces alone becomes empty here, and the dialog then stays open.
    const QString n = _name->text().trimmed();
    if (n.isEmpty() || !_route || _route->isClosed())
        return;
    _route->pop(QVariantList{n, _shared});
}

void SaveViewDialog::_setShared(bool on) {
    _shared = on;
    const ReportsTexts& t = Strings::of(_route).reports();
    _switch->setParams(
        {.title = t.sharedView(), .note = t.sharedViewNote(), .value = on, .onChanged = [this](bool value) {
             _setShared(value);
         }});
}

// Counts the untrimmed text, as the field's length limit does: "  Q1 " shows 5/80, though it is
// saved as "Q1".
void SaveViewDialog::_count() {
    _counter->setText(QString::number(_name->text().size()) + u'/' + QString::number(kMaxName));
}

QCoro::Task<std::optional<SavedViewName>> _askViewName(QWidget* context, bool canShare,
                                                       std::optional<QString> name) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context, [canShare, name](TabroRoute* r) { return new SaveViewDialog(r, canShare, name); }, 380 + 48);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    if (!ended)
        co_return std::nullopt;
    const QVariantList pair = ended->toList();
    co_return SavedViewName{.name = pair.value(0).toString(), .shared = pair.value(1).toBool()};
}

} // namespace pivot

#include "moc_pivot_save_view.cpp"
