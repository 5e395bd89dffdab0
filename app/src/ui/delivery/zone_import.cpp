/*
 * Gets the text of a map file from the user and hands it back unparsed. open() shows the dialog
 * and waits for its route to end. Typed, pasted and picked content all land in the same text
 * field, and that field is what gets returned. Each change of it decides again whether the parse
 * button acts, and pressing the button pops the route with the text. Picking a file checks the
 * extension, then the size, then the bytes really read, before the field is touched. The fee
 * helpers stand apart from the dialog: one normalises a typed amount, the other tests the result.
 */
#include "ui/delivery/zone_import.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/zone_dialog_frame.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// The content is fixed at this width and open() makes the route 48 pixels wider, 568 in all.
constexpr int kContentWidth = 520;

// Wraps the text in an exception so that a refusal is shown by the same showError as a real
// failure.
void refuse(QWidget* context, const QString& text) {
    showError(context, std::make_exception_ptr(UserTextException(text)));
}
} // namespace

// Only what follows the last point counts: "a.b.KML" gives "kml" and passes, "map.kml.zip" gives
// "zip" and does not.
bool isZoneFile(const QString& name) {
    const QString kind = name.section(u'.', -1).toLower();
    return kind == u"geojson" || kind == u"json" || kind == u"kml";
}

// For example, " 1 500,00 " becomes "1500.00".
QString _sum(const QString& typed) {
    static const QRegularExpression space(u"\\s"_s);
    QString sum = typed.trimmed();
    sum.replace(u',', u'.');
    sum.remove(space);
    return sum;
}

bool isWholeFee(const QString& typed) {
    // At most twelve whole digits, as any typed amount: the money readers refuse a fee beyond 36
    // when it comes back.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[0-9]{1,12}(\\.0*)?"_s));
    // Matched after _sum, so "1 500,00" passes as "1500.00", while "12.5", "-5" and an empty field
    // fail.
    return whole.match(_sum(typed)).hasMatch();
}

QCoro::Task<std::optional<QString>> ImportDialog::open(QWidget* context, BusinessController& controller) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context, [c](TabroRoute* r) { return new ImportDialog(r, *c); }, kContentWidth + 48);
    auto endedCall = TabroRoute::result(route);
    // A route that ends without a value gives none. The parse button has no action on blank text,
    // so a text it pops is never blank.
    const std::optional<QVariant> text = co_await page.step(endedCall);
    if (!text)
        co_return std::nullopt;
    co_return text->toString();
}

ImportDialog::ImportDialog(TabroRoute* route, BusinessController& controller)
    : _route(route), _controller(controller) {
    const DeliveryTexts& t = Strings::of(route).delivery();
    setObjectName(u"importDialog"_s);
    MessageArea::host(this);
    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* pickRow = new QHBoxLayout;
    pickRow->setSpacing(12);
    auto* pick = new TabroButton({.label = t.pickFile(),
                                  .action = [this] { _pick(); },
                                  .glyph = TabroIcon::named(u"folder_open"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"pickFile"_s});
    pickRow->addWidget(pick);
    _fileLabel = tabroMakeLabel(content, QString(), false);
    _fileLabel->setObjectName(u"pickedFile"_s);
    // _refresh puts a file name here; as plain text, a name that holds tags is not rendered as
    // rich text.
    _fileLabel->setTextFormat(Qt::PlainText);
    inkLabel(_fileLabel, 13, 500, LabelInk::text);
    pickRow->addWidget(_fileLabel, 1);
    column->addLayout(pickRow);

    column->addWidget(inkedLabel(content, t.orPaste(), 13, 500, LabelInk::muted));
    _text = new QPlainTextEdit(content);
    _text->setObjectName(u"importContent"_s);
    _text->setPlaceholderText(t.fileText());
    _text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after setFont, since the height follows the fixed font: with a line spacing of 15
    // the field is 76 to 136 pixels high.
    const int line = _text->fontMetrics().lineSpacing();
    _text->setMinimumHeight(4 * line + 16);
    _text->setMaximumHeight(8 * line + 16);
    column->addWidget(_text);
    connect(_text, &QPlainTextEdit::textChanged, this, [this] { _refresh(); });
    column->addWidget(inkedLabel(content, t.fileMatching(), 12, 400, LabelInk::muted));

    _parse = frameZoneDialog(
        this, route,
        [](const Strings& s) { return std::pair(s.delivery().importTitle(), s.delivery().parseButton()); },
        content, u"cancelParse"_s, {.key = u"parseFile"_s});
    // Gives the button its first state. _refresh uses _parse without a null test, so nothing
    // before frameZoneDialog returns may change the text, whose signal is already connected.
    _refresh();
}

void ImportDialog::_refresh() {
    _fileLabel->setText(_fileName);
    const bool given = !_text->toPlainText().trimmed().isEmpty();
    // Blankness is judged on the trimmed text, but the untrimmed text is handed over, read at the
    // press and not now. _route is null once the route is destroyed, and a late press then does
    // nothing.
    _parse->setAction(given ? std::function<void()>([this] {
        if (_route)
            _route->pop(_text->toPlainText());
    })
                            : std::function<void()>());
}

void ImportDialog::_pick() {
    _calls.run(u"pick"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& t = Strings::of(this).delivery();
        try {
            auto openCall = _controller.fileDialogs().open(
                this, {.title = t.importTitle(),
                       .suggestedName = QString(),
                       .filter = u"GeoJSON, KML (*.geojson *.json *.kml *.GEOJSON *.JSON *.KML)"_s});
            const std::optional<QString> path = co_await ticket.step(openCall);
            if (!path)
                co_return;
            const QFileInfo info(*path);
            // The dialog's filter only narrows what is listed, so the extension is judged again on
            // the name that came back.
            if (!isZoneFile(info.fileName())) {
                refuse(this, t.notZoneFile());
                co_return;
            }
            // Read whole into memory and sent whole: a huge file would only stall the program.
            if (info.size() > zoneFileCap) {
                refuse(this, t.zoneFileTooLarge());
                co_return;
            }
            QFile file(*path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error(file.errorString().toStdString());
            // One byte more than the cap is asked for: a longer result shows that the file holds
            // more than size() told, for instance because it grew since. A file of exactly
            // 10485760 bytes still passes.
            const QByteArray bytes = file.read(zoneFileCap + 1);
            if (bytes.size() > zoneFileCap) {
                refuse(this, t.zoneFileTooLarge());
                co_return;
            }
            // Name and text are replaced only after every check, so a refused file leaves the
            // earlier content in place. The name goes first because setPlainText sets off
            // _refresh, which shows it.
            _fileName = info.fileName();
            // Malformed sequences become replacement characters instead of refusing the file.
            _text->setPlainText(QString::fromUtf8(bytes));
            _refresh();
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failure to report. It has to be caught before the
            // catch-all below, which would show it as an error.
            throw;
        } catch (...) {
            showError(this, std::current_exception());
        }
    });
}

#include "moc_zone_import.cpp"
