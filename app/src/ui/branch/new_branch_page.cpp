/*
 * Runs the form that creates a branch, empty or copied from another one. Input handlers write to
 * _state and call apply(), which words the helps, errors, summary and buttons from it. _open()
 * loads the cities and then the copy preview of the source; _create() checks the fields, sends
 * what _branch() builds and ends in _finish() or, on failure, in _refused(). The form, summary and
 * footer exist once and are moved between a wide and a narrow frame by _arrange(). Calls run under
 * named keys, by which the page asks whether one is busy or drops it.
 */
#include "ui/branch/new_branch_page.h"

#include "ui/branch/new_branch_copy.h"

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "api/uuid.h"
#include "i18n/common/strings.h"
#include "i18n/settings/branches_texts.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/settings/branches_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
#include "widgets/workspace.h"

#include <QCompleter>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Each kind of call has its own key, so a new preview or hint request does not disturb a creation
// that is running.
const QString kOpen = u"open"_s;
const QString kPreview = u"preview"_s;
const QString kHints = u"hints"_s;
const QString kCreate = u"create"_s;
const QString kLeave = u"leave"_s;

// The order here is the order of the segments, and the values are what the state stores and the
// request sends.
const QStringList kModes{u"KDS"_s, u"PRINT_ONLY"_s, u"MIXED"_s};

QWidget* separator() {
    return new TabroDivider;
}

} // namespace

// A name that is not in the list counts as off.
bool NewBranchPageState::part(const QString& name) const {
    for (const auto& [part, on] : copy)
        if (part == name)
            return on;
    return false;
}

// Changes an existing entry only; an unknown name is ignored and not added.
void NewBranchPageState::setPart(const QString& name, bool on) {
    for (auto& [part, value] : copy)
        if (part == name)
            value = on;
}

// ---- Names of cities ---------------------------------------------------------------------

QString NewBranchPage::plainName(const QString& name) {
    // The two strings pair up by position, ten letters each, so a letter added to one needs its
    // partner at the same place in the other. "Қостанай" becomes "костанай".
    static const QString from = u"ёәғқңөұүһі"_s;
    static const QString to = u"еагкноуухи"_s;
    QString plain = name.trimmed().toLower();
    for (QChar& ch : plain) {
        const qsizetype at = from.indexOf(ch);
        if (at >= 0)
            ch = to.at(at);
    }
    return plain;
}

// Counts the fewest insertions, deletions, replacements and swaps of neighbouring letters that
// turn one text into the other.
int NewBranchPage::_distance(const QString& a, const QString& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // d[i][j] is the distance between the first i letters of a and the first j letters of b. The
    // extra row and column stand for the empty beginning, whose distance is just the length of the
    // other part.
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int cell = std::min({d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1,
                                 d[size_t(i - 1)][size_t(j - 1)] + cost});
            // Two neighbouring letters in the wrong order count as one edit: "алмтаы" is 1 away
            // from "алматы", where two replacements would make 2.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                cell = std::min(cell, d[size_t(i - 2)][size_t(j - 2)] + 1);
            d[size_t(i)][size_t(j)] = cell;
        }
    return d[size_t(n)][size_t(m)];
}

