/*
 * Centres a lock icon and the no-rights text between two equal stretches; title() reads the text
 * back from the label, so it follows the language too.
 */
#include "ui/common/no_rights_page.h"

#include "ui/common/bound_texts.h"
#include "i18n/common/strings.h"
#include "widgets/states.h"

#include <QLabel>
#include <QVBoxLayout>

NoRightsPage::NoRightsPage(QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("noRightsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    _state = new TabroEmpty({.icon = TabroIcon::named(u"lock"), .title = Strings::of(this).noRights()}, this);
    _state->setObjectName(QStringLiteral("noRights"));
    // A local pointer, so that the closure captures the empty state itself rather than the page.
    TabroEmpty* state = _state;
    boundTexts(this).bind(state, [state](const Strings& s) { state->titleLabel()->setText(s.noRights()); });
    layout->addWidget(_state);
    layout->addStretch(1);
}

QString NoRightsPage::title() const {
    return _state ? _state->titleLabel()->text() : QString();
}

#include "moc_no_rights_page.cpp"
