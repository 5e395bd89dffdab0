#pragma once
// What the guest import and the data import share: the preview page's frame (its title bar, the
// centred scrolling body, the bar at its foot with the load, its redraws), its source lines,
// count tiles, error lines, rows and column choices; the tab's frame (the uploads, the template,
// the picked file's preview) and its file seams. Each takes the texts, keys and calls of its
// import.

#include "state/guests/guest_import_api.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class BusinessController;
class QGridLayout;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class TabroButton;
class TabroNotice;
struct TabroNoticeParams;
class TabroPanel;
class TabroRowList;
class TabroSegmented;
struct TabroRowValues;

// The largest file sent: it goes whole and Base64-coded with every preview and with the load.
inline constexpr qint64 importFileCap = 20LL * 1024 * 1024;

using ImportFilePicker =
    std::function<QCoro::Task<std::optional<PickedGuestFile>>(QWidget* context, BusinessController& c)>;
using ImportTemplateSaver = std::function<QCoro::Task<bool>(QWidget* context, BusinessController& c,
                                                            QString fileName, QByteArray bytes)>;

// ---- the preview page

// The keys of the preview page's parts.
struct ImportPageKeys {
    QString title;
    QString scroll;
    QString bar;  // empty: none
    QString back; // the back arrow, which leaves with no answer; empty: none
};

// The ground of both preview pages: the title bar (with the back arrow where there is one), the
// body in a scroll area and the foot bar under a divider, both centred at most 1180 wide; the
// page is wide from 900 of the window's width (in text scale), and a change of that rule draws
// it anew. The parts take their words bound where they are made, so a change of language only
// re-words them in place; a new theme re-colours them in place (their labels take the theme's inks).
class ImportPreviewFrame : public AppScreen {
    Q_OBJECT
public:
    bool wideLayout() const;

Q_SIGNALS:
    // A preview answer or its failure was taken.
    void previewTaken();
    // The load ended; loaded when the server took it.
    void loadEnded(bool loaded);

protected:
    ImportPreviewFrame(BusinessController& controller, const ImportPageKeys& keys, QWidget* parent = nullptr);
    void widthChanged(WidthClass now) override;
    virtual void _redraw() = 0;

    // Places to choose from, as id and name.
    using Choices = QList<std::pair<QString, QString>>;
    // Reads them under the key and hands take the ones with an id; after a failure take is not
    // called, and without them there is nothing to choose.
    template <class Item>
    void _readChoices(const QString& key, std::function<QCoro::Task<QList<Item>>(BusinessController& c)> read,
                      std::function<void(Choices)> take);

    QVBoxLayout* _body = nullptr;
    QWidget* _barHolder = nullptr;
    QVBoxLayout* _barLayout = nullptr;
    // The layout the page was last drawn in.
    bool _drawnWide = false;
};