// Finds the listed city the user probably meant. "Астна" is one edit from "Астана", so that name
// is returned; a name that already matches apart from letter case gives nothing.
std::optional<QString> NewBranchPage::similarCity(const QString& typed, const QStringList& names) {
    const QString plain = plainName(typed);
    // With two edits allowed, a text of one or two letters would match nearly any short name.
    if (plain.size() < 3)
        return std::nullopt;
    std::optional<QString> best;
    // Starting at 3 lets only distances of 1 and 2 through. The comparison is strict, so of two
    // equally near names the earlier one wins.
    int bestDistance = 3;
    for (const QString& name : names) {
        const int distance = _distance(plain, plainName(name));
        if (distance == 0) {
            // The same city up to letter case is that city; spelled with other letters
            // (Қостанай for Костанай) it is still that city, and is pointed at.
            if (typed.trimmed().toLower() == name.trimmed().toLower())
                return std::nullopt;
            return name;
        }
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

// ---- Building ------------------------------------------------------------------------------

NewBranchPage::NewBranchPage(BusinessController& controller, Done done, QWidget* parent)
    : AppScreen(controller, parent), _done(std::move(done)) {
    setObjectName(u"newBranchPage"_s);
    // Identifies this creation to the server. A retry sends the same key again; _refused()
    // replaces it after a definite refusal.
    _state.operationKey = uuidV7();
    // The branch the user works in is offered as the source; without one the page starts with an
    // empty branch.
    if (controller.currentBranch())
        _state.copySource = controller.currentBranch()->id;

    auto* layout = laidOut<QVBoxLayout>(this, 0);
    BoundTexts& texts = boundTexts(this);

    // apply() picks the head by index, so the wide one must be added first and the narrow one
    // second.
    _head = new QStackedWidget;
    auto* wideHead = new QWidget;
    auto* wideHeadColumn = new QVBoxLayout(wideHead);
    wideHeadColumn->setContentsMargins(24, 18, 24, 8);
    wideHeadColumn->addWidget(texts.text(new TabroPageHeader({.title = {}}), &BranchesTexts::newBranch));
    _head->addWidget(wideHead);
    auto* narrowHead = new QWidget;
    auto* narrowRow = new QHBoxLayout(narrowHead);
    narrowRow->setContentsMargins(8, 6, 16, 6);
    narrowRow->setSpacing(8);
    auto* back = texts.tip(new TabroRoundButton(TabroRoundButton::Glyph::back, QString(), [this] { _cancel(); }),
                           &TabroStrings::back);
    back->setObjectName(u"newBranchBack"_s);
    narrowRow->addWidget(back);
    auto* narrowTitle = texts.text(new QLabel, &BranchesTexts::newBranch);
    narrowTitle->setObjectName(u"newBranchTitle"_s);
    inkLabel(narrowTitle, 17, 600, LabelInk::text);
    narrowRow->addWidget(narrowTitle, 1);
    _head->addWidget(narrowHead);
    layout->addWidget(_head);

    // Made once and without a place: _arrange() puts the form, the summary and the footer into the
    // frame in use.
    _formBox = _form();
    _summary = _summaryCard();
    _relaid.push_back(_summary);
    _footerBox = _footer();

    _frames = new QStackedWidget;
    // Wide: the form card with its fixed footer at the left, the summary at the right.
    _widePage = new QWidget;
    auto* wideRow = new QHBoxLayout(_widePage);
    wideRow->setContentsMargins(24, 8, 24, 24);
    wideRow->setSpacing(16);
    auto* leftInner = new QWidget;
    auto* leftColumn = laidOut<QVBoxLayout>(leftInner, 0);
    _wideScroll = new QScrollArea;
    _wideScroll->setObjectName(u"newBranchScroll"_s);
    _wideScroll->setWidgetResizable(true);
    _wideScroll->setFrameShape(QFrame::NoFrame);
    // The card paints the surface under the form.
    _wideScroll->viewport()->setAutoFillBackground(false);
    leftColumn->addWidget(_wideScroll, 1);
    leftColumn->addWidget(separator());
    _wideFooterSlot = new QVBoxLayout;
    _wideFooterSlot->setContentsMargins(16, 12, 16, 12);
    leftColumn->addLayout(_wideFooterSlot);
    auto* leftCard = new TabroCard({.child = leftInner, .padding = QMargins()});
    wideRow->addWidget(leftCard, 1);
    auto* rightColumn = new QWidget;
    rightColumn->setFixedWidth(340);
    _wideSummarySlot = new QVBoxLayout(rightColumn);
    _wideSummarySlot->setContentsMargins(0, 0, 0, 0);
    // Keeps the summary at the top of the column; _arrange() inserts it before this stretch.
    _wideSummarySlot->addStretch(1);
    wideRow->addWidget(rightColumn);
    _frames->addWidget(_widePage);

    // Narrow: one scrolling column of the form card and the summary, the footer below it.
    _narrowPage = new QWidget;
    auto* narrowColumn = laidOut<QVBoxLayout>(_narrowPage, 0);
    _narrowScroll = new QScrollArea;
    _narrowScroll->setWidgetResizable(true);
    _narrowScroll->setFrameShape(QFrame::NoFrame);
    auto* narrowInner = new QWidget;
    auto* narrowInnerColumn = new QVBoxLayout(narrowInner);
    narrowInnerColumn->setContentsMargins(16, 4, 16, 16);
    narrowInnerColumn->setSpacing(12);
    auto* formCardInner = new QWidget;
    _narrowFormSlot = new QVBoxLayout(formCardInner);
    _narrowFormSlot->setContentsMargins(0, 0, 0, 0);
    narrowInnerColumn->addWidget(new TabroCard({.child = formCardInner, .padding = QMargins()}));
    _narrowSummarySlot = new QVBoxLayout;
    narrowInnerColumn->addLayout(_narrowSummarySlot);
    narrowInnerColumn->addStretch(1);
    _narrowScroll->setWidget(narrowInner);
    narrowColumn->addWidget(_narrowScroll, 1);
    narrowColumn->addWidget(separator());
    _narrowFooterSlot = new QVBoxLayout;
    _narrowFooterSlot->setContentsMargins(16, 12, 16, 12);
    narrowColumn->addLayout(_narrowFooterSlot);
    _frames->addWidget(_narrowPage);
    layout->addWidget(_frames, 1);

    // The guard asks _dirty() when it needs the answer, so it sees the text as it is then.
    _leaveGuard = new CardLeaveGuard(this, [this] { return _dirty(); });
    _leaveGuard->arm();

    // The parts must be in a frame before _built is set and apply() measures the summary for that
    // frame.
    _arrange(wideWidth());
    // Until now retranslate(), restyle(), widthChanged() and apply() return at once, because the
    // widgets they use might not exist yet.
    _built = true;
    retranslate();
    apply();
    _open();
}

NewBranchPage::~NewBranchPage() = default;

// Stacks a caption, an input, an error line and a help line. The object names come from the key:
// "branchCity" also gives "branchCityError" and "branchCityHelp". The caption is bound to the
// language; the other two lines are filled by the page.
NewBranchPage::Field NewBranchPage::_makeField(const QString& key, int maxLength, TextOf caption) {
    Field field;
    field.box = new QWidget;
    auto* column = new QVBoxLayout(field.box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* captionLabel = boundTexts(this).text(new QLabel, std::move(caption));
    field.edit = new QLineEdit;
    field.edit->setObjectName(key);
    field.edit->setMaxLength(maxLength);
    field.error = new QLabel;
    field.error->setObjectName(key + u"Error"_s);
    field.help = new QLabel;
    field.help->setObjectName(key + u"Help"_s);
    for (QLabel* label : {captionLabel, field.error, field.help}) {
        // Plain text shows typed names and server messages letter by letter, without reading
        // markup in them.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    inkLabel(captionLabel, 13, 500, LabelInk::muted);
    inkLabel(field.error, 12, 400, LabelInk::problem);
    inkLabel(field.help, 12, 400, LabelInk::muted);
    column->addWidget(captionLabel);
    column->addWidget(field.edit);
    column->addWidget(field.error);
    column->addWidget(field.help);
    return field;
}

// Builds the form from top to bottom. Widgets whose content depends on the state stay empty here
// and are filled by apply().
QWidget* NewBranchPage::_form() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    _name = _makeField(u"branchName"_s, 200, &BranchesTexts::nameLabel);
    boundTexts(this).text(_name.help, &BranchesTexts::nameHelp);
    // textEdited comes only from the user's typing, so a setText() from the code does not run this
    // handler.
    connect(_name.edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        _state.name = text;
        _state.nameError.reset();
        apply();
    });

    _city = _makeField(u"branchCity"_s, 200, &BranchesTexts::cityLabel);
    _cityModel = new QStringListModel(this);
    _cityCompleter = new QCompleter(_cityModel, this);
    // _cityEdited() has already narrowed the model to names that contain the typed text; the
    // completer's own filter would look at their beginning only.
    _cityCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    _city.edit->setCompleter(_cityCompleter);
    connect(_city.edit, &QLineEdit::textEdited, this, &NewBranchPage::_cityEdited);
    connect(_cityCompleter, qOverload<const QString&>(&QCompleter::activated), this,
            &NewBranchPage::_cityChosen);
    _citySimilar = new TabroButton({.action =
                                        [this] {
                                            // The suggestion is worked out again at the press, so
                                            // it fits the text of that moment even if the label
                                            // was made earlier.
                                            if (const std::optional<QString> similar = _suggestion()) {
                                                _state.city = *similar;
                                                _state.cityError.reset();
                                                // The coordinates belong to an address in the city
                                                // typed before and would be wrong for the new one.
                                                _state.point.reset();
                                                // The field shows the chosen name, the cursor
                                                // cleared.
                                                _city.edit->setText(*similar);
                                                _city.edit->deselect();
                                                apply();
                                            }
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"branchCitySimilar"_s});
    _city.box->layout()->addWidget(_citySimilar);
    qobject_cast<QVBoxLayout*>(_city.box->layout())->setAlignment(_citySimilar, Qt::AlignLeft);
    // Kept in _relaid, so that apply() can report a change of height when a help or an error takes
    // more lines.
    _relaid.push_back(new FieldGrid({_name.box, _city.box}, 260));
    column->addWidget(_relaid.back());

    _address = _makeField(u"branchAddress"_s, 300, &BranchesTexts::addressLabel);
    _hintModel = new QStringListModel(this);
    _addressCompleter = new QCompleter(_hintModel, this);
    _addressCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    _address.edit->setCompleter(_addressCompleter);
    connect(_address.edit, &QLineEdit::textEdited, this, &NewBranchPage::_addressEdited);
    // Uses the row and not the text: it leads to the entry of _hints, which may carry coordinates
    // the text alone does not.
    connect(_addressCompleter, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { _hintChosen(index.row()); });
    column->addWidget(_address.box);
    column->addWidget(separator());

    QLabel* modeTitle = boundTexts(this).text(new QLabel, &SettingsTexts::kitchenModeTitle);
    inkLabel(modeTitle, 16, 600, LabelInk::text);
    column->addWidget(modeTitle);
    // Starts without segments, which makes the comparison in apply() fail the first time and so
    // fills them in.
    _mode = new TabroSegmented({});
    _mode->setObjectName(u"newBranchMode"_s);
    column->addWidget(_mode);
    _modeHint = new QLabel;
    _modeHint->setObjectName(u"newBranchModeHint"_s);
    _modeHint->setWordWrap(true);
    _modeHint->setTextFormat(Qt::PlainText);
    column->addWidget(_modeHint);
    column->addWidget(separator());

    // A change inside the section only needs a redraw, while another source also needs its own
    // preview, hence the two callbacks.
    _copy = new NewBranchCopySection(
        _state, [this] { apply(); },
        [this](const std::optional<QString>& source) { _chooseSource(source); }, this);
    _relaid.push_back(_copy->addTo(column));
    column->addStretch(1);
    return box;
}

QWidget* NewBranchPage::_summaryCard() {
    auto* inner = new QWidget;
    inner->setObjectName(u"newBranchSummary"_s);
    auto* column = laidOut<QVBoxLayout>(inner, 12);
    BoundTexts& texts = boundTexts(this);
    _summaryTitle = texts.text(new QLabel, &BranchesTexts::summary);
    inkLabel(_summaryTitle, 17, 600, LabelInk::text);
    _summaryText = new QLabel;
    _summaryText->setObjectName(u"newBranchSummaryLine"_s);
    _summaryText->setWordWrap(true);
    _summaryText->setTextFormat(Qt::PlainText);
    inkLabel(_summaryText, 14, 400, LabelInk::muted);
    column->addWidget(_summaryTitle);
    column->addWidget(_summaryText);
    // Returns the callout, which is shown or hidden as a whole, and gives its text label through
    // the reference for later wording.
    const auto callout = [column](const QString& key, QLabel*& text) {
        text = TabroCallout::textLine(QString());
        text->setObjectName(key);
        auto* note = new TabroCallout({.tone = TabroStatus::attention, .lines = {text}});
        column->addWidget(note);
        return note;
    };
    // This text does not depend on the state, so it is bound to the language once and its label is
    // not kept; the other two carry counts and are worded in apply().
    QLabel* zoneText = nullptr;
    _zoneNote = callout(u"zoneNote"_s, zoneText);
    texts.text(zoneText, &BranchesTexts::zoneNote);
    _screensNote = callout(u"screensNote"_s, _screensText);
    _recipesNote = callout(u"recipesNote"_s, _recipesText);
    return new TabroCard({.child = inner});
}

QWidget* NewBranchPage::_footer() {
    auto* box = new QWidget;
    auto* column = laidOut<QVBoxLayout>(box, 8);
    _saveError = new QLabel;
    _saveError->setObjectName(u"newBranchSaveError"_s);
    _saveError->setWordWrap(true);
    _saveError->setTextFormat(Qt::PlainText);
    inkLabel(_saveError, 14, 400, LabelInk::problem);
    column->addWidget(_saveError);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    BoundTexts& texts = boundTexts(this);
    // The buttons get their actions in apply(), which takes them away while a creation is running.
    _cancelButton = texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"newBranchCancel"_s}),
                               &TabroStrings::cancel);
    _createButton =
        texts.text(new TabroButton({.kind = TabroButtonKind::main, .key = u"newBranchCreate"_s}), &BranchesTexts::create);
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_createButton);
    column->addLayout(buttons);
    return box;
}

