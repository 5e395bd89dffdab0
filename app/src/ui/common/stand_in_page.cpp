#include "ui/common/stand_in_page.h"

#include "theme/tabro_theme.h"

#include <QLabel>
#include <QVBoxLayout>

StandInPage::StandInPage(QString title, QWidget* parent) : TabroControl(parent), _title(std::move(title)) {
    setObjectName(QStringLiteral("standInPage"));
    auto* layout = new QVBoxLayout(this);
    _label = new QLabel(_title, this);
    _label->setObjectName(QStringLiteral("standInTitle"));
    _label->setTextFormat(Qt::PlainText);
    _label->setAlignment(Qt::AlignCenter);
    _label->setWordWrap(true);
    layout->addWidget(_label);
    restyle();
}

void StandInPage::restyle() {
    tabroStyleLabel(_label, 20, 600, theme().neutrals.muted);
}
