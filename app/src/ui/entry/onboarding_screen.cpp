/*
 * Runs the first-run wizard, where a fixed list of step ids sets the order and a step's widget is
 * built on entry and discarded on leaving. The record, the step index and the busy flag decide
 * what is drawn, and apply() carries them into the step list, the head and the footer. Buttons and
 * list rows lead to _go(), which has moveTo() save on the server first and changes the index only
 * when an answer came back. Some steps get a callback that reads the record again after their own
 * changes. Finishing or leaving hands over to the central state, which closes the wizard or signs
 * out.
 */
#include "ui/entry/onboarding_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"
#include "ui/crm/guest_import_tab.h"
#include "ui/delivery/zone_editor_screen.h"
#include "ui/entry/branches_step.h"
#include "ui/entry/setup_parts.h"
#include "ui/entry/staff_step.h"
#include "ui/entry/summary_step.h"
#include "ui/imports/import_tab.h"
#include "ui/payments/payment_types_screen.h"
#include "ui/settings/brand_style_tab.h"
#include "ui/settings/place_template_panel.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Zone ids in the order the combo box offers them. The ids are what is stored and sent; the names
// a user reads come from the texts.
const QStringList kZones{
    QStringLiteral("Asia/Almaty"),    QStringLiteral("Asia/Qostanay"), QStringLiteral("Asia/Aqtobe"),
    QStringLiteral("Asia/Aqtau"),     QStringLiteral("Asia/Atyrau"),   QStringLiteral("Asia/Oral"),
    QStringLiteral("Asia/Qyzylorda"), QStringLiteral("Asia/Tashkent"), QStringLiteral("Asia/Bishkek"),
    QStringLiteral("Europe/Moscow"),  QStringLiteral("Asia/Omsk"),     QStringLiteral("Asia/Novosibirsk")};

// Has to equal the length of stepIds(): the loops over the steps run to this number and index the
// id list with at(), which does not tolerate an index past the end.
constexpr int kSteps = 8;

// All that a move needs, copied at the moment of the tap, so moveTo() reads nothing from the
// screen while it waits. from and target are indexes into stepIds(), and the two names arrive
// trimmed. The last two members are the texts to throw, already in the user's language because
// moveTo() has no widget to look them up with.
struct Move {
    int from;
    int target;
    QString name;
    QString nameKk;
    QString zone;
    Onboarding record;
    QString nameTooShort;
    QString branchFirst;
};

// A move: the network form when leaving the first step forward, then the step.
QCoro::Task<Onboarding> moveTo(BusinessController* c, Move move) {
    // Starts as the wizard's own record and is replaced by each server answer, so the caller gets
    // the state after the last save.
    Onboarding record = move.record;
    if (move.from == 0 && move.target > 0) {
        // The length is that of the trimmed name: "A" is refused before any call, "AB" passes. The
        // second name is not checked and may stay empty.
        if (move.name.size() < 2)
            throw UserTextException(move.nameTooShort);
        // An untouched form costs no network call. Going back to the first step and forward again
        // without an edit saves only the step.
        if (move.name != record.name || move.nameKk != record.nameKk || move.zone != record.timezone) {
            auto networkCall = OnboardingApi(*c).saveNetwork(move.name, move.zone, move.nameKk);
            record = co_await std::move(networkCall);
        }
    }
    // Steps from index 2 on need a branch, the same limit that locks the list rows and that
    // openingIndex() applies. With no branch, Next on the branches step (target 2) ends here and
    // the step is not saved. The branches are read from the central state at this point, so one
    // added during the step counts.
    if (move.target > 1 && c->branches().isEmpty())
        throw UserTextException(move.branchFirst);
    // The server is told the id, not the number, so the position of a step matters only inside the
    // wizard.
    auto stepCall = OnboardingApi(*c).saveOnboardingStep(OnboardingScreen::stepIds().at(move.target));
    record = co_await std::move(stepCall);
    co_return record;
}

} // namespace

