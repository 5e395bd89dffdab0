#include "ui/crm/guest_import_tab.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/guests/guest_import_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "ui/common/file_choice.h"
#include "ui/common/guard.h"
#include "ui/common/import_parts.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/same_height_row.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/guest_import_preview_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kHistory = u"history"_s;
const QStringList kKinds{u"GUESTS"_s, u"GUEST_ORDERS"_s};

} // namespace

GuestFilePicker pickGuestFile = pickGuestFileFromDisk;
GuestTemplateSaver saveGuestTemplate = saveGuestTemplateToDisk;

QCoro::Task<std::optional<PickedGuestFile>> pickGuestFileFromDisk(QWidget* context, BusinessController& c) {
    return pickFileUnder(context, c.fileDialogs(), u"CSV, Excel (*.csv *.txt *.xlsx)"_s, guestFileCap,
                         GuestImportTexts::of(Strings::of(context)).guestFileTooLarge());
}

QCoro::Task<bool> saveGuestTemplateToDisk(QWidget* context, BusinessController& c, QString fileName,
                                          QByteArray bytes) {
    return saveFileAs(context, c.fileDialogs(), std::move(fileName), u"CSV (*.csv)"_s, std::move(bytes));
}

// ---- the kind card

GuestKindCard::GuestKindCard(int number, QString code, std::function<void()> onTemplate,
                             std::function<void()> onPick, QWidget* parent)
    : NumberedCard(number, u"guestKind-"_s + code,
                   {.badge = 28, .numberSize = 13, .tone = TabroStatus::info, .titleSize = 15}, parent),
      _code(std::move(code)) {
    _template = new TabroButton({.action = std::move(onTemplate),
                                 .glyph = TabroIcon::named(u"download"),
                                 .kind = TabroButtonKind::secondary,
                                 .key = u"guestTemplate-"_s + _code});
    _pick = new TabroButton({.action = std::move(onPick),
                             .glyph = TabroIcon::named(u"upload_file"),
                             .kind = TabroButtonKind::secondary,
                             .key = u"guestPick-"_s + _code});
    addButton(_template);
    addButton(_pick);
    retranslate();
}

void GuestKindCard::retranslate() {
    const CrmTexts& t = Strings::of(this).crm();
    setTexts(t.guestImportKind(_code), t.guestImportAbout(_code));
    _template->setLabel(t.templateLabel());
    _pick->setLabel(t.pickFile());
}

// ---- the tab

GuestImportTab::GuestImportTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"guestImportTab"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"guestImportScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(16);
    _intro = tabroMakeLabel(body, QString());
    _intro->setObjectName(u"guestImportIntro"_s);
    _column->addWidget(_intro);
    _rulesHolder = new QVBoxLayout;
    _rulesHolder->setContentsMargins(0, 0, 0, 0);
    _column->addLayout(_rulesHolder);
    _cardRow = new QWidget(body);
    _cards = new SameHeightRow(_cardRow, 12);
    for (int i = 0; i < kKinds.size(); ++i) {
        const QString kind = kKinds[i];
        _cards->addWidget(new GuestKindCard(
            i + 1, kind, [this, kind] { _template(kind); }, [this, kind] { _pick(kind); }, _cardRow));
    }
    _column->addWidget(_cardRow);

    _list = new ImportHistoryList({.loading = u"guestImportHistoryLoading"_s,
                                   .empty = u"guestImportNoUploads"_s,
                                   .failed = u"guestImportHistoryFailed"_s,
                                   .retry = u"guestImportHistoryRetry"_s,
                                   .rows = u"guestImportBatches"_s},
                                  [this] {
                                      _history.reset();
                                      _historyFailed = false;
                                      _drawHistory();
                                      _loadHistory();
                                  });
    _column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    retranslate();
    _loadHistory();
}

void GuestImportTab::_loadHistory() {
    BusinessController* c = &controller();
    calls().run(kHistory, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto historyCall = GuestImportApi(*c).guestImportHistory();
        try {
            const QList<GuestImportBatch> batches = co_await ticket.step(historyCall);
            _history = batches;
            _historyFailed = false;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // No red message: the panel says it and offers the retry.
            _history = QList<GuestImportBatch>();
            _historyFailed = true;
        }
        _drawHistory();
        Q_EMIT historyShown();
    });
}