template <class Item>
void ImportPreviewFrame::_readChoices(const QString& key,
                                      std::function<QCoro::Task<QList<Item>>(BusinessController& c)> read,
                                      std::function<void(Choices)> take) {
    BusinessController* c = &controller();
    calls().run(key, [c, read, take](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listCall = read(*c);
        QList<Item> items;
        try {
            items = co_await ticket.step(listCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            co_return;
        }
        Choices choices;
        for (const Item& item : std::as_const(items))
            if (!item.id.isEmpty())
                choices.append({item.id, item.name});
        take(std::move(choices));
    });
}

// The foot bar, shown once a reading stands: done once loaded; else the note on error rows,
// cancel and the load of the rows to create or update.
struct ImportFootBar {
    bool shown = false;
    bool loaded = false;
    GuestImportCounts summary{};
    TextOf errorNote;
    int errorNoteSize = 13;
    std::function<QString(const Strings& s, int rows)> loadRows;
    TextOf nothingToLoad;
    // None: the caller gives the load button its action.
    std::function<void()> onLoad;
    std::function<void(bool loaded)> close;
    std::vector<int> flexes{};
    QString doneKey;
    QString errorNoteKey;
    QString cancelKey;
    QString loadKey;
};
// Draws the bar anew in the holder's layout, its words bound on owner; the load button, none
// without one.
TabroButton* drawImportFootBar(QWidget* holder, QVBoxLayout* layout, const ImportFootBar& bar,
                               QWidget* owner);

// The source's title (the file's own) and, muted below it, the line of file facts.
QWidget* importSourceLines(QWidget* owner, const QString& title, int titleSize, const QString& titleKey,
                           TextOf facts, const QString& factsKey, QWidget* parent);

// A panel titled in the language of the moment, and the muted note at its right.
TabroPanel* importPanel(QWidget* owner, TextOf title, QWidget* child, QWidget* trailing = nullptr,
                        QWidget* parent = nullptr);
QWidget* importPanelNote(QWidget* owner, TextOf text);
// A notice worded in the language of the moment: its title, and its text where one is given
// (else the params' own).
TabroNotice* importNotice(QWidget* owner, TabroNoticeParams params, TextOf title, TextOf text = {},
                          QWidget* parent = nullptr);
// One segment's label in the language of the moment; the choice and its parts stay.
void bindSegmentLabel(QWidget* owner, TabroSegmented* segments, size_t index, TextOf label);

// A count tile: the error tile takes the problem tone from one error on.
struct ImportCountTile {
    QString key;
    TextOf label;
    qint64 count = 0;
    TextOf note;
};
struct ImportTileKeys {
    QString card;  // and the tile's key
    QString value; // empty: none
};
void addImportCountTiles(QWidget* owner, QGridLayout* grid, const std::vector<ImportCountTile>& tiles,
                         int perLine, const ImportTileKeys& keys, QWidget* parent);

// How many error rows an errors notice names.
inline constexpr int importShownErrors = 30;
// The lines of an errors notice: the first rows whose action is "ERROR", each as line writes
// it, then the count of the others as more writes it.
template <class Row>
QStringList importErrorRowLines(const QList<Row>& rows, const std::function<QString(const Row&)>& line,
                                const std::function<QString(int others)>& more) {
    QStringList lines;
    int failed = 0;
    for (const Row& row : rows) {
        if (row.action != u"ERROR")
            continue;
        if (++failed <= importShownErrors)
            lines << line(row);
    }
    if (failed > importShownErrors)
        lines << more(failed - importShownErrors);
    return lines;
}

// The badge tone of a row's action.
TabroStatus importActionTone(const QString& action);

// A file row as the table and the list show it.
struct ImportRowView {
    QString key;
    QString number;
    QString title;
    QString subtitle; // the list's line under the title
    QString detail;
    QString action;
    TabroStatus tone = TabroStatus::neutral;
    bool failed = false;
};
struct ImportRowsLook {
    TextOf rowCaption;
    TextOf titleCaption;
    TextOf actionCaption;
    TextOf detailCaption;
    QString tableKey;
    QString listKey;
};
// A table of the rows when wide, a painted list when narrow, worded again in place on a change
// of language from the rows as views words them.
QWidget* importRowsView(QWidget* owner, std::function<std::vector<ImportRowView>(const Strings& s)> views,
                        bool wide, const ImportRowsLook& look);

// Dropdowns per line of the mapping for its width: whole (width + 12) / 252, from 1 to 6;
// 1 when narrow.
int importColumnsPerLine(int width, bool wide);

// ---- the tab

// An earlier upload as the list shows it.
struct ImportBatchTexts {
    QString key;
    QStringList facts; // the empty ones are left out
    QString counts;
    QString errors; // shown only with failed rows
};
// The first uploads of the history as rows.
std::vector<TabroRowValues>
importBatchRows(const QList<GuestImportBatch>& history,
                const std::function<ImportBatchTexts(const GuestImportBatch&)>& texts);

// The earlier uploads: a bar while they load, a line when there are none, a failure line with a
// retry (where the import offers one), or the rows.
class ImportHistoryList : public QWidget {
    Q_OBJECT
public:
    struct Keys {
        QString loading;
        QString empty;
        QString failed; // empty: a failure reads as no uploads
        QString retry;
        QString rows;
    };
    ImportHistoryList(const Keys& keys, std::function<void()> retry, QWidget* parent = nullptr);
    void setTexts(const QString& empty, const QString& failed = {}, const QString& retry = {});
    // history none: still loading.
    void draw(const std::optional<QList<GuestImportBatch>>& history, bool failed,
              std::vector<TabroRowValues> rows);
    TabroRowList* rows() const { return _rows; }

private:
    QProgressBar* _progress = nullptr;
    QLabel* _empty = nullptr;
    QWidget* _failure = nullptr;
    QLabel* _failureText = nullptr;
    TabroButton* _retry = nullptr;
    TabroRowList* _rows = nullptr;
};

// The ground both import tabs stand on: a scrolling column that opens with the intro and ends
// with the uploads, read under one key; a kind's template saved where the user chose; a picked
// file shown on its preview page, after which the uploads are read again once a load went
// through there, however the page was left.
class ImportTabFrame : public AppScreen {
    Q_OBJECT
public:
    void _loadHistory();
    void _template(const QString& kind);
    // None: another system's export.
    void _pick(const std::optional<QString>& kind);

    // The state, for tests: none until the first answer; empty after a failure.
    const std::optional<QList<GuestImportBatch>>& history() const { return _history; }
    bool historyFailed() const { return _historyFailed; }
    TabroRowList* historyRows() const;

Q_SIGNALS:
    // A history answer (or its failure) was drawn.
    void historyShown();
    // A template was saved and said so.
    void templateSaved();

protected:
    // What differs between the imports: keys, calls, file seams and the preview page. The calls
    // take the central state, never the tab, since a call may outlive it.
    struct Settings {
        QString key;
        QString scroll;
        QString intro;
        QString panel;
        ImportHistoryList::Keys history;
        std::function<QCoro::Task<QList<GuestImportBatch>>(BusinessController& c)> readHistory;
        std::function<QCoro::Task<QByteArray>(BusinessController& c, QString kind)> readTemplate;
        std::function<QString(const QString& kind)> templateName;
        // The replaceable seams, read at each use.
        ImportTemplateSaver* save = nullptr;
        ImportFilePicker* pick = nullptr;
        QString previewKey;
        // The preview page in holder, telling each load's end to ended.
        std::function<QWidget*(BusinessController& c, std::optional<QString> kind, PickedGuestFile file,
                               QWidget* holder, std::function<void(bool loaded)> ended)>
            preview;
    };
    ImportTabFrame(BusinessController& controller, Settings settings, QWidget* parent = nullptr);
    // Ends the column: the uploads' panel under its title, then the stretch below. The tab's own
    // parts go before.
    void endColumn(const QString& title);
    QVBoxLayout* column() const { return _column; }
    QWidget* body() const;
    QLabel* intro() const { return _intro; }
    // The uploads' title and lines in the language now.
    void setHistoryTexts(const QString& title, const QString& empty, const QString& failed = {},
                         const QString& retry = {});
    void _drawHistory();

    virtual ImportBatchTexts batchTexts(const GuestImportBatch& batch) const = 0;
    virtual QString templateSavedText(const QString& kind) const = 0;

private:
    Settings _settings;
    std::optional<QList<GuestImportBatch>> _history;
    bool _historyFailed = false;
    QVBoxLayout* _column = nullptr;
    QLabel* _intro = nullptr;
    ImportHistoryList* _list = nullptr;
    TabroPanel* _panel = nullptr;
};