// The side list of the steps: done ones checked, the current one marked, the later ones locked
// while the network has no branch.
class OnboardingStepRow : public TabroPressable {
public:
    // number is the one drawn in the circle and counts from 1, while the list's indexes count from
    // 0.
    OnboardingStepRow(int number, QWidget* parent) : TabroPressable(parent, 10), _number(number) {
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Takes over the whole state of the row in one go. The repaint has to be asked for, as
    // changing plain members does not cause one.
    void set(QString title, bool done, bool current, bool locked) {
        _title = std::move(title);
        _done = done;
        _current = current;
        _locked = locked;
        setProperty("selected", current);
        update();
    }
    QSize sizeHint() const override { return {260, 44}; }

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        p.setRenderHint(QPainter::Antialiasing);
        // A row 44 high gives a box from 2 to 42, so neighbouring highlights do not touch. Its
        // centre is at 22, which puts the 24 pixel mark between 10 and 34.
        const QRectF box = QRectF(rect()).adjusted(0, 2, 0, -2);
        if (_current) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.palette.soft);
            p.drawRoundedRect(box, 10, 10);
        }
        const QColor ink = _locked ? tabroAlpha(t.neutrals.muted, 0.5) : t.neutrals.text;
        const QRectF mark(12, box.center().y() - 12, 24, 24);
        // The check takes the place of the number. A row is never done and current at once, since
        // the list sets done for indexes below the current one.
        if (_done) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.palette.color);
            p.drawEllipse(mark);
            TabroIcon::named(u"check").paint(p, mark.adjusted(5, 5, -5, -5), Qt::white);
        } else {
            p.setPen(QPen(_current ? t.palette.color : t.neutrals.border, 1.5));
            p.setBrush(Qt::NoBrush);
            // The inset is half of the 1.5 pen width, which keeps the whole stroke inside the mark
            // and the outlined circle as large as a filled one.
            p.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
            p.setPen(_current ? t.palette.darkAccent : ink);
            p.setFont(tabroFont(12, 600));
            p.drawText(mark, Qt::AlignCenter, QString::number(_number));
        }
        p.setPen(_current ? t.palette.onSoft : ink);
        p.setFont(tabroFont(14, _current ? 700 : 500));
        // The mark ends at 36, so the title starts at 48, and the width leaves 4 pixels free at
        // the right. In a row 240 wide the title gets 188 and ends at 236.
        p.drawText(QRectF(mark.right() + 12, box.top(), box.width() - mark.right() - 16, box.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, _title);
    }

private:
    int _number;
    QString _title;
    bool _done = false;
    bool _current = false;
    bool _locked = false;
};

// The side list itself. It keeps no wizard state: the rows are made once, set() rewrites them from
// what apply() passes in, and a tap only reports the row's index through _choose.
class OnboardingStepList : public TabroControl {
public:
    explicit OnboardingStepList(std::function<void(int)> choose, QWidget* parent)
        : TabroControl(parent), _choose(std::move(choose)) {
        setFixedWidth(280);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 24, 20, 24);
        column->setSpacing(2);
        _head = _styles.make(this, 20, 700, TabroLabelStyles::Tone::text);
        _network = _styles.make(this, 13, 400, TabroLabelStyles::Tone::muted);
        _network->setWordWrap(true);
        column->addWidget(_head);
        column->addWidget(_network);
        column->addSpacing(16);
        for (int i = 0; i < kSteps; ++i) {
            auto* row = new OnboardingStepRow(i + 1, this);
            row->setObjectName(QStringLiteral("onboardingStep-") + OnboardingScreen::stepIds().at(i));
            _rows.append(row);
            column->addWidget(row);
        }
        column->addSpacing(12);
        _locked =
            _styles.make(this, 13, 400, TabroLabelStyles::Tone::muted, QStringLiteral("onboardingLocked"));
        _locked->setWordWrap(true);
        column->addWidget(_locked);
        column->addStretch(1);
        restyle();
    }

    // titles must hold a title for each of the kSteps rows. Texts are fetched again on each call,
    // which is how a change of language reaches the list.
    void set(const QStringList& titles, int current, const QString& name, bool hasBranch, bool busy) {
        const SettingsTexts& s = Strings::of(this).settings();
        _head->setText(s.firstStart());
        _network->setText(name.isEmpty() ? s.newNetworkSetup() : s.networkNamed(name));
        for (int i = 0; i < kSteps; ++i) {
            // Without a branch only the first two rows stay open. The note under the list is shown
            // under the same condition, so it appears exactly when rows are locked.
            const bool locked = !hasBranch && i >= 2;
            OnboardingStepRow* row = _rows[i];
            // Done means before the current step, not saved at some time. With current 3 the rows
            // 0 to 2 are checked; going back to 1 leaves only row 0 checked.
            row->set(titles.at(i), i < current, i == current, locked);
            row->setEnabled(!locked);
            // A running move takes the tap away but leaves the row enabled; only the lock disables
            // it. i is captured by value because the loop variable is gone when the tap comes.
            row->setOnTap(locked || busy ? std::function<void()>() : [this, i] { _choose(i); });
        }
        _locked->setText(s.stepsLocked());
        _locked->setVisible(!hasBranch);
    }

