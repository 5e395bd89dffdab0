#include "ui/settings/network_settings.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/control/control_thresholds_tab.h"
#include "ui/data_export/data_export_tab.h"
#include "ui/devices/stations_screen.h"
#include "ui/finance/settings/online_payment_screen.h"
#include "ui/finance/settings/payment_types_card.h"
#include "ui/finance/settings/payment_types_screen.h"
#include "ui/imports/import_tab.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "ui/receipts/receipts_screen.h"
#include "ui/roles/roles_screen.h"
#include "ui/rules/rules_screen.h"
#include "ui/settings/app_connect_screen.h"
#include "ui/settings/branches_tab.h"
#include "ui/settings/brand_style_tab.h"
#include "ui/settings/modules_screen.h"
#include "ui/settings/notifications_screen.h"
#include "ui/settings/place_template_panel.h"
#include "ui/settings/site_documents_screen.h"
#include "ui/store_review/store_review_tab.h"
#include "ui/whatsapp/whatsapp_settings_tab.h"

#include <QEvent>
#include <QVBoxLayout>

std::vector<ContentsGroup> networkSettingsContents(const QWidget* context, BusinessController& controller) {
    const Strings& s = Strings::of(context);
    const SettingsTexts& t = s.settings();
    BusinessController* c = &controller;
    // Each page's rights stand in the one table of rights.
    const auto allowed = [c](const char* page) {
        return RightsTable::listsFor(*c, QStringLiteral("settings"), QLatin1String(page));
    };

    ContentsGroup main{t.groupMain(), {}};
    if (allowed("brand"))
        main.items.push_back(
            {QStringLiteral("brand"), t.brandStyle(), [c] { return new BrandStyleTab(*c); }});
    if (allowed("branches"))
        main.items.push_back(
            {QStringLiteral("branches"), t.citiesAndBranches(), [c] { return new BranchesTab(*c); }});
    if (allowed("place"))
        main.items.push_back(
            {QStringLiteral("place"), t.placeType(), [c] { return new PlaceTemplatePanel(*c); }});
    if (allowed("stations"))
        main.items.push_back(
            {QStringLiteral("stations"), t.stationsTab(), [c] { return new StationsScreen(*c); }});
    if (allowed("modules")) {
        const QString label = s.sectionTab(QStringLiteral("modules"));
        main.items.push_back({QStringLiteral("modules"), label, [c] { return new ModulesScreen(*c); }});
    }

    ContentsGroup money{t.groupMoney(), {}};
    if (allowed("paymentTypes"))
        money.items.push_back(
            {QStringLiteral("paymentTypes"), t.paymentTypes(), [c] { return new PaymentTypesScreen(*c); }});
    if (allowed("onlinePayment"))
        money.items.push_back({QStringLiteral("onlinePayment"), s.onlinePayment().tab(),
                               [c] { return new OnlinePaymentScreen(*c); }});
    if (allowed("till"))
        money.items.push_back(
            {QStringLiteral("till"), t.tillAndReceipt(), [c] { return new ReceiptSettingsTab(*c); }});
    if (allowed("receipts"))
        money.items.push_back(
            {QStringLiteral("receipts"), s.receipts().tab(), [c] { return new ReceiptsScreen(*c); }});

    ContentsGroup guests{t.groupGuests(), {}};
    if (allowed("whatsapp"))
        guests.items.push_back(
            {QStringLiteral("whatsapp"), s.whatsapp().tab(), [c] { return new WhatsappSettingsTab(*c); }});
    if (allowed("storeReview"))
        guests.items.push_back(
            {QStringLiteral("storeReview"), s.storeReview().tab(), [c] { return new StoreReviewTab(*c); }});

    ContentsGroup staff{t.groupStaff(), {}};
    if (allowed("roles"))
        staff.items.push_back({QStringLiteral("roles"), s.roles().tab(), [c] { return new RolesScreen(*c); }});
    if (allowed("apps"))
        staff.items.push_back(
            {QStringLiteral("apps"), t.connectApps(), [c] { return new AppConnectScreen(*c); }});
    if (allowed("notifications"))
        staff.items.push_back({QStringLiteral("notifications"), s.sectionTab(QStringLiteral("notifications")),
                               [c] { return new NotificationsScreen(*c); }});

    ContentsGroup control{t.groupControl(), {}};
    if (allowed("rules")) {
        const QString label = s.sectionTab(QStringLiteral("rules"));
        control.items.push_back({QStringLiteral("rules"), label, [c] { return new RulesScreen(*c); }});
    }
    if (allowed("thresholds"))
        control.items.push_back({QStringLiteral("thresholds"), t.controlThresholds(),
                                 [c] { return new ControlThresholdsTab(*c); }});

    ContentsGroup site{t.siteDocuments(), siteDocumentPages(context, controller)};

    ContentsGroup data{t.groupData(), {}};
    if (allowed("import"))
        data.items.push_back({QStringLiteral("import"), t.importTab(), [c] { return new ImportTab(*c); }});
    if (allowed("export"))
        data.items.push_back({QStringLiteral("export"), t.dataExportTab(), [c] { return new DataExportTab(*c); }});

    return {main, money, guests, staff, control, site, data};
}

NetworkSettingsScreen::NetworkSettingsScreen(BusinessController& controller, QWidget* parent)
    : QWidget(parent), _controller(controller), _initial(controller.takeTab()) {
    setObjectName(QStringLiteral("networkSettingsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
    // A change of rights rebuilds the contents when the pages listed change; an open page that
    // is still listed stays open.
    connect(&controller, &BusinessController::changed, this, [this] {
        QStringList listed;
        for (const ContentsGroup& group : networkSettingsContents(this, _controller))
            for (const ContentsItem& item : group.items)
                listed.append(item.id);
        if (listed != _listed)
            build();
    });
}

void NetworkSettingsScreen::build() {
    std::vector<ContentsGroup> groups = networkSettingsContents(this, _controller);
    _listed.clear();
    for (const ContentsGroup& group : groups)
        for (const ContentsItem& item : group.items)
            _listed.append(item.id);
    std::optional<QString> initial = _initial;
    if (_contents) {
        if (_contents->openId() && _listed.contains(*_contents->openId()))
            initial = _contents->openId();
        else
            initial.reset();
        _contents->hide();
        _contents->deleteLater();
    }
    _contents = new SectionContents({.groups = std::move(groups),
                                     .tabbed = false,
                                     .initial = initial,
                                     .key = QStringLiteral("networkSettingsContents")},
                                    this);
    layout()->addWidget(_contents);
}

void NetworkSettingsScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Labels come from the language: the groups made again in the new one give their texts.
    if (event->type() == QEvent::LanguageChange && _contents)
        _contents->setTexts(networkSettingsContents(this, _controller));
}

#include "moc_network_settings.cpp"
