/*
 * Shows one centred, wrapping label whose words come from a function over the catalogue or from a
 * plain string. While the function is held, each retranslate() reads it again.
 */
#include "ui/common/stand_in_page.h"

#include "i18n/strings.h"
#include "theme/tabro_theme.h"

#include <QLabel>
#include <QVBoxLayout>

StandInPage::StandInPage(Title title, QWidget* parent) : TabroControl(parent), _title(std::move(title)) {
    setObjectName(QStringLiteral("standInPage"));
    auto* layout = new QVBoxLayout(this);
    _label = new QLabel(this);
    _label->setObjectName(QStringLiteral("standInTitle"));
    _label->setTextFormat(Qt::PlainText);
    _label->setAlignment(Qt::AlignCenter);
    _label->setWordWrap(true);
    layout->addWidget(_label);
    retranslate();
    restyle();
}

// The empty function makes retranslate() pass the label by.
StandInPage::StandInPage(QString title, QWidget* parent) : StandInPage(Title(), parent) {
    _label->setText(title);
}

QString StandInPage::title() const {
    return _label->text();
}

void StandInPage::restyle() {
    tabroStyleLabel(_label, 20, 600, theme().neutrals.muted);
}

void StandInPage::setTitle(const QString& title) {
    // Dropping the function keeps the next retranslate() from writing the catalogue's title over
    // this one.
    _title = {};
    _label->setText(title);
}

void StandInPage::retranslate() {
    if (_title)
        _label->setText(_title(Strings::of(this)));
}
