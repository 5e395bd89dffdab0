/*
 * Watches a name field and, once typing pauses, asks for existing names that resemble it, showing
 * them as one warning line. Each text change restarts the timer, whose timeout leads to ask;
 * answers and failures end in apply, which renews the text and hides the control when there are no
 * names.
 */
#include "ui/finance/settings/similar_names_hint.h"

#include "i18n/common/strings.h"
#include "state/common/record_answers.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kAsk = QStringLiteral("similarNames");
}

SimilarNamesHint::SimilarNamesHint(BusinessController& controller, QLineEdit* field,
                                   std::chrono::milliseconds quiet, QWidget* parent)
    : TabroControl(parent), _controller(controller), _field(field), _timer(new QTimer(this)) {
    _timer->setSingleShot(true);
    _timer->setInterval(quiet);
    connect(_timer, &QTimer::timeout, this, [this] { ask(); });
    if (field)
        connect(field, &QLineEdit::textChanged, this, [this] { _timer->start(); });
    // An older question's answer or failure never replaces the newest one's.
    connect(&_calls, &TabroScreenCalls::changed, this, [this] {
        // A failed question empties the names, so the warning disappears and no error takes its
        // place.
        if (_calls.failure(kAsk)) {
            _calls.clearFailure(kAsk);
            _names.clear();
            apply();
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* text = tabroMakeLabel(this, QString());
    text->setObjectName(QStringLiteral("similarNames"));
    inkLabel(text, 12, 400, LabelInk::attention);
    boundTexts(this).text(text, [this](const Strings& s) {
        QStringList quoted;
        for (const SimilarFinanceName& name : _names)
            quoted.append(u'«' + name.name + u'»');
        return quoted.isEmpty() ? QString() : s.accountant().similarNames(quoted.join(QStringLiteral(", ")));
    });
    layout->addWidget(text);
    apply();
}

void SimilarNamesHint::ask() {
    if (!_field)
        return;
    const QString text = _field->text().trimmed();
    // Compared after trimming, so a blank typed at the end does not send the same question again.
    if (text == _asked)
        return;
    _asked = text;
    _calls.start(
        kAsk, [c = &_controller, text] { return SupplierDebtsApi(*c).similarFinanceNames(text); },
        [this, text](QList<SimilarFinanceName> names) {
            // The text may have changed, or the field gone, while the question was out; the answer
            // would then warn about a name no longer typed.
            if (!_field || _field->text().trimmed() != text)
                return;
            _names = std::move(names);
            apply();
        });
}

void SimilarNamesHint::apply() {
    boundTexts(this).applyAll();
    setVisible(!_names.isEmpty());
}

#include "moc_similar_names_hint.cpp"