void NewBranchPage::_arrange(bool wide) {
    // _wide alone cannot tell whether the parts were placed at all, so the first call always goes
    // through.
    if (_arranged && wide == _wide)
        return;
    _arranged = true;
    _wide = wide;
    // The same form, summary and footer move between the two frames, keeping typed text.
    if (wide) {
        if (_wideScroll->widget() != _formBox) {
            _wideScroll->setWidget(_formBox);
            // The scroll area fills what it holds; the card's surface shows through instead.
            _formBox->setAutoFillBackground(false);
        }
        // Goes before the stretch that holds the summary at the top.
        _wideSummarySlot->insertWidget(0, _summary);
        _wideFooterSlot->addWidget(_footerBox);
        _frames->setCurrentWidget(_widePage);
    } else {
        // The scroll area owns the widget it holds, so it has to give the form up before the
        // narrow frame takes it. At a first narrow arrangement it holds nothing of ours.
        if (_wideScroll->widget() == _formBox)
            _wideScroll->takeWidget();
        _narrowFormSlot->addWidget(_formBox);
        _narrowSummarySlot->addWidget(_summary);
        _narrowFooterSlot->addWidget(_footerBox);
        _frames->setCurrentWidget(_narrowPage);
    }
    // Qt hides a widget when its parent changes, so the moved parts are shown again.
    _formBox->show();
    _summary->show();
    _footerBox->show();
}