protected:
    void restyle() override {
        _styles.restyle(theme());
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(theme().neutrals.divider);
        p.drawLine(rect().topRight(), rect().bottomRight());
    }

private:
    std::function<void(int)> _choose;
    TabroLabelStyles _styles;
    QLabel* _head;
    QLabel* _network;
    QLabel* _locked;
    QList<OnboardingStepRow*> _rows;
};

// The order is a contract: _makeStep() and _tabLabels() choose by index, and the saved step is
// found by its id. A step inserted or moved here needs the same change there and in kSteps. The
// list is built once, so the reference stays valid.
const QStringList& OnboardingScreen::stepIds() {
    static const QStringList ids{QStringLiteral("network"),  QStringLiteral("branches"),
                                 QStringLiteral("template"), QStringLiteral("payments"),
                                 QStringLiteral("import"),   QStringLiteral("zones"),
                                 QStringLiteral("staff"),    QStringLiteral("summary")};
    return ids;
}

int OnboardingScreen::openingIndex(const Onboarding& record, bool hasBranch) {
    // indexOf() gives -1 for an unknown id, which max() turns into 0, the first step. A record at
    // "payments" gives 3: with a branch it opens there, without one the next line sends it back to
    // 1.
    const int index = std::clamp(int(std::max<qsizetype>(stepIds().indexOf(record.step), 0)), 0, kSteps - 1);
    return index > 1 && !hasBranch ? 1 : index;
}

