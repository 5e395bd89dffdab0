#pragma once
// What every journal screen shares: the dictionary of codes, read once per controller, language
// and signed-in user; the texts of one entry; its row in lists (painted) and in the wide table;
// the history of one object inside its card and in a dialog; and the dialog of journal pages.

#include "async/shared_task.h"
#include "state/control/journal_records.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class BusinessController;
class JournalTexts;
class QVBoxLayout;
class Strings;
class TabroRoute;

// ---- the dictionary ----------------------------------------------------------------------

// The journal's dictionary in that language ("ru" or "kk"). Callers at the same time share one
// request; a failed one is forgotten, so the next caller asks again. Kept for the session: a
// sign-out or another user's sign-in drops it.
TabroSharedTask<JournalWords> journalWords(BusinessController& controller, const QString& language);

// ---- the texts of one entry -------------------------------------------------------------

// Date and time, trimmed.
QString journalWhen(const JournalEntry& entry);
// "REJECTED": attention, "ERROR": problem, anything else neutral.
TabroStatus journalStatus(const JournalEntry& entry);
// The device's name, station and address that are not empty, joined by " · ".
QString journalDevice(const JournalEntry& entry);
// The object's name, with its number when it has one.
QString journalObject(const JournalEntry& entry, const JournalTexts& t);
// The branch, or the whole network.
QString journalPlace(const JournalEntry& entry, const JournalTexts& t);
// The actor's roles named by the dictionary, each once, joined by ", ".
QString journalRoles(const JournalEntry& entry, const std::optional<JournalWords>& words,
                     const Strings& strings);

// ---- rows --------------------------------------------------------------------------------

// One entry as a row of a list; compact inside one object's history, where the section, the
// object and the device are known.
struct JournalTile {
    JournalEntry entry;
    std::optional<JournalWords> words{};
    std::function<void()> onTap{};
    bool last = false;
    bool compact = false;
    // A row of a long history: its record is read from there when the row is first shown.
    JournalEntries from{};
    qsizetype at = -1;
    const JournalEntry& record() const { return at >= 0 ? from.at(at) : entry; }
};

// What a tile shows, made from the catalogue in force.
struct JournalTileTexts {
    QString key;
    QString when;
    QString result; // the result chip; empty: none
    TabroStatus resultTone = TabroStatus::neutral;
    QString high; // the importance chip; empty: none
    QString text;
    QString reason; // empty: none
    QString actor;  // empty: none
    QString context;
    // The importance chip and the description by their keys, where the row paints them.
    TabroCellPart highPart{};
    TabroCellPart textPart{};
};
JournalTileTexts journalTileTexts(const JournalTile& tile, const Strings& strings);

// Journal tiles painted, so long histories cost no widget per row. Texts are made again when
// the language changes.
class JournalTiles : public TabroPaintedList {
    Q_OBJECT
public:
    explicit JournalTiles(QWidget* parent = nullptr);
    void setTiles(std::vector<JournalTile> tiles);
    // Further rows under the present ones, which keep their texts and heights; the row that was
    // last is no longer marked so.
    void appendTiles(std::vector<JournalTile> tiles);
    const std::vector<JournalTile>& tiles() const { return _tiles; }
    // Made when a row is first measured, painted or read: a first frame of thousands makes few.
    const JournalTileTexts& texts(int row) const;
    // The row of "journalEntry-" and an id; -1: none.
    int indexOf(const QString& key) const;

protected:
    int rowCount() const override { return int(_tiles.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(_tiles[size_t(row)].onTap); }
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;
    void pressRow(int row, int cell) override;
    void retranslate() override;

private:
    struct Parts;
    const Parts& _parts(int row, int width) const;
    // exact: where the moment ends is measured (a painted row); else only the height is sure.
    Parts _place(int row, int width, bool exact) const;
    void _makeTexts();
    std::vector<JournalTile> _tiles;
    mutable std::vector<std::optional<JournalTileTexts>> _texts;
    // Where each row's parts stand at the width last painted, placed once per row.
    mutable int _placedWidth = -1;
    mutable std::vector<std::shared_ptr<const Parts>> _placed;
    // The texts of the rows painted lately, laid out at that width: a repaint lays out none again.
    struct Laid;
    mutable std::unordered_map<int, std::shared_ptr<Laid>> _laid;
};

// The wide table's row of an entry and its seven column heads.
TabroTableRow journalTableRow(QWidget* context, const JournalEntry& entry,
                              const std::optional<JournalWords>& words, std::function<void()> onTap);
std::vector<TabroTableColumn> journalColumns(const JournalTexts& t);

// ---- histories and lists -----------------------------------------------------------------

// A page of entries and the cursor of the next page (none: the last).
struct JournalPage {
    QList<JournalEntry> entries;
    std::optional<QString> next{};
};
using JournalPageLoader = std::function<QCoro::Task<JournalPage>(std::optional<QString> cursor)>;

// The journal entries of one object inside its card, oldest first. Loads when first shown, again
// after each change of language, and quietly when its till shift or cash operation is changed.
class JournalHistorySection : public AppScreen {
    Q_OBJECT
public:
    JournalHistorySection(BusinessController& controller, QString objectType, QString objectId,
                          QWidget* parent = nullptr);
    // The journal area an object's history belongs to.
    static QString areaOf(const QString& objectType);
    // Whether the user may read the journal of objects of the type.
    static bool shown(const BusinessController& controller, const QString& objectType);

protected:
    void firstShow() override;
    void restyle() override;

private:
    // quiet: a failure keeps the rows shown.
    void _load(bool quiet = false);
    void _reload();
    void _show();
    QString _type;
    QString _id;
    std::optional<JournalEntries> _entries;
    std::optional<JournalWords> _words;
    std::exception_ptr _error;
    TabroLabelStyles _styles;
    QVBoxLayout* _box;
    JournalTiles* _tiles = nullptr; // the rows shown, which re-text and repaint themselves
};

// The object's history in a dialog titled "История событий".
void showObjectHistory(QWidget* context, BusinessController& controller, const QString& objectType,
                       const QString& objectId);

// A dialog of journal pages: the first when it opens, each further one on "Показать ещё".
TabroRoute* showJournalList(QWidget* context, BusinessController& controller, JournalPageLoader loader,
                            QString title, std::optional<QString> note = std::nullopt);

// ---- what the journal's pieces share -----------------------------------------------------

// A 403 refusal: the user may not read this part of the journal.
bool journalForbidden(const std::exception_ptr& error);
// The dictionary in the controller's language, or none when it cannot be read: rows then show
// roles as sent. The request starts at the call.
QCoro::Task<std::optional<JournalWords>> journalWordsOrNone(BusinessController& controller);
// A read of the journal with the dictionary beside it: the dictionary is asked for first, the
// read's failure is the whole one's, and the dictionary's failure gives none.
template <typename T> struct JournalRead {
    T value;
    std::optional<JournalWords> words;
};
template <typename T>
QCoro::Task<JournalRead<T>> journalReadWithWords(BusinessController& controller,
                                                 std::function<QCoro::Task<T>()> read) {
    auto wordsCall = journalWordsOrNone(controller);
    auto readCall = read();
    T value = co_await std::move(readCall);
    std::optional<JournalWords> words = co_await std::move(wordsCall);
    co_return JournalRead<T>{.value = std::move(value), .words = std::move(words)};
}
// A centred spinner named by the key.
QWidget* journalSpinner(const QString& key);
// Fills the screen with a scrolling page in the page's margins whose content, the given widget,
// is at most 720 wide; the scroll area carries the key.
void journalFormPage(QWidget* screen, QWidget* content, const QString& key);