// In its column of 340 the summary is as tall as its lines at that width, no more and no less.
void NewBranchPage::_fitSummary() {
    if (_wide) {
        // The card's padding of 16 around its lines, 12 apart.
        const int inner = 340 - 32;
        // Starts with the padding above and below. Three visible lines of 20, 40 and 60 then give
        // 32 + 20 + 12 + 40 + 12 + 60 = 176.
        int height = 32;
        int shown = 0;
        for (QWidget* line : {static_cast<QWidget*>(_summaryTitle), static_cast<QWidget*>(_summaryText),
                              static_cast<QWidget*>(_zoneNote), static_cast<QWidget*>(_screensNote),
                              static_cast<QWidget*>(_recipesNote)}) {
            // isHidden() tells whether the line itself was hidden, not whether the page is on
            // screen, so the height is right before the page first shows.
            if (line->isHidden())
                continue;
            // Only lines after the first visible one add a gap. A wrapped text is measured at the
            // inner width of 308, as its plain size hint does not know that width.
            height += (shown++ > 0 ? 12 : 0) +
                      (line->hasHeightForWidth() ? line->heightForWidth(inner) : line->sizeHint().height());
        }
        _summary->setFixedHeight(height);
    } else {
        // Undoes the fixed height of the wide frame, which had set both limits.
        _summary->setMinimumHeight(0);
        _summary->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// Two columns on a wide page, one below it.
void NewBranchPage::widthChanged(WidthClass now) {
    if (!_built)
        return;
    // Comes first because it sets _wide, which _fitSummary() reads.
    _arrange(now == WidthClass::wide);
    _fitSummary();
    apply();
}

void NewBranchPage::firstShow() {
    // The name is typed first; focus is given once the page shows, so the frame takes none.
    QTimer::singleShot(0, _name.edit, [edit = _name.edit] { edit->setFocus(Qt::OtherFocusReason); });
}

void NewBranchPage::keyPressEvent(QKeyEvent* event) {
    // The system's back request leaves as the back arrow does, asking first about typed text.
    if (event->key() == Qt::Key_Back ||
        (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier)) {
        // The key press is accepted whatever the user answers, so it does not travel on to a
        // parent widget.
        _cancel();
        event->accept();
        return;
    }
    AppScreen::keyPressEvent(event);
}

// ---- Texts and state -------------------------------------------------------------------------

// The fixed texts are bound where they are made; the texts the state words (the city's help,
// the kitchen modes, the summary) are worded again.
void NewBranchPage::retranslate() {
    if (_built)
        apply();
}

// The mode's hint takes its ink from the state.
void NewBranchPage::restyle() {
    if (_built)
        apply();
}

// Words everything that depends on the state, and may be called after any change. It does not
// write into the input fields: code that changes a typed value itself must also set the field.
void NewBranchPage::apply() {
    if (!_built)
        return;
    const Strings& s = Strings::of(this);
    const BranchesTexts& b = s.branches();
    const SettingsTexts& t = s.settings();
    const TabroTheme& theme = TabroTheme::of(this);
    const bool busy = calls().busy(kCreate);

    const PageScope* scope = PageScope::maybeOf(this);
    // The section's frame decides where there is one; else the page's own width.
    const bool wideHead = scope ? scope->data().wide : wideWidth();
    _head->setCurrentIndex(wideHead ? 0 : 1);
    // A stacked widget asks for the height of its tallest page, so the narrow head would otherwise
    // stand in the space of the wide one.
    _head->setFixedHeight(_head->currentWidget()->sizeHint().height());

    const auto showError = [](const Field& field, const std::optional<QString>& error) {
        field.error->setText(error.value_or(QString()));
        field.error->setVisible(error.has_value());
    };
    showError(_name, _state.nameError);
    showError(_city, _state.cityError);
    // The state keeps no error for the address, so its error line stays hidden.
    showError(_address, std::nullopt);

    // A suggestion exists only for a city that is new, so it is tested first; otherwise the line
    // would only say that the city is new.
    const std::optional<QString> suggestion = _suggestion();
    const QString typedCity = _state.city.trimmed();
    if (suggestion)
        _city.help->setText(b.citySimilar(typedCity, *suggestion));
    else if (_cityIsNew())
        _city.help->setText(b.cityNew(typedCity));
    else
        _city.help->setText(b.cityHelp());
    _citySimilar->setVisible(suggestion.has_value());
    if (suggestion)
        _citySimilar->setLabel(b.cityPick(*suggestion));
    // Hints are asked for through an existing branch of the city, and a city not in the list has
    // none.
    _address.help->setText(_cityIsNew() ? b.addressNoHints() : b.addressHelp());

    std::vector<TabroSegment> segments;
    for (const QString& mode : kModes)
        segments.push_back({.value = mode, .label = t.kitchenMode(mode), .key = u"newMode-"_s + mode});
    // The control gets new params only when its labels or the selected mode changed, so typing in
    // a field leaves it untouched.
    const QVariant selected = _mode->params().selected;
    bool sameLabels = _mode->params().segments.size() == segments.size();
    for (size_t i = 0; sameLabels && i < segments.size(); ++i)
        sameLabels = _mode->params().segments[i].label == segments[i].label;
    if (!sameLabels || selected != QVariant(_state.kitchenMode))
        _mode->setParams(
            {.segments = segments, .selected = _state.kitchenMode, .onChanged = [this](const QVariant& mode) {
                 _state.kitchenMode = mode.toString();
                 _state.modeError.reset();
                 apply();
             }});
    // An error about the mode takes the place of the hint until another mode is picked or the
    // creation is tried again.
    _modeHint->setText(_state.modeError.value_or(t.kitchenModeHint(_state.kitchenMode)));
    tabroStyleLabel(_modeHint, 13, 400, _state.modeError ? theme.problem.foreground : theme.neutrals.muted);

    _copy->apply(b, controller().branches());

    const bool copying = _state.copySource.has_value();
    _summaryText->setText(_summaryLine());
    // Without a preview the counts are the defaults of an empty record.
    const BranchCopyCounts counts = _state.preview ? _state.preview->counts : BranchCopyCounts();
    const int screens = counts.screens;
    const int recipes = counts.recipes;
    // Each note needs a source, its part switched on and something to report: with stations on and
    // 2 screens it shows, with 0 it does not.
    _screensNote->setVisible(copying && _state.part(u"stations"_s) && screens > 0);
    _screensText->setText(b.screensNote(screens));
    _recipesNote->setVisible(copying && _state.part(u"menu"_s) && recipes > 0);
    _recipesText->setText(b.recipesNote(recipes));

    _saveError->setText(_state.saveError.value_or(QString()));
    _saveError->setVisible(_state.saveError.has_value());
    // The grids place their fields themselves, and the summary loses or gains callouts: what now
    // takes more or fewer lines tells its layout.
    for (QWidget* grid : _relaid)
        grid->updateGeometry();
    // Runs after the callouts were shown or hidden and the texts set, since it adds up the lines
    // as they are now.
    _fitSummary();
    // While a creation runs both buttons have no action, so it is neither started twice nor left
    // by the cancel button.
    _cancelButton->setAction(busy ? std::function<void()>() : [this] { _cancel(); });
    _createButton->setAction(busy ? std::function<void()>() : [this] { _create(); });
}

// ---- Loading -------------------------------------------------------------------------------

void NewBranchPage::_open() {
    calls().run(kOpen, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto citiesCall = guard(this, [c] { return c->cities(); });
        const std::optional<QList<City>> cities = co_await ticket.step(citiesCall);
        // A failed load counts as an empty list: the user can still type a city, which is then
        // treated as new.
        _state.cities = cities.value_or(QList<City>());
        _cityModel->setStringList(_cityNames());
        apply();
        // Starts after the cities whether or not they came.
        _loadPreview();
    });
}

// Picking the same source again keeps the preview and the people chosen from it.
void NewBranchPage::_chooseSource(const std::optional<QString>& source) {
    if (source == _state.copySource)
        return;
    _state.copySource = source;
    // The counts of the branch chosen before would stand for this one until its own arrive.
    _state.preview.reset();
    apply();
    _loadPreview();
}

void NewBranchPage::_loadPreview() {
    const std::optional<QString> source = _state.copySource;
    if (!source) {
        // Drops a request still on its way, as no preview is wanted any more.
        calls().drop(kPreview);
        _state.preview.reset();
        apply();
        return;
    }
    calls().run(kPreview, [this, source](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = *source;
        auto previewCall = guard(this, [c, id] { return BranchesApi::branchCopyPreview(*c, id); });
        const std::optional<BranchCopyPreview> preview = co_await ticket.step(previewCall);
        // The user may have picked another source while this one was loading; its answer would put
        // the wrong people and counts under the new name.
        if (_state.copySource != source)
            co_return;
        // An empty answer is stored too, and the summary then falls back to its general wording.
        _state.preview = preview;
        // Starts over with everybody chosen, since the people of the former source mean nothing
        // here. The user takes away those who should not get access.
        _state.chosenPeople.clear();
        for (const BranchCopyPerson& person : _people())
            _state.chosenPeople.insert(person.key());
        apply();
    });
}

QList<BranchCopyPerson> NewBranchPage::_people() const {
    return _state.preview ? _state.preview->people : QList<BranchCopyPerson>();
}

// ---- City and address ----------------------------------------------------------------------

QStringList NewBranchPage::_cityNames() const {
    QStringList names;
    for (const City& city : _state.cities)
        names << city.name;
    return names;
}

// Ignores letter case and outer spaces but not spelling: "Қостанай" is new beside a listed
// "Костанай", which is what lets _suggestion() offer the listed name. An empty field is not a new
// city.
bool NewBranchPage::_cityIsNew() const {
    const QString typed = _state.city.trimmed().toLower();
    if (typed.isEmpty())
        return false;
    for (const City& city : _state.cities)
        if (city.name.toLower() == typed)
            return false;
    return true;
}

// Address hints are requested for a branch, so this finds the first one in the typed city. Without
// one there are no hints.
std::optional<QString> NewBranchPage::_branchOfCity() const {
    const QString typed = _state.city.trimmed().toLower();
    for (const City& city : _state.cities) {
        if (city.name.toLower() != typed)
            continue;
        const QString& cityId = city.id;
        for (const Branch& branch : controller().branches())
            if (branch.cityId == cityId)
                return branch.id;
        // The city is found but has no branch, so searching further cities is of no use.
        return std::nullopt;
    }
    return std::nullopt;
}

// Searches only when the text is not a listed city already; apply() and the button under the field
// both rely on this.
std::optional<QString> NewBranchPage::_suggestion() const {
    if (!_cityIsNew())
        return std::nullopt;
    return similarCity(_state.city.trimmed(), _cityNames());
}

void NewBranchPage::_cityEdited(const QString& text) {
    _state.city = text;
    _state.cityError.reset();
    // The coordinates came from an address hint for the former city.
    _state.point.reset();
    // Matches anywhere in the name: "тана" offers both "Астана" and "Костанай". An empty field
    // offers the whole list.
    const QString typed = text.trimmed().toLower();
    QStringList offered;
    for (const QString& name : _cityNames())
        if (typed.isEmpty() || name.toLower().contains(typed))
            offered << name;
    _cityModel->setStringList(offered);
    // The popup opens only while the user is in the field and there is something to choose.
    if (_city.edit->hasFocus() && !offered.isEmpty())
        _cityCompleter->complete();
    apply();
}

// The completer has already put the name into the field, and that does not emit textEdited, so the
// state is brought up to date here.
void NewBranchPage::_cityChosen(const QString& text) {
    _state.city = text;
    _state.cityError.reset();
    apply();
}

// Ends without apply(), since nothing drawn there depends on the address or its coordinates.
void NewBranchPage::_addressEdited(const QString& text) {
    _state.address = text;
    // Coordinates hold only for the exact hint that was chosen; any further typing makes them
    // doubtful.
    _state.point.reset();
    const QString typed = text.trimmed();
    const std::optional<QString> branch = _branchOfCity();
    // Empties the list at once, so a hint for the earlier text cannot be picked while the new
    // answer is awaited.
    _showHints({});
    // Needs three letters and a branch to ask through. Otherwise a request still running is
    // dropped, or its answer would fill the list again.
    if (typed.size() < 3 || !branch) {
        calls().drop(kHints);
        return;
    }
    BusinessController* c = &controller();
    // Only the newest text's answer shows; a failure shows nothing.
    calls().start(
        kHints, [c, id = *branch, typed] { return BranchesApi::addressHints(*c, id, typed); },
        [this](QList<AddressHint> hints) { _showHints(hints); });
}

// _hints and the model are set together and in the same order, which is what lets _hintChosen() go
// from a row to its hint.
void NewBranchPage::_showHints(const QList<AddressHint>& hints) {
    _hints = hints;
    QStringList texts;
    for (const AddressHint& hint : hints)
        texts << hint.text;
    _hintModel->setStringList(texts);
    if (!texts.isEmpty() && _address.edit->hasFocus())
        _addressCompleter->complete();
}

void NewBranchPage::_hintChosen(int row) {
    // A row that does not fit the current hints is ignored.
    if (row < 0 || row >= _hints.size())
        return;
    const AddressHint hint = _hints.at(row);
    _state.address = hint.text;
    // A hint without coordinates clears the point, so none from an earlier choice stays with the
    // new address.
    if (hint.latLng)
        _state.point = NewBranchPoint{.lat = hint.latLng->first, .lng = hint.latLng->second};
    else
        _state.point.reset();
    // setText() does not emit textEdited, so _addressEdited() does not run and the point just set
    // survives.
    _address.edit->setText(_state.address);
    apply();
}

// ---- Summary and creation --------------------------------------------------------------------

QString NewBranchPage::_summaryLine() const {
    const BranchesTexts& b = Strings::of(this).branches();
    if (!_state.copySource)
        return b.emptyBranch();
    // Counts that are not known must not be read as zeros, so the lines that depend on them take a
    // general wording instead.
    const BranchCopyCounts counts = _state.preview ? _state.preview->counts : BranchCopyCounts();
    const bool known = counts.known;
    QStringList parts;
    // With known counts, 40 dishes, the menu and 2 stations on and the other parts off, the line
    // is made of dishes(40), oneWarehouse(), stations(2) and the payment types.
    parts << (_state.part(u"menu"_s) && known ? b.dishes(counts.dishes) : b.menuOfNetwork());
    parts << (_state.part(u"warehouses"_s) && known ? b.warehouses(counts.warehouses) : b.oneWarehouse());
    if (_state.part(u"stations"_s) && counts.stations > 0)
        parts << b.stations(counts.stations);
    if (known)
        parts << b.paymentTypes(counts.paymentTypes);
    if (_state.part(u"hours"_s) && counts.hours)
        parts << b.hoursCopied();
    // Names the number of people even when it is 0, so the user sees that nobody will get access.
    if (_state.part(u"staff"_s)) {
        int chosen = 0;
        for (const BranchCopyPerson& person : _people())
            chosen += _state.chosenPeople.contains(person.key()) ? 1 : 0;
        parts << b.people(chosen);
    }
    return parts.join(u", "_s);
}

// Turns the state into the request. The typed texts lose their outer spaces here, just as the
// checks in _create() see them.
BranchCopy NewBranchPage::_branch() const {
    BranchCopy branch{.name = _state.name.trimmed(),
                      .cityName = _state.city.trimmed(),
                      .kitchenMode = _state.kitchenMode,
                      .address = _state.address.trimmed()};
    if (_state.point)
        branch.point = std::pair(_state.point->lat, _state.point->lng);
    // An empty branch carries no source, no parts and no people, even if boxes were ticked before
    // the source was taken away.
    if (!_state.copySource)
        return branch;
    branch.sourceRestaurantId = *_state.copySource;
    // Sends each part with its value, those switched off included.
    for (const auto& [part, on] : _state.copy)
        branch.copy.append({part, on});
    if (_state.part(u"staff"_s)) {
        // With staff on, both lists are set even if nobody is chosen; with staff off they stay
        // unset.
        branch.userIds = QStringList();
        branch.employeeIds = QStringList();
        for (const BranchCopyPerson& person : _people()) {
            if (!_state.chosenPeople.contains(person.key()))
                continue;
            // A person who has both ids goes into both lists, and one with a single id into that
            // list only.
            if (!person.userId.isEmpty())
                branch.userIds->append(person.userId);
            if (!person.employeeId.isEmpty())
                branch.employeeIds->append(person.employeeId);
        }
    }
    return branch;
}

// Only typed text counts. A changed mode, source or part does not lead to a question on leaving.
bool NewBranchPage::_dirty() const {
    return !_state.name.trimmed().isEmpty() || !_state.city.trimmed().isEmpty() ||
           !_state.address.trimmed().isEmpty();
}

void NewBranchPage::_create() {
    if (!offersAction(controller(), u"branch/new"_s))
        return;
    // A second press while the first is running does nothing, even before the buttons lose their
    // action.
    if (calls().busy(kCreate))
        return;
    const BranchesTexts& b = Strings::of(this).branches();
    _state.modeError.reset();
    _state.saveError.reset();
    // Name and city are both checked before returning, so both errors show together. A text of
    // spaces only counts as empty.
    _state.nameError =
        _state.name.trimmed().isEmpty() ? std::optional<QString>(b.nameRequired()) : std::nullopt;
    _state.cityError =
        _state.city.trimmed().isEmpty() ? std::optional<QString>(b.cityRequired()) : std::nullopt;
    if (_state.nameError || _state.cityError) {
        apply();
        return;
    }
    // The request and its key are copied before the call starts, so typing meanwhile does not
    // change what is sent.
    const BranchCopy branch = _branch();
    const QString key = _state.operationKey;
    calls().run(kCreate, [this, branch, key](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The creation and the reload after it run to their end even when the page is gone.
        BusinessController* c = &controller();
        CreatedBranch created;
        // Kept as a pointer and dealt with after the handler; a coroutine cannot wait inside a
        // catch block.
        std::exception_ptr failure;
        try {
            auto copyCall = BranchesApi::copyBranch(*c, branch, key);
            created = co_await ticket.through(copyCall);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The page is touched only while this call is still the newest one.
            if (ticket.newest())
                _refused(failure);
            co_return;
        }
        // A failed reload does not undo the creation: the branch exists, and the next press
        // must not make it again.
        std::exception_ptr reloadFailure;
        try {
            auto reloadCall = c->reloadBranches();
            co_await ticket.through(reloadCall);
        } catch (...) {
            reloadFailure = std::current_exception();
        }
        // Asked again after the reload, because the page may have gone during that wait and
        // everything below uses it.
        if (!ticket.newest())
            co_return;
        const Strings& s = Strings::of(this);
        const QString done = s.branches().created(created.name);
        if (reloadFailure)
            MessageArea::of(this)->showMessage({.text = done + u'\n' + errorMessage(reloadFailure, s),
                                                .tone = PageMessage::Tone::error,
                                                .key = u"errorText"_s,
                                                .duration = std::chrono::milliseconds(6000)});
        else
            showInfo(this, done);
        // The branch is made, so the typed text is no longer unsaved; an armed guard would still
        // ask about it.
        _leaveGuard->disarm();
        _finish(created.id);
    });
    // Runs once the call has started, so the busy state is seen and the buttons lose their
    // actions.
    apply();
}

// Sorts a failed creation to the place where the user can act on it, and decides whether the next
// attempt is the same operation. The exception is thrown again only to tell its type.
void NewBranchPage::_refused(std::exception_ptr failure) {
    const Strings& s = Strings::of(this);
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        const QString text = refusal.userMessage(s);
        const bool modeField = refusal.validation.names(u"kitchenMode"_s);
        // A definite refusal took nothing: the corrected attempt is a new operation, which the
        // server would otherwise refuse as the old key with another body. An uncertain failure
        // keeps the key, so a retry cannot create the branch twice.
        if (definiteRefusal(refusal))
            _state.operationKey = uuidV7();
        // An existing branch is shown at the name, a refused mode in place of the mode's hint, and
        // the rest above the buttons. The first match wins, so one refusal shows in one place.
        if (refusal.rule() == u"BRANCH_EXISTS"_s)
            _state.nameError = text;
        else if (modeField)
            _state.modeError = text;
        else
            _state.saveError = text;
    } catch (...) {
        // Failures other than an API refusal keep the operation key.
        _state.saveError = errorMessage(failure, s);
    }
    apply();
}

void NewBranchPage::_cancel() {
    // The question is already open, so a second back request does not ask again.
    if (calls().busy(kLeave))
        return;
    // With nothing typed the page goes at once, reporting that no branch was made.
    if (!_dirty()) {
        _finish(std::nullopt);
        return;
    }
    calls().run(kLeave, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = confirmDiscard(this);
        const bool discard = co_await ticket.step(askCall);
        if (!discard)
            co_return;
        // The user has just agreed to discard the text, so the guard must not ask a second time.
        _leaveGuard->disarm();
        _finish(std::nullopt);
    });
}

// Reports the id of the new branch, or no value when the user left. The page is the timer's
// context, so the callback is dropped if the page is destroyed first.
void NewBranchPage::_finish(std::optional<QString> branchId) {
    // The section swaps this page out from the callback: it goes once the event loop is back.
    QTimer::singleShot(0, this, [this, branchId] {
        if (_done)
            _done(branchId);
    });
}

#include "moc_new_branch_page.cpp"