OnboardingScreen::OnboardingScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("onboardingScreen"));
    // With no record in the central state the wizard starts from a default one. The three form
    // values are copied out of the record because they hold what the user types and may differ
    // from it until the next forward move from the first step.
    _record = controller.onboarding().value_or(Onboarding{});
    _name = _record.name;
    _nameKk = _record.nameKk;
    _zone = _record.timezone;
    _index = openingIndex(_record, !controller.branches().isEmpty());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _stepList = new OnboardingStepList([this](int index) { _go(index); }, this);
    row->addWidget(_stepList);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    row->addLayout(right, 1);

    _narrowHead = new QWidget(this);
    auto* head = new QVBoxLayout(_narrowHead);
    head->setContentsMargins(16, 16, 16, 8);
    head->setSpacing(4);
    _stepLine = tabroMakeLabel(_narrowHead, QString());
    _stepLine->setObjectName(QStringLiteral("onboardingStepLine"));
    _stepTitle = tabroMakeLabel(_narrowHead, QString());
    _stepTitle->setObjectName(QStringLiteral("onboardingStepTitle"));
    _progress = new TabroStepProgress(_index + 1, kSteps, _narrowHead);
    head->addWidget(_stepLine);
    head->addWidget(_stepTitle);
    head->addWidget(_progress);
    right->addWidget(_narrowHead);

    _page = new QWidget(this);
    _pageLayout = new QVBoxLayout(_page);
    _pageLayout->setContentsMargins(0, 0, 0, 0);
    _pageLayout->setSpacing(0);
    // Must exist before the first _showStep(), since a step's title row reads it while being made.
    _scope = new PageScope(_page, {.title = QString(), .wide = true});
    right->addWidget(_page, 1);

    _footer = new QWidget(this);
    _footerLayout = new QGridLayout(_footer);
    _footerLayout->setContentsMargins(24, 12, 24, 12);
    _footerLayout->setHorizontalSpacing(8);
    _footerLayout->setVerticalSpacing(8);
    _next = new TabroButton({.key = QStringLiteral("onboardingNext")}, _footer);
    _next->setObjectName(QStringLiteral("onboardingNext"));
    _back = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("onboardingBack")},
                            _footer);
    _back->setObjectName(QStringLiteral("onboardingBack"));
    _laterButton =
        new TabroButton({.kind = TabroButtonKind::row, .key = QStringLiteral("onboardingLater")}, _footer);
    _laterButton->setObjectName(QStringLiteral("onboardingLater"));
    right->addWidget(_footer);

    // The order matters from here on. The footer and the step need _wide, and apply() compares the
    // zone editor's branch with the one _makeStep() remembered, so the step has to be there first.
    _wide = wideWidth();
    _layOutFooter();
    _showStep();
    apply();
}

QString OnboardingScreen::_title(int index) const {
    // value() gives an empty id for an index out of range where at() would stop the program.
    return Strings::of(this).settings().stepTitle(stepIds().value(index));
}

SectionTabs* OnboardingScreen::_boundTabs(int index, SectionTabs* tabs) {
    // The tabs are made with empty labels and get them from this binding, which also renews them
    // in another language without rebuilding the step and losing its input.
    boundTexts(this).bind(tabs, [this, tabs, index](const Strings&) { tabs->setLabels(_tabLabels(index)); });
    return tabs;
}

// The labels follow the order in which _makeStep() adds the tabs for the same index; a tab added
// there needs its label here.
QStringList OnboardingScreen::_tabLabels(int index) const {
    const SettingsTexts& s = Strings::of(this).settings();
    if (index == 0)
        return {s.nameAndZone(), s.colourAndLogo()};
    if (index == 4)
        return {s.menuAndStock(), s.guests()};
    return {};
}

void OnboardingScreen::retranslate() {
    // The step's own parts are bound; the list, head and footer follow the step shown.
    apply();
}

// Brings the frame around the step in line with the record, index, width, branches and busy flag.
// It leaves the step's widget in place, with what was typed in it, except for the zone editor case
// at the end.
void OnboardingScreen::apply() {
    const SettingsTexts& s = Strings::of(this).settings();
    const bool hasBranch = !controller().branches().isEmpty();
    QStringList titles;
    for (int i = 0; i < kSteps; ++i)
        titles.append(_title(i));
    _stepList->setVisible(_wide);
    _stepList->set(titles, _index, _record.name, hasBranch, _busy);
    _narrowHead->setVisible(!_wide);
    _stepLine->setText(Strings::of(this).common().stepOf(_index + 1, kSteps));
    tabroStyleLabel(_stepLine, 12, 500, theme().neutrals.muted);
    _stepTitle->setText(_title(_index));
    tabroStyleLabel(_stepTitle, 20, 700, theme().neutrals.text);
    _progress->setStep(_index + 1, kSteps);
    _scope->setData({.title = _title(_index), .wide = _wide});

    const bool last = _index == kSteps - 1;
    _next->setLabel(last ? s.startWork() : s.next());
    // An empty function takes the action away. On index 3 the button goes to 4; on index 7 it
    // finishes, and only once a branch exists. The index is read at the tap, not when the action
    // is set.
    _next->setAction(_busy || (last && !hasBranch) ? std::function<void()>()
                     : last                        ? std::function<void()>([this] { _finish(); })
                                                   : std::function<void()>([this] { _go(_index + 1); }));
    _back->setLabel(s.back());
    _back->setAction(_busy || _index == 0 ? std::function<void()>() : [this] { _go(_index - 1); });
    // Label and action follow the same question, whether a branch exists, and _later() asks it
    // again when tapped.
    _laterButton->setLabel(hasBranch ? s.continueLater() : s.signOut());
    _laterButton->setAction(_busy ? std::function<void()>() : [this] { _later(); });

    if (auto* summary = qobject_cast<SummaryStep*>(_content))
        summary->setRecord(_record, int(controller().branches().size()));
    // The zone editor belongs to one branch: a new current branch brings a new editor.
    const std::optional<QString> branch =
        controller().currentBranch() ? std::optional(controller().currentBranch()->id) : std::nullopt;
    // Rebuilds the editor only when the branch differs from the one it was made for. If it was
    // made for branch A and B becomes current, a new one is built; other calls of apply() leave it
    // and its unsaved drawing alone. _showStep() does not call apply(), so this cannot loop.
    if (_index == 5 && _record.ownDelivery && branch != _zonesBranch)
        _showStep();
}

