#include "ui/finance/settings/payment_type_choices.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/settings/settings_texts.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/value_texts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString worded(const QString& text, PaymentTypeWording wording) {
    return wording == PaymentTypeWording::plain ? plainText(text) : text;
}

QString accountName(const MoneyAccount& account, PaymentTypeWording wording) {
    return wording == PaymentTypeWording::plain ? plainText(account.title()) : account.name;
}

bool offers(const PaymentChoiceOptions& options, const QString& id) {
    return std::any_of(options.begin(), options.end(),
                       [&id](const auto& option) { return option.first.toString() == id; });
}

} // namespace

PaymentChoiceOptions newPaymentKindOptions(const SettingsTexts& st) {
    PaymentChoiceOptions out;
    for (const QString& kind : newPaymentKinds())
        out.push_back({QVariant(kind), st.paymentKind(kind)});
    return out;
}

PaymentChoiceOptions paymentTerminalOptions(const SettingsTexts& st) {
    return {{QVariant(u"KASPI"_s), u"Kaspi"_s},
            {QVariant(u"HALYK"_s), u"Halyk"_s},
            {QVariant(u"CARD"_s), st.otherBank()}};
}

PaymentChoiceOptions paymentCategoryOptions(const QList<MoneyCategory>& categories,
                                            const std::optional<PaymentType>& type, const SettingsTexts& st,
                                            PaymentTypeWording wording) {
    PaymentChoiceOptions out;
    for (const MoneyCategory& category : expenseCategories(categories))
        out.push_back({QVariant(category.id), worded(category.name, wording)});
    if (const std::optional<QString> own = type ? type->categoryId : std::nullopt;
        own && !offers(out, *own)) {
        const std::optional<QString>& name = type->categoryName;
        out.push_back(
            {QVariant(*own), st.switchedOffCategory(name ? worded(*name, wording) : st.category())});
    }
    return out;
}

PaymentAccountChoice paymentAccountChoice(const PaymentTypeDraft& draft,
                                          const std::optional<PaymentType>& type,
                                          const QList<MoneyAccount>& accounts, const Strings& s,
                                          PaymentTypeWording wording) {
    PaymentAccountChoice choice{.options = {{QVariant(QString()), s.settings().byDefault()}}};
    for (const MoneyAccount& account : paymentAccountsFor(accounts, draft.kind))
        choice.options.push_back({QVariant(account.id), accountName(account, wording)});
    choice.offered = choice.options.size() > 1;
    if (const std::optional<QString> own = type ? type->accountId : std::nullopt;
        own && !offers(choice.options, *own)) {
        QString label;
        if (wording == PaymentTypeWording::plain) {
            QString name = plainText(type->accountName.value_or(QString()));
            for (const MoneyAccount& account : accounts)
                if (name.isEmpty() && account.id == *own)
                    name = accountName(account, wording);
            label = s.finance().accountClosed(name.isEmpty() ? *own : name);
        } else {
            label = type->accountName.value_or(s.settings().account());
        }
        choice.options.push_back({QVariant(*own), label});
    }
    const bool shown = draft.accountId && offers(choice.options, *draft.accountId);
    choice.value = QVariant(shown ? *draft.accountId : QString());
    return choice;
}

QString paymentTypeLine(const PaymentType& type, const PaymentTypeLine& line, const Strings& s,
                        const QList<Branch>& branches) {
    const SettingsTexts& st = s.settings();
    const FinanceTexts& ft = s.finance();
    const PaymentTypeWording wording = line.wording;
    const QString account = type.accountName.value_or(QString());
    const QString category = worded(type.categoryName.value_or(QString()), wording);
    QStringList parts;
    const auto add = [&parts](bool shown, const QString& text) {
        if (shown)
            parts << text;
    };
    for (const PaymentTypeFact fact : line.facts) {
        switch (fact) {
        case PaymentTypeFact::kind: {
            const QString kind = st.paymentKind(type.kind.value_or(QString()));
            add(!line.kindUnlessName || kind != type.name, kind);
            break;
        }
        case PaymentTypeFact::system:
            add(type.system, st.systemType());
            break;
        case PaymentTypeFact::where: {
            QStringList names;
            for (const QString& id : type.restaurantIds) {
                QString name;
                for (const Branch& branch : branches)
                    if (branch.id == id)
                        name = branch.name;
                names << worded(name, wording);
            }
            parts << (names.isEmpty() ? ft.ptWholeNetwork() : ft.ptInBranches(names));
            break;
        }
        case PaymentTypeFact::tillManual:
            add(type.tillManual, ft.ptTillManualShort());
            break;
        case PaymentTypeFact::approval:
            add(type.approvalRequired, ft.ptWithApproval());
            break;
        case PaymentTypeFact::account:
            add(type.accountName.has_value(),
                wording == PaymentTypeWording::plain ? plainText(account) : st.accountOf(account));
            break;
        case PaymentTypeFact::category:
            add(type.categoryName.has_value(), st.categoryOf(category));
            break;
        case PaymentTypeFact::limit:
            add(type.orderLimit.has_value(), st.limitOf(tenge(type.orderLimit.value_or(QString()))));
            break;
        case PaymentTypeFact::wholeOrder:
            add(type.combinable == false, st.wholeOrderOnly());
            break;
        }
    }
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

QCoro::Task<PaymentType> sendPaymentType(BusinessController* c, std::optional<QString> id,
                                         PaymentTypeDraft draft, PaymentTypeDraft::Send send,
                                         std::shared_ptr<std::exception_ptr> failure) {
    try {
        auto saveCall = FinanceApi(*c).savePaymentType(std::move(id), std::move(draft), std::move(send));
        co_return co_await std::move(saveCall);
    } catch (...) {
        if (failure)
            *failure = std::current_exception();
        throw;
    }
}