void GuestImportTab::_template(const QString& kind) {
    BusinessController* c = &controller();
    calls().run(u"template-"_s + kind, [this, c, kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = saveFetched(
            this, [c, kind] { return GuestImportApi(*c).guestImportTemplate(kind); },
            [c, name = GuestImportApi::templateFileName(kind)](QWidget* page, QByteArray bytes) {
                return saveGuestTemplate(page, *c, name, std::move(bytes));
            });
        const bool saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).crm().templateSaved(Strings::of(this).crm().guestImportKind(kind)));
        Q_EMIT templateSaved();
    });
}

void GuestImportTab::_pick(const QString& kind) {
    BusinessController* c = &controller();
    calls().run(u"pick-"_s + kind, [this, c, kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QPointer<QWidget> asking(this);
        auto pickCall = guard(this, [asking, c] { return pickGuestFile(asking, *c); });
        const std::optional<std::optional<PickedGuestFile>> picked = co_await ticket.step(pickCall);
        if (!picked || !*picked)
            co_return;
        // Once a load went through, the uploads change however the page is left.
        auto loaded = std::make_shared<bool>(false);
        auto pageCall = openFullPage(this, u"guestImportPreview"_s,
                                     [c, kind, file = **picked, loaded](QWidget* holder) -> QWidget* {
                                         auto* page = new GuestImportPreviewScreen(*c, kind, file, holder);
                                         QObject::connect(page, &GuestImportPreviewScreen::loadEnded, page,
                                                          [loaded](bool ok) { *loaded = *loaded || ok; });
                                         return page;
                                     });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        if ((result && result->toBool()) || *loaded)
            _loadHistory();
    });
}

void GuestImportTab::retranslate() {
    const CrmTexts& t = Strings::of(this).crm();
    _intro->setText(t.importIntro());
    // Made on the first call, re-texted on the next: the rules and the history panel stay.
    if (!_rules) {
        _rules = new TabroNotice({.tone = TabroStatus::info,
                                  .title = t.importRulesTitle(),
                                  .text = t.importRules(),
                                  .key = u"guestImportRules"_s});
        _rulesHolder->addWidget(_rules);
    } else {
        _rules->setTexts(t.importRulesTitle(), t.importRules());
    }
    if (!_panel) {
        _panel = new TabroPanel({.title = t.uploads(), .child = _list});
        _panel->setObjectName(u"guestImportHistory"_s);
        _column->insertWidget(_column->indexOf(_cardRow) + 1, _panel);
        _list->show();
    } else {
        _panel->setTitle(t.uploads());
    }
    _list->setTexts(t.noUploads(), GuestImportTexts::of(Strings::of(this)).uploadsFailed(),
                    TabroStrings::of(this).retry());
    restyle();
    _drawHistory();
    _follow();
}

void GuestImportTab::restyle() {
    const TabroTheme& th = theme();
    tabroStyleLabel(_intro, 13, 400, th.neutrals.muted);
    _list->restyle(th);
    _drawHistory();
}

void GuestImportTab::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _follow();
}

void GuestImportTab::_follow() {
    const QMargins padding = pagePadding(this);
    _column->setContentsMargins(padding);
    // Side by side from 900 (in text scale) of the tab's own width, which the row sees less the padding.
    _cards->setColumnBelow(int(900 * tabroTextScale(this)) - padding.left() - padding.right(), 12);
}

TabroRowList* GuestImportTab::historyRows() const {
    return _list->rows();
}

void GuestImportTab::_drawHistory() {
    if (!_history) {
        _list->draw(_history, _historyFailed, {});
        return;
    }
    const CrmTexts& t = Strings::of(this).crm();
    _list->draw(_history, _historyFailed, importBatchRows(*_history, [&t](const GuestImportBatch& batch) {
                    return ImportBatchTexts{
                        .key = u"guestBatch-"_s + batch.id,
                        .facts = {t.guestImportKind(batch.kind),
                                  batch.createdAt.isEmpty() ? QString() : CrmLabels::dmy(batch.createdAt, &t),
                                  batch.createdBy},
                        .counts = t.uploadCounts(QString::number(batch.created), QString::number(batch.updated)),
                        .errors = t.uploadErrors(QString::number(batch.failed))};
                }));
}