void OnboardingScreen::widthChanged(WidthClass) {
    const bool wide = wideWidth();
    // Resizing within one layout changes nothing here, so the footer is rebuilt only when the wide
    // and narrow forms swap.
    if (wide == _wide)
        return;
    _wide = wide;
    _layOutFooter();
    apply();
}

void OnboardingScreen::_layOutFooter() {
    while (_footerLayout->count() > 0)
        delete _footerLayout->takeAt(0);
    if (_wide) {
        _footerLayout->addWidget(_laterButton, 0, 0, Qt::AlignLeft);
        // The empty column 1 takes the spare width and pushes Back and Next to the right. Column
        // stretches belong to the grid and outlive the removed items, so each form sets again the
        // ones the other may have left.
        _footerLayout->setColumnStretch(1, 1);
        _footerLayout->addWidget(_back, 0, 2);
        _footerLayout->addWidget(_next, 0, 3);
        _footerLayout->setColumnStretch(0, 0);
        _footerLayout->setColumnStretch(2, 0);
        _footerLayout->setColumnStretch(3, 0);
        _footerLayout->setContentsMargins(24, 12, 24, 12);
    } else {
        _footerLayout->setColumnStretch(1, 0);
        _footerLayout->addWidget(_back, 0, 0);
        _footerLayout->addWidget(_next, 0, 1);
        // In the narrow form Back and Next share the width equally, and this button sits centred
        // under both.
        _footerLayout->addWidget(_laterButton, 1, 0, 1, 2, Qt::AlignHCenter);
        _footerLayout->setColumnStretch(0, 1);
        _footerLayout->setColumnStretch(1, 1);
        _footerLayout->setContentsMargins(16, 12, 16, 12);
    }
}

void OnboardingScreen::_showStep() {
    if (_content) {
        // Deletion waits for the event loop, so code of the old step that is still on the call
        // stack can return. Until then the old widget is hidden, which keeps it from taking space
        // beside the new one.
        _content->hide();
        _content->deleteLater();
    }
    // The step's title row reads the scope as it is made.
    _scope->setData({.title = _title(_index), .wide = _wide});
    _content = _makeStep(_index);
    _content->setObjectName(QStringLiteral("onboarding-") + stepIds().at(_index));
    _pageLayout->addWidget(_content);
}

