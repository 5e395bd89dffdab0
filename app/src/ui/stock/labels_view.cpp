#include "ui/stock/labels_view.h"

#include "i18n/stock.h"
#include "i18n/strings.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QVBoxLayout>

LabelsView::LabelsView(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(QStringLiteral("labelsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _note = tabroMakeLabel(this, QString());
    layout->addWidget(_note);
    retranslate();
}

void LabelsView::retranslate() {
    _note->setText(Strings::of(this).stock().labelsIntro());
    tabroStyleLabel(_note, 14, 400, theme().neutrals.muted);
}