QWidget* OnboardingScreen::_makeStep(int index) {
    // The lambdas below run after this method has returned. As c is a reference, capturing &c
    // gives them the address of the controller itself, not of a local.
    BusinessController& c = controller();
    const SettingsTexts& s = Strings::of(this).settings();
    // The steps' refresh: the record read again; a failure goes to the step that asked, so the
    // read goes on through() and only the newest read, the screen still there, keeps its record.
    OnboardingChanged refresh = [this, c = &c]() -> QCoro::Task<void> {
        const TabroCallTicket ticket = calls().begin(QStringLiteral("record"));
        auto loadCall = OnboardingApi(*c).loadOnboarding();
        const Onboarding record = co_await ticket.through(loadCall);
        if (!ticket.newest())
            co_return;
        // Only the record is replaced. Text typed into the network form stays in its own members
        // and is not overwritten by a refresh.
        _record = record;
        apply();
    };
    // Puts the page title above a step. The steps with two tabs and the zone editor are returned
    // without it.
    auto titled = [this](QWidget* body) {
        auto* holder = new QWidget(_page);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new PageTitle(nullptr, holder));
        column->addWidget(body, 1);
        return holder;
    };
    // Cleared for all steps and set again only when a zone editor is built, so the value tells
    // which branch the editor on screen belongs to.
    _zonesBranch.reset();
    switch (index) {
    // The second tab is made, and loads, when first shown.
    case 0:
        return _boundTabs(index, new SectionTabs({.tabs = {{QString(), _makeNetworkForm()},
                                                           {QString(), new TabPage([c = &c] {
                                                                return new BrandStyleTab(*c);
                                                            })}},
                                                  .swipe = false}));
    case 1:
        return titled(new BranchesStep(c, refresh));
    case 2:
        return titled(new PlaceTemplatePanel(c, refresh));
    case 3:
        return titled(new PaymentTypesTab(c, _page));
    case 4:
        return _boundTabs(index, new SectionTabs({.tabs = {{QString(), new ImportTab(c, _page)},
                                                           {QString(), new TabPage([c = &c] {
                                                                return new GuestImportTab(*c);
                                                            })}},
                                                  .swipe = false}));
    case 5: {
        if (_record.ownDelivery) {
            _zonesBranch = c.currentBranch() ? std::optional(c.currentBranch()->id) : std::nullopt;
            // Has no parent yet; it gets one when _showStep() adds it to the page layout.
            auto* holder = new QWidget;
            auto* editor = new ZoneEditorScreen(c, _zonesBranch, holder);
            editor->setObjectName(QStringLiteral("zones-") + _zonesBranch.value_or(QString()));
            (new QVBoxLayout(holder))->addWidget(editor);
            return holder;
        }
        QVBoxLayout* column = nullptr;
        QWidget* page = setupColumn(_page, &column);
        auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                        .title = s.noOwnDelivery(),
                                        .text = s.noOwnDeliveryText(),
                                        .icon = TabroIcon::named(u"info"),
                                        .key = QStringLiteral("zonesOff")});
        notice->setObjectName(QStringLiteral("zonesOff"));
        // The notice was made with texts of the current language; the binding replaces them when
        // the language changes.
        boundTexts(this).bind(notice, [notice](const Strings& strings) {
            notice->setTexts(strings.settings().noOwnDelivery(), strings.settings().noOwnDeliveryText());
        });
        column->addWidget(notice);
        return titled(page);
    }
    case 6:
        return titled(new StaffStep(c, refresh));
    default:
        return titled(new SummaryStep(c, _record, int(c.branches().size())));
    }
}

// Builds the form from _name, _nameKk and _zone and writes edits straight back to them. The
// widgets go when the step is left, so these members are what brings unsaved input back on return.
QWidget* OnboardingScreen::_makeNetworkForm() {
    QVBoxLayout* column = nullptr;
    QWidget* page = setupColumn(_page, &column);
    auto* name = setupField(nullptr, QStringLiteral("networkName"), _name);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& text) { _name = text; });
    auto* nameKk = setupField(nullptr, QStringLiteral("networkNameKk"), _nameKk);
    nameKk->setMaxLength(100);
    connect(nameKk, &QLineEdit::textChanged, this, [this](const QString& text) { _nameKk = text; });
    auto* zone = new QComboBox;
    zone->setObjectName(QStringLiteral("networkZone"));
    // A saved zone that the list lacks is added to a copy at index 12, after the 12 known ones.
    // That way indexOf() below always finds it, and opening the form does not switch the network
    // to another zone.
    QStringList zones = kZones;
    if (!zones.contains(_zone))
        zones.append(_zone);
    for (const QString& id : zones)
        zone->addItem(id, id);
    zone->setCurrentIndex(int(zones.indexOf(_zone)));
    // activated comes only from a choice by the user, so filling the box does not write to _zone.
    // The id is taken from the item data, as the visible text depends on the language.
    connect(zone, &QComboBox::activated, this, [this, zone](int i) { _zone = zone->itemData(i).toString(); });
    BoundTexts& texts = boundTexts(this);
    // Only ids from kZones get a translated name; an added one keeps showing its raw id.
    texts.bind(zone, [zone](const Strings& strings) {
        for (int i = 0; i < zone->count(); ++i)
            if (const QString id = zone->itemData(i).toString(); kZones.contains(id))
                zone->setItemText(i, strings.branches().zoneName(id));
    });
    auto* currency = texts.text(setupField(nullptr, QStringLiteral("networkCurrency")), &SettingsTexts::tenge);
    currency->setReadOnly(true);
    column->addWidget(boundSection(
        texts, &SettingsTexts::yourNetwork, &SettingsTexts::yourNetworkNote,
        {boundField(texts, &SettingsTexts::networkName, name),
         boundField(texts, &SettingsTexts::networkNameKk, nameKk, &SettingsTexts::networkNameKkNote),
         boundField(texts, &SettingsTexts::timeZone, zone), boundField(texts, &SettingsTexts::currency, currency)}));
    return page;
}

void OnboardingScreen::_go(int target) {
    // Lets one move run at a time and checks the range before the target is used as an index into
    // the step ids.
    if (_busy || target == _index || target < 0 || target >= kSteps)
        return;
    _busy = true;
    apply();
    const SettingsTexts& s = Strings::of(this).settings();
    // A snapshot: typing while the call runs does not change what is sent, and it stays in the
    // form members for a later move.
    Move move{.from = _index,
              .target = target,
              .name = _name.trimmed(),
              .nameKk = _nameKk.trimmed(),
              .zone = _zone,
              .record = _record,
              .nameTooShort = s.writeNetworkName(),
              .branchFirst = s.addBranchFirst()};
    calls().run(QStringLiteral("move"),
                [this, move = std::move(move)](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    BusinessController* c = &controller();
                    auto moveCall = guard(this, [c, move] { return moveTo(c, move); });
                    const std::optional<Onboarding> moved = co_await ticket.step(moveCall);
                    _busy = false;
                    // An empty result means the move failed. Record, index and step widget then
                    // stay as they were, with the input intact, and only the busy state is lifted.
                    // On success the index is set before _showStep(), which builds the step it
                    // points to.
                    if (moved) {
                        _record = *moved;
                        _index = move.target;
                        _showStep();
                    }
                    apply();
                });
}

void OnboardingScreen::_finish() {
    if (_busy)
        return;
    _busy = true;
    apply();
    calls().run(QStringLiteral("finish"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Fetched before the wait, so the last calls on the central state go through a local
        // pointer and not through the screen.
        BusinessController* c = &controller();
        auto finishCall = guard(this, [c] { return OnboardingApi(*c).finishOnboarding(); });
        const std::optional<Onboarding> finished = co_await ticket.step(finishCall);
        _busy = false;
        apply();
        if (finished) {
            // The finished record is in the central state before the close is announced. Nothing
            // of this screen may be used after the close.
            c->setOnboarding(*finished);
            // The root view replaces this screen from here on.
            c->closeOnboarding();
        }
    });
}

void OnboardingScreen::_later() {
    if (_busy)
        return;
    // With a branch the wizard just closes, and the step saved by the last move is where it opens
    // again. Without one the user is signed out. Neither way sends text typed into the network
    // form.
    if (!controller().branches().isEmpty()) {
        controller().closeOnboarding();
        return;
    }
    spawn(controller().logout(), QStringLiteral("sign out from the first run"));
}

#include "moc_onboarding_screen.cpp"
